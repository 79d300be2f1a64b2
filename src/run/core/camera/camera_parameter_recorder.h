// One camera parameter set on the road, as a trigger or an obstacle's
// attachment: passing it applies the set to the run camera, or, with
// `restorePreParam`, restores the camera's initial framing.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

struct CameraParam;
template <class E>
class Enum;
template <class T>
class Type;

/// Which obstacle schemes a recorder applies to; carried by the road records only.
enum class CameraRecorderType : int { CurrentScheme = 0, AllSchemes = 1 };
void describe(Enum<CameraRecorderType>& e);

class CameraParameterRecorder : public Component {
public:
    static void describe(Type<CameraParameterRecorder>& type);

    CameraRecorderType type = CameraRecorderType::CurrentScheme;
    float distance = 8.99f, height = 3.45f, shiftAngle = 0;           ///< units, units, degrees
    float distanceDamping = 10, heightDamping = 1, shiftDamping = 3;  ///< per second
    bool isFollowTarget = true;
    float lerpDamping = 1;
    float fileOfView = 0;    ///< degrees
    float farClipPlane = 0;  ///< units
    glm::vec3 targetPos{0};
    glm::vec3 targetRot{0};  ///< Euler degrees
    float targetPosDamping = 10, targetRotDamping = 3, fieldOfViewDamping = 10, farDamping = 10;
    bool isAutoRotate = true;
    bool restorePreParam = false;  ///< triggering restores the initial set instead
    bool restoreDemping = false;   ///< the restore takes this recorder's seven speeds

    /// Does nothing after a completed level or without a run camera.
    void TriggerResult();
    void RestoreCameraParam();
    /// All seventeen values as one set.
    CameraParam toParam() const;

private:
    void onTriggerEnter(Collider& other) override;
};
