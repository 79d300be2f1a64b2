// Volumes on the road that act on the player: the road-mode switch of an
// obstacle group, and the kill zones, solid boxes, lane-change and
// spline-road triggers of a scenery group. Each is a scene object at a local
// transform with a box given by centre and size.
#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "road/format/data_serializer.h"

struct SwitchRoadModeData : IDataSerializable {
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    glm::vec3 center{0};
    glm::vec3 size{0};
    int32_t roadType = 0;  ///< SwitchRoadMode.RoadType: 0 street, 1 river, 2 shooting

    void Serialize(DataSerializer& s) override;
};

/// Kill zone: the fall death, with a resurrection point.
struct DeadTriggerData : IDataSerializable {
    std::optional<std::string> name;
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    glm::vec3 colliderCenter{0};
    glm::vec3 colliderSize{0};
    glm::vec3 resurrectPosition{0};  ///< relative to the trigger, turned by its rotation

    void Serialize(DataSerializer& s) override;
    /// The resurrection point in the space the trigger's pose is given in.
    glm::vec3 ResurrectionPoint(const glm::vec3& triggerPosition, const glm::quat& triggerRotation) const;
};

/// Solid box that runners can stand on (layer "Ground").
struct BoxColliderData : IDataSerializable {
    std::optional<std::string> name;
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    glm::vec3 colliderCenter{0};
    glm::vec3 colliderSize{0};

    void Serialize(DataSerializer& s) override;
};

/// Lane-change trigger; acts once. Lanes here are 0 left, 1 middle, 2
/// right (lateral position targetTrack x 3 - 3); -1 names no lane.
/// disableTrack is the game's DisableTrack: -1 None, 0 Left, 1 LeftMiddle,
/// 2 Right, 3 RightMiddle, 4 LeftRight, 5 Middle.
struct RoadChangeData : IDataSerializable {
    int32_t swipeDir = 0;  ///< SwipeDir; stored and copied only
    int32_t targetTrack = -1;
    int32_t disableTrack = -1;
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    glm::vec3 colliderCenter{0};
    glm::vec3 colliderSize{0};

    void Serialize(DataSerializer& s) override;
};

/// Spline-road trigger: carries the player through its nodes, then sets it
/// on lane trackId. Nodes become children "pivot01", "pivot02", ...
struct RoadSplineData : IDataSerializable {
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    glm::vec3 colliderCenter{0};
    glm::vec3 colliderSize{0};
    DataList<glm::vec3> splineNodesPos;  ///< local to the trigger
    DataList<glm::quat> splineNodesRot;  ///< one per position
    float speed = 0;                     ///< spline time per second
    int32_t trackId = 0;

    void Serialize(DataSerializer& s) override;
};

class SwicthRoadModeFactory : public DefaultDataSerializableFactory<SwitchRoadModeData> {};
class DeadTriggerFactory : public DefaultDataSerializableFactory<DeadTriggerData> {};
class BoxColliderFactory : public DefaultDataSerializableFactory<BoxColliderData> {};
class RoadChangeFactory : public DefaultDataSerializableFactory<RoadChangeData> {};
class RoadSplineFactory : public DefaultDataSerializableFactory<RoadSplineData> {};
