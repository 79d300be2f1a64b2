// Trigger volumes that change how a run is presented: camera parameter sets,
// story and tutorial triggers, and the fish-push triggers of scenery groups.
#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "road/format/data_serializer.h"

/// One camera parameter set with its trigger sphere. Distances in units,
/// angles in degrees.
struct CameraParameterRecorderData : IDataSerializable {
    std::optional<std::string> name;
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    int32_t type = 0;  ///< 0 this obstacle group only, 1 every group of the road piece
    float distance = 0;
    float height = 0;
    float shiftAngle = 0;
    float distanceDamping = 0;
    float heightDamping = 0;
    float shiftDamping = 0;
    bool isFollowTarget = false;
    bool isLerpDamping = false;  ///< stored only
    float lerpDamping = 0;
    bool isAutoReset = false;  ///< stored only
    float duration = 0;        ///< stored only
    bool isAutoRotate = false;
    bool restorePreParam = false;
    glm::vec3 colliderCenter{0};
    float colliderRadius = 0;
    float fileOfView = 0;  ///< field of view (the stored key is spelt so)
    float farClipPlane = 0;
    glm::vec3 targetPos{0};
    glm::vec3 targetRot{0};  ///< Euler angles
    float targetPosDamping = 0;
    float targetRotDamping = 0;
    float fieldOfViewDamping = 0;
    float farDamping = 0;
    bool restoreDemping = false;

    void Serialize(DataSerializer& s) override;
};

/// Story trigger: shows level dialogue `storyID` on entry.
struct StoryControlData : IDataSerializable {
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    glm::vec3 center{0};
    glm::vec3 size{0};
    int32_t storyID = 0;

    void Serialize(DataSerializer& s) override;
};

/// Tutorial trigger with a sphere; acts once. `type` is the game's Gesture:
/// 0 Left, 1 Right, 2 Up, 3 Down, 4 Click, 5 Dark, 6 ShowTip, 7 MeshRoom,
/// 8 Slingshot_1, 9 SlingShot_2, 10 River, 11 End (ends the tutorial).
struct TutorialShowData : IDataSerializable {
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    float radius = 0;
    glm::vec3 center{0};
    int32_t type = 0;

    void Serialize(DataSerializer& s) override;
};

/// Fish-push trigger: Enter (0) shows the fish-upgrade tips and pauses the
/// run timer, Exit (1) hides them and lets it run.
struct FishPushData : IDataSerializable {
    int32_t type = 0;
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    glm::vec3 colliderCenter{0};
    glm::vec3 colliderSize{0};

    void Serialize(DataSerializer& s) override;
};

class CameraParameterRecorderFactory : public DefaultDataSerializableFactory<CameraParameterRecorderData> {};
class StoryControlFactory : public DefaultDataSerializableFactory<StoryControlData> {};
class TutorialShowFactory : public DefaultDataSerializableFactory<TutorialShowData> {};
class FishPushFactory : public DefaultDataSerializableFactory<FishPushData> {};
