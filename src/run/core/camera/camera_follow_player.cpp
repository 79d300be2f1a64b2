/*
 * Each `UpdateCameraPosition` runs a fixed chain: it samples the player's position, picks the
 * speed multiplier, moves the current offset toward the wanted one, lets the dolly zoom follow the
 * warp and, if the player has moved, places the camera. Placement turns the running direction into
 * a rate-limited rotation, then rotates the offset by it to get a world position. `Initialize` has
 * to come first, because the update returns early while the player or zoom reference is missing.
 * Attribute events change only the wanted yaw and offset, which later updates blend in.
 */
#include "run/core/camera/camera_follow_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/sorvik/sorvik_log.h"
#include "run/core/camera/camera_dolly_zoom_fx.h"
#include "run/core/camera/camera_param.h"
#include "run/core/game/master.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"

namespace {

constexpr float kFlySpeedMultiplier = 4;
constexpr float kShiftBlendRate = 5;  ///< per second, of the yaw offset
constexpr float kTiltSmoothTime = 0.2f;
constexpr float kTiltDegrees = 15;
constexpr float kDipArrived = 0.1f;  ///< degrees from the dip at which it turns back
constexpr float kDipRate = 10, kDipReturnRate = 5;
constexpr float kLaneSlide = 0.4f;  ///< road widths per lane, against the lane's sign

}  // namespace

void CameraFollowPlayer::describe(Type<CameraFollowPlayer>& type) {
    type.field("camTransform", &CameraFollowPlayer::camTransform);
    type.field("FollowDelta", &CameraFollowPlayer::FollowDelta);
    type.field("targetFollowDelta", &CameraFollowPlayer::targetFollowDelta);
    type.field("defaultFollowDelta", &CameraFollowPlayer::defaultFollowDelta);
    type.field("FollowDeltaChangeSpeed", &CameraFollowPlayer::FollowDeltaChangeSpeed);
    type.field("MaxCameraRotationSpeed", &CameraFollowPlayer::MaxCameraRotationSpeed);
    type.field("MaxCameraMovementSpeed", &CameraFollowPlayer::MaxCameraMovementSpeed);
    type.field("CAMERA_SMOOTH_VELOCITY_Y_TIME", &CameraFollowPlayer::CAMERA_SMOOTH_VELOCITY_Y_TIME);
    type.field("CAMERA_SMOOTH_MIN_DELTA_Y", &CameraFollowPlayer::CAMERA_SMOOTH_MIN_DELTA_Y);
    type.field("CAMERA_SMOOTH_MAX_DELTA_Y", &CameraFollowPlayer::CAMERA_SMOOTH_MAX_DELTA_Y);
    type.field("WarpAcceleratorDollyZoomDistanceMultiplier",
               &CameraFollowPlayer::WarpAcceleratorDollyZoomDistanceMultiplier);
    type.field("WarpAcceleratorDollyZoomSmoothTime", &CameraFollowPlayer::WarpAcceleratorDollyZoomSmoothTime);
    type.field("lookHeight", &CameraFollowPlayer::lookHeight);
    type.field("shiftSpeed", &CameraFollowPlayer::shiftSpeed);
    type.field("MaxLocalRotX", &CameraFollowPlayer::MaxLocalRotX);
    type.field("Enable", &CameraFollowPlayer::Enable);
}
RIPPLE_TYPE(CameraFollowPlayer);

void CameraFollowPlayer::Initialize() {
    cam = object().getComponent<Camera>();
    player = PlayerControl::Instance();
    dollyZoomFx = object().getComponent<CameraDollyZoomFx>();
    instance = this;
    // The zoom is given the depth `FollowDelta` holds at this moment, so the offset must be set
    // before this call.
    if (CameraDollyZoomFx* zoom = dollyZoomFx.get()) zoom->defaultFollowZ = FollowDelta.z;
    // The flag lets `Initialize` run again to refresh the references without registering the
    // handler twice.
    if (!listening_) {
        GameEventDispatcher::addListener<ChangeCameraAttriEvent>(
            OnGameEvent(this, &CameraFollowPlayer::OnCameraAttriChange));
        listening_ = true;
    }
}

void CameraFollowPlayer::onDestroyed() {
    // A later event must not reach a camera that is gone.
    if (listening_)
        GameEventDispatcher::removeListener<ChangeCameraAttriEvent>(
            OnGameEvent(this, &CameraFollowPlayer::OnCameraAttriChange));
    listening_ = false;
    // A camera that is no longer the registered one leaves the newer registration in place.
    if (instance == this) instance.reset();
}

void CameraFollowPlayer::OnCameraAttriChange(const EventSender&, ChangeCameraAttriEvent& change) {
    shiftAngle = change.shiftAngle;
    // Events built with multipliers leave `delta` at zero, so they arrive here as a return to the
    // default offset.
    targetFollowDelta = change.delta == glm::vec3(0) ? defaultFollowDelta : change.delta;
}

void CameraFollowPlayer::UpdateCameraPosition() {
    CharacterControl* runner = player.get();
    if (Master::gameState != GameState::Running || !Enable || !runner || !dollyZoomFx) return;
    playerPosition = runner->object().position();
    UpdateSpeedMultiplier();
    UpdateFollowDelta();
    // This comes after the offset step, so what it changes in the zoom reaches `FollowDelta` on
    // the next frame.
    UpdateDollyZoom();
    // Shake, lane slide, tilt and dip are applied inside this call, so they hold still while the
    // player does.
    if (playerPosition != lastPlayerPosition) UpdateFollowPlayer();
    lastPlayerPosition = playerPosition;
}

void CameraFollowPlayer::UpdateSpeedMultiplier() {
    Character* character = player ? player->character.get() : nullptr;
    // The factor scales both limits: with the defaults, flying allows 800 units and 360 degrees a
    // second.
    speedMultiplier = character && character->isFly ? kFlySpeedMultiplier : 1;
}

void CameraFollowPlayer::UpdateFollowDelta() {
    const CameraDollyZoomFx* zoom = dollyZoomFx.get();
    // An active or stopping zoom replaces the depth alone; x and y keep heading for the wanted
    // offset.
    float z = zoom && (zoom->FxActive() || zoom->FxStopping()) ? zoom->DzDistance() : targetFollowDelta.z;
    glm::vec3 wanted(targetFollowDelta.x, targetFollowDelta.y, z);
    // The step limit covers the three axes together: at 3 units a second, z takes one second from
    // -8.4 to -5.4 if x and y are settled.
    FollowDelta = math::moveTowards(FollowDelta, wanted, FollowDeltaChangeSpeed * Time::delta());
}

void CameraFollowPlayer::UpdateDollyZoom() {
    CameraDollyZoomFx* zoom = dollyZoomFx.get();
    Character* character = player ? player->character.get() : nullptr;
    if (zoom && character)
        zoom->followWarp(*character, targetFollowDelta.z, WarpAcceleratorDollyZoomDistanceMultiplier,
                         WarpAcceleratorDollyZoomSmoothTime);
}

void CameraFollowPlayer::UpdateFollowPlayer() {
    glm::quat rotation;
    GetInterpolatedForwardFromPath(rotation);
    // For a player running along +z with no yaw, an offset of (0, 3, -8.4) lies 3 units above and
    // 8.4 behind. Shake is added after the rotation, so it stays in world axes.
    glm::vec3 wanted = playerPosition + rotation * FollowDelta + shakeOffset;
    UpdateCameraSmooth(wanted, rotation, 1);
    Character* character = player->character.get();
    int lane = character ? character->trackId : 0;
    const float dt = Time::delta();
    // With a road width of 2, lane 1 aims for -0.8 and lane -1 for 0.8. A `shiftSpeed` of 0 leaves
    // the slide where it is.
    localPosX = math::lerp(localPosX, -kLaneSlide * player->roadWidth * lane, shiftSpeed * dt);
    object().setLocalPosition({localPosX, 0, 0});
}

void CameraFollowPlayer::GetInterpolatedForwardFromPath(glm::quat& newRot) {
    const float dt = Time::delta();
    glm::vec3 move = player->GetMoveDirect();
    glm::vec3 flat(move.x, 0, move.z);
    // Dropping the vertical part can leave almost nothing, and normalizing a zero vector would
    // give NaN, so the direction falls back to +z.
    if (glm::length(flat) < 1e-6f) flat = glm::vec3(0, 0, 1);
    glm::quat r = math::lookRotation(glm::normalize(flat), math::kUp);
    // Covers a share of the remaining angle: at 0.02 s a step is a tenth, so a wanted 30 degrees
    // gives 3, then 5.7.
    curShiftAngle = math::lerp(curShiftAngle, shiftAngle, kShiftBlendRate * dt);
    r = r * math::euler(0, curShiftAngle, 0);
    // On the first call after `Reset` there is no earlier rotation to turn from, so the running
    // direction is taken at once.
    if (lastInterpolatedRotationFromForwardValid) {
        // A NaN kept here would carry into later turns, so the fresh rotation replaces it without
        // a rate limit.
        if (std::isnan(lastInterpolatedRotationFromForward.x)) {
            SorvikLog::Warning(
                "CameraFollowPlayer.GetInterpolatedForwardFromPath(): The value of "
                "'lastInterpolatedRotationFromForward' is NaN, resetting");
        } else {
            r = math::rotateTowards(lastInterpolatedRotationFromForward, r,
                                    MaxCameraRotationSpeed * speedMultiplier * dt);
        }
    }
    lastInterpolatedRotationFromForward = r;
    lastInterpolatedRotationFromForwardValid = true;
    newRot = r;
}

void CameraFollowPlayer::UpdateCameraSmooth(glm::vec3 newPosition, glm::quat newRotation,
                                            float extraRotationMultiplier) {
    SceneObject* moved = camTransform.get();
    const float dt = Time::delta();
    if (moved) {
        glm::vec3 q =
            math::moveTowards(moved->position(), newPosition, MaxCameraMovementSpeed * speedMultiplier * dt);
        float y = math::smoothDamp(moved->position().y, q.y, cameraSmoothVelocityY,
                                   CAMERA_SMOOTH_VELOCITY_Y_TIME, dt);
        // Bounds how far the damped height may trail: with -2 and 1, a `q.y` of 10 allows 8 to 11.
        // The minimum must not exceed the maximum, since `std::clamp` is undefined for crossed
        // bounds.
        y = std::clamp(y, q.y + CAMERA_SMOOTH_MIN_DELTA_Y, q.y + CAMERA_SMOOTH_MAX_DELTA_Y);
        moved->setPosition({q.x, y, q.z});
        moved->setRotation(
            math::rotateTowards(moved->rotation(), newRotation,
                                MaxCameraRotationSpeed * speedMultiplier * dt * extraRotationMultiplier));
    }
    tilting = math::smoothDamp(tilting, Input::tilt(), tiltVel, kTiltSmoothTime, dt);
    // Zero doubles as "no dip". From 0 toward -1 at 0.02 s a frame, each step closes a fifth of
    // the gap; after eleven steps 0.086 is left, so the next call turns back at the slower rate.
    if (targetLocalRotX != 0 && std::abs(targetLocalRotX - localRotX) < kDipArrived) targetLocalRotX = 0;
    localRotX =
        math::lerp(localRotX, targetLocalRotX, dt * (targetLocalRotX != 0 ? kDipRate : kDipReturnRate));
    object().setLocalRotation(math::euler(lookHeight + localRotX, 0, -kTiltDegrees * tilting));
}

void CameraFollowPlayer::Reset() {
    CharacterControl* runner = player.get();
    if (!runner) return;
    if (SceneObject* moved = camTransform.get()) {
        moved->setPosition(runner->object().position() + FollowDelta);
        moved->setRotation(math::lookRotation(runner->object().forward(), math::kUp));
    }
    // Makes the next placement take its direction afresh instead of turning from the one held
    // before the reset.
    lastInterpolatedRotationFromForwardValid = false;
    // With the position recorded, the next update sees an unmoved player, so the pose set here
    // stands until the player moves.
    lastPlayerPosition = runner->object().position();
    if (CameraDollyZoomFx* zoom = dollyZoomFx.get()) zoom->ResetFx();
}
