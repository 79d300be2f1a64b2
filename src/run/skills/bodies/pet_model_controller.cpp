/*
 * Sets up the pet's model and passes animation requests to its driver. Init and init both go
 * through prepareDriver, which builds the driver and the dress list once; init also binds a
 * runner, resets the particles and shows the stored dress. The play methods then forward to the
 * driver and do nothing while there is none. For the pet's skill, maySkill tells whether it may be
 * shown, and onSkillStartAniStart swaps the particles and informs the player's SkillControl.
 */
#include "run/skills/bodies/pet_model_controller.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/player_control.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/control/skill_manager.h"

namespace {
/// The evolution count in the loadout's skin values.
constexpr int kPetLevelSlot = 2;
}  // namespace

void PetModelController::describe(Type<PetModelController>& type) {
    type.base<CompanionModel>();
    type.field("enemyLevelScale", &PetModelController::enemyLevelScale);
    type.field("obstacleLevelScale", &PetModelController::obstacleLevelScale);
    type.field("petGoOnScale", &PetModelController::petGoOnScale);
    type.field("petController", &PetModelController::petController);
    type.field("maxSkinCount", &PetModelController::maxSkinCount);
    type.method("Init", &PetModelController::Init);
    type.method("UpdateSkin", &PetModelController::UpdateSkin);
    type.method("SetModelScale", &PetModelController::SetModelScale);
    type.method("playIdleAni", &PetModelController::playIdleAni);
    type.method("playTouch", &PetModelController::playTouch);
    type.method("playLevelUp", &PetModelController::playLevelUp);
    type.method("PlaySelectAnima", &PetModelController::PlaySelectAnima);
    type.method("PlayUpgradeAnima", &PetModelController::PlayUpgradeAnima);
    type.method("onSkillStartAniStart", &PetModelController::onSkillStartAniStart);
    type.method("onSkillEndAniStart", &PetModelController::onSkillEndAniStart);
    type.method("onSkillEndAniOver", &PetModelController::onSkillEndAniOver);
}
RIPPLE_TYPE(PetModelController);

void PetModelController::prepareDriver() {
    // Later calls stop here and keep the driver and dresses. A true result from addDriver is
    // relied on for modelObject and aniControl, which are both used below.
    if (aniControl || !addDriver()) return;
    SceneObject* model = modelObject.get();
    // The slots run from 0 to maxSkinCount, so a maximum of 1 makes two, for Level0 and Level1. A
    // negative maximum counts as 0.
    petDress.assign(size_t(std::max(maxSkinCount, 0) + 1), Ref<SceneObject>());
    // A dress the model lacks leaves its slot empty, and showDress passes over it.
    for (size_t i = 0; i < petDress.size(); ++i)
        if (SceneObject* dress = dressOf(*model, int(i))) petDress[i] = dress;
    aniControl->Init(petController.path.empty() ? nullptr : AnimatorController::load(petController.path));
}

SceneObject* PetModelController::dressOf(SceneObject& model, int level) {
    SceneObject* body = model.childCount() > 0 ? model.child(0) : nullptr;
    return body ? body->findChild("Level" + std::to_string(level)) : nullptr;
}

void PetModelController::Init(int id) {
    petId = id;
    takeParentScale(petOriginalVec);
    prepareDriver();
}

void PetModelController::init(int id, CharacterControl* runner) {
    charactorCtrl = runner ? runner : PlayerControl::Instance();
    petId = id;
    playNormalParticle();
    if (SceneObject* p = skillParticle.get()) p->setActive(false);
    takeParentScale(petOriginalVec);
    // Fills petDress, so it has to run before updatePetDress has anything to switch.
    prepareDriver();
    updatePetDress(id);
}

void PetModelController::showDress(int level) {
    petLevel = level;
    // A level with no slot hides the dresses there are, and petLevel still takes the value.
    for (size_t i = 0; i < petDress.size(); ++i)
        if (SceneObject* dress = petDress[i].get()) dress->setActive(int(i) == level);
}

void PetModelController::updatePetDress(int id) {
    // The id is just tested here; which dress is shown comes from the stored skin values.
    if (id == -1) return;
    showDress(GameDataManager::getVali(G_DataType::Skin_Index, kPetLevelSlot));
}

void PetModelController::UpdateSkin(int level) { showDress(level); }

void PetModelController::SetModelScale() {
    SceneObject* model = modelObject.get();
    if (!model) return;
    PlayerControl* player = PlayerControl::Instance();
    LevelModelManager* level = LevelModelManager::Instance.get();
    float scale = obstacleLevelScale;
    // The order is the priority: a pet in the player's place keeps petGoOnScale even in an enemy
    // level. The obstacle scale is what remains, also without a level manager.
    if (player && player->IsPetGoOn())
        scale = petGoOnScale;
    else if (level && level->IsEnemyLevel())
        scale = enemyLevelScale;
    model->setLocalScale(glm::vec3(scale));
}

bool PetModelController::IsIdlePlaying() const {
    const AnimatorControl* driver = aniControl.get();
    const Animator* a = driver ? driver->animator.get() : nullptr;
    // Without an animator there is no change to wait for, so the answer is the same as for an idle
    // pet.
    if (!a) return true;
    const AnimatorStateInfo state = a->currentState();
    // normalizedTime is 0.5 halfway through the state and 1 at its end, so a "Change" still under
    // way gives true.
    return !(state.isName("Change") && state.normalizedTime >= 1);
}

void PetModelController::playIdleAni(int id) {
    if (AnimatorControl* driver = aniControl.get()) driver->playIdle(id);
}
void PetModelController::playTouch() {
    if (AnimatorControl* driver = aniControl.get()) driver->playTouch();
}
void PetModelController::playLevelUp() {
    if (AnimatorControl* driver = aniControl.get()) driver->playLevelUp();
}
void PetModelController::PlaySelectAnima() {
    if (AnimatorControl* driver = aniControl.get()) driver->playSelectRoleAni(1, -1);
}
void PetModelController::PlayUpgradeAnima() { Console::debug("PlayUpgradeAnima__Pet:{}", petId); }
void PetModelController::playJump() {
    if (AnimatorControl* driver = aniControl.get()) driver->playJump(-1);
}
void PetModelController::playRoll() {
    if (AnimatorControl* driver = aniControl.get()) driver->playRoll();
}
void PetModelController::playMissionSuccess(int id) {
    if (AnimatorControl* driver = aniControl.get()) driver->playMissionSuccess(id);
}

void PetModelController::onSkillStartAniStart() {
    takeParentScale(petOriginalVec);
    // The skill's particles replace the normal ones, which init switches on again.
    playSkillParticle();
    if (SceneObject* p = normalParticle.get()) p->setActive(false);
    if (SkillControl* skills = SkillControl::player()) skills->onSkillStartAniStart();
    playSkillAudio();
}

void PetModelController::onSkillEndAniStart() { Console::debug("onSkillEndAniStart"); }
void PetModelController::onSkillEndAniOver() { Console::debug("onSkillEndAniOver"); }

void PetModelController::onAccEvent(const EventSender&, CharacterAccEvent& event) {
    // A speed boost does not interrupt a skill being shown. Boosts of other runners and the event
    // that ends a boost are passed over as well.
    if (isSkilling || event.characterCtrl != charactorCtrl.get() || !event.isAcc) return;
    if (AnimatorControl* driver = aniControl.get()) driver->playAcc();
}

void PetModelController::onAnimatorEvent(const EventSender& sender, AnimatorEvent& event) {
    // The pet's entry is chosen by AnimatedBody::Pet; the role's body looks up its own under Role.
    followAnimatorEvent(sender, event, AnimatedBody::Pet);
}

bool PetModelController::maySkill() const {
    // A mount's skill is the mount's to show.
    SkillControl* skills = SkillControl::player();
    return SkillManager::instance && skills && skills->skillLauncher != SkillLauncher::Driver;
}
