/*
 * Leads from the opening show to the running game. StartCG either launches PlayCG as a routine or
 * calls gameStart directly, and a show that plays to its end calls gameStart itself. The two share
 * cameraKnown_ and mainCamera: the show stores the camera and switches it off, and gameStart
 * switches the stored one back on.
 */
#include "run/core/shows/start_cg_ctrl.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/player_control.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_manager.h"

namespace {

ShipsControl* playerShips() {
    PlayerControl* player = PlayerControl::Instance();
    return player ? player->object().getComponentInChildren<ShipsControl>(Inactive::Include) : nullptr;
}

bool levelIs(LevelType type) {
    // False also when there is no level manager, so a negated test passes without one; gameStart
    // therefore checks the manager separately.
    LevelModelManager* level = LevelModelManager::Instance.get();
    return level && level->type == type;
}

Animator* coatAnimator(ShipsControl* ships) {
    SceneObject* coat = ships && ships->coat ? ships->coat.get() : nullptr;
    return coat ? coat->getComponentInChildren<Animator>() : nullptr;
}

}  // namespace

void StartCGCtrl::describe(Type<StartCGCtrl>& type) {
    type.field("isPlayCG", &StartCGCtrl::isPlayCG);
    type.field("CGAnim", &StartCGCtrl::CGAnim);
    type.field("anim", &StartCGCtrl::anim);
    type.field("sceneAni", &StartCGCtrl::sceneAni);
    type.method("gameStart", &StartCGCtrl::gameStart);
}
RIPPLE_TYPE(StartCGCtrl);

void StartCGCtrl::StartCG() {
    // A race starts behind the loading panel with nothing to show: the show
    // would end without starting it.
    if (isPlayCG && !levelIs(LevelType::BuffPropMatch))
        start(PlayCG(), "PlayCG");
    else
        gameStart();
}

Routine StartCGCtrl::PlayCG() {
    PlayerControl* player = PlayerControl::Instance();
    if (levelIs(LevelType::BuffPropMatch)) co_return;
    if (!player && (!LevelModelManager::Instance || levelIs(LevelType::BossWar))) co_return;
    // Set before the wait, so the gameStart that follows the show skips its own camera lookup, run
    // animation and coat trigger.
    cameraKnown_ = true;
    if (Camera* camera = Camera::main()) {
        mainCamera = camera;
        camera->setEnabled(false);
    }
    ShipsControl* ships = playerShips();
    if (ships) ships->hideShadow();
    PlayerModelController* body = PlayerModelController::player.get();
    if (Animator* animator = body ? body->bodyAnimator() : nullptr) palyerAnimator = animator;
    // Stays 0 without `anim`, so the wait below adds no show time.
    float length = 0;
    if (Animation* clip = anim.get()) {
        clip->play(CGAnim);
        length = clip->length(CGAnim);
    }
    if (Animator* coat = coatAnimator(ships)) coat->play(CGAnim);
    if (Animation* scene = sceneAni.get()) scene->play();
    if (Animator* animator = palyerAnimator.get()) animator->play("OpenningShow");
    co_await seconds(length);
    // Looked up again because frames have passed and the earlier pointer may no longer be valid.
    if (ShipsControl* after = playerShips()) after->showShadow();
    gameStart();
}

void StartCGCtrl::gameStart() {
    if (GameControl* control = GameControl::instance.get()) control->StartGame();
    PlayerControl* player = PlayerControl::Instance();
    // The exact opposite of the early exit in PlayCG: a player, or a level other than BossWar. The
    // flag lets this setup run at most once.
    if (!cameraKnown_ && (player || (LevelModelManager::Instance && !levelIs(LevelType::BossWar)))) {
        cameraKnown_ = true;
        if (Camera* camera = Camera::main()) mainCamera = camera;
        PlayerModelController* body = PlayerModelController::player.get();
        if (AnimatorControl* control = body ? body->aniControl.get() : nullptr)
            control->playRun(body->GetRunType());
        if (Animator* coat = coatAnimator(playerShips())) coat->setTrigger("IsRunning");
    }
    if (Camera* camera = mainCamera.get()) camera->setEnabled(true);
    if (SkillManager* skills = SkillManager::Instance()) skills->canUseSkill = true;
    if (GameControl* control = GameControl::instance.get()) control->ShowGameUI();
}
