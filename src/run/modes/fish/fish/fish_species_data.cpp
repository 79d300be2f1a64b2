/*
 * Lists the fields of a species entry for loading and editing, and turns a percent roll into an
 * entry of the table.
 */
#include "run/modes/fish/fish/fish_species_data.h"

#include "engine/data/type.h"

// The names stand in the order of the enum values, so a new value needs its name at the same
// place.
void describe(Enum<FishCreatType>& e) { e.sequence({"道路", "奖励关"}); }

void FishSpeciesData::describe(Type<FishSpeciesData>& type) {
    type.field("fishId", &FishSpeciesData::fishId);
    type.field("fishIds", &FishSpeciesData::fishIds);
    type.field("probability", &FishSpeciesData::probability);
    type.field("splineInd", &FishSpeciesData::splineInd);
    type.field("posGap", &FishSpeciesData::posGap);
    type.field("timeGap", &FishSpeciesData::timeGap);
    type.field("delayTimeMin", &FishSpeciesData::delayTimeMin);
    type.field("delayTimeMax", &FishSpeciesData::delayTimeMax);
    type.field("runDistanc", &FishSpeciesData::runDistanc);
    type.field("curveSpeed", &FishSpeciesData::curveSpeed);
    type.field("leaveDistanc", &FishSpeciesData::leaveDistanc);
    type.field("leaveMin", &FishSpeciesData::leaveMin);
    type.field("leaveMax", &FishSpeciesData::leaveMax);
    type.field("leaveRotTimeMin", &FishSpeciesData::leaveRotTimeMin);
    type.field("leaveRotTimeMax", &FishSpeciesData::leaveRotTimeMax);
    type.field("leaveDisTimeMin", &FishSpeciesData::leaveDisTimeMin);
    type.field("leaveDisTimeMax", &FishSpeciesData::leaveDisTimeMax);
    type.field("leaveDir", &FishSpeciesData::leaveDir);
}
RIPPLE_TYPE(FishSpeciesData);

// Table order matters, as the thresholds are cumulative. With 30 and then 70, rolls 0 to 29 take
// the first entry, 30 to 69 the second, and 70 to 99 none. An entry whose threshold is not above
// an earlier one can never be chosen.
const FishSpeciesData* FishSpeciesData::choose(const std::vector<FishSpeciesData>& table, int roll) {
    for (const FishSpeciesData& entry : table)
        if (entry.probability > roll) return &entry;
    return nullptr;
}
