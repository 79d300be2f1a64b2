/*
 * Holds a runner's lane choice and steers it along the boat run. ChangeTrack moves the target lane
 * and notes a sideways step in directInput, which CheckTrack later uses up to shift the coarse
 * stand. MoveToPoint reads that same trackId to keep the runner beside the line to the boat's
 * guide point. The controller and collider it works with are looked up in onStart when nothing has
 * set them before.
 */
#include "run/core/runner/character.h"

#include "road/format/records/vehicle_data.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/physics/character_controller.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/running.h"
#include "run/modes/boat/pendra_boat_control.h"
#include "run/track/ground/ground_manager.h"

void Character::describe(Type<Character>& type) {
    type.field("playerCtrl", &Character::playerCtrl);
    type.field("healthy", &Character::healthy);
    type.field("trackId", &Character::trackId);
    type.field("MaxRollTime", &Character::MaxRollTime);
    type.field("MaxAccTime", &Character::MaxAccTime);
    type.field("MaxSpeed", &Character::MaxSpeed);
    type.field("MinSpeed", &Character::MinSpeed);
    type.field("AccSpeedDamp", &Character::AccSpeedDamp);
    type.field("DecSpeedDamp", &Character::DecSpeedDamp);
    type.field("magnetDis", &Character::magnetDis);
    type.field("minTrackIndex", &Character::minTrackIndex);
    type.field("maxTrackIndex", &Character::maxTrackIndex);
    type.field("surfDuration", &Character::surfDuration);
    type.field("surfHeight", &Character::surfHeight);
    type.field("stunYSpeed", &Character::stunYSpeed);
    type.field("stunGravy", &Character::stunGravy);
    type.field("changeTrackTime", &Character::changeTrackTime);
}
RIPPLE_TYPE(Character);

// Fills in only what is still unset, so references assigned earlier are kept.
void Character::onStart() {
    if (!characterController) characterController = getComponent<CharacterController>();
    if (!playerCtrl) playerCtrl = getComponent<CharacterControl>();
}

void Character::ChangeTrack(int track) {
    // A nonzero step counts from the current lane, while 0 names the centre lane itself.
    trackId = track == 0 ? 0 : trackId + track;
    // With bounds -1 and 1, a step of 1 from lane 1 gives 2 and is clamped back to 1. The inner
    // max keeps the upper bound from falling below the lower one, which std::clamp requires.
    trackId = std::clamp(trackId, minTrackIndex, std::max(minTrackIndex, maxTrackIndex));
    // The input is recorded even when the clamp left the lane unchanged.
    if (track == -1) directInput = SwipeDir::Left;
    if (track == 1) directInput = SwipeDir::Right;
}

TrackInfo& Character::GetMoveDirection(glm::vec3 position) {
    // Returned by reference when there is no ground manager, and shared by every runner. It is
    // cleared on each such call, so nothing a caller wrote into it survives.
    static TrackInfo none;
    GroundManager* manager = GroundManager::Instance();
    CharacterControl* control = playerCtrl.get();
    if (!manager) return none = TrackInfo{};
    return manager->GetMoveDirection(position, control && control->changeCurGround, control);
}

// Moves the stand by at most one place per call: Left then Right ends in Middle, not Right. Left
// while already Left changes nothing.
void Character::CheckTrack() {
    if (positionStand == Position::Middle) {
        if (directInput == SwipeDir::Left) positionStand = Position::Left;
        if (directInput == SwipeDir::Right) positionStand = Position::Right;
    } else if ((positionStand == Position::Left && directInput == SwipeDir::Right) ||
               (positionStand == Position::Right && directInput == SwipeDir::Left)) {
        positionStand = Position::Middle;
    }
    // The input is used up here, so one swipe cannot shift the stand again on the next call.
    directInput = SwipeDir::None;
}

void Character::JumpSeccond() {
    if (CharacterControl* control = playerCtrl.get()) moveDir.y += 1.15f * control->verticalSpeed;
}

void Character::MoveToPoint() {
    const PendraBoatControl* boat = PendraBoatControl::instance.get();
    CharacterController* body = characterController.get();
    const CharacterControl* control = playerCtrl.get();
    if (!boat || !body || !control) return;
    const glm::vec3 position = object().position();
    const glm::vec3 to = boat->getTargetPosition() - position;
    // At the guide point there is no direction left to normalize.
    if (glm::dot(to, to) == 0) return;
    const float dt = Time::delta();
    const glm::vec3 v = math::normalize(to);
    const float s = control->currentSpeed();
    const glm::vec3 lead = v * s * changeTrackTime;
    // A lane to the right is a quarter turn of the way ahead, about the vertical.
    const glm::vec3 aside = math::normalize(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0)) * lead);
    // The aim point lies ahead and sideways: at speed 20 with changeTrackTime 0.5 it is 10 units
    // on, and lane -1 puts it one roadWidth to the left. A longer look-ahead makes the lane change
    // gentler.
    const glm::vec3 ahead = position + lead + aside * float(trackId) * control->roadWidth;
    body->move(math::normalize(ahead - position) * s * dt);
    // Records the step along the straight line to the guide point, without the sideways lane part.
    moveDir = v * s * dt;
    if (!body->isGrounded())
        y -= control->gravity * dt;
    else if (y < kLowestFall)
        y = 0;
}

bool Character::isVehicling() const { return vehicleData && vehicleData->isVehicling; }
