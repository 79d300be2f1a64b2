// One entry of a fish spawn point's species table: which fish to place for
// each ship and the roll that chooses it. The same record is a group's table
// in the award maps and in the per-road fish group file. The path and flee
// fields are handed to the placed fish, which keeps them.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/data/type_fwd.h"

/// How a fish came into the river.
enum class FishCreatType : int { 道路 = 0, 奖励关 = 1 };
void describe(Enum<FishCreatType>& e);

struct FishSpeciesData {
    static void describe(Type<FishSpeciesData>& type);

    int fishId = 0;            ///< shown to designers; placing reads `fishIds`
    std::vector<int> fishIds;  ///< the fish to place, by ship index (item id − 1300)
    int probability = 0;       ///< cumulative threshold in percent: chosen when the roll is below it
    int splineInd = 0;
    glm::vec3 posGap{0};
    float timeGap = 0;
    float delayTimeMin = 0, delayTimeMax = 0;
    float runDistanc = 100;
    float curveSpeed = 0;
    float leaveDistanc = 20;
    glm::vec3 leaveMin{0}, leaveMax{0};
    float leaveRotTimeMin = 0.2f, leaveRotTimeMax = 0.6f;
    float leaveDisTimeMin = 0.4f, leaveDisTimeMax = 0.8f;
    bool leaveDir = true;

    /// The first entry whose threshold is above `roll` (0..99); null when none is.
    static const FishSpeciesData* choose(const std::vector<FishSpeciesData>& table, int roll);
};
