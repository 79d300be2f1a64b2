// The skill runner's side of the rescue and teaching swipe sequences: the
// runner stops steering while a sequence runs, and a completed rescue pays a
// fish cake and a free speed-up.
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "foundation/values/dynamic_data.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/healthy.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"
#include "ui/hud/bars/role_skills.h"
#include "ui/hud/game_run_ui.h"

namespace {
/// Seconds before a made sequence takes swipes as such, and of the rescue's closing show.
constexpr float kSequenceReady = 1, kRescuePose = 0.3f, kPartnerJump = 2.5f;
/// Turn speed of the move to the middle lane.
constexpr float kToMiddleTurnSpeed = 15;
}  // namespace

Healthy* SkillControl::assemblyHealth() const {
    if (ShipsControl* ship = ships())
        if (Healthy* life = ship->healthy.get()) return life;
    return health();
}

void SkillControl::guardWithoutFlash(float seconds) {
    if (Healthy* life = assemblyHealth()) life->SetInvincible(seconds, false);
}

void SkillControl::StartSavePartner() { start(DoSavePartner(), "DoSavePartner"); }

Routine SkillControl::DoSavePartner() {
    Character* c = character();
    if (!c) co_return;
    if (PlayerModelController* model = body()) model->OnPlaySavePartner(0);
    c->savePartnerSkillInfo.GenerateQTETargets();
    c->isCanControl = false;
    c->isCanShift = false;
    characterCtrl->MoveToTargetTrack(0, kToMiddleTurnSpeed);
    co_await seconds(kSequenceReady);
    if (Character* now = character()) now->savePartnerSkillInfo.state = SavePartnerStateEnum::QTE;
}

void SkillControl::CompleteSavePartner() {
    Console::info("完成QTE，完成救援");
    start(DoCompleteSavePartner(), "DoCompleteSavePartner");
}

Routine SkillControl::DoCompleteSavePartner() {
    guardWithoutFlash(1);
    if (PlayerModelController* model = body()) model->OnPlaySavePartner(1);
    co_await seconds(kRescuePose);
    Character* c = character();
    if (!c) co_return;
    c->isCanControl = true;
    c->isCanShift = true;
    DynamicData::setFishCake(DynamicData::FishCake() + 1);
    // Without the role's table (a run opened on its own) the runner's own length serves.
    std::optional<float> duration = role_skills::speedUpSeconds();
    if (!duration) Console::warning("救援：角色没有加速技能，用默认时长");
    SpeedUp(duration.value_or(SpeedUpDuration), true, false);
    if (PlayerModelController* model = body()) model->PlayJumpWithPartner(true);
    co_await seconds(kPartnerJump);
    if (PlayerModelController* model = body()) model->PlayJumpWithPartner(false);
    if (TutorialManager* tutorial = TutorialManager::instance.get()) tutorial->hideCurTutorialTip();
}

void SkillControl::StartTeachCtrl(int dir) { start(DoTeach(dir)); }

Routine SkillControl::DoTeach(int dir) {
    Character* c = character();
    if (!c) co_return;
    // A stop the speed rules leave alone until the teaching is done.
    characterCtrl->StopRun();
    c->isCanControl = false;
    c->isCanShift = false;
    c->isTeach = true;
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->SetPauseBtnEnable(false);
    // A run never waits for a swipe that nothing on screen asks for.
    if (!c->savePartnerSkillInfo.GenerateTeachQTE(dir, true)) {
        Console::warning("teaching of swipe {}: its hint cannot be shown; the run goes on", dir);
        AbandonTeach();
        co_return;
    }
    co_await seconds(kSequenceReady);
    if (Character* now = character(); now && now->isTeach)
        now->savePartnerSkillInfo.state = SavePartnerStateEnum::QTE;
}

void SkillControl::CompleteTeach() {
    guardWithoutFlash(1);
    if (Character* c = character()) {
        c->isTeach = false;
        c->isCanControl = true;
        c->isCanShift = true;
    }
    if (CharacterControl* runner = characterCtrl.get(); runner && runner->isStopRun) runner->RestRun();
    if (TutorialManager* tutorial = TutorialManager::instance.get()) tutorial->hideCurTutorialTip();
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->SetPauseBtnEnable(true);
}

void SkillControl::AbandonTeach() {
    Character* c = character();
    if (!c || !c->isTeach) return;
    c->savePartnerSkillInfo.active = false;
    c->savePartnerSkillInfo.state = SavePartnerStateEnum::None;
    CompleteTeach();
}

Routine SkillControl::DoCompleteTeach() {
    guardWithoutFlash(1);
    co_await seconds(kRescuePose);
    if (Character* c = character()) {
        c->isTeach = false;
        c->isCanControl = true;
        c->isCanShift = true;
    }
    co_await seconds(kPartnerJump);
    if (TutorialManager* tutorial = TutorialManager::instance.get()) tutorial->hideCurTutorialTip();
}
