// The skill runner's effects that change how the runner moves or how big it
// is: the speed-up, the flight, the grow-up and the snow ball. Each start sets
// its flag and restarts its clock; the countdown ends it through `endSkill`.
// Every end leaves a short, flashing invincibility behind.
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/dynamic_data.h"
#include "meta/music_manager.h"
#include "meta/roles/role_manager.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/camera/camera_param.h"
#include "run/core/game/master.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/healthy.h"
#include "run/modes/boat/camera_follow_sc.h"
#include "run/obstacles/rainbow_manger.h"
#include "run/skills/bodies/driver_model_controller.h"
#include "run/skills/bodies/model_scaler.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"
#include "run/track/ground/asset_manager.h"

namespace {
/// Invincibility left behind when an effect ends, seconds (all flashing).
constexpr float kSpeedUpTail = 2, kFlyTail = 2, kGrowUpTail = 1.5f;
/// A speed-up keeps the runner safe this much longer than it lasts, seconds.
constexpr float kSpeedUpGuard = 0.5f;
/// Where the flyer sits in the player container, and the pet while carrying the runner.
constexpr glm::vec3 kFlyerOffset{0, 0.1560024f, 0.1213215f};
constexpr glm::vec3 kPetFlyOffset{0.9559141f, 0.2676792f, -0.3746948f};
/// The pet container's "nothing captured" marker.
constexpr glm::vec3 kNoPetPos{0, 100, 0};
/// Seconds a grow-up's scaling takes, either way.
constexpr float kGrowSeconds = 0.5f;

void playRoleEnter() {
    if (MusicManager* music = MusicManager::instance.get())
        music->PlayRoleEnter(RoleManager::instance().curRoleID());
}
}  // namespace

// Null for a runner that has no assembly model and is not the player's, so another runner never
// reaches for the player's body. Callers test the result.
PlayerModelController* SkillControl::body() const {
    if (ShipsControl* ship = ships())
        if (PlayerModelController* model = ship->modelController()) return model;
    return isPlayersRunner() ? PlayerModelController::player.get() : nullptr;
}

Healthy* SkillControl::health() const {
    Character* c = character();
    return c ? c->healthy.get() : nullptr;
}

// The effects that hold the runner invincible. A dive sets `isFly` too, but not `flightStarted`,
// so it does not count here. A new effect that sets `isInvicinble` has to be added, or the end of
// another one would strip its protection.
bool SkillControl::keepsInvincible() const {
    const Character* c = character();
    return c && (c->isSpeedUp || (c->isFly && flightStarted) || c->isGrowUp || c->isSnowing || c->isSurf);
}

// The ending effect must clear its own flag before calling this, or it is counted as still running
// and the invincibility stays. A speed-up that ends during a grow-up drops nothing; the end of the
// grow-up does.
void SkillControl::dropInvincible() {
    // One effect ending must not leave the runner open while another still runs.
    if (Character* c = character(); c && !keepsInvincible()) c->isInvicinble = false;
}

// True means the effect has begun. A refused call leaves the runner as it was; in particular a
// second speed-up does not extend the first, whose clock runs on.
bool SkillControl::SpeedUp(float duration, bool canChangeTrack, bool needFishCake) {
    Character* c = character();
    if (!c || c->isSurf || c->isStunt || c->isSpeedUp || !c->isCanControl) {
        Console::info("不符合释放要求");
        return false;
    }
    // Paid after the checks, so a refused start costs nothing. The rescue's reward passes false
    // and is free.
    if (needFishCake) DynamicData::setFishCake(DynamicData::FishCake() - 1);
    c->canChangeTrackAtSpeedUp = canChangeTrack;
    playRoleEnter();
    c->isSpeedUp = true;
    c->isInvicinble = true;
    speedUpTime = 0;
    SpeedUpDuration = duration;
    if (CharacterState* state = characterCtrl->characterState.get()) state->StartAcc(duration, nullptr, true);
    if (PlayerModelController* model = body()) model->PlaySpeedUp();
    // The guard is longer than the effect, 5.5 s for a speed-up of 5, so a countdown that ends a
    // little late leaves no gap before `EndSpeedUp` sets its own flashing tail.
    if (Healthy* life = health()) life->SetInvincible(duration + kSpeedUpGuard, false);
    if (CameraFollow* camera = CameraFollow::Instance.get()) camera->ShowSpeedEffect();
    characterCtrl->ShowFishAccParticle();
    // The slot is shared: an effect already in `magnetEffectObj` is destroyed and the speed-up's
    // takes its place, which `EndSpeedUp` then removes.
    if (SceneObject* old = magnetEffectObj.get()) destroy(*old);
    magnetEffectObj = nullptr;
    if (SpeedUpEffectPrefab) {
        SceneObject& effect = SpeedUpEffectPrefab.instantiate(glm::vec3(0), glm::quat(1, 0, 0, 0));
        const ShipsControl* ship = ships();
        DriverModelController* mount = ship ? ship->driverModelCtrl.get() : nullptr;
        effect.setParent(mount ? &mount->object() : &object(), false);
        effect.setLocalPosition(glm::vec3(0));
        effect.setLocalEulerAngles(glm::vec3(0));
        magnetEffectObj = effect;
    }
    return true;
}

void SkillControl::EndSpeedUp() {
    if (CameraFollow* camera = CameraFollow::Instance.get()) camera->HideSpeedEffect();
    characterCtrl->HideFishAccParticle();
    if (SceneObject* effect = magnetEffectObj.get()) destroy(*effect);
    magnetEffectObj = nullptr;
    Character* c = character();
    if (!c) return;
    c->isSpeedUp = false;
    dropInvincible();
    if (CharacterState* state = characterCtrl->characterState.get()) state->StopAcc();
    if (PlayerModelController* model = body()) {
        model->EndSpeedUp();
        if (AnimatorControl* animation = model->aniControl.get()) animation->playRun(0);
    }
    if (Healthy* life = health()) life->SetInvincible(kSpeedUpTail, true);
}

void SkillControl::capturePetPos(const ShipsControl& ship) {
    if (SceneObject* pet = ship.PetContainer.get()) {
        // Taken once, while the marker still stands. A later capture could fall while the pet is
        // at its carrying offset and would make that its home.
        if (petOriginalPos == kNoPetPos) petOriginalPos = pet->localPosition();
    }
}

// Needs a character, which it uses unchecked. A call during a flight begins it anew: the clock
// returns to 0, the old flyer is destroyed and the pet goes home before the start for the new type
// runs.
void SkillControl::StartFly(float duration, int type) {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayFly();
    ShipsControl* ship = ships();
    flyType = type;
    // An assembly without a pet flies by the item instead. The type must be settled here, because
    // `EndFly` reads `flyType` to choose what to undo.
    if (ship && !ship->isHavePet) flyType = kItemFlight;
    if (ship && isPlayersRunner()) Master::gameMode = GameMode::Fly;
    Character& c = *character();
    c.isInvicinble = true;
    c.isFly = true;
    // Marks the flight as a skill's. A dive also sets `isFly`, and by this flag `EndFly` and
    // `keepsInvincible` tell the two apart.
    flightStarted = true;
    c.flyHeight = targetFlyHeight;
    c.flySpeedMultiplier = flySpeedMultiplier;
    c.flySpeed = flySpeed;
    flyTime = 0;
    flyDuration = duration;
    if (ship && isPlayersRunner())
        if (CameraFollowSc* camera = CameraFollowSc::self.get()) camera->StartSpeedEffect(duration);
    if (ship && ship->isHavePet) {
        capturePetPos(*ship);
        if (SceneObject* pet = ship->PetContainer.get()) pet->setLocalPosition(petOriginalPos);
    }
    if (SceneObject* old = flyerItem.get()) destroy(*old);
    flyerItem = nullptr;
    if (flyType == kItemFlight) FlyByItemStart();
    if (flyType == kPetFlight) FlyByPetStart();
}

void SkillControl::FlyByItemStart() {
    AssetManager* assets = AssetManager::instance();
    SceneObject* flyer = assets ? assets->GetFlyer() : nullptr;
    if (!flyer) return;
    // From here on the flyer belongs to this flight: `FlyByItemEnd` destroys it and does not hand
    // it back to the assets.
    flyerItem = flyer;
    flyer->setLocalScale(glm::vec3(1));
    ShipsControl* ship = ships();
    SceneObject* container = ship ? ship->PlayerContainer.get() : nullptr;
    flyer->setParent(container ? container : &object(), false);
    flyer->setLocalPosition(kFlyerOffset);
    flyer->setActive(true);
}

void SkillControl::FlyByItemEnd() {
    if (SceneObject* flyer = flyerItem.get()) destroy(*flyer);
    flyerItem = nullptr;
}

void SkillControl::FlyByPetStart() {
    ShipsControl* ship = ships();
    // A flight of the pet type started by another launcher, such as the role, runs without the
    // carrying pose, and the pet stays in its place.
    if (!ship || !ship->isHavePet || skillLauncher != SkillLauncher::PET) return;
    if (PlayerModelController* model = body()) model->startFlyByPet();
    capturePetPos(*ship);
    if (SceneObject* pet = ship->PetContainer.get()) pet->setLocalPosition(kPetFlyOffset);
}

// Does not ask for the launcher, which may have changed during the flight. For a pet that was not
// moved this sets the position `StartFly` has already given it.
void SkillControl::FlyByPetEnd() {
    ShipsControl* ship = ships();
    if (!ship || !ship->isHavePet) return;
    if (SceneObject* pet = ship->PetContainer.get()) pet->setLocalPosition(petOriginalPos);
}

void SkillControl::EndFly() {
    Console::info("EndFly");
    Character* c = character();
    if (!c || !c->isFly) return;
    // The vehicle's own flight is no skill: only a flight begun in it ends, and the dive goes on.
    const bool diving = c->isVehicling();
    if (diving && !flightStarted) return;
    c->isFly = false;
    c->isJump = true;
    flightStarted = false;
    isFlyUp = false;
    dropInvincible();
    if (Healthy* life = health()) {
        life->SetInvincible(kFlyTail, true);
        Master::gameMode = GameMode::NormalRun;
    }
    if (flyType == kItemFlight) FlyByItemEnd();
    if (flyType == kPetFlight) FlyByPetEnd();
    if (diving) {
        // Has to follow the changes to `isFly` and `isJump` above, because it sets both back for
        // the dive. A runner without a vehicle gets the rise event instead.
        resumeDive();
    } else {
        AnimatorEvent rise(AnimatorEventType::Rise_To_Air, 0);
        GameEventDispatcher::dispatcherEvent(characterCtrl.get(), rise);
    }
    if (RainbowManger* rainbow = RainbowManger::instance.get(); rainbow && ships())
        rainbow->ExitRainbowRoad();
}

// Undoes the flight as `EndFly` does, but without the invincible tail, the rise event or a call to
// `dropInvincible`, since the growth that calls it sets `isInvicinble` straight after. A dive with
// no skill flight in it is left alone.
void SkillControl::leaveFlightForGrowth() {
    Character& c = *character();
    if (!c.isFly || (c.isVehicling() && !flightStarted)) return;
    // Growing ends the flight: without this its flyer model and the Fly mode
    // would stay, and `EndFly` could no longer take them away.
    c.isFly = false;
    flightStarted = false;
    isFlyUp = false;
    if (flyType == kItemFlight) FlyByItemEnd();
    if (flyType == kPetFlight) FlyByPetEnd();
    Master::gameMode = GameMode::NormalRun;
    resumeDive();
}

void SkillControl::sendGrowCamera(bool grown) {
    ChangeCameraAttriEvent framing =
        grown
            ? ChangeCameraAttriEvent(growUpCameraShift, growUpCameraHeightMulti, growUpCameraDistanceMulti, 0)
            : ChangeCameraAttriEvent(0, 1, 1, 0);
    GameEventDispatcher::dispatcherEvent(characterCtrl.get(), framing);
}

void SkillControl::GrowUp(float duration) {
    playRoleEnter();
    Character& c = *character();
    // A call during a grow-up restarts the clock and does not add to it: 6 s into one of 10, a new
    // one of 8 leaves 8 s to go, not 12.
    if (!c.isGrowUp) {
        leaveFlightForGrowth();
        c.isGrowUp = true;
        c.isInvicinble = true;
    }
    growUpTime = 0;
    growUpDuration = duration;
    sendGrowCamera(true);
}

void SkillControl::EndGrowUp() {
    Character* c = character();
    if (!c || !c->isGrowUp) return;
    c->isGrowUp = false;
    dropInvincible();
    if (Healthy* life = health()) life->SetInvincible(kGrowUpTail, true);
    if (SceneObject* container = growTarget())
        scaleAlongGrowAnim(*container, glm::vec3(ShipsControl::kContainerRestScale));
    sendGrowCamera(false);
}

// Works as `GrowUp` does, but with a flag and a clock of its own, so the two can overlap and the
// end of the grow-up does not take the ball's invincibility.
void SkillControl::SnowBall(float duration) {
    playRoleEnter();
    Character& c = *character();
    if (!c.isSnowing) {
        leaveFlightForGrowth();
        c.isSnowing = true;
        c.isInvicinble = true;
    }
    snowBallTime = 0;
    snowBallDuration = duration;
    sendGrowCamera(true);
}

void SkillControl::scaleAlongGrowAnim(SceneObject& target, glm::vec3 to) {
    // The curve gives the progress over seconds; without one the scale eases over half a second.
    // A new scaling of the same model takes over from where the last one stands.
    ModelScaler::instance().ScaleMode(target, to,
                                      growAnim.empty() ? Curve::easeInOut(0, 0, kGrowSeconds, 1) : growAnim);
}

// Null if there is neither a container nor a child named Model; `EndGrowUp` then skips the scaling
// but still resets the camera.
SceneObject* SkillControl::growTarget() const {
    if (ShipsControl* ship = ships())
        if (SceneObject* container = ship->PlayerContainer.get()) return container;
    return object().findChild("Model");
}
