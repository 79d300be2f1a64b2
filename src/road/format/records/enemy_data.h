// Enemy placements and enemy containers of an obstacle group, with the attack
// choices and rewards of the bosses a placement brings.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "road/format/data_serializer.h"

struct BossAttackRandomData;
struct BossRewardData;

/// One enemy spawner on the road. Entry and exit points are given as lengths
/// along the road piece, from which the waypoint index and the distance past
/// it are derived.
struct EnemyControlData : IDataSerializable {
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 childLocalPos{0};  ///< the placement's single child; a boss stands there
    glm::quat childLocalRot = kZeroRotation;
    int32_t containerID = 0;     ///< 0: stands alone
    int32_t enemyType = 0;       ///< EnemyControl.EnemyType: 0 minion (小怪), 1 boss (Boss)
    int32_t enemyId = 0;         ///< template within its pool
    DataList<int32_t> curveIds;  ///< entry curves, one drawn per enemy
    int32_t level = 0;
    int32_t HP = 0;
    float distance = 0;  ///< activation distance when alone
    float enterSpeed = 0;
    float runSpeed = 0;
    int32_t trackType = 0;  ///< lane: -1 left, 0 middle, 1 right
    float height = 0;
    float shiftTarget = 0;
    float trackLength = 0;
    int32_t curIndex = 0;
    float deltaDistance = 0;
    float track2Length = 0;
    int32_t track2Index = 0;
    float track2DeltaDistance = 0;
    float shiftOffset = 0;
    float distaceOffset = 0;  ///< road distance from entry to exit
    int32_t dirType = 0;      ///< 0 with the player (与主角同向), 1 against (与主角反向)
    /// Cumulative thresholds: a draw of 0..99 takes the first entry whose
    /// probability is greater.
    DataList<std::shared_ptr<BossAttackRandomData>> bossAttackRandom;
    DataList<std::shared_ptr<BossAttackRandomData>> bossAngryRandom;
    int32_t npcPassType = 0;  ///< Enemy.NPCPassType: 0 None, 1 Up, 2 Left, 3 Right
    bool lookPlayer = true;
    float keepDuration = 0;
    float keepDistance = 0;
    float keepSpeed = 0;  ///< a still phase exists only above 0
    DataList<std::shared_ptr<BossRewardData>> bossReward;

    void Serialize(DataSerializer& s) override;
};

/// Activates the enemy placements naming its containerID together.
struct EnemyContainerData : IDataSerializable {
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    int32_t containerID = 0;  ///< ids start at 1: placements without a container hold 0
    float activeDistance = 0;
    float keepDuration = 0;
    float keepDistance = 0;
    float keepSpeed = 0;

    void Serialize(DataSerializer& s) override;
};

/// One weighted attack choice.
struct BossAttackRandomData : IDataSerializable {
    int32_t id = 0;           ///< attack set in the boss tuning lists
    int32_t probability = 0;  ///< cumulative threshold, 0 to 100

    void Serialize(DataSerializer& s) override;
};

/// Index of the choice a draw of 0..99 selects, or -1 when the draw lies
/// above the last threshold. Null entries are passed over.
int pickBossAttack(const std::vector<std::shared_ptr<BossAttackRandomData>>& choices, int draw);

struct BossRewardData : IDataSerializable {
    int32_t itemID = 0;
    int32_t count = 0;

    void Serialize(DataSerializer& s) override;
};

class EnemyControlFactory : public DefaultDataSerializableFactory<EnemyControlData> {};
class EnemyContainerFactory : public DefaultDataSerializableFactory<EnemyContainerData> {};
class BossAttackRandomFactory : public DefaultDataSerializableFactory<BossAttackRandomData> {};
class BossRewardFactory : public DefaultDataSerializableFactory<BossRewardData> {};
