/*
 * Lists the ride's fields twice: describe gives the five settings, and Serialize stores those plus
 * isVehicling.
 */
#include "road/format/records/vehicle_data.h"

#include "engine/data/type.h"

// Names stand in the order of the enum's values, 0 then 1.
void describe(Enum<VehicleType>& e) { e.sequence({"无", "电梯"}); }

void VehicleData::describe(Type<VehicleData>& type) {
    type.field("type", &VehicleData::type);
    type.field("start", &VehicleData::start);
    type.field("currentDeepLevel", &VehicleData::currentDeepLevel);
    type.field("maxLevel", &VehicleData::maxLevel);
    type.field("perLevelHeight", &VehicleData::perLevelHeight);
}
RIPPLE_TYPE(VehicleData);

void VehicleData::Serialize(DataSerializer& s) {
    s.Serialize("type", type);
    s.Serialize("start", start);
    s.Serialize("currentDeepLevel", currentDeepLevel);
    s.Serialize("maxLevel", maxLevel);
    // At 2.5 per level, level 2 puts the rider at 5.
    s.Serialize("perLevelHeight", perLevelHeight);
    s.Serialize("isVehicling", isVehicling);
}
