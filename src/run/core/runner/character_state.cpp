/*
 * Keeps the bookkeeping the movement states share: cached components, the roll timer, the common
 * speed multiplier and the acceleration zone. A zone lives in Character's fields:
 * beginAcceleration fills them, then countAcceleration advances them to the end or endAcceleration
 * cuts the zone short. Both ways of ending give the camera back its framing.
 */
#include "run/core/runner/character_state.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/physics/character_controller.h"
#include "run/core/camera/camera_parameter_recorder.h"
#include "run/core/runner/character.h"

void CharacterState::describe(Type<CharacterState>& type) {
    type.field("shiftSpeed", &CharacterState::shiftSpeed);
    type.field("canControl", &CharacterState::canControl);
}
RIPPLE_TYPE(CharacterState);

void CharacterState::onCreated() {
    character = getComponent<Character>();
    characterController = getComponent<CharacterController>();
    tmpShiftSpeed = shiftSpeed;
}

void CharacterState::Init() {
    tmpShiftSpeed = shiftSpeed;
    // A reference still empty after creation is looked up again.
    if (!character) character = getComponent<Character>();
    if (!characterController) characterController = getComponent<CharacterController>();
}

void CharacterState::UpdateLate() {
    Character* c = character.get();
    if (!c || !c->isRoll) return;
    c->rollTime -= Time::delta();
    if (c->rollTime < 0) c->isRoll = false;
}

void CharacterState::UpdateSpeedMultiper(float target) {
    if (character && character->isFly) target = character->flySpeedMultiplier;
    // Closes a fraction of the gap per call: from 0 toward 1 with a 0.02 s frame gives 0.02, then
    // 0.0396.
    speedMultiplier = math::lerp(speedMultiplier, target, Time::delta());
}

void CharacterState::beginAcceleration(float accTime, CameraParameterRecorder* camera, bool speedUp) {
    Character& c = *character;
    c.MaxAccTime = accTime;
    c.isRoll = false;
    c.isAcc = true;
    c.isAccUp = speedUp;
    recorder = camera;
    c.acceleratorTime = 0;
}

void CharacterState::endAcceleration() {
    Character& c = *character;
    // Without a running zone the camera isn't touched, so a second call does nothing.
    if (!c.isAcc) return;
    c.isAcc = false;
    c.acceleratorTime = 0;
    if (recorder) recorder->RestoreCameraParam();
}

void CharacterState::countAcceleration(float dt) {
    Character& c = *character;
    c.acceleratorTime += dt;
    // A zone of 2 seconds still runs at exactly 2.0.
    if (c.acceleratorTime <= c.MaxAccTime) return;
    c.acceleratorTime = 0;
    c.isAcc = false;
    if (recorder) recorder->RestoreCameraParam();
}
