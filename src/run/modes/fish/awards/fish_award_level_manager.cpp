/*
 * Runs the fish award as a cycle of states: 检测 waits for a start, 进入逃离 clears the present fish, 生成
 * places the award's own, 离开逃离 sends those off and returns to 检测. StartAward and StartGameAward
 * both enter through begin(); from there onUpdate drives the timers and checkEnd decides when the
 * spawning phase is over. `isRecycle` tells checkEnd whether running out of time ends the award
 * or, for a shark, leads to an offer to go on, answered through onContinue. The last methods edit,
 * load and save the maps the award places.
 */
#include "run/modes/fish/awards/fish_award_level_manager.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/game/game_control.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/modes/fish/awards/fish_award_single.h"
#include "run/modes/fish/fish/fish_game_manager.h"
#include "run/modes/fish/fish/fish_species_control.h"
#include "run/modes/fish/fish/fish_spline_control.h"
#include "run/modes/fish/gun/fish_trigger.h"
#include "run/modes/fish/gun/shot_manager.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/spawn/spawn_type.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/bars/game_run_prop_tips_ui.h"
#include "ui/hud/bars/game_run_prop_ui.h"
#include "ui/hud/game_run_fish_ui.h"
#include "ui/hud/game_run_ui.h"

void describe(Enum<FishAwardState>& e) { e.sequence({"空", "检测", "进入逃离", "生成", "离开逃离"}); }

void FishAwardProbVO::describe(Type<FishAwardProbVO>& type) {
    type.field("mapName", &FishAwardProbVO::mapName);
    type.field("time", &FishAwardProbVO::time);
    type.field("weight", &FishAwardProbVO::weight);
    // An output of chooseMap, as a percentage; the draw itself goes by `weight`.
    type.field("prob", &FishAwardProbVO::prob);
}
RIPPLE_TYPE(FishAwardProbVO);

void FishAwardShark::describe(Type<FishAwardShark>& type) {
    type.field("fishId", &FishAwardShark::fishId);
    type.field("curveId", &FishAwardShark::curveId);
    type.field("catchTime", &FishAwardShark::catchTime);
    type.field("restoreTime", &FishAwardShark::restoreTime);
    type.field("offset", &FishAwardShark::offset);
    type.field("probability", &FishAwardShark::probability);
}
RIPPLE_TYPE(FishAwardShark);

void FishAwardSingleData::describe(Type<FishAwardSingleData>& type) {
    type.field("showGapTime", &FishAwardSingleData::showGapTime);
    type.field("pos", &FishAwardSingleData::pos);
    type.field("fishData", &FishAwardSingleData::fishData);
}
RIPPLE_TYPE(FishAwardSingleData);

void FishAwardLevelManager::describe(Type<FishAwardLevelManager>& type) {
    type.field("testTime", &FishAwardLevelManager::testTime);
    type.field("awardGold", &FishAwardLevelManager::awardGold);
    type.field("awardTime", &FishAwardLevelManager::awardTime);
    type.field("delFishDistance", &FishAwardLevelManager::delFishDistance);
    type.field("loseDistance", &FishAwardLevelManager::loseDistance);
    type.field("inLeaveTime", &FishAwardLevelManager::inLeaveTime);
    type.field("outLeaveTime", &FishAwardLevelManager::outLeaveTime);
    type.field("rewardType", &FishAwardLevelManager::rewardType);
    type.field("probList", &FishAwardLevelManager::probList);
    type.field("prob2List", &FishAwardLevelManager::prob2List);
    type.field("goldSharkList", &FishAwardLevelManager::goldSharkList);
    type.field("sharkList", &FishAwardLevelManager::sharkList);
    type.field("mapName", &FishAwardLevelManager::mapName);
    type.field("pathStr", &FishAwardLevelManager::pathStr);
    type.method("LoadMapHandler", &FishAwardLevelManager::LoadMapHandler);
    type.method("SaveMapHandler", &FishAwardLevelManager::SaveMapHandler);
    type.method("ClearChildTrans", &FishAwardLevelManager::ClearChildTrans);
    type.method("RenameTrans", &FishAwardLevelManager::RenameTrans);
    type.method("AddFishMapHandler", &FishAwardLevelManager::AddFishMapHandler);
    type.method("AwardEnd", &FishAwardLevelManager::AwardEnd);
}
RIPPLE_TYPE(FishAwardLevelManager);

void FishAwardLevelManager::onCreated() {
    instance = this;
    GameEventDispatcher::addListener<GameContinueFish>(OnGameEvent(this, &FishAwardLevelManager::onContinue));
}

void FishAwardLevelManager::onDestroyed() {
    // Has to name the same object and method as the registration in onCreated, so that the
    // listener does not outlive this manager.
    GameEventDispatcher::removeListener<GameContinueFish>(
        OnGameEvent(this, &FishAwardLevelManager::onContinue));
    // Cleared only while it still points here: a manager created later has already put itself in
    // `instance` and must stay there.
    if (instance == this) instance.reset();
}

void FishAwardLevelManager::onStart() {
    state = FishAwardState::检测;
    checkTimeCurr = 0;
}

GameRunFishUI* FishAwardLevelManager::hud() const { return GameRunFishUI::current(); }

// True only for an award started as a prop while the display exists. Callers use `hud()` without a
// check of their own after this returns true.
bool FishAwardLevelManager::showsProp() const { return hud() && !isGameAward; }

namespace {
// Walks from the run screen to the prop bar to its tips; a missing link gives null, and the
// callers then show nothing.
GameRunPropTipsUI* propTips() {
    GameRunUI* run = GameRunUI::instance.get();
    SceneObject* bar = run ? run->m_propUI.get() : nullptr;
    GameRunPropUI* props = bar ? bar->getComponent<GameRunPropUI>() : nullptr;
    return props ? props->m_propTips.get() : nullptr;
}
}  // namespace

void FishAwardLevelManager::showCountdown(float seconds) {
    if (GameRunPropTipsUI* tips = propTips()) tips->RefreshTime(seconds);
}

void FishAwardLevelManager::announce(FishRewardType prop) {
    // The countdown names the prop that runs, not a bare number.
    GameRunPropTipsUI* tips = propTips();
    ItemManager* items = ItemManager::instance.get();
    if (!tips || !items) return;
    tips->m_item = items->GetItem(int(prop));
    tips->RefreshName();
}

bool FishAwardLevelManager::IsRewardShark() const {
    return propPhaseIs(FishRewardType::鲨鱼) && state == FishAwardState::生成;
}

// ---------------------------------------------------------------- starting

bool FishAwardLevelManager::refused() const {
    // An award can start only from 检测, so one that is running, or still leaving, blocks the next.
    return state != FishAwardState::检测 || !canUseProp || FishSpeciesControl::shootingStopped();
}

bool FishAwardLevelManager::StartAward(FishRewardType type) {
    const PlayerControl* player = PlayerControl::Instance();
    if (refused() || (player && player->pauseRunTime)) return false;
    // Written only after the checks, so a refused call leaves the type of a running award
    // untouched.
    rewardType = type;
    isGameAward = false;
    begin(type == FishRewardType::鲨鱼 ? -1 : delFishDistance);
    return true;
}

bool FishAwardLevelManager::StartGameAward() {
    if (refused()) return false;
    // `rewardType` keeps the value of the last prop here, which is why the code further down asks
    // for `isGameAward` before it looks at the type.
    isGameAward = true;
    begin(delFishDistance);
    return true;
}

// Common entry of both kinds of award. The player is halted here and runs again when the leaving
// phase ends, apart from the pause during a shark offer.
void FishAwardLevelManager::begin(float leaveDistance) {
    leaveTimeCurr = 0;
    checkTimeCurr = 0;
    ++awardCount;
    state = FishAwardState::进入逃离;
    PlayerControl* player = PlayerControl::Instance();
    if (FishGameManager* fish = FishGameManager::instance.get())
        fish->AllFishLeave(player ? player->object().position() : glm::vec3(0), leaveDistance);
    if (player) player->StopRun();
}

// ---------------------------------------------------------------- each frame

void FishAwardLevelManager::onUpdate() {
    // The award timers stand still while the game is not running, so a pause does not eat into an
    // award.
    if (!Master::IsGameRun()) return;
    const float dt = Time::delta();
    if (state == FishAwardState::离开逃离) {
        leaveTimeCurr += dt;
        if (leaveTimeCurr >= outLeaveTime) {
            leaveTimeCurr = 0;
            ResetCheckAward();
            if (PlayerControl* player = PlayerControl::Instance()) player->RestRun();
            // Counts down so that removing a child cannot shift the ones still to be visited.
            // These children are the holders placeGroup created during the award.
            for (int i = object().childCount() - 1; i >= 0; --i)
                if (SceneObject* holder = object().child(i)) destroy(*holder);
        }
    } else if (state == FishAwardState::进入逃离) {
        leaveTimeCurr += dt;
        if (leaveTimeCurr >= inLeaveTime) {
            leaveTimeCurr = 0;
            // The state is 生成 on return, so the two steps below already run in this same frame.
            enterSpawning();
        }
    }
    // The shark is placed once by LoadShark; the other awards keep placing groups for as long as
    // the phase lasts. A game award always belongs to the latter, whatever `rewardType` still
    // holds.
    if (state == FishAwardState::生成 && (isGameAward || rewardType != FishRewardType::鲨鱼))
        UpdateAwardData(dt);
    checkEnd(dt);
}

void FishAwardLevelManager::enterSpawning() {
    state = FishAwardState::生成;
    if (isGameAward)
        loadMap(goldSharkList);
    else if (rewardType == FishRewardType::鱼群2)
        loadMap(prob2List);
    else if (rewardType == FishRewardType::鱼群)
        loadMap(probList);
    else if (rewardType == FishRewardType::鲨鱼)
        LoadShark();
    // Comes after loading because the loaders set `awardTotalTime`, the value the countdown starts
    // from.
    if (showsProp() && state == FishAwardState::生成) {
        hud()->game_fishCrazyStart();
        announce(rewardType);
        showCountdown(awardTotalTime);
    }
}

// Draws an entry in proportion to its weight, for `v` between 0 and 1. Weights 1, 1, 2 give
// running sums of 0.25, 0.5 and 1, so 0.6 picks the third. An empty list gives null.
FishAwardProbVO* FishAwardLevelManager::chooseMap(std::vector<FishAwardProbVO>& list, float v) {
    if (list.empty()) return nullptr;
    float total = 0;
    for (const FishAwardProbVO& e : list) total += e.weight;
    FishAwardProbVO* chosen = nullptr;
    float sum = 0;
    for (FishAwardProbVO& e : list) {
        const float p = total > 0 ? e.weight / total : 0;
        e.prob = p * 100;
        sum += p;
        // The loop goes on after the pick so that each entry gets its `prob`.
        if (!chosen && total > 0 && v <= sum) chosen = &e;
    }
    // The last entry steps in when the weights add up to 0 or when rounding leaves the sum just
    // below `v`.
    return chosen ? chosen : &list.back();
}

void FishAwardLevelManager::loadMap(std::vector<FishAwardProbVO>& list) {
    dataList.clear();
    awardDataInd = 0;
    awardDataTimeCurr = 0;
    awardCurrTime = 0;
    // A map award has no offer to go on: it ends as soon as its time is up.
    isRecycle = true;
    FishAwardProbVO* entry = chooseMap(list, Random::value());
    if (!entry) {
        // No map to load: the phase places nothing and ends by the display's crazy time.
        SorvikLog::Error("鱼群奖励没有地图");
        awardTotalTime = showsProp() ? hud()->game_getBullectCrazyTime() : 0;
        return;
    }
    // For a prop the display's time takes precedence; the map's own `time` counts for a game award
    // or when there is no display.
    awardTotalTime = showsProp() ? hud()->game_getBullectCrazyTime() : entry->time;
    // A map that fails to load leaves `dataList` empty: nothing is placed, but the phase keeps its
    // length and ends in the usual way.
    try {
        if (auto groups =
                SorvikXMLLoader::Instance().Load<FishAwardSingleData>(pathStr + entry->mapName, true))
            dataList = std::move(*groups);
    } catch (const std::runtime_error& e) {
        SorvikLog::Error("鱼群奖励地图 " + entry->mapName + ": " + e.what());
    }
    if (dataList.empty()) SorvikLog::Error("鱼群奖励地图为空: " + entry->mapName);
}

// Places the groups in turn, each `showGapTime` after the one before, and starts over after the
// last. Gaps of 1 and 2 s place group 0 at about 1 s, group 1 at 3 s and group 0 again at 4 s.
void FishAwardLevelManager::UpdateAwardData(float dt) {
    awardDataTimeCurr += dt;
    if (dataList.empty()) return;
    // One pass over the groups at most: a map whose gaps are all 0 places each once a frame.
    for (size_t placed = 0; placed < dataList.size(); ++placed) {
        awardDataInd = std::clamp(awardDataInd, 0, int(dataList.size()) - 1);
        if (dataList[awardDataInd].showGapTime > awardDataTimeCurr) break;
        placeGroup(awardDataInd);
        awardDataInd = (awardDataInd + 1) % int(dataList.size());
        // Starting again from 0 drops any surplus, so after a long frame only groups with a gap of
        // 0 follow at once.
        awardDataTimeCurr = 0;
    }
}

void FishAwardLevelManager::placeGroup(int index) {
    const FishAwardSingleData& group = dataList[index];
    const PlayerControl* player = PlayerControl::Instance();
    // A child of this manager, so the clean-up at the end of the leaving phase finds it.
    SceneObject& holder = SceneObject::create(std::to_string(index), &object());
    // Measured from where the player is now; a group placed again later appears around the
    // player's new position.
    holder.setPosition((player ? player->object().position() : glm::vec3(0)) + group.pos);
    holder.addComponent<FishAwardSingle>().SetData(group);
    FishSpeciesControl& spawn = holder.addComponent<FishSpeciesControl>();
    spawn.fishSpeciesData = group.fishData;
    // Placed at once: the spawn point is not left to place a second fish when the player comes near.
    spawn.isCreate = true;
    spawn.Show(FishCreatType::奖励关);
}

// `probability` is a running threshold, not a weight, so the list has to be in ascending order.
// With 30 and 100, a draw of 29 gives the first shark and 30 the second. If no threshold exceeds
// the draw, the last shark is taken.
const FishAwardShark* FishAwardLevelManager::chooseShark(const std::vector<FishAwardShark>& list, int r) {
    if (list.empty()) return nullptr;
    for (const FishAwardShark& shark : list)
        if (shark.probability > r) return &shark;
    return &list.back();
}

void FishAwardLevelManager::LoadShark() {
    awardCurrTime = 0;
    curTestTime = 0;
    // Reaching the catch time must not end the chase yet; checkEnd turns to the offer instead.
    isRecycle = false;
    const FishAwardShark* chosen = chooseShark(sharkList, Random::range(0, 100));
    if (!chosen) {
        // No shark to chase: the phase ends at once, as a declined offer does.
        SorvikLog::Error("鲨鱼奖励没有鲨鱼");
        curAwardShark.reset();
        awardTotalTime = 0;
        // With a total of 0 and this flag set, checkEnd calls AwardEnd in the same frame.
        isRecycle = true;
        return;
    }
    curAwardShark = *chosen;
    const FishAwardShark& shark = *curAwardShark;
    awardTotalTime = shark.catchTime;
    SpawnManager* pool = SpawnManager::Instance();
    SceneObject* fish = pool ? pool->GetSpawnObject(SpawnType::Fish, shark.fishId) : nullptr;
    // Inactive objects are searched as well, since the pooled fish is switched on only further
    // down.
    FishSplineControl* control =
        fish ? fish->getComponentInChildren<FishSplineControl>(Inactive::Include) : nullptr;
    if (!control) {
        SorvikLog::Error("鲨鱼没有模板: " + std::to_string(shark.fishId));
        // An object without the control goes back to the pool rather than being left unused in the
        // scene.
        if (fish) SpawnManager::PutbackSpawnObject(fish);
        return;
    }
    const PlayerControl* player = PlayerControl::Instance();
    fish->setPosition((player ? player->object().position() : glm::vec3(0)) + shark.offset);
    fish->setRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    fish->setLocalScale(glm::vec3(1));
    fish->setActive(true);
    if (Animation* anim = fish->getComponentInChildren<Animation>()) anim->play();
    splineControl = control;
    // A pooled fish may still carry values from an earlier use, so its path, timing and distances
    // are all written before PlaceFresh is called.
    control->splineInd = shark.curveId;
    control->posGap = glm::vec3(0);
    control->timeGap = control->delayTimeMin = control->delayTimeMax = control->curveSpeed = 0;
    control->runDistanc = shark.offset.z + 20;
    control->leaveDistanc = 0;
    control->SetCatchTime(shark.catchTime);
    control->fishId = shark.fishId;
    control->PlaceFresh();
    if (Collider* hit = fish->getComponentInChildren<Collider>(Inactive::Include)) {
        FishTrigger* trigger = hit->getComponent<FishTrigger>();
        // Added only when absent, so a fish that comes back from the pool does not collect a
        // second trigger.
        if (!trigger) trigger = &hit->object().addComponent<FishTrigger>();
        trigger->SetFishSpineControl(control, true);
    }
    if (FishGameManager* register_ = FishGameManager::instance.get()) register_->AddFish(control);
    // The same kind AwardEnd passes to AllFishLeave, which ties the shark to this award's
    // departure.
    control->creatType = FishCreatType::奖励关;
}

// ---------------------------------------------------------------- ending

void FishAwardLevelManager::checkEnd(float dt) {
    if (state != FishAwardState::生成) return;
    const bool chase = !isGameAward && rewardType == FishRewardType::鲨鱼 && curAwardShark;
    const float catchTime = curAwardShark ? curAwardShark->catchTime : 0;
    if (!chase || isRecycle || awardCurrTime < catchTime) {
        awardCurrTime += dt;
        if (awardCurrTime >= awardTotalTime) {
            // Held at the total so the countdown shows 0 and never a negative time. For a chase
            // this also makes the next call fall through to the offer.
            awardCurrTime = awardTotalTime;
            if (isRecycle) AwardEnd();
        }
        if (showsProp()) showCountdown(awardTotalTime - awardCurrTime);
        return;
    }
    PlayerControl* player = PlayerControl::Instance();
    const bool levelMode = GameControl::instance && GameControl::instance->isLevelMode;
    if (!GameControl::isRunFromGame()) {
        // In this branch `curTestTime` is only a mark: 0 means no offer is open, 1 means it has
        // been shown. Without it the screen would be called up again every frame.
        if (curTestTime != 0) return;
        curTestTime = 1;
        awardCurrTime = catchTime;
        if (player && !levelMode) player->RestRun();
        // Stays set until onContinue receives the answer and clears it.
        if (ShotManager* shots = ShotManager::instance.get()) shots->isWaitPay = true;
        KqUIInterface::ShowFishContinue(int(rewardType));
        return;
    }
    // A run without the screens answers the offer itself after `testTime`.
    if (curTestTime == 0) {
        awardCurrTime = catchTime;
        if (player) player->RestRun();
    }
    curTestTime += dt;
    if (curTestTime >= testTime) {
        // The automatic answer is given once: the next time the clock runs out, the award ends.
        isRecycle = true;
        if (player) player->StopRun();
        // `restoreTime` is the clock reading to go back to, not time added. With a `catchTime` of
        // 20 and a `restoreTime` of 12, the chase goes on for 8 s. The shark's own clock is set
        // back to match.
        awardCurrTime = curAwardShark->restoreTime;
        if (FishSplineControl* shark = splineControl.get()) shark->RestoreTime(curAwardShark->restoreTime);
    }
}

void FishAwardLevelManager::AwardEnd() {
    // Makes a second call harmless: once the state has moved on, the fish are not sent off again.
    if (state != FishAwardState::生成) return;
    // From here onUpdate waits `outLeaveTime`, lets the player run, removes the holders and goes
    // back to 检测.
    state = FishAwardState::离开逃离;
    if (FishGameManager* fish = FishGameManager::instance.get()) fish->AllFishLeave(FishCreatType::奖励关);
    if (showsProp()) hud()->game_fishCrazyStop();
}

// Takes the player's answer to the offer. Yes halts the player and sets both clocks back;
// `isRecycle` stays false, so a new offer follows when time runs out again. No only sets
// `isRecycle`: the clock already stands at the total, so the next checkEnd ends the award.
void FishAwardLevelManager::onContinue(const EventSender&, const GameContinueFish& answer) {
    if (rewardType == FishRewardType::鲨鱼) {
        if (answer.isContinue) {
            if (PlayerControl* player = PlayerControl::Instance()) player->StopRun();
            // Clears the mark checkEnd left, or the next offer would never be shown.
            curTestTime = 0;
            const float restore = curAwardShark ? curAwardShark->restoreTime : 0;
            awardCurrTime = restore;
            if (FishSplineControl* shark = splineControl.get()) shark->RestoreTime(restore);
        } else {
            isRecycle = true;
        }
    }
    // Done for either answer and any award type, since the wait must not outlast the offer.
    if (ShotManager* shots = ShotManager::instance.get()) shots->isWaitPay = false;
}

// ---------------------------------------------------------------- automatic start (not run)

void FishAwardLevelManager::ResetCheckAward() {
    state = FishAwardState::检测;
    checkTimeCurr = 0;
}

void FishAwardLevelManager::UpdateCheckAward(float dt) {
    if (state != FishAwardState::检测) return;
    checkTimeCurr += dt;
    const int index = awardTime.empty() ? -1 : std::clamp(awardCount, 0, int(awardTime.size()) - 1);
    const bool due = (index >= 0 && checkTimeCurr > awardTime[index]) ||
                     awardGold > float(GameDataManager::getVali(G_DataType::Coin_Collection));
    if (!due) return;
    begin(rewardType == FishRewardType::鲨鱼 ? -1 : delFishDistance);
}

// ---------------------------------------------------------------- level editor

void FishAwardLevelManager::ClearChildTrans() {
    // With the manager at the origin, a group's world position and its position below the manager
    // are the same numbers. SaveMapHandler does likewise, so maps are loaded and saved against one
    // origin.
    object().setPosition(glm::vec3(0));
    for (int i = object().childCount() - 1; i >= 0; --i)
        if (SceneObject* child = object().child(i)) destroyImmediate(*child);
}

// Gives each child its index as name. SaveMapHandler reads the names back as positions in the
// list, so it calls this first to close gaps and remove duplicates left by editing.
void FishAwardLevelManager::RenameTrans() {
    for (int i = 0; i < object().childCount(); ++i)
        if (SceneObject* child = object().child(i)) child->setName(std::to_string(i));
}

void FishAwardLevelManager::AddFishMapHandler() {
    // Named after the current count, the next free index when the names run without gaps: with
    // three groups the new one is "3".
    SceneObject& holder = SceneObject::create(std::to_string(object().childCount()), &object());
    holder.setLocalPosition(glm::vec3(0));
    holder.setLocalRotation(glm::quat(1, 0, 0, 0));
    holder.setLocalScale(glm::vec3(1));
    holder.addComponent<FishAwardSingle>();
}

void FishAwardLevelManager::LoadMapHandler() {
    // The old layout goes before the file is read, so a load that fails leaves the manager without
    // groups.
    ClearChildTrans();
    std::optional<std::vector<FishAwardSingleData>> groups;
    try {
        groups = SorvikXMLLoader::Instance().Load<FishAwardSingleData>(pathStr + mapName, true);
    } catch (const std::runtime_error& e) {
        SorvikLog::Error(e.what());
    }
    if (!groups) return;
    for (size_t i = 0; i < groups->size(); ++i) {
        SceneObject& holder = SceneObject::create(std::to_string(i), &object());
        holder.setPosition((*groups)[i].pos);
        holder.addComponent<FishAwardSingle>().SetData((*groups)[i]);
    }
}

void FishAwardLevelManager::SaveMapHandler() {
    // An empty layout is not saved, so it cannot overwrite an existing map with nothing.
    if (object().childCount() == 0) return;
    object().setPosition(glm::vec3(0));
    RenameTrans();
    SorvikXMLListInfo<FishAwardSingleData> list;
    // One entry per child from the start: a child without a FishAwardSingle leaves a default entry
    // and the others keep their places.
    list.Items.resize(object().childCount());
    for (int i = 0; i < object().childCount(); ++i) {
        SceneObject* child = object().child(i);
        const FishAwardSingle* single = child ? child->getComponent<FishAwardSingle>() : nullptr;
        const std::optional<int> at = child ? text::parseInt(child->name()) : std::nullopt;
        if (single && at && *at >= 0 && *at < int(list.Items.size())) list.Items[*at] = single->GetData();
    }
    try {
        SorvikXMLLoader::Instance().Save(list, pathStr + mapName, true);
    } catch (const std::runtime_error& e) {
        // The layout stays on screen, so nothing is lost and the save can be tried again.
        SorvikLog::Error(e.what());
        return;
    }
    // Reached only after a successful save, when the file holds the layout.
    ClearChildTrans();
}
