#include "run/core/runner/character.h"

#include "road/format/records/vehicle_data.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/physics/character_controller.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/running.h"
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

void Character::onStart() {
    if (!characterController) characterController = getComponent<CharacterController>();
    if (!playerCtrl) playerCtrl = getComponent<CharacterControl>();
}

void Character::ChangeTrack(int track) {
    trackId = track == 0 ? 0 : trackId + track;
    trackId = std::clamp(trackId, minTrackIndex, std::max(minTrackIndex, maxTrackIndex));
    if (track == -1) directInput = SwipeDir::Left;
    if (track == 1) directInput = SwipeDir::Right;
}

TrackInfo& Character::GetMoveDirection(glm::vec3 position) {
    static TrackInfo none;
    GroundManager* manager = GroundManager::Instance();
    CharacterControl* control = playerCtrl.get();
    if (!manager) return none = TrackInfo{};
    return manager->GetMoveDirection(position, control && control->changeCurGround, control);
}

void Character::CheckTrack() {
    if (positionStand == Position::Middle) {
        if (directInput == SwipeDir::Left) positionStand = Position::Left;
        if (directInput == SwipeDir::Right) positionStand = Position::Right;
    } else if ((positionStand == Position::Left && directInput == SwipeDir::Right) ||
               (positionStand == Position::Right && directInput == SwipeDir::Left)) {
        positionStand = Position::Middle;
    }
    directInput = SwipeDir::None;
}

void Character::JumpSeccond() {
    if (CharacterControl* control = playerCtrl.get()) moveDir.y += 1.15f * control->verticalSpeed;
}

bool Character::isVehicling() const { return vehicleData && vehicleData->isVehicling; }
