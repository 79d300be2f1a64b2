// The vertical half of lane running: jump, roll, bounce, fall and landing.
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "road/format/records/vehicle_data.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/camera/camera_parameter_recorder.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/running.h"
#include "run/skills/bodies/player_model_controller.h"

namespace {

/// The death code a failed double stunt hands to the death show.
constexpr int kFailedDoubleStuntDeath = 66;
/// A bounce slower than this gets no upward speed.
constexpr float kLeastBounceSpeed = 5;
/// Gravity share during a stunt.
constexpr float kStuntGravity = 0.7f;
/// The rear fall probe starts this far behind the runner; both start 1 up.
constexpr float kRearProbeBack = 1.5f;
constexpr float kProbeUp = 1;

glm::vec3 flat(glm::vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

// Being in the air does not by itself refuse a jump; the state flags decide. isFly blocks it
// unless the runner is in a vehicle, where a jump means a change of depth. isShipEat and
// isShipFire refuse a jump but, in canRoll, not a roll.
bool Running::canJump() const {
    const Character& c = *character;
    if (c.isJump) return false;
    if (c.isFly && !c.isVehicling()) return false;
    return !(c.isBounce || playerCtrl->isPendra || c.isDriverTiger || c.isClimp || c.isFall || c.isShipEat ||
             c.isShipFire);
}

// isJump is not tested here, so a roll can cut into a running jump.
bool Running::canRoll() const {
    const Character& c = *character;
    if (c.isFly && !c.isVehicling()) return false;
    return !(c.isBounce || playerCtrl->isPendra || c.isDriverTiger || c.isClimp || c.isFall);
}

void Running::Jump() {
    Character& c = *character;
    // A jump during a stunt bypasses canJump and adds no speed. It only raises isJump, which
    // together with isStunt is what UpdateLate looks for when it decides whether the second stunt
    // failed.
    if (c.isStunt && !c.isJump) {
        c.isJump = true;
        playerCtrl->OnDoubleStunt();
        return;
    }
    if (!canJump()) return;
    if (c.isVehicling()) {
        // In the vehicle a jump rises one depth level.
        VehicleData& vehicle = *c.vehicleData;
        // Levels run from 0 to maxLevel - 1. With maxLevel 3 and perLevelHeight 2, a jump at level
        // 1 gives level 2 and flyHeight 4; another jump leaves both as they are.
        if (vehicle.currentDeepLevel < vehicle.maxLevel - 1) ++vehicle.currentDeepLevel;
        c.flyHeight = vehicle.perLevelHeight * float(vehicle.currentDeepLevel);
    } else {
        moveDir.y += playerCtrl->verticalSpeed;
        // Assigned, not added: any falling speed left over is dropped, so the take-off speed is
        // the same each time.
        speedY = playerCtrl->verticalSpeed;
        c.isJump = true;
        c.jumpTime = 0;
        c.isRoll = false;
        if (playerCtrl->IsPlayer()) {
            SceneObject* target = object().findChild("cameraTarget");
            c.jump_y = target ? target->position().y : object().position().y;
            if (CameraFollow* rig = CameraFollow::Instance.get()) rig->SetSlopeCamera();
            c.cur_y = object().position().y;
        }
    }
    playerCtrl->OnJump();
    // Restarts the frame count that UpdateLate compares with kMinJumpFrames. With an old count,
    // ground contact right after take-off would end the jump at once.
    jumpCount = 0;
}

void Running::Roll() {
    Character& c = *character;
    if (!canRoll()) return;
    if (c.isVehicling()) {
        // ... and a roll sinks one.
        VehicleData& vehicle = *c.vehicleData;
        if (vehicle.currentDeepLevel > 0) --vehicle.currentDeepLevel;
        c.flyHeight = vehicle.perLevelHeight * float(vehicle.currentDeepLevel);
    } else {
        // Added to what is there, so a roll in the air drives the runner down.
        moveDir.y -= 2 * playerCtrl->verticalSpeed;
        // With verticalSpeed 10, a runner still rising at 4 ends up at 4 - 20 = -16.
        speedY -= 2 * playerCtrl->verticalSpeed;
        c.isRoll = true;
        c.rollTime = c.MaxRollTime;
    }
    playerCtrl->OnRoll();
}

// Solves height = v * t - gravity * t² / 2 for v, where t is the flat distance over speed. For a
// target 20 ahead and 3 up, speed 10 and gravity 10: t = 2 and v = 3 / 2 + 2 * 10 / 2 = 11.5. A t
// of zero returns before the division.
float Running::GetBounceSpeedY(glm::vec3 start, glm::vec3 target, float speed, float gravity) {
    if (speed <= kLeastBounceSpeed) return 0;
    const glm::vec3 offset = target - start;
    const float horizontal = glm::dot(offset, math::normalize(flat(offset)));
    const float t = horizontal / speed;
    if (t <= 0) return 0;
    return offset.y / t + t * gravity * 0.5f;
}

void Running::BounceToPosition(glm::vec3 start, glm::vec3 target, float speed, float gravity,
                               CameraParameterRecorder* camera) {
    object().setPosition(start);
    bounceSpeedY = GetBounceSpeedY(start, target, speed, gravity);
    bounceSpeed = speed;
    bounceGravity = gravity;
    bounceTime = 0;
    bounceStart = start;
    bounceTarget = target;
    bounceDiretion = math::normalize(flat(target - start));
    character->isBounce = true;
    recorder = camera;
    playerCtrl->OnBounceJump();
}

void Running::Bounce() {
    const float dt = Time::delta();
    // Gravity is taken off before the move, so the first step already rises a little slower than
    // bounceSpeedY was set. shiftDir is added without dt: it is a distance for this frame, not a
    // speed.
    bounceSpeedY -= bounceGravity * dt;
    moveDir = bounceDiretion * bounceSpeed + glm::vec3(0, bounceSpeedY, 0);
    characterController->move(moveDir * dt + (character->isCanShift ? shiftDir : glm::vec3(0)));
}

void Running::EndBounce() {
    Character& c = *character;
    c.isBounce = false;
    c.isCanShift = true;
    const glm::vec3 position = object().position();
    const TrackInfo& t = c.GetMoveDirection(position);
    groundTrackInfo = t;
    const glm::vec3 o = flat(position - t.start);
    const glm::vec3 h = math::normalize(flat(t.direct));
    // Picks the side of the track middle. For a road along +z, a runner at negative x gives a
    // positive y and so minTrackIndex.
    const int side = glm::cross(o, t.direct).y > 0 ? c.minTrackIndex : c.maxTrackIndex;
    const float lateral = glm::length(glm::cross(o, h));
    // lateral is the flat distance from the track line, and the cast cuts toward zero. With
    // roadWidth 6 and lanes -1 to 1, landing 2 to the right gives 2 * 1 / 3 = 0.67, lane 0;
    // landing 3.5 out gives 1.17, lane 1.
    c.trackId = std::clamp(int(lateral * float(side) / (playerCtrl->roadWidth * 0.5f)), c.minTrackIndex,
                           c.maxTrackIndex);
    if (recorder) recorder->RestoreCameraParam();
}

Animator* Running::modelAnimator() const {
    if (playerCtrl->IsPlayer()) {
        PlayerModelController* body = PlayerModelController::player.get();
        return body ? body->bodyAnimator() : nullptr;
    }
    return object().getComponentInChildren<Animator>();
}

// True as soon as either ray misses, so both the spot under the runner and the one behind must
// have ground to prevent a fall. The rays start 1 above the runner's position: a fallDis of 3
// reaches only 2 below it.
bool Running::canFall() const {
    const SceneObject& self = object();
    const LayerMask ground = layers::bit(groundLayer);
    const glm::vec3 down = -self.up();
    const glm::vec3 rear = self.position() - self.forward() * kRearProbeBack + self.up() * kProbeUp;
    const glm::vec3 middle = self.position() + self.up() * kProbeUp;
    const float length = playerCtrl->fallDis;
    return !Physics::raycast(rear, down, length, ground, Triggers::Ignore) ||
           !Physics::raycast(middle, down, length, ground, Triggers::Ignore);
}

void Running::OnSkiStun() {
    speedY = character->stunYSpeed;
    character->jumpTime = 0;
    character->isRoll = false;
}

void Running::UpdateLate() {
    Character& c = *character;
    const float dt = Time::delta();
    if (c.isJump) ++jumpCount;
    // The count went up just above, so the sixth call after Jump is the first in which ground
    // contact may end the jump.
    const bool jumpDone = c.isJump && jumpCount >= kMinJumpFrames;
    // Flying takes the contact branch too, which keeps speedY at zero outside a jump and never
    // builds up air time.
    if ((characterController && characterController->isGrounded()) || c.isFly) {
        // Jumping while the model plays the second stunt fails it: a fatal fall.
        if (c.isJump && c.isStunt) {
            PlayerModelController* body = PlayerModelController::player.get();
            if (body && body->IsPlayDoubleStunt()) {
                if (Healthy* life = c.healthy.get()) life->setHealthyValue(0);
                if (auto* player = dynamic_cast<PlayerControl*>(playerCtrl.get()))
                    player->OnDead(kFailedDoubleStuntDeath);
                // Leaves before the landing steps and the base class's UpdateLate, so neither runs
                // in this frame.
                return;
            }
        }
        const auto land = [&] {
            if (isGrounded || c.isFly || (c.isJump && !jumpDone)) return;
            leaveGroundT = 0;
            isGrounded = true;
            playerCtrl->OnGround();
        };
        land();
        if (jumpDone) c.isJump = false;
        if (c.isBounce) {
            EndBounce();
            land();
        }
        if (c.isFall) {
            c.isFall = false;
            // OnFall is called at both ends of a fall, each time after isFall has its new value.
            playerCtrl->OnFall();
        }
        c.isShot = false;
        // During the first frames of a jump the collider may still report ground; clearing speedY
        // then would cancel the take-off.
        if (!c.isJump) speedY = 0;
    } else {
        leaveGroundT += dt;
        c.jumpTime += dt;
        // isGrounded is not this frame's contact. It drops only when leaveGroundT reaches
        // kLeaveGroundTime, and land() calls OnGround only after it has dropped.
        if (leaveGroundT >= kLeaveGroundTime) isGrounded = false;
        // While the model takes off, gravity waits; a jump may turn into a fall once the model's
        // jump has played through (without a model it never does).
        Animator* model = modelAnimator();
        const AnimatorStateInfo pose = model ? model->currentState() : AnimatorStateInfo{};
        // A bounce is left out because Bounce applies bounceGravity to its own bounceSpeedY.
        if (!c.isBounce && !pose.isName(kJumpStartState)) {
            speedY -= dt * playerCtrl->gravity * (c.isStunt ? kStuntGravity : 1);
            const bool jumpPlayed = model && pose.normalizedTime >= 1;
            if ((!c.isJump || jumpPlayed) && !playerCtrl->isPendra && !c.isStunt && !c.isFall && canFall() &&
                !c.isVehicling()) {
                c.isFall = true;
                playerCtrl->OnFall();
            }
        }
    }
    CharacterState::UpdateLate();
}
