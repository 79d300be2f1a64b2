/*
 * Passes the screens' requests on to the run's singletons, and answers with false, 0, null or an
 * empty list where the needed one does not exist. Pausing and resuming write Master's shared
 * state, and the skill buttons are accepted only while that state is Running. The selection and
 * failure animations go out as animator events instead of direct calls. A state saved with
 * SaveGameStateAndPause comes back through ReverseGameState, while PauseGame and ResumeGame form a
 * separate pair that also handles the music.
 */
#include "run/core/game/pendra_ui_game_interface.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/dynamic_data.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/skill_v2.h"
#include "meta/music_manager.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/player_flags.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/rivals/character_manager.h"
#include "run/rivals/telephone_fare.h"
#include "run/skills/bodies/pet_model_controller.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/control/skill_manager.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground_manager.h"

namespace {

Character* playerCharacter() {
    PlayerControl* player = PlayerControl::Instance();
    return player ? player->character.get() : nullptr;
}

// Inactive children are searched too, so a boat that is currently hidden is still found.
ShipsControl* playerShips() {
    PlayerControl* player = PlayerControl::Instance();
    return player ? player->object().getComponentInChildren<ShipsControl>(Inactive::Include) : nullptr;
}

// Gives 0 without a ground manager. As 0 is not among the refused scenes 2, 5 and 6, the speed
// skills are then not refused on account of the map.
int mapSceneId() {
    GroundManager* ground = GroundManager::Instance();
    return ground ? ground->GetCurMapSecenId() : 0;
}

// A missing manager counts as permission; only an existing one can forbid skills.
bool skillsAllowed() {
    const SkillManager* skills = SkillManager::Instance();
    return !skills || skills->canUseSkill;
}

// The event lives on this stack frame and ends with the call. `sender` may be null, as it is for
// the selection screens, which need no player.
void raise(AnimatorEventType type, int param, PlayerControl* sender) {
    AnimatorEvent event(type, param);
    GameEventDispatcher::dispatcherEvent(sender, event);
}

}  // namespace

bool PendraUIGameInterface::isTutorial() {
    return TutorialManager::instance && TutorialManager::IsTutorial();
}

bool PendraUIGameInterface::isDoubleCoin() {
    PlayerFlags* flags = PlayerFlags::instance.get();
    return flags && flags->isDoubleCoin;
}

// The link is by name only: the scene object must be called "Control" and handle the message
// "OverCG". Without such an object nothing happens.
void PendraUIGameInterface::overCg() {
    if (SceneObject* control = SceneObject::find("Control")) control->sendMessage("OverCG");
}

void PendraUIGameInterface::createRoadAndRole(bool) {
    if (PlayerControl* player = PlayerControl::Instance())
        if (ShipsControl* ships = player->object().getComponentInChildren<ShipsControl>(Inactive::Include))
            ships->UpgradeRoleInGame();
}

void PendraUIGameInterface::Resurrection() {
    if (PlayerControl* player = PlayerControl::Instance()) player->Resurrection(true, true);
}

float PendraUIGameInterface::getLoadAssetPercent() {
    AssetManager* assets = AssetManager::instance();
    return assets ? assets->loadedAssetPercent : 0;
}

// True only for the call that really paused: a second call finds Pause, returns false and leaves
// the music alone. The saved previous state is not touched, so ReverseGameState is not the
// counterpart of this method.
bool PendraUIGameInterface::PauseGame() {
    if (Master::gameState != GameState::Running) return false;
    Master::SetState(GameState::Pause);
    if (MusicManager* music = MusicManager::instance.get()) music->PauseBGM();
    // Swipes are read step by step from the input queue: none waits here to be dropped.
    return true;
}

float PendraUIGameInterface::getCurNum() {
    // Only the end of a failed goal asks: a goal met at once has reached nothing then, though its
    // counter shows the time run, which would meet every star of a boss or a chase.
    LevelModelManager* level = LevelModelManager::Instance.get();
    return level ? level->GetFailedNum() : 0;
}

// Copies the saved state back without clearing it. If none was ever stored, that is its initial
// value, Pause.
void PendraUIGameInterface::ReverseGameState() { Master::SetState(Master::PreGameState()); }

// Works from any state and leaves the music playing. The save must come before the pause, or Pause
// itself would be stored; for the same reason, call ReverseGameState before saving again. Saved
// while in Start, the run returns to Start.
void PendraUIGameInterface::SaveGameStateAndPause() {
    Master::setPreGameState(Master::gameState);
    Master::SetState(GameState::Pause);
}

bool PendraUIGameInterface::IsGameRunState() { return Master::gameState == GameState::Running; }

// Goes to Running whatever the state was before; the saved previous state is not consulted.
void PendraUIGameInterface::ResumeGame() {
    Master::SetState(GameState::Running);
    if (MusicManager* music = MusicManager::instance.get()) music->PlayBGM();
}

bool PendraUIGameInterface::UseProp(FishRewardType type, float&) {
    SkillManager* skills = SkillManager::Instance();
    return skills && skills->UseProp(int(type));
}

// The level is ignored. Only ids 1 and 2 are known here, and every other id gives false once the
// common conditions have passed.
bool PendraUIGameInterface::UseSkill(int skillId, int, float& duration) {
    if (!skillsAllowed() || TutorialManager::IsTutorial() || Master::gameState != GameState::Running)
        return false;
    if (refusesSpeedSkills(mapSceneId())) return false;
    Console::info("UseSkill: {}, {}", skillId, duration);
    if (skillId == kSpeedUpSkill) {
        // At least one fish cake must be held. This line only tests the count; it takes none away.
        if (DynamicData::FishCake() < 1) return false;
        SkillControl* runner = SkillControl::player();
        return runner && runner->SpeedUp(duration, true, true);
    }
    if (skillId == kSurfSkill) {
        SkillControl* runner = SkillControl::player();
        return runner && runner->StartSurf(duration);
    }
    return false;
}

// Unlike the overload by id, this one does not ask `skillsAllowed` or look at the map scene
// itself.
bool PendraUIGameInterface::UseSkill(SkillV2& skill) {
    if (TutorialManager::IsTutorial() || Master::gameState != GameState::Running) return false;
    // Without a player or character this test is passed over, not failed.
    if (Character* c = playerCharacter(); c && c->isDriverTiger) return false;
    LevelModelManager* level = LevelModelManager::Instance.get();
    // The enemy tutorial blocks skills only when the current level is an enemy level.
    if (TutorialManager::IsEnemyTutorial() && level && level->IsEnemyLevel()) return false;
    // The button starts its cooldown on true: the answer is the skill
    // manager's, and only a started skill plays its sound.
    SkillManager* skills = SkillManager::Instance();
    if (!skills || !skills->UseSkill(skill)) return false;
    if (MusicManager* music = MusicManager::instance.get()) music->PlaySkillSound(skill.itemID);
    return true;
}

// The event carries the pet id plus one, so pet 0 is announced as 1. PlayRoleChoiceAnima sends its
// id unchanged.
void PendraUIGameInterface::PlayChoiceAnima(int petId) {
    Console::info("PlayChoiceAnima:{}", petId);
    raise(AnimatorEventType::Pet_Idle, petId + 1, nullptr);
}

void PendraUIGameInterface::PlayRoleChoiceAnima(int aniId) {
    Console::info("PlayRoleChoiceAnima:{}", aniId);
    raise(AnimatorEventType::Role_Idle, aniId, nullptr);
}

void PendraUIGameInterface::PlayNeedPetAni() {
    Console::info("PlayNeedPetAni:");
    raise(AnimatorEventType::Need_Pet, 0, nullptr);
}

// Gives -1 both for an id below 1 and for a skill the calculator does not return, so the caller
// cannot tell these apart. The calculation is made at level 0.
int PendraUIGameInterface::getSkillItemId(int skillId) {
    if (skillId < 1) return -1;
    std::shared_ptr<SkillV2> skill = AdditionManager::instance().CalcSKillAddition(skillId, 0);
    return skill ? skill->itemID : -1;
}

float PendraUIGameInterface::GetSkillCDTime(int skillId, int) {
    if (skillId < 1) return 0;
    // The calculator is asked at level 0, whatever the level passed.
    std::shared_ptr<SkillV2> skill = AdditionManager::instance().CalcSKillAddition(skillId, 0);
    return skill ? skill->cdTime() : 0;
}

// Sent with the player as sender, unlike the selection animations, and skipped entirely when there
// is no player. One of several variants is picked at random.
void PendraUIGameInterface::PlayRoleFailAnim() {
    Console::info("PlayRoleFailAnim_");
    if (PlayerControl* player = PlayerControl::Instance())
        raise(AnimatorEventType::Mission_Failed, Random::range(1, 3), player);
}

void PendraUIGameInterface::UseBufferProp() {
    if (PlayerControl* player = PlayerControl::Instance()) player->useBuffProp();
}

void PendraUIGameInterface::UseRedPaperProp() {
    if (PlayerControl* player = PlayerControl::Instance()) player->useBombBuffProp();
}

// True means that the conditions held and the id was at least 1; the manager's own outcome is not
// reported.
bool PendraUIGameInterface::UseDriverSkill(int skillID) {
    PlayerControl* player = PlayerControl::Instance();
    Character* c = playerCharacter();
    // `player` and `c` are tested before their fields are read, so new conditions on them belong
    // after those tests. The last term requires the character to be riding; the flags before it
    // each rule the skill out.
    const bool able = skillsAllowed() && !TutorialManager::IsTutorial() &&
                      Master::gameState == GameState::Running && player && c && !c->isDriverTiger &&
                      !player->isBalanceShift && !c->isSnowing && !player->isPendra && !c->isRideStop &&
                      !c->isShipEat && !c->isShipFire && c->isRide;
    if (!able) {
        Console::debug("UseDriverSkill 技能条件不满足{}", skillID);
        return false;
    }
    // Checked after the state, so an id of 0 during a pause is logged as unmet conditions, not as
    // a bad id.
    if (skillID < 1) {
        Console::debug("UseDriverSkill ID 必须大于0{}", skillID);
        return false;
    }
    if (SkillManager* skills = SkillManager::Instance())
        skills->UseDriverSkill(skillID, PlayerControl::Instance());
    return true;
}

void PendraUIGameInterface::OnClickRetreat() {
    if (GameControl* control = GameControl::instance.get()) control->ResetGame();
}

void PendraUIGameInterface::setCallsAndDistance(int count, int money) {
    if (TelephoneFare* phone = TelephoneFare::current()) phone->SetDistance(count, money);
}

std::vector<std::vector<int>> PendraUIGameInterface::getRankInfo() {
    CharacterManager* manager = CharacterManager::Instance();
    return manager ? manager->getUIRankInfo() : std::vector<std::vector<int>>{};
}

bool PendraUIGameInterface::setRelay(bool flag) {
    PlayerControl* player = PlayerControl::Instance();
    return player && player->PlayerRelay(flag);
}

bool PendraUIGameInterface::IsIdlePlaying(SceneObject* obj) {
    PetModelController* pet = obj ? obj->getComponent<PetModelController>() : nullptr;
    return pet && pet->IsIdlePlaying();
}

void PendraUIGameInterface::playIdleAni(SceneObject* obj, int id) {
    if (PetModelController* pet = obj ? obj->getComponent<PetModelController>() : nullptr)
        pet->playIdleAni(id);
}

// A pet counts as available when it has no child named "xx_hb". A null object counts as available
// too.
bool PendraUIGameInterface::isTouchPetAvilable(SceneObject* obj) {
    return !obj || !PlayerModelController::FindChildByName(obj, "xx_hb");
}

// The level type passed in is ignored; the current level decides.
bool PendraUIGameInterface::isShoot(int) {
    LevelModelManager* level = LevelModelManager::Instance.get();
    return level && level->IsEnemyLevel();
}

int PendraUIGameInterface::GetGroundId() { return mapSceneId(); }

bool PendraUIGameInterface::UseDriver(int driverId) {
    ShipsControl* ships = playerShips();
    if (!ships || ships->isHaveDriver) return false;
    // 0 is a valid rider and replaces the boat's id, while -1 leaves it. The id is stored first so
    // that it is in place when ShowShip runs.
    if (driverId >= 0) ships->driverId = driverId;
    ships->ShowShip();
    return true;
}
