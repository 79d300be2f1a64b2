// The run camera rig. In every late update it places itself behind and above
// a point that follows the player, turns to look at it, blends the camera's
// field of view and far clip, adds the shake offset and rides up while the
// player surfs. Road triggers, skills and bosses change its multipliers by
// event; parameter sets replace its framing and restore the initial one.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "run/core/camera/camera_param.h"

struct EventSender;
class Character;
class Camera;
class CameraDollyZoomFx;
class PlayerControl;
template <class T>
class Type;

class CameraFollow : public Component {
public:
    static void describe(Type<CameraFollow>& type);
    /// The newest rig.
    static inline Ref<CameraFollow> Instance;
    /// The newest rig, set again by every `Init`.
    static inline Ref<CameraFollow> self;

    Ref<SceneObject> target;  ///< "Player/cameraTarget" when unset
    Ref<Camera> cam;          ///< the main camera
    Ref<SceneObject> animTrans;
    float distance = 10, height = 5, shiftAngle = 0, lookHeight = 0;
    float heightDamping = 2, shiftDamping = 3, distanceDamping = 10;  ///< per second
    bool isFollowTarget = true, isAutoRotate = true;
    float lerpDamping = 1;
    bool followJump = true;
    /// With `followJump` false, the share of a plain jump's rise the camera still follows
    /// (0 holds the take-off height): a little keeps the runner below the horizon at the top.
    float jumpFollow = 0;
    bool closeTarget = false;
    int MaxFOV = 70;  ///< upper bound of the dolly-zoom field of view, degrees
    Ref<SceneObject> waterEffect, AccParticle, skyBox;
    glm::vec4 fogColor{0.8f, 0.92f, 1, 1};  ///< fog and background of the fog tween
    /// Screen points that knocked obstacles fly to; may be empty only where nothing is knocked.
    std::vector<Ref<SceneObject>> collidePoints;
    glm::vec3 shakeOffset{0};  ///< written each frame by the shake
    bool Enable = true;
    glm::vec3 targetPos{0};
    glm::quat targetRot{1, 0, 0, 0};
    float targetPosDamping = 0, targetRotDamping = 0;
    float fieldOfView = 60, farClipPlane = 1000;
    float fieldOfViewDamping = 0, farDamping = 0;
    float currentDistance = 10, currentHeight = 5, currentRotationAngle = 0;
    float disMulti = 1, heightMulti = 1;
    float targetDisMulti = 1, targetHeightMulti = 1, targetLookHeight = 0;
    float uptime = 0;  ///< progress of the flight framing, 0 to 0.5
    glm::vec3 pos{0};  ///< the followed point
    CameraParam initParam;
    CameraParam targetparam;
    Ref<PlayerControl> player;
    /// Its z is where the warp's dolly zoom starts; the zoom ends at that times the multiplier.
    glm::vec3 targetFollowDelta{0, 5, -2};
    float WarpAcceleratorDollyZoomDistanceMultiplier = 0.35f, WarpAcceleratorDollyZoomSmoothTime = 0.5f;
    Ref<CameraDollyZoomFx> dollyZoomFx;

    void Init();
    void replaceCameraParam(const CameraParam& param, bool isReplace, float keepTime);
    void RestoreCameraParam(const CameraParam* param, bool restoreDemping);
    /// Waits `keepTime` seconds, then returns to the initial framing.
    Routine resetParamAfterTime(float keepTime);
    /// For `kSmoothTurnTime` seconds turns the rig toward `rot`, at most a degree a frame.
    Routine SmoothToPosition(glm::quat rot);
    static constexpr float kSmoothTurnTime = 3, kSmoothTurnStep = 1;
    void OnCameraAttriChange(const EventSender& sender, ChangeCameraAttriEvent& evt);
    void ShakeCamera();
    void ShowSpeedEffect();
    void HideSpeedEffect();
    /// The acceleration particles for `duration` seconds; a new call starts the time afresh.
    void StartSpeedEffect(float duration);
    /// The water splash for a second, its particles started afresh.
    void ShowWaterEffect();
    void HideWaterEffect();
    /// The fog comes in after `delay` seconds and the sky goes; `ShowSkyBox` undoes it.
    void ShowFog(float delay);
    void ShowSkyBox();
    /// Gives `other` this rig's clearing, layers, far clip and field of view.
    void SetCameraParam(Camera& other) const;
    /// Whether the boss finale moves the player now.
    static bool HasBoss();
    /// Logs and changes nothing; the road calls it when the scene changes.
    void SetCameraState(int sceneID, float delay);
    void SetSlopeCamera() {}
    void Disable() { Enable = false; }
    /// Hands the rig to an animation: the follow stops until the next attribute event.
    void PlayAnimation(const std::string&) { Enable = false; }
    float getAngle() const { return 0; }
    void UpdateMultiper();
    /// Starts or stops `dollyZoomFx` with the runner's warp and acceleration.
    void UpdateDollyZoom();

private:
    Routine TweenFog(float delay);
    Routine TweenSkyBox();
    void onCreated() override;
    void onDestroyed() override;
    void onLateUpdate() override;
    /// The equipment cut-in's camera path; false once no cut-in plays.
    bool followCutIn(const Character* c);

    /// The camera's place under the rig before a cut-in moved it; set while one plays.
    bool cutInPose_ = false;
    glm::vec3 cutInLocalPos_{0};
    glm::quat cutInLocalRot_{1, 0, 0, 0};
};

/// A road trigger that changes the camera's framing when the player passes.
class ChangeCameraAttri : public Component {
public:
    static void describe(Type<ChangeCameraAttri>& type);
    float disMulti = 0, heightMulti = 0, lookHeight = 0, shiftAngle = 30;

private:
    void onTriggerEnter(Collider& other) override;
};
