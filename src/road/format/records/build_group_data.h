// One scenery group of a road segment: decoration models and the volumes
// that belong to the scenery. Null lists read as empty.
#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "road/format/data_serializer.h"

struct BuildInfoData;
struct BuildComponentInfoData;
struct DeadTriggerData;
struct BoxColliderData;
struct RoadChangeData;
struct RoadSplineData;
struct FishPushData;
struct ObstacleAnimClipData;

struct BuildGroupData : IDataSerializable {
    DataList<std::shared_ptr<BuildInfoData>> buildList;
    DataList<std::shared_ptr<DeadTriggerData>> deadZone;
    DataList<std::shared_ptr<BoxColliderData>> boxCollider;
    DataList<std::shared_ptr<RoadChangeData>> roadChange;
    DataList<std::shared_ptr<RoadSplineData>> roadSpline;
    DataList<std::shared_ptr<FishPushData>> fishPush;

    void Serialize(DataSerializer& s) override;
};

/// One decoration model.
struct BuildInfoData : IDataSerializable {
    std::optional<std::string> buildName;  ///< model template placed here
    glm::vec3 localPosition{0};
    glm::vec3 localRotation{0};  ///< Euler angles in degrees, not a quaternion
    glm::vec3 localScale{0};
    std::shared_ptr<BuildComponentInfoData> buildCompInfo;  ///< none: a still model

    void Serialize(DataSerializer& s) override;
};

/// The motion a decoration model starts when the player comes near.
struct BuildComponentInfoData : IDataSerializable {
    int32_t moveType = 0;    ///< BuildComponent.MoveType: 0 two points, 1 rotation, 2 still
    int32_t rotateType = 0;  ///< BuildComponent.RotateType: 0 X, 1 Y, 2 Z axis
    glm::vec3 target{0};     ///< other end point of the movement
    float speed = 0;         ///< units or degrees per second
    float acceration = 0;    ///< 0: constant speed
    float activeDis = 0;     ///< starts once no farther than this ahead of the player
    std::shared_ptr<ObstacleAnimClipData> animClip;

    void Serialize(DataSerializer& s) override;
};

class BuildGroupFactory : public DefaultDataSerializableFactory<BuildGroupData> {};
class BuildInfoFactory : public DefaultDataSerializableFactory<BuildInfoData> {};
class BuildComponentFactory : public DefaultDataSerializableFactory<BuildComponentInfoData> {};
