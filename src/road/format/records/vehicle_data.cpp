#include "road/format/records/vehicle_data.h"

void VehicleData::Serialize(DataSerializer& s) {
    s.Serialize("type", type);
    s.Serialize("start", start);
    s.Serialize("currentDeepLevel", currentDeepLevel);
    s.Serialize("maxLevel", maxLevel);
    s.Serialize("perLevelHeight", perLevelHeight);
    s.Serialize("isVehicling", isVehicling);
}
