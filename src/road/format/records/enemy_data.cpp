/*
 * Lists the stored fields of enemies, their containers, boss attack choices and boss rewards, and
 * picks a boss attack from a list of choices by a drawn number.
 */
#include "road/format/records/enemy_data.h"

void EnemyControlData::Serialize(DataSerializer& s) {
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    // An enemy stores a second position and rotation for its child and no scale, while a container
    // stores a scale and no child.
    s.Serialize("childLocalPos", childLocalPos);
    s.Serialize("childLocalRot", childLocalRot);
    s.Serialize("containerID", containerID);
    s.Serialize("enemyType", enemyType);
    s.Serialize("enemyId", enemyId);
    s.Serialize("curveIds", curveIds);
    s.Serialize("level", level);
    s.Serialize("HP", HP);
    s.Serialize("distance", distance);
    s.Serialize("enterSpeed", enterSpeed);
    s.Serialize("runSpeed", runSpeed);
    s.Serialize("trackType", trackType);
    s.Serialize("height", height);
    s.Serialize("shiftTarget", shiftTarget);
    s.Serialize("trackLength", trackLength);
    s.Serialize("curIndex", curIndex);
    s.Serialize("deltaDistance", deltaDistance);
    s.Serialize("track2Length", track2Length);
    s.Serialize("track2Index", track2Index);
    s.Serialize("track2DeltaDistance", track2DeltaDistance);
    s.Serialize("shiftOffset", shiftOffset);
    // The key is spelt this way in stored data, so it has to stay even if the member is renamed.
    s.Serialize("distaceOffset", distaceOffset);
    s.Serialize("dirType", dirType);
    s.Serialize("bossAttackRandom", bossAttackRandom);
    s.Serialize("bossAngryRandom", bossAngryRandom);
    s.Serialize("npcPassType", npcPassType);
    s.Serialize("lookPlayer", lookPlayer);
    s.Serialize("keepDuration", keepDuration);
    s.Serialize("keepDistance", keepDistance);
    s.Serialize("keepSpeed", keepSpeed);
    s.Serialize("bossReward", bossReward);
}

void EnemyContainerData::Serialize(DataSerializer& s) {
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("containerID", containerID);
    s.Serialize("activeDistance", activeDistance);
    s.Serialize("keepDuration", keepDuration);
    s.Serialize("keepDistance", keepDistance);
    s.Serialize("keepSpeed", keepSpeed);
}

void BossAttackRandomData::Serialize(DataSerializer& s) {
    s.Serialize("id", id);
    s.Serialize("probability", probability);
}

// Returns the index of the first choice whose probability exceeds `draw`, not its id. The values
// act as running totals and should rise along the list: with 30, 70 and 100, a draw of 29 gives 0,
// 30 gives 1 and 99 gives 2. A choice no higher than an earlier one is never picked. Null entries
// are skipped but still count towards the index.
int pickBossAttack(const std::vector<std::shared_ptr<BossAttackRandomData>>& choices, int draw) {
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i] && choices[i]->probability > draw) return int(i);
    // Reached for an empty list or a draw at or above every probability, such as 100 in that
    // example, so callers must test for -1 before indexing.
    return -1;
}

void BossRewardData::Serialize(DataSerializer& s) {
    s.Serialize("itemID", itemID);
    s.Serialize("count", count);
}
