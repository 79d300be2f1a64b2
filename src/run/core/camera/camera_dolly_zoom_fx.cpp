/*
 * Moves a follow depth between two distances and derives from it the field of view that keeps the
 * frustum height at the subject constant. StartFx fixes that height from the start distance and
 * the default field of view, onUpdate then eases the depth each frame, and StopFx turns the easing
 * back towards the start. StartFx and StopFx keep at most one of the two phase flags set.
 */
#include "run/core/camera/camera_dolly_zoom_fx.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/camera/camera_follow_player.h"
#include "run/core/runner/character.h"

namespace {
constexpr float kStopTime = 2;  ///< seconds of easing back
constexpr float kStopSmoothTime = 0.4f;
// Degrees in one radian: angles are divided by it before tan and multiplied by it after atan.
constexpr float kDegrees = 57.29577951f;
}  // namespace

void CameraDollyZoomFx::describe(Type<CameraDollyZoomFx>&) {}
RIPPLE_TYPE(CameraDollyZoomFx);

void CameraDollyZoomFx::onCreated() {
    cam = object().getComponent<Camera>();
    if (Camera* c = cam.get()) defaultFOV = c->fieldOfView;
    // The player-follow camera's FollowDelta.z is the rest depth (its Initialize sets it again).
    if (const CameraFollowPlayer* follow = object().getComponent<CameraFollowPlayer>())
        defaultFollowZ = follow->FollowDelta.z;
}

float CameraDollyZoomFx::FrustumHeightAtDistance(float distance, float fov) {
    return 2 * distance * std::tan(fov * 0.5f / kDegrees);
}

// The inverse of FrustumHeightAtDistance. At 60 degrees and distance 10 the height is 11.55;
// holding it at distance 5 takes about 98 degrees, which a MaxFOV of 70 cuts to 70. Without a rig
// instance there is no cap.
float CameraDollyZoomFx::FOVForHeightAndDistance(float height, float distance) {
    const float fov = 2 * std::atan(height * 0.5f / distance) * kDegrees;
    CameraFollow* rig = CameraFollow::Instance.get();
    return rig ? std::min(float(rig->MaxFOV), fov) : fov;
}

void CameraDollyZoomFx::StartFx(float startDistance, float endDistance, float smoothTime) {
    if (fxActive) return;
    fxActive = true;
    fxStopping = false;
    dzDistanceSmoothVelocity = 0;
    time = 0;
    dzStart = startDistance;
    dzEnd = endDistance;
    dzSmoothTime = smoothTime;
    // Only a depth at rest jumps to the start. When a zoom begins while the last one is still
    // easing back, it goes on from the depth reached, so the view does not jump.
    if (dzDistance == 0 || dzDistance == defaultFollowZ) dzDistance = startDistance;
    initHeightAtDist = FrustumHeightAtDistance(startDistance, defaultFOV);
}

void CameraDollyZoomFx::StopFx() {
    if (!fxActive || fxStopping) return;
    fxActive = false;
    fxStopping = true;
    dzDistanceSmoothVelocity = 0;
    time = 0;
}

void CameraDollyZoomFx::ResetFx() {
    fxActive = fxStopping = false;
    dzDistance = defaultFollowZ;
    setFieldOfView(defaultFOV);
}

void CameraDollyZoomFx::setFieldOfView(float fov) {
    if (Camera* c = cam.get()) c->fieldOfView = fov;
}

void CameraDollyZoomFx::onUpdate() {
    if (!fxActive && !fxStopping) return;
    const float dt = Time::delta();
    if (fxStopping) {
        // The easing aims at dzStart and ends by the clock, not on arrival; the else branch then
        // sets the exact rest values, which also removes what is left of the gap.
        if (time < kStopTime) {
            dzDistance = math::smoothDamp(dzDistance, dzStart, dzDistanceSmoothVelocity, kStopSmoothTime, dt);
            setFieldOfView(FOVForHeightAndDistance(initHeightAtDist, dzDistance));
        } else {
            fxStopping = false;
            dzDistance = defaultFollowZ;
            setFieldOfView(defaultFOV);
        }
    }
    if (fxActive) {
        dzDistance = math::smoothDamp(dzDistance, dzEnd, dzDistanceSmoothVelocity, dzSmoothTime, dt);
        setFieldOfView(FOVForHeightAndDistance(initHeightAtDist, dzDistance));
    }
    time += dt;
}

// Acts on the runner's state at the moment of the call, so it has to be called repeatedly; StartFx
// and StopFx ignore calls that would repeat the current phase. A start of 8 with a multiplier of
// 0.5 zooms to 4.
void CameraDollyZoomFx::followWarp(const Character& runner, float startDistance, float distanceMultiplier,
                                   float smoothTime) {
    if (!fxActive && (runner.acceleratorTime > 0 || runner.warpTime > smoothTime))
        StartFx(startDistance, startDistance * distanceMultiplier, smoothTime);
    if (fxActive && runner.acceleratorTime == 0) StopFx();
}
