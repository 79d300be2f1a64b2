/*
 * Moves a runner along a path by distance covered, with a sideways lane offset and a height added
 * to the path point. Each Move first settles the speed multiplier and then lets MoveForward
 * advance, place and turn the object. Swipes do not move it directly: they change the lane, jump
 * and roll state on the shared Character, which MoveForward reads on its next call. Reset must
 * supply the path first, and reaching its end asks the ground manager to change ground.
 */
#include "run/track/splines/spline_run.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/camera/camera_parameter_recorder.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/track/ground/ground_manager.h"

namespace {
/// Other runners show their speed-up this long.
constexpr float kOtherRunnersSpeedUpLook = 0.7f;
}  // namespace

void SplineRun::describe(Type<SplineRun>& type) {
    type.base<CharacterState>();
    type.field("rotSpeed", &SplineRun::rotSpeed);
}
RIPPLE_TYPE(SplineRun);

void SplineRun::Init() {
    CharacterState::Init();
    playerCtrl = getComponent<CharacterControl>();
    playerTransform = object();
}

void SplineRun::Reset(Spline& path) {
    Character& c = *character;
    curDistance = 0;
    isInAir = false;
    spline = path;
    // Starting from the current lane avoids a sideways slide on entering the path.
    shift = float(c.trackId);
    path.Init();
    if (c.isFall) {
        c.isFall = false;
        if (playerCtrl) playerCtrl->OnFall();
    }
    trackInfo = path.GetPointAtDistance(0);
    // Keeps the runner's height across the switch: at y 3.5 over a path starting at y 3, it begins
    // 0.5 above the path.
    height = object().position().y - trackInfo.position.y;
    preSplinePosition = trackInfo.position;
    // MoveForward below adds the frame time again, so with a frame of Time::kStep a jump already
    // older than that keeps its time.
    if (c.isJump && c.jumpTime > 0) c.jumpTime = std::max(0.0f, c.jumpTime - float(Time::kStep));
    MoveForward();
    Console::debug("height:{} jumpTime:{}", height, c.jumpTime);
}

void SplineRun::Move() {
    // The helpers called from here dereference all three without checking.
    if (!character || !playerCtrl || !spline) return;
    UpdateSpeedMultiper(1);
    MoveForward();
}

// MoveForward multiplies currentSpeed by this ratio, so the runner really moves at the given
// value: 15 over a current speed of 10 gives 1.5, and 10 × 1.5 is 15 again. The 1 for a zero speed
// only avoids the division.
float SplineRun::ratio(float value) const {
    const float target = playerCtrl->currentSpeed();
    return target > 0 ? value / target : 1;
}

// The first matching case wins: flying, then accelerating, then slowing down from a higher speed.
// The target counts only when none applies. A bounce skips the acceleration case, so its countdown
// is not advanced meanwhile.
void SplineRun::UpdateSpeedMultiper(float target) {
    Character& c = *character;
    CharacterControl& control = *playerCtrl;
    const float dt = Time::delta();
    if (c.isFly) {
        speedMultiplier = ratio(c.flySpeed);
    } else if (c.isAcc && !c.isBounce) {
        countAcceleration(dt);
        // Covers a fraction of the remaining gap each frame: from 10 towards 20 with dt 0.02 and a
        // damp of 5, the speed becomes 11, then 11.9.
        control.speed = math::lerp(control.speed, c.isAccUp ? c.MaxSpeed : c.MinSpeed, dt * c.AccSpeedDamp);
        speedMultiplier = ratio(control.speed);
    } else if (control.speed > control.currentSpeed()) {
        control.speed = math::lerp(control.speed, control.currentSpeed(), dt * c.DecSpeedDamp);
        speedMultiplier = ratio(control.speed);
    } else {
        speedMultiplier = target;
    }
}

void SplineRun::MoveForward() {
    Character& c = *character;
    CharacterControl& control = *playerCtrl;
    Spline& path = *spline;
    SceneObject& self = object();
    const float dt = Time::delta();
    curDistance += dt * control.currentSpeed() * speedMultiplier;

    // Roll is tested before jump, so rolling in mid-air replaces the arc with a steady drop: at
    // gravity 20 and dt 0.02, height 1 goes to 0.6, 0.2 and then 0, which ends the jump.
    if (c.isRoll) {
        if (height > 0) {
            height -= control.gravity * dt;
            if (height < 0) {
                height = 0;
                c.isJump = false;
            }
        }
    } else if (c.isJump) {
        c.jumpTime += dt;
        // The arc is computed from the time since take-off, not summed up by frame. With vertical
        // speed 10 and gravity 20 it peaks at 2.5 after 0.5 s and is back at 0 after 1 s.
        height = control.verticalSpeed * c.jumpTime - 0.5f * control.gravity * c.jumpTime * c.jumpTime;
        if (height <= 0) {
            height = 0;  // landed: on the path, not sunk below it
            control.OnGround();
        }
        ++jumpCount;
    } else if (c.isFly) {
        height = c.flyHeight;
    } else {
        if (height > 0) height = std::max(0.0f, height - control.gravity * dt);
        if (isInAir && height <= 0) {
            isInAir = false;
            control.OnGround();
        }
    }

    trackInfo = path.GetPointAtDistance(curDistance);
    splinePosition = trackInfo.position;
    moveDirect = splinePosition - preSplinePosition;
    // The lane offset keeps easing even while tilt steers, so it is up to date when lane control
    // resumes.
    shift = math::lerp(shift, float(c.trackId), dt * kShiftRate);
    glm::vec3 offset;
    if (control.isBalanceShift) {
        curBalanceX = math::lerp(curBalanceX, kBalanceGain * Input::tilt(), dt * kBalanceRate);
        offset = self.right() * control.roadWidth * kBalanceWidths * curBalanceX;
    } else {
        offset = self.right() * shift * control.roadWidth;
    }
    shiftPoint = splinePosition + offset;
    // Height goes along the object's own up, so it tilts with the path. Right and up still come
    // from the previous rotation, as the object is turned only further down.
    self.setPosition(shiftPoint + self.up() * height);
    if (height <= 0) {
        // jumpCount counts jump frames since take-off, so zero height in the very first one does
        // not cancel the jump.
        if (jumpCount > 1) c.isJump = false;
        c.isBounce = false;
        c.isFly = false;
    }
    targetRot = path.GetQuaternionAtDistance(curDistance);
    self.setRotation(math::slerp(self.rotation(), targetRot, rotSpeed * dt));
    if (curDistance >= path.lengthTotal)
        if (GroundManager* manager = GroundManager::Instance()) manager->ChangeCurGroundFromSpline();
    preSplinePosition = splinePosition;
}

void SplineRun::HandleSwipe(SwipeDir swipeDir) {
    if (!character || !playerCtrl || playerCtrl->isBalanceShift) return;
    Character& c = *character;
    switch (swipeDir) {
        case SwipeDir::Up:
            Jump();
            break;
        case SwipeDir::Down:
            Roll();
            break;
        case SwipeDir::Left:
            // Tells the controller whether the runner is already on the outer lane, so it has to
            // be read before ChangeTrack.
            playerCtrl->OnTurnLeft(c.trackId == -1);
            c.ChangeTrack(-1);
            c.SetTurnInput(TurnDir::Left);
            break;
        case SwipeDir::Right:
            playerCtrl->OnTurnRight(c.trackId == 1);
            c.ChangeTrack(1);
            c.SetTurnInput(TurnDir::Right);
            break;
        default:
            break;
    }
}

bool SplineRun::busy() const {
    const Character& c = *character;
    return c.isFly || c.isBounce || playerCtrl->isPendra || c.isDriverTiger || c.isRide || c.isClimp ||
           c.isFall;
}

// A roll does not block a jump, nor a jump a roll: Jump ends the roll, while Roll leaves isJump
// set and MoveForward brings the runner down.
bool SplineRun::canJump() const { return !character->isJump && !busy(); }
bool SplineRun::canRoll() const { return !character->isRoll && !busy(); }

void SplineRun::Jump() {
    if (!canJump()) return;
    Character& c = *character;
    c.isJump = true;
    c.isRoll = false;
    // Both restart together: the time drives the arc, the count guards its first frame.
    c.jumpTime = 0;
    jumpCount = 0;
    playerCtrl->OnJump();
    SceneObject* target = object().findChild("cameraTarget");
    c.jump_y = target ? target->position().y : object().position().y;
    if (CameraFollow* rig = CameraFollow::Instance.get()) rig->SetSlopeCamera();
    c.cur_y = object().position().y;
}

void SplineRun::Roll() {
    if (!canRoll()) return;
    Character& c = *character;
    c.rollTime = c.MaxRollTime;
    playerCtrl->OnRoll();
    c.isRoll = true;
}

void SplineRun::StartAcc(float accTime, CameraParameterRecorder* camera, bool speedUp) {
    if (speedUp && playerCtrl)
        playerCtrl->showSpeedupParticle(playerCtrl->IsPlayer() ? accTime : kOtherRunnersSpeedUpLook);
    beginAcceleration(accTime, camera, speedUp);
}

void SplineRun::StopAcc() { endAcceleration(); }

glm::vec3 SplineRun::GetMoveDirect() {
    return spline ? spline->GetForward(curDistance, spline->lengthTotal) : glm::vec3(0, 0, 1);
}

// These are stored world positions; a stale preSplinePosition would put the whole shift into the
// next moveDirect. Distance, lane shift and height are relative and need no change.
void SplineRun::onOriginShift(glm::vec3 offset) {
    for (glm::vec3* p : {&splinePosition, &preSplinePosition, &shiftPoint, &trackInfo.position}) *p -= offset;
}
