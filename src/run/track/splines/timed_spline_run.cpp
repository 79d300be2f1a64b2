/*
 * Carries a runner along a timed curve by turning elapsed time into a point, a height and a
 * sideways offset. Reset must bind a curve first, because Move returns early without one. Each
 * Move then sets the speed multiplier, advances the curve time and pushes the collider toward the
 * new point. Swipes and jumps only change lane, flags and clocks, which the next MoveForward turns
 * into motion. When the curve time passes the duration, an event requests the Running state.
 */
#include "run/track/splines/timed_spline_run.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/track/splines/hermite_spline.h"
#include "run/track/splines/spline_run.h"

void SplineRun11::describe(Type<SplineRun11>& type) {
    type.base<CharacterState>();
    type.field("rotSpeed", &SplineRun11::rotSpeed);
}
RIPPLE_TYPE(SplineRun11);

void SplineRun11::Init() {
    CharacterState::Init();
    playerCtrl = getComponent<CharacterControl>();
    playerTransform = object();
}

float SplineRun11::duration() const { return splineCtrl ? splineCtrl->interpolator.duration() : 0; }

glm::vec3 SplineRun11::endPoint() const {
    if (!splineCtrl) return glm::vec3(0);
    return splineCtrl->interpolator.getHermiteAtTime(duration());
}

glm::vec3 SplineRun11::endForward() const {
    if (!splineCtrl) return {0, 0, 1};
    return math::rotate(splineCtrl->interpolator.getQuaternionAtTime(duration()), {0, 0, 1});
}

void SplineRun11::Reset(HermiteSpline& curve) {
    Console::debug("Reset SplineRun:{}", curve.object().path());
    Character& c = *character;
    splineCtrl = curve;
    jumpTime = 0;
    updateTime = kStartTime;
    isInAir = false;
    shift = float(c.trackId);
    if (!curve.interpolator.started()) curve.interpolator.startInterpolation(true, SplineWrap::Once);
    c.isJump = false;
    // Keeps the runner's present height above the curve's start, so entry from above eases down
    // instead of snapping. An entry 0.5 above counts as airborne, and the first non-jump,
    // non-flying move, finding the height under 1, reports the landing.
    height = object().position().y - curve.interpolator.getHermiteAtTime(0).y;
    isInAir = height > kAirborne;
    preSplinePosition = curve.interpolator.getHermiteAtTime(0);
    Console::debug("height:{} jumpTime:{}", height, jumpTime);
}

void SplineRun11::Move() {
    if (!character || !playerCtrl || !splineCtrl) return;
    UpdateSpeedMultiper(1);
    MoveForward();
}

// In flight the ratio makes the curve time run faster or slower: flySpeed 30 over a current speed
// of 20 gives 1.5. A current speed of 0 would divide by zero, so it gives 1.
void SplineRun11::UpdateSpeedMultiper(float target) {
    const float current = playerCtrl->currentSpeed();
    if (character->isFly)
        speedMultiplier = current > 0 ? character->flySpeed / current : 1;
    else
        speedMultiplier = target;
}

void SplineRun11::MoveForward() {
    Character& c = *character;
    CharacterControl& control = *playerCtrl;
    SceneObject& self = object();
    SplineInterpolator& curve = splineCtrl->interpolator;
    const float dt = Time::delta();
    updateTime += dt * speedMultiplier;

    if (c.isJump) {
        jumpTime += dt;
        // The height comes from the whole time since take-off, not from the last frame. With speed
        // 10 and gravity 20 it is 2.5 after 0.5 s and back to 0 after 1 s.
        height = control.verticalSpeed * jumpTime - 0.5f * control.gravity * jumpTime * jumpTime;
        if (height <= 0) {
            height = 0;  // landed, not sunk below the curve
            control.OnGround();
        }
    } else if (c.isFly) {
        height = c.flyHeight;
    } else {
        height = math::lerp(height, 0.0f, dt * 3);
        if (isInAir && height < 1) {
            isInAir = false;
            control.OnGround();
        }
    }

    const float end = duration();
    // Past the end the target lies one heading vector beyond the last node, so the runner still
    // moves forward on the closing frame.
    splinePosition = updateTime <= end ? curve.getHermiteAtTime(updateTime) : endPoint() + endForward();
    moveDirect = splinePosition - preSplinePosition;
    shift = math::lerp(shift, float(c.trackId), dt * SplineRun::kShiftRate);
    glm::vec3 offset;
    if (control.isBalanceShift) {
        curBalanceX =
            math::lerp(curBalanceX, SplineRun::kBalanceGain * Input::tilt(), dt * SplineRun::kBalanceRate);
        offset = self.right() * control.roadWidth * SplineRun::kBalanceWidths * curBalanceX;
    } else {
        offset = self.right() * shift * control.roadWidth;
    }
    shiftPoint = splinePosition + offset;
    if (CharacterController* mover = characterController.get()) {
        // The collider takes a displacement, so the current position is subtracted. Distance lost
        // to a collision is therefore made up by a later move.
        mover->move(shiftPoint - self.position() + glm::vec3(0, height, 0));
        if (mover->isGrounded()) {
            c.isJump = false;
            c.isBounce = false;
            c.isFly = false;
        } else if (!c.isFly) {
            y -= control.gravity * dt;
        }
    }
    targetRot = curve.getQuaternionAtTime(updateTime);
    self.setRotation(math::slerp(self.rotation(), targetRot, rotSpeed * dt));
    preSplinePosition = splinePosition;
    if (updateTime > end) {
        Console::debug("dispatcherEvent Running");
        CharacterStateChangeEvent change(CharacterStateType::Running, &control);
        GameEventDispatcher::dispatcherEvent(this, change);
    }
}

void SplineRun11::HandleSwipe(SwipeDir swipeDir) {
    if (!character || !playerCtrl || playerCtrl->isBalanceShift) return;
    Character& c = *character;
    if (swipeDir == SwipeDir::Left) {
        // The edge test comes before ChangeTrack, so it describes the lane the runner is leaving.
        playerCtrl->OnTurnLeft(c.trackId == -1);
        c.ChangeTrack(-1);
        c.SetTurnInput(TurnDir::Left);
    } else if (swipeDir == SwipeDir::Right) {
        playerCtrl->OnTurnRight(c.trackId == 1);
        c.ChangeTrack(1);
        c.SetTurnInput(TurnDir::Right);
    }
}

void SplineRun11::Jump() {
    Character& c = *character;
    if (c.isJump) return;
    Console::debug("Jump start:{}", y);
    y = playerCtrl->verticalSpeed;
    c.isJump = true;
    jumpTime = 0;
    playerCtrl->OnJump();
}

void SplineRun11::Roll() {
    Character& c = *character;
    if (c.isRoll || c.isFly || c.isBounce) return;
    Console::debug("Character Roll");
    y -= 3 * playerCtrl->verticalSpeed;
    playerCtrl->OnRoll();
}

glm::vec3 SplineRun11::GetMoveDirect() {
    // The vector to the end shrinks as the runner nears it and would point backward once
    // splinePosition lies beyond it, hence the switch to the end heading.
    camMoveDirect = duration() - updateTime < kEndStretch ? endForward() : endPoint() - splinePosition;
    return camMoveDirect;
}

void SplineRun11::onOriginShift(glm::vec3 offset) {
    // These points outlast a frame. An unshifted preSplinePosition would put the whole origin
    // offset into the next moveDirect.
    for (glm::vec3* p : {&splinePosition, &preSplinePosition, &shiftPoint}) *p -= offset;
}
