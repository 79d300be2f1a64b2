// Collectibles and props of an obstacle group: pickup groups (coin lines and
// the like), props taken by touch and the buff props of the rival race.
#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "road/format/data_serializer.h"

struct VehicleData;

/// One group of collectibles: one pickup per entry of `position`.
struct PickupSpawnGroupData : IDataSerializable {
    std::optional<std::string> name;  ///< name of the group's scene object
    int32_t containerId = 0;          ///< 0: directly under the obstacle group
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    int32_t spawnGroupType = 0;    ///< SpawnGroupType: 0 along a curve (曲线), 1 by hand (手动)
    DataList<glm::vec3> position;  ///< local positions, one pickup each; none places nothing
    int32_t spawnType = 0;         ///< object-pool kind of the pickups
    int32_t spawnID = 0;           ///< collectible within its pool
    float fruitRate = 0;           ///< the four fruit fields are stored and copied only
    bool isAllFruit = false;
    int32_t minFruitIndex = 0;
    int32_t maxFruitIndex = 0;
    bool isTriggerCreate = false;         ///< shown by an obstacle's contact, not by distance
    DataList<glm::vec3> splinePointsPos;  ///< curve control points `position` was laid out from
    int32_t spawnGroupTriggerType = 0;    ///< 0 default distance, 1 at `distance`, 2 trigger box
    int32_t spawnGroupShowType = 0;       ///< 0 together, 1 one after another
    int32_t spawnGroupEffectType = 0;     ///< 0 in place, 1 falling, 2 on a parabola
    float distance = 0;
    float interval = 0;  ///< seconds between pickups when shown one after another
    float startSpeed = 0;
    float height = 0;
    float time = 0;
    float shift = 0;
    float forward = 0;
    glm::vec3 colliderCenter{0};  ///< trigger box when spawnGroupTriggerType is 2
    glm::vec3 colliderSize{0};

    void Serialize(DataSerializer& s) override;
};

/// One prop taken by touch (power-ups and ridable props among them).
struct PropSpawnInfoData : IDataSerializable {
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    int32_t spawnID = 0;  ///< within the prop pool
    float duration = 0;   ///< seconds of the prop's effect
    float colliderRadius = 1;
    float colliderHeight = 1;  ///< of a capsule collider
    glm::vec3 colliderCenter{0};
    float showRate = 1;  ///< 0 to 1: placed when a draw in [0, 1) is below it
    bool isShow = true;
    std::shared_ptr<VehicleData> vehicleData;  ///< ride of a ridable prop

    void Serialize(DataSerializer& s) override;
};

/// One buff prop of the rival race. `type` is the game's BuffPropType: 1
/// seeker missile, 2 shield, 3 banana peel, 4 accelerator, 5 big bubble,
/// 6 UFO, 7 red packet (0 is none of them).
struct BuffPropInfoData : IDataSerializable {
    int32_t type = 0;
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    int32_t spawnID = 0;
    float buffKeepDuration = 0;  ///< seconds
    float showRate = 1;
    glm::vec3 colliderSize{1, 1, 1};
    bool isShow = true;

    void Serialize(DataSerializer& s) override;
};

class PickupSpawnGroupFactory : public DefaultDataSerializableFactory<PickupSpawnGroupData> {};
class PropSpawnInfoFactory : public DefaultDataSerializableFactory<PropSpawnInfoData> {};
class BuffPropInfoFactory : public DefaultDataSerializableFactory<BuffPropInfoData> {};
