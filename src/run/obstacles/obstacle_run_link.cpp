/*
 * Gives obstacle code a set of free functions for acting on the run and asking about it. Some
 * build an event and dispatch it with the obstacle as its source; others read or set state on a
 * given runner, on the player or on a manager. The player, characters and managers are looked up
 * at the call and may be absent, in which case a function as a rule does nothing or answers false,
 * null or an empty optional. No state is kept here, but clearAtResurrection leaves a callback with
 * the player.
 */
#include "run/obstacles/obstacle_run_link.h"

#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/music_manager.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/camera/camera_parameter_recorder.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/graphics/curved_shader_manager.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/player_flags.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/obstacle_debuff_info.h"
#include "run/rivals/pleb_control.h"
#include "run/rivals/pleb_manager.h"
#include "run/skills/bodies/pet_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/obstacle_groups/obstacle_container.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/game_run_ui.h"

namespace obstacle_run {

namespace {
Character* characterOf(const CharacterControl& runner) { return runner.character.get(); }
Character* playerCharacter() {
    PlayerControl* player = PlayerControl::Instance();
    return player ? player->character.get() : nullptr;
}
}  // namespace

// `kind` and `deathType` come as plain ints; `deathType` is cast unchecked, so the caller has to
// pass a value that DeathType has.
void raiseHurt(ObstacleComponent& obstacle, CharacterControl& runner, int kind, int deathType) {
    CharacterGetObstacleEvent evt(&obstacle, &runner, kind, 0, static_cast<DeathType>(deathType));
    GameEventDispatcher::dispatcherEvent(&obstacle, evt);
}

void raiseAcc(ObstacleComponent& obstacle, CharacterControl& runner, bool isAcc, float accTime,
              bool speedUp) {
    // The recorder goes with the event just for this one camera setting; otherwise, or when the
    // obstacle has no recorder, the event carries null.
    CameraParameterRecorder* recorder = obstacle.cameraParamType == CameraParamType::替换相机参数加自动恢复
                                            ? obstacle.object().getComponent<CameraParameterRecorder>()
                                            : nullptr;
    CharacterAccEvent evt(isAcc, &runner, accTime, recorder, speedUp);
    GameEventDispatcher::dispatcherEvent(&obstacle, evt);
}

void raiseBounce(ObstacleComponent& obstacle, CharacterControl& runner, glm::vec3 target, glm::vec3 start,
                 float speedX, float gravity) {
    CharacterBounceEvent evt(target, start, speedX, gravity, &runner, nullptr);
    GameEventDispatcher::dispatcherEvent(&obstacle, evt);
}

// Looks at the direct parent alone, so an obstacle nested deeper below a container counts as
// outside it.
bool inContainer(const ObstacleComponent& obstacle) {
    SceneObject* parent = obstacle.object().parent();
    return parent && parent->getComponent<ObstacleContainer>();
}
bool running() { return Master::IsGameRun(); }
bool levelComplete() { return Master::gameState == GameState::LevelComplete; }

bool isPlayer(const CharacterControl& runner) { return runner.IsPlayer(); }
// Goes by the flag as it stands: `invisible` has to be true, and the runner must not be turned
// around. A runner without a character meets nothing.
bool meetsObstacles(const CharacterControl& runner) {
    const Character* c = characterOf(runner);
    return c && c->invisible && !c->isTurnAround;
}
// Any one of the three states is enough to refuse; a runner without a character does not refuse.
bool refusesSpeedZone(const CharacterControl& runner) {
    const Character* c = characterOf(runner);
    return c && (c->isRide || c->isDriverTiger || c->isSpeedUp);
}
// Driver ids start at 1 here, so 0 and negative values both mean that there is no driver.
bool ridesWithoutDriver(const CharacterControl& runner) {
    const Character* c = characterOf(runner);
    return c && c->isRide && runner.driverId < 1;
}
void setCanShift(CharacterControl& runner, bool canShift) {
    if (Character* c = characterOf(runner)) c->isCanShift = canShift;
}
void countCombo(CharacterControl& runner, int combo) {
    runner.characterData.onGotComboObj(static_cast<ComboType>(combo));
}
// Sets the life to this value rather than adding to it; without a character or its Healthy part
// the call has no effect.
void setLife(CharacterControl& runner, int life) {
    Character* c = characterOf(runner);
    if (Healthy* healthy = c ? c->healthy.get() : nullptr) healthy->setHealthyValue(life);
}
SceneObject& runnerObject(CharacterControl& runner) { return runner.object(); }
void clearAtResurrection(ObstacleComponent& obstacle) {
    PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    // The callback can outlive the obstacle, so it captures a Ref and tests it when called instead
    // of holding the bare reference.
    Ref<ObstacleComponent> self = obstacle;
    // Assigned, not added: when several obstacles call this, the last one's callback is in force.
    player->resurrectClearObstcleEvent = [self](float distance) {
        if (ObstacleComponent* o = self.get()) o->RecurrentClearObstacleEvent(distance);
    };
}
// Tells whether the debuff is meant for this runner, not whether it took hold: the result is true
// even when HitDebuff ignores it because another is running, or when the runner has no debuff
// data. The obstacle must have its `obstacleDebuff` set, since it is dereferenced at once.
bool hitDebuff(CharacterControl& runner, ObstacleComponent& obstacle) {
    const ObstacleComponentDebuffVO& vo = *obstacle.obstacleDebuff;
    // The player takes the 自己 type alone, whatever id the record names.
    if (&runner == PlayerControl::Instance()) {
        if (vo.debuffType != ObstacleDebuffType::自己) return false;
    } else {
        // A road runner takes an NPC debuff meant for its id.
        const auto* pleb = dynamic_cast<const PlebControl*>(&runner);
        if (!pleb || vo.debuffType != ObstacleDebuffType::NPC || pleb->plebId != vo.debuffOtherId)
            return false;
    }
    if (ObstacleDebuffInfo* debuff = runner.characterData.debuffInfo.get()) debuff->HitDebuff(vo);
    return true;
}
void startStunt(int side) {
    if (PlayerControl* player = PlayerControl::Instance()) player->OnStunt(side);
}
// The player's track range is set to -1 to 1, three tracks, at once, while the scene change is
// handed to the ground manager. Each part goes ahead without the other.
void changeSceneAfterThisGround(int sceneId) {
    if (Character* c = playerCharacter()) {
        c->minTrackIndex = -1;
        c->maxTrackIndex = 1;
    }
    if (GroundManager* ground = GroundManager::Instance()) ground->ChangeSceneAfterThisGround(sceneId);
}
void bendRoad(ObstacleComponent& obstacle) {
    CurvedShaderManager* bend = CurvedShaderManager::Instance();
    if (bend && obstacle.obstacleCurved) bend->SetCurved(*obstacle.obstacleCurved);
}
void showWaterEffect() {
    if (CameraFollow* camera = CameraFollow::Instance.get()) camera->ShowWaterEffect();
}
// Does not look at `cameraParamType`, unlike raiseAcc: a recorder on the obstacle's own object is
// enough.
void applyCameraParameters(ObstacleComponent& obstacle) {
    if (CameraParameterRecorder* recorder = obstacle.object().getComponent<CameraParameterRecorder>())
        recorder->TriggerResult();
}
void taskProgress(int task) {
    if (GameControl* control = GameControl::instance.get()) control->onTaskProgress(task, 0);
}

SceneObject* player() {
    PlayerControl* p = PlayerControl::Instance();
    return p ? &p->object() : nullptr;
}
bool playerDoubleCoin() {
    PlayerFlags* flags = PlayerFlags::instance.get();
    return flags && flags->isDoubleCoin;
}
bool playerTurnedAround() {
    Character* c = playerCharacter();
    return c && c->isTurnAround;
}
bool playerMusic() {
    Character* c = playerCharacter();
    return c && c->isMusic;
}
// An empty result means that no magnet is working, which a distance of 0 could not tell apart from
// a magnet with no reach.
std::optional<float> playerMagnet() {
    Character* c = playerCharacter();
    if (!c || !c->isMagnet) return std::nullopt;
    return c->magnetDis;
}
// Empty when there is no player, so that a player standing still, with speed 0, remains a distinct
// answer.
std::optional<float> playerSpeed() {
    PlayerControl* p = PlayerControl::Instance();
    if (!p) return std::nullopt;
    return p->speed;
}
// Picks what pickups are drawn to: the pet's model when the player has a pet, that model exists
// and the current skill was launched by the pet; otherwise the player. The result is null when
// there is no player.
SceneObject* pullTarget() {
    PlayerControl* p = PlayerControl::Instance();
    const ShipsControl* ships =
        p ? p->object().getComponentInChildren<ShipsControl>(Inactive::Include) : nullptr;
    const SkillControl* skills = SkillControl::player();
    if (ships && ships->isHavePet && ships->petModelCtrl && skills &&
        skills->skillLauncher == SkillLauncher::PET)
        return &ships->petModelCtrl->object();
    return player();
}
void rescue() {
    if (PlayerControl* p = PlayerControl::Instance()) p->DoRescue();
}
bool roadRunnerTakes(glm::vec3 position, int kind, const std::vector<PickupData>& pickups) {
    PlebManager* manager = PlebManager::Instance();
    return manager && manager->HitItem(position, kind, pickups);
}
// Passes the pickup on whether or not a debuff is running; HitProp itself sorts out the ones that
// do not count.
void debuffProp(int kind) {
    PlayerControl* player = PlayerControl::Instance();
    if (ObstacleDebuffInfo* debuff = player ? player->characterData.debuffInfo.get() : nullptr)
        debuff->HitProp(kind);
}
void playCoinSound() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayCoin();
}
void showTreasureLabel() {
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->ShowGetTreasure();
}
void showSeaCardView() {
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->ShowGetSeaCard();
}
bool panelManagerExists() { return KqUIInterface::HasPanels(); }
// Counts one step per call, and just in level mode when the level's target is this kind of pickup.
// The null tests come first in the condition because the later terms use both pointers.
void pickupGoal(int kind) {
    GameControl* control = GameControl::instance.get();
    LevelModelManager* level = LevelModelManager::Instance.get();
    if (control && control->isLevelMode && level && level->CompareTarget(LevelType::GetPickup, kind))
        level->AddLevelTargetProgress(1);
}

}  // namespace obstacle_run
