#include "run/core/game/level_model_manager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "meta/levels/model_level_manager.h"
#include "meta/levels/model_level_message.h"
#include "run/core/camera/camera_adjust_data.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/game/game_control.h"
#include "run/core/game/master.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/rivals/character_manager.h"
#include "run/rivals/npc_control.h"
#include "run/rivals/npc_level_info.h"
#include "run/rivals/reward_item.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"
#include "run/track/ground/ground_manager.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/game_run_ui.h"
#include "ui/hud/goals/game_run_target_ui.h"

namespace {

/// The catch level whose finish puts the player on a ride.
constexpr int kRideCatchLevel = 4;
constexpr int kRideDriverId = 1;
constexpr double kRideWait = 5;
/// Seconds of the speed-up that carries the rider past the finish.
constexpr float kRideSpeedUp = 100;
constexpr double kLostRaceWait = 1;
/// A race rank past this loses.
constexpr int kPodium = 3;
/// Coins of a finished race: from the first, the second left out.
constexpr int kRaceCoinsMin = 300, kRaceCoinsMax = 500;
/// The rival shows this far past its show distance.
constexpr float kRivalLead = 80;

/// The success and failure animations come in two variants, 1 and 2.
int animationVariant() { return Random::range(1, 3); }

bool hasHud() { return GameRunUI::instance != nullptr; }

/// The run display's goal counter; null outside level mode's display.
GameRunTargetUI* goalDisplay() {
    GameRunUI* hud = GameRunUI::instance.get();
    return hud ? hud->m_targetUI.get() : nullptr;
}

/// Kinds whose goal is the number of catches or kills, judged at once.
bool countsKills(LevelType type) {
    return type == LevelType::KillBoss || type == LevelType::CatchNPC || type == LevelType::CatchRide ||
           type == LevelType::BossWar;
}

/// A goal whose progress is no count while it is unmet: a kill or a catch (the time run) and a race
/// (the metres left).
bool countsNothingUnmet(LevelType type) { return countsKills(type) || type == LevelType::BuffPropMatch; }

}  // namespace

void LevelModelManager::describe(Type<LevelModelManager>& type) {
    type.field("type", &LevelModelManager::type);
    type.field("levelID", &LevelModelManager::levelID);
    type.field("targetID", &LevelModelManager::targetID);
    type.field("targetNum", &LevelModelManager::targetNum);
    type.field("timeLimit", &LevelModelManager::timeLimit);
    type.field("distanceLimit", &LevelModelManager::distanceLimit);
    type.method("PlayFinishAni", &LevelModelManager::PlayFinishAni);
    type.method("Completed", &LevelModelManager::Completed);
}
RIPPLE_TYPE(LevelModelManager);

void LevelDates::describe(Type<LevelDates>& type) {
    type.field("Price", &LevelDates::Price);
    type.field("GoldAdd", &LevelDates::GoldAdd);
    type.field("IntegrationAdd", &LevelDates::IntegrationAdd);
    type.field("BoatMod", &LevelDates::BoatMod);
}
RIPPLE_TYPE(LevelDates);

void LevelModelManager::onCreated() { Instance = this; }

void LevelModelManager::onDestroyed() {
    if (Instance == this) Instance.reset();
}

void LevelModelManager::Initialize() {
    GameControl* control = GameControl::instance.get();
    if (GameControl::isRunFromGame()) {
        InitStandAlone(control ? control->levelId : levelID);
        return;
    }
    standAlone = false;
    ModelLevelManager* levels = ModelLevelManager::instance();
    std::shared_ptr<ModelLevelMessage> row = levels ? levels->getModelLevelMessage() : nullptr;
    if (!row) {
        setEnabled(false);
        return;
    }
    InitFromLevel(*row);
}

void LevelModelManager::InitStandAlone(int levelId) {
    standAlone = true;
    levelID = levelId;
    isLevelFinish = isComplete = failing_ = false;
    std::vector<ModelLevelMessage> rows;
    FileUtil::loadConfig(ModelLevelManager::FILE_NAME, rows, nullptr, true);
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.levelID == levelId; });
    // Without a row the goal stays unset and the run simply goes on.
    if (row == rows.end()) return;
    type = isLevelType(row->levelType) ? LevelType(row->levelType) : LevelType::None;
    isEnemyTutorial = TutorialManager::IsEnemyTutorial();
    AdjustCamera(row->cameraID);
}

void LevelModelManager::InitFromLevel(const ModelLevelMessage& row) {
    type = isLevelType(row.levelType) ? LevelType(row.levelType) : LevelType::None;
    targetID = row.levelTargetID;
    targetNum = float(row.getFinishGameNumber());
    timeLimit = float(row.getLimitTime());
    AdjustCamera(row.cameraID);
    preType = type;
    distanceLimit = 0;
    // A race is run over the level's length like a distance level, unless
    // that number is its time limit.
    if (type == LevelType::RunDistance || (type == LevelType::BuffPropMatch && row.completeType != 1))
        distanceLimit = float(row.minNumber);
    else if (row.completeType == 1)
        timeLimit = float(row.minNumber);
    if (type == LevelType::BossWar || type == LevelType::CatchNPC) targetNum = float(row.completeCircle);
    isLevelFinish = isComplete = failing_ = false;
    pre_value = -1;
    shownRank = 0;
    shownTimeLeft = -1;
    shownEnemyStretch = false;
    levelID = row.levelID;
    InitLevelType();
    isEnemyTutorial = TutorialManager::IsEnemyTutorial();
}

void LevelModelManager::AdjustCamera(int cameraId) {
    const std::vector<CameraAdjustData> records = CameraAdjustData::load();
    const CameraAdjustData* record = GetCurrentCameraData(records, cameraId);
    CameraFollow* camera = CameraFollow::Instance.get();
    if (record && camera) record->Deserialize(*camera);
    if (camera) camera->Init();
}

const CameraAdjustData* LevelModelManager::GetCurrentCameraData(const std::vector<CameraAdjustData>& data,
                                                                int id) {
    const CameraAdjustData* record = CameraAdjustData::find(data, id);
    if (!record) SorvikLog::Error("CameraID=" + std::to_string(id) + "未找到");
    return record;
}

void LevelModelManager::InitLevelType() {
    GroundManager* ground = GroundManager::Instance();
    SceneObject* level = ground ? ground->object().findChild("Level" + std::to_string(levelID)) : nullptr;
    CharacterManager* rivals = CharacterManager::Instance();
    if (!level || !rivals) return;
    std::vector<NpcLevelInfo*> settings;
    npcLevelInfos.clear();
    // A level object holds one setting of each kind, so a race's rivals stand on its children.
    for (NpcLevelInfo* info : level->getComponentsInChildren<NpcLevelInfo>(Inactive::Include)) {
        settings.push_back(info);
        npcLevelInfos.emplace_back(info);
    }
    if (type == LevelType::BuffPropMatch) rivals->Init(settings);
    if (type == LevelType::CatchNPC && !settings.empty()) rivals->Init(settings.front());
}

void LevelModelManager::InitLevelModelUI() {
    if (type == LevelType::CatchNPC)
        if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->SetIsShowEnemy(true);
}

void LevelModelManager::StartLevelAfterTutorial() {
    GameDataManager::setVal(G_DataType::Collect_Item, 0);
    DynamicData::setUsePropTime(0);
    DynamicData::setRunDistance(0);
    DynamicData::setRunTime(0);
    DynamicData::setFishCake(0);
    InitLevelModelUI();
    if (GameControl* control = GameControl::instance.get()) control->ShowStory();
}

void LevelModelManager::UpdateLevelTypeLogic() {
    if (type == LevelType::CatchNPC)
        if (CharacterManager* rivals = CharacterManager::Instance()) rivals->Logic();
}

void LevelModelManager::onLateUpdate() {
    if (standAlone || isComplete) return;
    // What comes in while the run stands (the score of the hit that ends it) still reaches the
    // goal counter, so it never reads less than the score beside it; only a running run decides.
    if (Master::gameState != GameState::Running) {
        refreshCounter();
        return;
    }
    UpdateLevelTypeLogic();
    checkLevelEnd();
}

void LevelModelManager::refreshCounter() {
    showNum = GetCurNum();
    if (hasHud() && showNum != pre_value) {
        pre_value = showNum;
        if (GameRunTargetUI* goal = goalDisplay()) goal->changeUIShow(showNum);
    }
}

float LevelModelManager::GetCurNum() const { return ProgressOf(type); }

float LevelModelManager::ProgressOf(LevelType kind) const {
    switch (kind) {
        case LevelType::GetPickup:
        case LevelType::GetObstacle:
        case LevelType::Enemy:
        case LevelType::Fish:
        case LevelType::Boss:
        case LevelType::BossReapet:
            return float(GameDataManager::getVali(G_DataType::Collect_Item));
        case LevelType::GetProp:
            return DynamicData::UsePropTime();
        case LevelType::RunDistance:
        case LevelType::BuffPropMatch:
            return std::max(0.0f, distanceLimit - DynamicData::RunDistance());
        case LevelType::RunTime:
        case LevelType::KillBoss:
        case LevelType::CatchNPC:
        case LevelType::CatchRide:
        case LevelType::BossWar:
            return DynamicData::RunTime();
        case LevelType::GetCoins:
            return float(GameDataManager::getVali(G_DataType::Coin_Collection));
        case LevelType::GetScores:
            return DynamicData::RunScore();
        default:
            return 0;
    }
}

LevelType LevelModelManager::GoalKind() const {
    const bool stretch = type == LevelType::Enemy && preType != LevelType::Enemy && preType != LevelType{};
    return stretch ? preType : type;
}

float LevelModelManager::GetFailedNum() const {
    const LevelType kind = GoalKind();
    if (countsNothingUnmet(kind)) return -1;
    // A distance goal shows the metres still to run, which would meet every mark on the start
    // line: what it has reached is the metres run.
    if (kind == LevelType::RunDistance) return DynamicData::RunDistance();
    return ProgressOf(kind);
}

void LevelModelManager::checkLevelEnd() {
    // A timed level tells the player the whole seconds still left, down to 0 at the time-out.
    if (timeLimit > 0) {
        const int left = std::max(0, int(std::ceil(timeLimit - DynamicData::RunTime())));
        if (left != shownTimeLeft) {
            shownTimeLeft = left;
            GameDataManager::setVal(G_DataType::Game_Time_Remain, left);
        }
        // The display's opening clears its time line: it is written again then too.
        if (GameRunTargetUI* goal = goalDisplay(); goal && goal->timeShown() != left)
            goal->ShowTimeRemain(left);
    }
    if (timeLimit > 0 && DynamicData::RunTime() >= timeLimit) {
        OnLevelFail();
        return;
    }
    // A shooter stretch counts the enemies shot where the level's own goal counts something
    // else: the counter then says so, and goes back to the level's goal after the stretch.
    if (const bool stretch = type == LevelType::Enemy && preType != LevelType::Enemy;
        stretch != shownEnemyStretch) {
        shownEnemyStretch = stretch;
        pre_value = -1;
        if (GameRunTargetUI* goal = goalDisplay()) goal->ShowEnemyStretch(stretch);
    }
    refreshCounter();
    // A racer reads its place on the goal counter, not the distance left.
    if (type == LevelType::BuffPropMatch && hasHud())
        if (const CharacterManager* rivals = CharacterManager::Instance())
            if (const int rank = rivals->getPlayerRank(); rank != shownRank) {
                shownRank = rank;
                if (GameRunTargetUI* goal = goalDisplay()) goal->ShowRank(rank);
            }
    if (RewardItem::current())
        if (GameRunUI* hud = GameRunUI::instance.get())
            hud->showUIPoint(int(std::trunc(distanceLimit - showNum)));
    if (countsKills(type)) {
        curNum = float(GameDataManager::getVali(G_DataType::Kill_NPC));
        if (curNum >= targetNum) OnLevelComplete();
        return;
    }
    curNum = showNum;
    // A distance level is won at the distance its card names, wherever its road lays the end
    // line: a road whose length varies (a boss road that loops until its boss is beaten) puts
    // the line further on, and a runner who fell between the two would lose what the card won.
    if (type == LevelType::RunDistance && distanceLimit > 0 && DynamicData::RunDistance() >= distanceLimit)
        isLevelFinish = true;
    if (!isLevelFinish) return;
    if (IsLevelComplete())
        OnLevelComplete();
    else
        OnLevelReset();
}

void LevelModelManager::OnLevelFail() {
    Master::SetState(GameState::Pause);
    if (GameRunTargetUI* goal = goalDisplay()) goal->GameTimeOver(showNum);
    // The time-out used to leave the run paused for good: it ends as every
    // other failed goal does.
    OnLevelReset();
}

void LevelModelManager::OnLevelComplete() {
    if (GameRunTargetUI* goal = goalDisplay(); goal && type == LevelType::RunDistance) goal->changeUIShow(0);
    isComplete = true;
    start(ShowGameFinishDelay(), "ShowGameFinishDelay");
}

void LevelModelManager::OnLevelReset() {
    if (failing_) return;
    failing_ = true;
    start(ShowGameFailDelay(), "ShowGameFailDelay");
}

void LevelModelManager::PlayFinishAni() {
    // A run launched alone chose no level: its finish judges nothing and the show simply ends.
    if (standAlone || isComplete) return;
    // A kill goal compares its kills; its shown progress is the time run.
    curNum = countsKills(type) ? float(GameDataManager::getVali(G_DataType::Kill_NPC)) : GetCurNum();
    if (IsLevelComplete())
        OnLevelComplete();
    else
        OnLevelReset();
}

bool LevelModelManager::IsComplete(float num) const { return completesAtLine(type) || num >= targetNum; }

bool LevelModelManager::IsFailed() const {
    return (timeLimit > 0 && timeLimit < DynamicData::RunTime()) ||
           (distanceLimit > 0 && distanceLimit <= DynamicData::RunDistance());
}

bool LevelModelManager::isNearEndLine() const {
    return distanceLimit - DynamicData::RunDistance() < kNearEndLine;
}

void LevelModelManager::AddTargetProgress(LevelType levelType, int id) {
    if (levelType == type && (id == 0 || id == targetID)) AddLevelTargetProgress(1);
}

void LevelModelManager::AddLevelTargetProgress(float) {
    GameDataManager::addVal(G_DataType::Collect_Item, 1);
}

void LevelModelManager::raiseMission(bool success) {
    PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    AnimatorEvent mission(success ? AnimatorEventType::Mission_Success : AnimatorEventType::Mission_Failed,
                          animationVariant());
    GameEventDispatcher::dispatcherEvent(player, mission);
}

int LevelModelManager::playerRank() const {
    // Without the rival manager no rival runs, and the player leads.
    CharacterManager* rivals = CharacterManager::Instance();
    return rivals ? rivals->getPlayerRank() : 1;
}

Routine LevelModelManager::ShowGameFinishDelay() {
    PlayerControl* player = PlayerControl::Instance();
    if (player)
        if (CharacterState* state = player->characterState.get()) state->canControl = false;
    Master::SetState(GameState::LevelComplete);
    Character* c = player ? player->character.get() : nullptr;
    if (type == LevelType::CatchNPC && levelID == kRideCatchLevel && c && !c->isRide) {
        if (ShipsControl* ships = player->object().getComponentInChildren<ShipsControl>(Inactive::Include)) {
            ships->driverId = kRideDriverId;
            ships->startRide();
        }
        // A speed-up of 100 s that may change lanes and spends fish cake.
        if (SkillControl* runner = player->getComponent<SkillControl>())
            runner->SpeedUp(kRideSpeedUp, true, true);
        co_await seconds(kRideWait);
    }
    // A red-packet race is never lost: its money is the prize.
    const bool lostRace =
        type == LevelType::BuffPropMatch && playerRank() > kPodium && !RewardItem::current();
    if (lostRace) {
        raiseMission(false);
        co_await seconds(kLostRaceWait);
        Master::SetState(GameState::Pause);
    } else {
        raiseMission(true);
        Master::SetState(GameState::Pause);
        CharacterManager* rivals = CharacterManager::Instance();
        if (NPCControl* rival = type == LevelType::CatchNPC && rivals ? rivals->npcControl.get() : nullptr) {
            AnimatorEvent lost(AnimatorEventType::Mission_Failed, animationVariant());
            GameEventDispatcher::dispatcherEvent(rival, lost);
        }
    }
    co_await seconds(kFinishDelay);
    if (type == LevelType::BuffPropMatch) {
        GameDataManager::addVal(G_DataType::Coin_Collection, Random::range(kRaceCoinsMin, kRaceCoinsMax));
        // Every race run to its line, the map's and the activity's alike, ends in the level result
        // with its place; the result leaves the map's records alone outside the adventure mode.
        if (GameRunTargetUI* goal = goalDisplay()) goal->GameFinish(float(playerRank()));
    } else if (IsLevelComplete()) {
        const float result = type == LevelType::RunDistance ? distanceLimit : GetCurNum();
        if (GameRunTargetUI* goal = goalDisplay()) goal->GameFinish(result);
    } else {
        OnLevelFail();
    }
}

Routine LevelModelManager::ShowGameFailDelay() {
    raiseMission(false);
    Master::SetState(GameState::Pause);
    co_await seconds(kFailDelay);
    // The hub's run has no end line: its failures end in the run's result.
    if (levelID == kHubLevel)
        KqUIInterface::BackFromResurrect();
    else
        KqUIInterface::ShowRetreat();
}

void LevelModelManager::OnPlayerDie() {
    if (type == LevelType::CatchNPC) {
        CharacterManager* rivals = CharacterManager::Instance();
        NPCControl* rival = rivals ? rivals->npcControl.get() : nullptr;
        PlayerControl* player = PlayerControl::Instance();
        float gap = rivals ? rivals->NPCshowDistance + kRivalLead - DynamicData::RunDistance() : 0;
        if (rival && player) gap = rival->object().position().z - player->object().position().z;
        GameDataManager::setVal(G_DataType::Tmp_Data1, int(std::trunc(gap)));
    }
    // A race's progress is the distance still to run, no place: the result shows it as metres.
    if (type == LevelType::BuffPropMatch)
        GameDataManager::setVal(G_DataType::Tmp_Data1, int(std::trunc(showNum)));
    // The count the try has reached, the one the end of its failed goal reads too: a goal won by
    // its kills, and a race, carry none, as their progress would read as a time or a place that
    // earns stars on a try that never beat its boss or crossed the line.
    GameDataManager::setVal(G_DataType::Tmp_Data2, int(std::trunc(GetFailedNum())));
    KqUIInterface::ShowResurrectPush();
}

void LevelModelManager::Completed() {
    Master::SetState(GameState::LevelComplete);
    if (PlayerControl* player = PlayerControl::Instance())
        if (CharacterState* state = player->characterState.get()) state->canControl = false;
    EndSkill();
    if (CharacterManager* rivals = CharacterManager::Instance()) rivals->clearNpc();
}

void LevelModelManager::EndSkill() {
    PlayerControl* player = PlayerControl::Instance();
    if (SkillControl* skills = player ? player->skillControl.get() : nullptr) skills->endAllSkill();
    Character* c = player ? player->character.get() : nullptr;
    if (Healthy* life = c ? c->healthy.get() : nullptr) life->ResetFlash();
}

void LevelModelManager::OnGotVehicle(const VehicleData*) {
    if (Master::gameState != GameState::Running) return;
    stop("DoGotVehicle");
    start(DoGotVehicle(), "DoGotVehicle");
}

Routine LevelModelManager::DoGotVehicle() {
    Master::SetState(GameState::Pause);
    co_await nextFrame();
}
