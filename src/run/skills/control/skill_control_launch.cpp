// The launch of configured skills (the rider's, the pet's and the role's) and
// the equipment cut-in that comes before the clearing wave and the music wave.
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/game_data_manager.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/skill_config_manager.h"
#include "meta/collection/skill_v2.h"
#include "meta/pets/pet_attribute.h"
#include "meta/pets/pet_manager.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"
#include "run/core/game/master.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/control/equip_skill.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/control/skill_manager.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/game_run_ui.h"

namespace {
/// Seconds of the cut-in before the clearing or music wave.
constexpr float kCutInSeconds = 2;
/// The rider's launch flashes the screen this long, seconds.
constexpr float kRiderFlashSeconds = 1;

/// The skill animation a launcher plays for each type number; 0: none.
int launchAnimation(int type) {
    // A type without a case here, such as DoubleCoin or ChangeMusic, gives 0, and `useSkill` then
    // sends no animation event. Shield, for example, gives 6.
    switch (static_cast<TempSkillTypeV2>(type)) {
        case TempSkillTypeV2::SpeedUp:
            return 3;
        case TempSkillTypeV2::Fly:
            return 4;
        case TempSkillTypeV2::Magnet:
            return 2;
        case TempSkillTypeV2::GrowUp:
            return 1;
        case TempSkillTypeV2::ClearObstacle:
            return 5;
        case TempSkillTypeV2::ObstacleToGold:
            return 7;
        case TempSkillTypeV2::Shield:
            return 6;
        default:
            return 0;
    }
}

bool skillsAllowed() {
    const SkillManager* skills = SkillManager::Instance();
    return skills && skills->canUseSkill;
}

/// The table's row turned into a copy with the player's bonuses; null for an unknown id.
std::shared_ptr<SkillV2> withBonuses(int skillID, const char* before, const char* after) {
    // The row serves the check and the first log line; what goes out is the result of
    // `CalcSKillAddition`. That is tested for null as well, so callers must check the pointer even
    // for an id the table knows.
    std::shared_ptr<SkillV2> row = SkillConfigManager::getSkill(skillID);
    if (!row) return nullptr;
    SorvikLog::Log(before, row->duration(), " cd:", row->cdTime());
    std::shared_ptr<SkillV2> bonused = AdditionManager::instance().CalcSKillAddition(skillID, 0);
    if (bonused) SorvikLog::Log(after, bonused->duration(), " cd:", bonused->cdTime());
    return bonused;
}
}  // namespace

void SkillControl::getDriverSkillInfo(int _skillID) {
    driverSkill = withBonuses(
        _skillID, "UseDriverSkill__skill before_ duration:", "UseDriverSkill__skill after duration:");
}

// An id of -1 stands for the skill configured for the runner's current pet. If there is no such
// pet, or its own skill is -1 too, the call returns early and `petSkillID` and `petSkill` keep
// their former values. For any other id both are overwritten, `petSkill` possibly with null.
void SkillControl::getPetSKillInfo(int _skillID) {
    if (_skillID == -1) {
        PetManager* pets = PetManager::SharedPetManager();
        const CharacterControl* runner = characterCtrl.get();
        std::shared_ptr<PetAttribute> pet = pets && runner ? pets->GetPetAttribute(runner->petId) : nullptr;
        if (!pet || pet->m_Config.m_SkillId == -1) return;
        _skillID = pet->m_Config.m_SkillId;
    }
    petSkillID = _skillID;
    petSkill =
        withBonuses(_skillID, "UsePetSkill__skill before duration:", "UsePetSkill__skill after duration:");
}

void SkillControl::UseDriverSkill(int _skillID) {
    if (TutorialManager::IsTutorial() || !skillsAllowed()) return;
    // Set before `useSkill`, which branches on the launcher.
    skillLauncher = SkillLauncher::Driver;
    getDriverSkillInfo(_skillID);
    Console::info("UseDriverSkill {}", _skillID);
    // A local owner keeps the skill alive through `useSkill` and the reads after it, even if
    // `driverSkill` is replaced meanwhile.
    std::shared_ptr<SkillV2> skill = driverSkill;
    if (!skill) return;  // the table has no such skill
    useSkill(*skill);
    driverSkillCD = skill->cdTime();
    rideTime = 0;
    rideDuration = skill->duration();
    isDriverCD = true;
}

// `UseDriverSkill` does not look at the cooldown itself, so whoever wants it kept has to ask here
// first. A value that has run a little below 0 counts as ready.
bool SkillControl::canUseDriver() const { return skillsAllowed() && driverSkillCD <= 0; }

// Plays the launch; the configured effect is applied by `onSkillShowOver`. The rider's branch
// returns before the animation event, the pet's goes on to it after its HUD show.
void SkillControl::useSkill(SkillV2& skill) {
    Console::info("useSkill:{}", skill.skillType);
    if (!skillsAllowed()) return;
    switch (skillLauncher) {
        case SkillLauncher::Driver: {
            const Character* c = character();
            if (c && c->isDriverTiger) return;
            if (KqUIInterface* facade = KqUIInterface::instance.get())
                facade->ShowBlankView(kRiderFlashSeconds);
            Console::info("SetSkillBtnvisiable");
            if (GameRunUI* hud = GameRunUI::instance.get()) hud->SetSkillBtnvisiable(false);
            onSkillStartAniOver();
            return;
        }
        case SkillLauncher::PET:
            if (GameRunUI* hud = GameRunUI::instance.get()) hud->ShowUsePetSkill();
            break;
        default:
            break;
    }
    if (const int animation = launchAnimation(skill.skillType)) {
        AnimatorEvent show(AnimatorEventType::Use_Skill, animation);
        GameEventDispatcher::dispatcherEvent(characterCtrl.get(), show);
    }
}

void SkillControl::onSkillStartAniOver() {
    Console::info("onSkillStartAniOver");
    stop("doSkillStartAniOverI");
    start(doSkillStartAniOverI(), "doSkillStartAniOverI");
}

Routine SkillControl::doSkillStartAniOverI() { co_await nextFrame(); }

// The answer follows the last launcher set, not the last skill loaded: after `UseRolePassiveSkill`
// it is `roleSkill`, even while `petSkill` still holds one. It is null if that slot is empty or
// the launcher is none of the three.
std::shared_ptr<SkillV2> SkillControl::getCurSkill() const {
    switch (skillLauncher) {
        case SkillLauncher::PLAYER:
            return roleSkill;
        case SkillLauncher::PET:
            return petSkill;
        case SkillLauncher::Driver:
            return driverSkill;
        default:
            return nullptr;
    }
}

void SkillControl::UseRolePassiveSkill(int skillID) {
    skillLauncher = SkillLauncher::PLAYER;
    // This is the plain table row, without the additions `withBonuses` brings for the rider and
    // the pet.
    roleSkill = SkillConfigManager::getSkill(skillID);
    onSkillShowOver(false);
}

void SkillControl::onSkillShowOver(bool closeCamera) {
    if (closeCamera) {
        if (SceneObject* show = skillShowCamera.get()) show->setActive(false);
        if (SceneObject* mask = skillShowMaskCamera.get()) mask->setActive(false);
    }
    std::shared_ptr<SkillV2> skill = getCurSkill();
    if (!skill) return;
    // The skill acts at the level the current role has reached in it.
    std::shared_ptr<RoleAttr> role = RoleManager::instance().curRoleAttr();
    RoleSkillInfo* record = role ? role->GetRoleSkillInfoByID(skill->itemID) : nullptr;
    // The role table keys its records by skill id, never by a skill's item.
    if (!record && role) record = role->GetRoleSkillInfoByID(skill->skillID);
    // A skill the current role has no record of ends here without an effect, whoever launched it.
    if (!record) return;
    // The level has to go in before `duration()` is read, since the branches below work with that
    // one reading.
    skill->initByLevel(record->level);
    Console::info("onSkillShowOver {}", skill->skillType);
    const float duration = skill->duration();
    switch (static_cast<TempSkillTypeV2>(skill->skillType)) {
        case TempSkillTypeV2::SpeedUp:
        case TempSkillTypeV2::DeathGoOn:
            SpeedUp(duration, true, true);
            break;
        case TempSkillTypeV2::Fly:
            StartFly(duration, kPetFlight);
            break;
        case TempSkillTypeV2::Magnet:
            UseMagnet(duration, SkillLauncher::PET);
            break;
        case TempSkillTypeV2::GrowUp:
            GrowUp(duration);
            break;
        case TempSkillTypeV2::ClearObstacle:
            // The wave is handed over as a callback: it runs when the two-second cut-in has played
            // out, and not at all if `StopSkillEquipAni` comes first.
            PlaySkillEquip([this] { CleanObstacle(); }, kCutInSeconds);
            break;
        case TempSkillTypeV2::ObstacleToGold:
            ObstacleToGold(true);
            break;
        case TempSkillTypeV2::Shield:
            EquipShield(duration);
            break;
        case TempSkillTypeV2::ChangeMusic:
            UseMusic(int(duration));
            break;
        case TempSkillTypeV2::DoubleCoin:
            UseDoubleCoin(duration);
            break;
        case TempSkillTypeV2::DirectorCard:
            // Here the skill's duration is stored as a whole number instead of running as a clock:
            // 3.8 becomes 3.
            GameDataManager::setVal(G_DataType::Collect_Item, int(duration));
            break;
        case TempSkillTypeV2::SkillMagnet:
            UseMagnet(duration, SkillLauncher::PLAYER);
            break;
        case TempSkillTypeV2::SnowBall:
            if (PlayerModelController* model = body()) model->StartSnowBall(1, 2, duration);
            break;
        case TempSkillTypeV2::SkillMusic:
            PlaySkillEquip([this] { CreateSkillMusic(); }, kCutInSeconds);
            break;
        default:
            break;
    }
}

void SkillControl::startSkillShow() {
    if (SceneObject* show = skillShowCamera.get()) show->setActive(true);
    if (SceneObject* mask = skillShowMaskCamera.get()) mask->setActive(true);
    Master::SetState(GameState::Pause);
    destroyAllParticle();
}

void SkillControl::destroyAllParticle() {
    // `magnetEffectObj` also holds the effect of a running speed-up, so that one goes as well.
    for (Ref<SceneObject>* effect : {&magicEffectObj, &magnetEffectObj, &shieldParticle})
        if (SceneObject* live = effect->get()) destroy(*live);
}

void SkillControl::PlaySkillEquip(SkillEquip evt, float time) {
    Character* c = character();
    if (!c) return;
    c->isInvicinble = true;
    AnimatorEvent pose(AnimatorEventType::Skill, 0);
    GameEventDispatcher::dispatcherEvent(PlayerControl::Instance(), pose);
    c->isSkillEquip = true;
    if (Healthy* life = assemblyHealth()) life->ResetFlash();
    // There is room for one callback: a second cut-in started before the first has finished
    // replaces it, and the first effect is then never applied.
    curSkillEvt = std::move(evt);
    stop("playSkillEquipAni");
    start(playSkillEquipAni(time), "playSkillEquipAni");
}

// The swing out is fitted into `time`: with `time` 2 and `timeOut` 0.5 the routine waits 1.5 s,
// swings out, waits 0.5 s and closes. If `timeOut` is the longer one, the first wait is 0 and the
// whole takes `timeOut`. Without an `EquipSkill` the full time still passes before the effect.
Routine SkillControl::playSkillEquipAni(float time) {
    co_await nextFrame();
    EquipSkill* cutIn = EquipSkill::instance.get();
    const float swingBack = cutIn ? cutIn->timeOut : 0;
    if (cutIn) cutIn->RotateIn();
    co_await seconds(std::max(0.0f, time - swingBack));
    if (EquipSkill* now = EquipSkill::instance.get()) now->RotateOut();
    co_await seconds(swingBack);
    if (EquipSkill* now = EquipSkill::instance.get()) now->OnClose();
    Character* c = character();
    if (c) c->isSkillEquip = false;
    if (PlayerModelController* model = body()) model->PutOnEquipInGame(true);
    // Emptied before the call, so that an effect which starts another cut-in does not have its new
    // callback wiped afterwards. The explicit null is needed because a moved-from callable need
    // not be empty.
    SkillEquip applied = std::move(curSkillEvt);
    curSkillEvt = nullptr;
    if (applied) applied();
    // Cleared after the effect has run, so the runner is not open between cut-in and wave. The
    // character is asked for anew because the effect may have changed it.
    if (Character* after = character()) after->isInvicinble = false;
}

// Cancels a running cut-in without applying its effect. The routine clears `isSkillEquip` before
// it applies the effect, so from that point on this call does nothing.
void SkillControl::StopSkillEquipAni() {
    Character* c = character();
    if (!c || !c->isSkillEquip) return;
    c->isSkillEquip = false;
    c->isInvicinble = false;
    if (EquipSkill* cutIn = EquipSkill::instance.get()) cutIn->OnClose();
    stop("playSkillEquipAni");
    curSkillEvt = nullptr;
}
