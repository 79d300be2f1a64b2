/*
 * Connects a mount's model to its rider by listening for animator and acceleration events between
 * creation and destruction. Either `Init` with an index or `init` with a runner prepares the
 * model, in any order, because `prepareDriver` does its work only once. Reactions to events need
 * the runner that `init` binds. The skill start callback enlarges the holder's parent from a
 * remembered scale, and the moves themselves go through the base class.
 */
#include "run/skills/bodies/driver_model_controller.h"

#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/pets/pet_manager.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/player_control.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/control/skill_manager.h"

void DriverModelController::describe(Type<DriverModelController>& type) {
    type.base<CompanionModel>();
    type.field("driverBoneName", &DriverModelController::driverBoneName);
    type.field("normalParticleName", &DriverModelController::normalParticleName);
    type.field("skillParticleName", &DriverModelController::skillParticleName);
    type.field("driverController", &DriverModelController::driverController);
    type.field("maxLevel", &DriverModelController::maxLevel);
    type.method("Init", &DriverModelController::Init);
    type.method("UpdateSkin", &DriverModelController::UpdateSkin);
    type.method("startDriver", &DriverModelController::startDriver);
    type.method("SetShipEatDir", &DriverModelController::SetShipEatDir);
    type.method("onSkillStartAniStart", &DriverModelController::onSkillStartAniStart);
    type.method("onSkillEndAniStart", &DriverModelController::onSkillEndAniStart);
    type.method("onSkillEndAniOver", &DriverModelController::onSkillEndAniOver);
    type.method("PlaySelectAnima", &DriverModelController::PlaySelectAnima);
}
RIPPLE_TYPE(DriverModelController);

void DriverModelController::onCreated() {
    // The base call records the local position that landing restores.
    CompanionModel::onCreated();
    GameEventDispatcher::addListener<AnimatorEvent>(
        OnGameEvent(this, &DriverModelController::onAnimatorEvent));
    GameEventDispatcher::addListener<CharacterAccEvent>(
        OnGameEvent(this, &DriverModelController::onAccEvent));
}

void DriverModelController::onDestroyed() {
    // Names the same object and methods as the registration in `onCreated`; a listener left behind
    // would be called on a destroyed component.
    GameEventDispatcher::removeListener<AnimatorEvent>(
        OnGameEvent(this, &DriverModelController::onAnimatorEvent));
    GameEventDispatcher::removeListener<CharacterAccEvent>(
        OnGameEvent(this, &DriverModelController::onAccEvent));
}

void DriverModelController::prepareDriver() {
    // Does nothing when the driver exists, and nothing lasting while the model is missing, so both
    // initialisers can call it freely and a later call can finish the job.
    if (aniControl || !addDriver()) return;
    SceneObject* model = modelObject.get();
    // A particle that is not found by name leaves the one assigned through the described field in
    // place, whereas the seat bone below becomes null when absent.
    if (SceneObject* p = FindChildByName(model, normalParticleName)) normalParticle = p;
    if (SceneObject* p = FindChildByName(model, skillParticleName)) skillParticle = p;
    playerDriverBoneTrans = FindChildByName(model, driverBoneName);
    aniControl->Init(driverController.path.empty() ? nullptr
                                                   : AnimatorController::load(driverController.path));
}

// Differs from `init` by more than case: this one sets the index and leaves the runner unbound,
// while `init` binds the runner and fills in the index only if it is still -1.
void DriverModelController::Init(int petId) {
    driverId = petId;
    takeParentScale(driverOriginalVec);
    prepareDriver();
}

void DriverModelController::init(CharacterControl* runner) {
    charactorCtrl = runner ? runner : PlayerControl::Instance();
    takeParentScale(driverOriginalVec);
    prepareDriver();
    updatePetDress();
}

void DriverModelController::updatePetDress() {
    // An index set earlier by `Init` or `setPetId` wins over the carried pet.
    if (driverId != -1) return;
    if (PetManager* pets = PetManager::instance.get()) driverId = pets->m_OnBoatPetId();
}

void DriverModelController::startDriver() {
    if (AnimatorControl* driver = aniControl.get()) driver->playRide(-1);
}

void DriverModelController::SetShipEatDir(int ind) {
    if (AnimatorControl* driver = aniControl.get()) driver->SetShipEatDir(ind);
}

void DriverModelController::PlaySelectAnima() {
    if (AnimatorControl* driver = aniControl.get()) driver->playIdle(0);
}

void DriverModelController::onSkillStartAniStart() {
    // Takes the scale before enlarging. As it is taken only once, a second skill start computes 1
    // × 1.5 = 1.5 again rather than 1.5 × 1.5 = 2.25.
    takeParentScale(driverOriginalVec);
    // The parent is scaled, not the holder, so everything else below that parent grows with the
    // mount.
    if (SceneObject* parent = object().parent()) parent->setLocalScale(driverOriginalVec * kSkillScale);
    playSkillParticle();
    // The running trail gives way to the skill trail here; `onSkillStartAniOver` in the base swaps
    // them back.
    if (SceneObject* p = normalParticle.get()) p->setActive(false);
    if (SkillControl* skills = SkillControl::player()) skills->onSkillStartAniStart();
    playSkillAudio();
}

void DriverModelController::onSkillEndAniStart() { Console::debug("onDriverSkillEndAniStart"); }
void DriverModelController::onSkillEndAniOver() { Console::debug("onDriverSkillEndAniOver"); }

void DriverModelController::onAccEvent(const EventSender&, CharacterAccEvent& event) {
    // Ignored during a skill, so that the acceleration move does not cut into its animation, and
    // also for other runners and for events with `isAcc` false.
    if (isSkilling || event.characterCtrl != charactorCtrl.get() || !event.isAcc) return;
    if (AnimatorControl* driver = aniControl.get()) driver->playAcc();
}

void DriverModelController::onAnimatorEvent(const EventSender& sender, AnimatorEvent& event) {
    // `Rider` selects which moves this body mirrors; the checks on the sender and on a running
    // skill are made in the base.
    followAnimatorEvent(sender, event, AnimatedBody::Rider);
}
