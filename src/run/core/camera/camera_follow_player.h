// A second follow camera beside the run's rig: it keeps an offset
// (`FollowDelta`) behind the player in the frame of the running direction,
// turns with that direction at a bounded rate, moves at a bounded speed with a
// damped, clamped height, slides with the lane, tilts with the phone and dips
// on landing. During warp and acceleration its follow depth is taken over by
// the dolly zoom on the same object.
//
// Driven from outside: `Initialize` once, `UpdateCameraPosition` every late
// step. `camTransform` is moved and turned in world space; this component's
// own object takes the lane slide as local position and pitch and tilt as
// local rotation.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class Camera;
class CameraDollyZoomFx;
class CharacterControl;
struct EventSender;
class GameEvent;
struct ChangeCameraAttriEvent;

class CameraFollowPlayer : public Component {
public:
    static void describe(Type<CameraFollowPlayer>& type);

    static inline Ref<CameraFollowPlayer> instance;
    static CameraFollowPlayer* Instance() { return instance.get(); }

    Ref<SceneObject> camTransform;
    glm::vec3 FollowDelta{0, 3, -8.4f};  ///< current offset in the running frame, units
    glm::vec3 targetFollowDelta{0};
    glm::vec3 defaultFollowDelta{0};     ///< restored by an attribute event without an offset
    float FollowDeltaChangeSpeed = 3;    ///< units a second
    float MaxCameraRotationSpeed = 90;   ///< degrees a second
    float MaxCameraMovementSpeed = 200;  ///< units a second
    float speedMultiplier = 1;           ///< 4 while flying
    float CAMERA_SMOOTH_VELOCITY_Y_TIME = 0.3f;
    float CAMERA_SMOOTH_MIN_DELTA_Y = -2;
    float CAMERA_SMOOTH_MAX_DELTA_Y = 1;
    float WarpAcceleratorDollyZoomDistanceMultiplier = 0.35f;
    float WarpAcceleratorDollyZoomSmoothTime = 0.5f;  ///< seconds; also the warp time that starts the zoom
    glm::vec3 shakeOffset{0};
    float shiftAngle = 0, curShiftAngle = 0;  ///< degrees of yaw, wanted and blended
    float lookHeight = 0;                     ///< base pitch, degrees
    float shiftSpeed = 0;                     ///< rate of the lane slide
    float targetLocalRotX = 0, MaxLocalRotX = -1;
    float localRotX = 0, localPosX = 0;
    float tilting = 0, tiltVel = 0;
    bool Enable = true;

    Ref<CharacterControl> player;
    Ref<Camera> cam;
    Ref<CameraDollyZoomFx> dollyZoomFx;
    float cameraSmoothVelocityY = 0;
    glm::vec3 playerPosition{0}, lastPlayerPosition{0};
    glm::quat lastInterpolatedRotationFromForward{1, 0, 0, 0};
    bool lastInterpolatedRotationFromForwardValid = false;

    void Initialize();
    void OnCameraAttriChange(const EventSender& sender, ChangeCameraAttriEvent& evt);
    void UpdateCameraPosition();
    void UpdateSpeedMultiplier();
    void UpdateFollowDelta();
    void UpdateDollyZoom();
    void UpdateFollowPlayer();
    void UpdateCameraSmooth(glm::vec3 newPosition, glm::quat newRotation, float extraRotationMultiplier);
    void GetInterpolatedForwardFromPath(glm::quat& newRot);
    /// No track collision is worked out: the wanted place stands.
    void CheckCameraCollisionAgainstTrack(glm::vec3& newPos, glm::quat& newRot, glm::vec3 fwd) {}
    void OnHitGround() { targetLocalRotX = MaxLocalRotX; }
    void Reset();
    void UpdatePlayerDying() {}

protected:
    void onDestroyed() override;

private:
    bool listening_ = false;
};
