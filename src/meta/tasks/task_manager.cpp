/*
 * Loads the main, daily, achievement and endless task tables, counts game reports against the open
 * tasks and keeps task state in the settings store. A report enters through
 * `SetTaskProgressValue`, which picks the matching tasks; `checkTaskProgress` reads the goal by
 * task type, and a full count or an exact match ends in `onTaskComplete`. Each row holds a working
 * copy of its stored state. Daily tasks are drawn once per calendar day as row numbers and stored
 * with the group each came from. Completed tasks of the other lists wait in `completedTaskList`,
 * which one routine logs and empties.
 */
#include "meta/tasks/task_manager.h"
#include "meta/tasks/task_system_utils.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/tables/md5_code.h"

void TaskManager::describe(Type<TaskManager>& type) {
    // The only field filled from data; `loadDailyTaskData` cuts it down to the number of groups.
    type.field("dailyTaskCount", &TaskManager::dailyTaskCount);
}
RIPPLE_TYPE(TaskManager);

namespace {

constexpr std::string_view kMainIndexKey = "mainTask_curIndex";
constexpr std::string_view kDailyPicksKey = "dailyTaskRandom";
constexpr std::string_view kDailyGroupsKey = "DailyTaskIndex";
constexpr std::string_view kLastDayKey = "lastLoginData";
constexpr std::string_view kFirstEverKey = "FirstDailyTaskInGameLife";
// Stands in for both daily lists while nothing is stored: slot n then has row n and group n.
constexpr std::string_view kDefaultList = "0,1,2,3,4,5";
constexpr int kFirstRole = 100;
constexpr int kFirstPet = 31;
constexpr int kCoin = 2;

SaveStore& store() { return SaveStore::current(); }

std::string taskKey(std::string_view what, int group, int id) {
    // The completion of daily task 7 lies under "task_isComplete_2_7". The group in the key lets
    // two tables use the same id.
    return fmt::format("task_{}_{}_{}", what, group, id);
}

void saveScrambled(std::string_view key, std::string_view value) {
    store().setString(key, MD5Code::Encode(value));
}

std::string readScrambled(std::string_view key, std::string_view fallback) {
    // The fallback is returned as it stands, because only stored values went through `Encode`.
    if (!store().hasKey(key)) return std::string(fallback);
    return MD5Code::Decode(store().getString(key));
}

int readInt(std::string_view key, int fallback) {
    // A stored value that does not read as a number gives the fallback too, not only a missing
    // key.
    return text::parseInt(readScrambled(key, std::to_string(fallback))).value_or(fallback);
}

/// The goal "KEY_COUNT" as two numbers.
std::optional<std::pair<int, int>> pairOf(std::string_view target) {
    auto numbers = text::parseInts(target, '_');
    // "5_3" gives 5 and 3. One number, three numbers or other text give none, and the caller logs
    // the target.
    if (!numbers || numbers->size() != 2) return std::nullopt;
    return std::pair{(*numbers)[0], (*numbers)[1]};
}

void logBadTarget(const MainTaskModel& task) {
    // Group and id form the key, so a bad row is logged once and not again on every report it
    // gets.
    Console::writeOnce(
        LogLevel::Warning, fmt::format("task target {}_{}", task.taskGroup, task.taskId),
        fmt::format("task {} of group {}: target '{}' does not fit its kind; it takes no reports",
                    task.taskId, task.taskGroup, task.taskTargetValue));
}

}  // namespace

// ---------------------------------------------------------------- life

void TaskManager::onCreated() {
    // A second manager destroys its own object and returns before it registers, so an item change
    // is not counted twice.
    if (instance && instance.get() != this) {
        destroy(object());
        return;
    }
    instance = this;
    object().keepAcrossLoads();
    mOnCompleteEvt = std::make_unique<OnTaskCompleteEvent>();
    GameEventDispatcher::addListener<ItemCountChangeEvent>(
        OnGameEvent(this, &TaskManager::OnItemCountChanged));
}

void TaskManager::onStart() {
    // A duplicate that still gets here must not run the daily draw or rewrite the stored picks.
    if (instance.get() == this) init();
}

void TaskManager::onDestroyed() {
    // A duplicate going away leaves the listener and `instance` of the registered manager in
    // place.
    if (instance.get() != this) return;
    GameEventDispatcher::removeListener<ItemCountChangeEvent>(
        OnGameEvent(this, &TaskManager::OnItemCountChanged));
    instance = nullptr;
}

// ---------------------------------------------------------------- stored state

void TaskManager::setTaskProgress(int taskGroup, int taskId, int addVal, bool isOverride) {
    // With 4 stored, an `addVal` of 3 stores 7, or 3 when `isOverride` is set. Only the store
    // changes; the row's own copy is left to the caller.
    const int value = isOverride ? addVal : getTaskProgress(taskGroup, taskId) + addVal;
    saveScrambled(taskKey("progress", taskGroup, taskId), std::to_string(value));
}

int TaskManager::getTaskProgress(int taskGroup, int taskId) const {
    return readInt(taskKey("progress", taskGroup, taskId), 0);
}

void TaskManager::taskComplete(int taskGroup, int taskId) {
    saveScrambled(taskKey("isComplete", taskGroup, taskId), "1");
}

void TaskManager::ClearTaskComplete(int taskGroup, int taskId) {
    saveScrambled(taskKey("isComplete", taskGroup, taskId), "0");
}

bool TaskManager::isTaskComplete(int taskGroup, int taskId) const {
    return readInt(taskKey("isComplete", taskGroup, taskId), 0) == 1;
}

void TaskManager::gotTaskAward(int taskGroup, int taskId, bool isReset) {
    // A reset writes "0", which makes the reward claimable again on the next day.
    saveScrambled(taskKey("gotAward", taskGroup, taskId), isReset ? "0" : "1");
}

bool TaskManager::isGotTaskAward(int taskGroup, int taskId) const {
    return readInt(taskKey("gotAward", taskGroup, taskId), 0) == 1;
}

std::vector<int> TaskManager::getLocalDailyTask() const {
    // Row numbers into the daily table by slot, -1 for an empty slot. The -2 passed here lies
    // below that, so `picksUsable` refuses a list that has it in a slot.
    return TaskSystemUtils::stringToIntList(readScrambled(kDailyPicksKey, kDefaultList), -2);
}

void TaskManager::saveDailyTaskRandom(const std::vector<int>& list) {
    saveScrambled(kDailyPicksKey, TaskSystemUtils::intListToString(list));
    store().save();
}

std::vector<int> TaskManager::GetDailyTaskIndex() const {
    // Group numbers by slot. A -1 marks a slot without a group or one already refreshed, and
    // `RefreshDailyTask` turns both away.
    return TaskSystemUtils::stringToIntList(readScrambled(kDailyGroupsKey, kDefaultList), -2);
}

void TaskManager::SaveDailyTaskIndex(const std::vector<int>& list) {
    saveScrambled(kDailyGroupsKey, TaskSystemUtils::intListToString(list));
    store().save();
}

int TaskManager::getMainTaskIndex() const { return readInt(kMainIndexKey, 0); }

void TaskManager::saveMianTaskIndex() { saveScrambled(kMainIndexKey, std::to_string(curMainTaskIndex)); }

std::string TaskManager::todayText() {
    const CalendarTime now = Time::calendar();
    // Month and day are not padded, which is enough because the text is compared for equality and
    // never ordered.
    return fmt::format("{}/{}/{}", now.year, now.month, now.day);
}

// The fallback uses dashes where `todayText` uses slashes, so with nothing stored the day counts
// as new. Any other day counts as new as well, even an earlier one after the clock is set back.
bool TaskManager::isTodayFirstDailyTask() const { return readScrambled(kLastDayKey, "0-0-0") != todayText(); }

void TaskManager::setTodayFirstDailyTask() {
    saveScrambled(kLastDayKey, todayText());
    store().save();
}

bool TaskManager::isFirstDailyTaskInGameLife() const {
    // This flag is kept as plain text, not scrambled, so it must be read and written without the
    // helpers above. A missing key means the first day.
    return store().getString(kFirstEverKey, "true") == "true";
}

void TaskManager::setNotFirstDailyTaskInGameLife() {
    store().setString(kFirstEverKey, "false");
    store().save();
}

void TaskManager::readState(MainTaskModel& task, int group) const {
    // Replaces whatever group the row came with, because later writes build their keys from
    // `taskGroup`.
    task.taskGroup = group;
    task.isComplete = isTaskComplete(group, task.taskId);
    task.isGotAward = isGotTaskAward(group, task.taskId);
    task.taskProgressValue = getTaskProgress(group, task.taskId);
}

// ---------------------------------------------------------------- loading

void TaskManager::init() {
    loadMainTaskData();
    loadDailyTaskData();
    loadAchivieTaskData();
    loadEndlessTaskData();
    completedTaskList.clear();
}

std::vector<TaskManager::Task> TaskManager::loadTable(std::string_view name) {
    std::vector<MainTaskModel> rows;
    // Goes through `instance` and not a captured pointer, so a table update that arrives after the
    // manager is gone does nothing.
    FileUtil::loadConfig(name, rows, [](const std::string& table) {
        if (instance) instance->OnCfgUpdateResult(table);
    });
    std::vector<Task> tasks;
    // Rows are shared, so the lists, the daily slots and the completion queue can hold the same
    // task, and a queued task outlives a reload of its table.
    for (MainTaskModel& row : rows) tasks.push_back(std::make_shared<MainTaskModel>(std::move(row)));
    return tasks;
}

void TaskManager::loadMainTaskData() {
    std::vector<Task> rows = loadTable(MAIN_TASK_CFG_NAME);
    if (rows.empty()) return;
    mainTaskList = std::move(rows);
    // A stored index beyond a shorter table moves to its last row: 12 with 10 rows becomes 9. The
    // empty check above keeps the upper bound from falling below 0.
    curMainTaskIndex = std::clamp(getMainTaskIndex(), 0, static_cast<int>(mainTaskList.size()) - 1);
    for (const Task& task : mainTaskList) {
        task->Init();
        readState(*task, MainTaskModel::kMainGroup);
    }
}

void TaskManager::loadAchivieTaskData() {
    std::vector<Task> rows = loadTable(ACHIVIE_TASK_CFG_NAME);
    if (rows.empty()) return;
    achivieTaskList = std::move(rows);
    // All achievements take reports at the same time, so every row needs its stored state, not
    // just a current one.
    for (const Task& task : achivieTaskList) {
        task->Init();
        readState(*task, MainTaskModel::kAchievementGroup);
    }
}

void TaskManager::loadEndlessTaskData() {
    std::vector<Task> rows = loadTable(ENDLESS_TASK_CFG_NAME);
    if (rows.empty()) return;
    endlessTaskList = std::move(rows);
    // The old index may lie outside the new table. Row 0 serves until the next run start draws
    // one.
    curEndlessTaskIndex = 0;
}

std::vector<std::vector<int>> TaskManager::usableGroups() const {
    const int rows = static_cast<int>(dailyTaskList.size());
    std::vector<std::vector<int>> groups;
    for (const std::vector<int>& group : DailyTaskIDList) {
        std::vector<int> members;
        for (int at : group)
            if (at >= 0 && at < rows) members.push_back(at);
        // A group is kept even when no member fits the table, because stored group numbers are
        // positions in this list and dropping one would shift the rest.
        groups.push_back(std::move(members));
    }
    return groups;
}

void TaskManager::storePicks(const std::vector<int>& picks) {
    const std::vector<std::vector<int>> groups = usableGroups();
    std::vector<int> groupOfPick;
    for (int pick : picks) {
        // Stays -1 for an empty slot or a row in no group. If two groups share a row, the first
        // one wins.
        int found = -1;
        for (size_t g = 0; g < groups.size() && found < 0; ++g)
            if (std::find(groups[g].begin(), groups[g].end(), pick) != groups[g].end())
                found = static_cast<int>(g);
        groupOfPick.push_back(found);
    }
    saveDailyTaskRandom(picks);
    SaveDailyTaskIndex(groupOfPick);
}

void TaskManager::drawFirstDay() {
    std::vector<int> candidates;
    // The first day draws only from the front member of each group, so the starting tasks are
    // decided by the order within the groups.
    for (const std::vector<int>& group : usableGroups())
        if (!group.empty()) candidates.push_back(group.front());
    std::vector<int> picks;
    for (int slot = 0; slot < dailyTaskCount; ++slot) {
        if (candidates.empty()) {
            picks.push_back(-1);
            continue;
        }
        // The upper bound is exclusive: 4 candidates give 0 to 3. Erasing the drawn one gives each
        // slot its own group, and slots left over get -1.
        const int at = Random::range(0, static_cast<int>(candidates.size()));
        picks.push_back(candidates[static_cast<size_t>(at)]);
        candidates.erase(candidates.begin() + at);
    }
    storePicks(picks);
}

std::vector<int> TaskManager::getDailyTaskRandom(int num, int, int) {
    std::vector<std::vector<int>> groups;
    // Empty groups can be dropped here, unlike in `usableGroups`, since only row numbers are
    // returned and `storePicks` looks up the groups afterwards.
    for (std::vector<int>& group : usableGroups())
        if (!group.empty()) groups.push_back(std::move(group));
    std::vector<int> picks;
    for (int slot = 0; slot < num; ++slot) {
        if (groups.empty()) {
            picks.push_back(-1);
            continue;
        }
        const int at = Random::range(0, static_cast<int>(groups.size()));
        const std::vector<int>& group = groups[static_cast<size_t>(at)];
        // Member 0 or 1 with equal chance, never a later one.
        const int member = std::min(Random::range(0, 2), static_cast<int>(group.size()) - 1);
        picks.push_back(group[static_cast<size_t>(member)]);
        // A used group leaves the draw, so two slots do not get their tasks from the same group.
        groups.erase(groups.begin() + at);
    }
    return picks;
}

bool TaskManager::picksUsable(const std::vector<int>& picks, const std::vector<int>& groups) const {
    // The loader indexes the picks by slot without a further check, so short lists must fail here.
    // Longer ones pass and their tail is ignored.
    if (static_cast<int>(picks.size()) < dailyTaskCount || static_cast<int>(groups.size()) < dailyTaskCount)
        return false;
    const int rows = static_cast<int>(dailyTaskList.size());
    const int groupCount = static_cast<int>(DailyTaskIDList.size());
    for (int slot = 0; slot < dailyTaskCount; ++slot) {
        const int pick = picks[static_cast<size_t>(slot)];
        const int group = groups[static_cast<size_t>(slot)];
        // -1 is allowed in both lists: an empty slot as a pick, a spent refresh as a group.
        // Anything lower, or past the end, means the lists do not fit the current table.
        if (pick < -1 || pick >= rows || group < -1 || group >= groupCount) return false;
    }
    return true;
}

void TaskManager::clearLocalDailyInfo() {
    // Does nothing once today's date is stored, so it has to run before `setTodayFirstDailyTask`.
    if (!isTodayFirstDailyTask()) return;
    // Every row, not only today's picks: a refresh replaces a slot's pick, and
    // the replaced task must not come back complete and claimed on a later day.
    for (const Task& task : dailyTaskList) {
        setTaskProgress(MainTaskModel::kDailyGroup, task->taskId, 0, true);
        gotTaskAward(MainTaskModel::kDailyGroup, task->taskId, true);
        ClearTaskComplete(MainTaskModel::kDailyGroup, task->taskId);
    }
}

void TaskManager::loadDailyTaskData() {
    std::vector<Task> rows = loadTable(DAILY_TASK_CFG_NAME);
    if (rows.empty()) return;
    dailyTaskList = std::move(rows);
    for (const Task& task : dailyTaskList) task->Init();
    // One slot per group at most, so the draw does not run short merely because of the count: with
    // 6 groups, a count of 8 becomes 6.
    dailyTaskCount = std::clamp(dailyTaskCount, 0, static_cast<int>(DailyTaskIDList.size()));
    // Null marks an empty slot; reports, the run start and the reward check all skip it.
    curDailyTaskList.assign(static_cast<size_t>(dailyTaskCount), nullptr);

    // The first day ever draws the group fronts, and a later new day draws one of the first two
    // members of a group. Within the same day the stored picks stay, unless they no longer fit,
    // for instance after an update with fewer rows.
    if (isFirstDailyTaskInGameLife()) {
        clearLocalDailyInfo();
        setNotFirstDailyTaskInGameLife();
        drawFirstDay();
    } else if (isTodayFirstDailyTask()) {
        clearLocalDailyInfo();
        storePicks(getDailyTaskRandom(dailyTaskCount, 0, 0));
    } else if (!picksUsable(getLocalDailyTask(), GetDailyTaskIndex())) {
        Log::w("daily tasks: the stored picks do not fit the table; today is drawn anew");
        // The day has not changed, so nothing is cleared: a redrawn task keeps what it has counted
        // today.
        storePicks(getDailyTaskRandom(dailyTaskCount, 0, 0));
    }

    // Read back from the store in every case, so new and kept picks take the same path into the
    // slots.
    const std::vector<int> picks = getLocalDailyTask();
    for (int slot = 0; slot < dailyTaskCount; ++slot) {
        const int pick = picks[static_cast<size_t>(slot)];
        if (pick < 0) continue;
        Task task = dailyTaskList[static_cast<size_t>(pick)];
        readState(*task, MainTaskModel::kDailyGroup);
        curDailyTaskList[static_cast<size_t>(slot)] = task;
    }
    // Comes last because both the choice of branch and the clearing above compare today with the
    // stored day.
    setTodayFirstDailyTask();
}

void TaskManager::OnCfgUpdateResult(const std::string& cfgName) {
    // Only the named table is read again. A daily reload on the same day keeps the picks that
    // still fit, since today's date is already stored.
    if (cfgName == MAIN_TASK_CFG_NAME) loadMainTaskData();
    if (cfgName == DAILY_TASK_CFG_NAME) loadDailyTaskData();
    if (cfgName == ACHIVIE_TASK_CFG_NAME) loadAchivieTaskData();
    if (cfgName == ENDLESS_TASK_CFG_NAME) loadEndlessTaskData();
}

// ---------------------------------------------------------------- reports

MainTaskModel* TaskManager::currentMainTask() const {
    // Null for an empty table or an index outside it; callers put the null among their candidates
    // and skip it there.
    if (curMainTaskIndex < 0 || curMainTaskIndex >= static_cast<int>(mainTaskList.size())) return nullptr;
    return mainTaskList[static_cast<size_t>(curMainTaskIndex)].get();
}

MainTaskModel* TaskManager::currentEndlessTask() const {
    if (curEndlessTaskIndex < 0 || curEndlessTaskIndex >= static_cast<int>(endlessTaskList.size()))
        return nullptr;
    return endlessTaskList[static_cast<size_t>(curEndlessTaskIndex)].get();
}

void TaskManager::SetTaskProgressValue(TaskType type, int param, int gameModel, int value) {
    // The tasks are gathered before any is checked. Completion sends an event, and a listener that
    // claims the main reward moves the current index; the next main task then does not receive
    // this same report.
    std::vector<MainTaskModel*> candidates;
    candidates.push_back(currentMainTask());
    for (const Task& task : curDailyTaskList) candidates.push_back(task.get());
    for (const Task& task : achivieTaskList) candidates.push_back(task.get());
    candidates.push_back(currentEndlessTask());
    for (MainTaskModel* task : candidates) {
        // A complete task takes no more reports, which keeps its completion event from being sent
        // again.
        if (!task || task->taskType != static_cast<int>(type) || task->isComplete) continue;
        if (task->taskGameModel != 0 && task->taskGameModel != gameModel) continue;
        checkTaskProgress(*task, param, value);
    }
}

void TaskManager::checkTaskProgress(MainTaskModel& task, int param, int value) {
    switch (static_cast<TaskType>(task.taskType)) {
        case TaskType::获得指定宠物:
        case TaskType::拥有指定角色:
        case TaskType::获得指定坐骑: {
            // The goal is an id, not a count: target 3 completes on one report with `param` 3,
            // whatever `value` is.
            auto target = text::parseInt(task.taskTargetValue);
            if (!target) return logBadTarget(task);
            if (param == *target) onTaskComplete(task);
            return;
        }
        case TaskType::使用道具:
        case TaskType::游戏操作:
        case TaskType::游戏获得道具: {
            // "4_10" counts only reports with `param` 4, towards a goal of 10.
            auto target = pairOf(task.taskTargetValue);
            if (!target) return logBadTarget(task);
            if (param != target->first) return;
            SorvikLog::Log(fmt::format("{}, {}", taskTypeName(task.taskType), task.taskGroup));
            return count(task, target->second, value);
        }
        case TaskType::开始游戏:
            // Tasks of this mode carry a form and a value: "1_5" counts starts up to 5, "2_3"
            // completes on one start with `param` 3. Tasks of other modes fall through to the
            // plain count.
            if (task.taskGameModel == static_cast<int>(GameModelTask::冒险模式)) {
                auto target = pairOf(task.taskTargetValue);
                if (!target) return logBadTarget(task);
                if (target->first == 1) return count(task, target->second, value);
                if (target->first == 2 && param == target->second) {
                    setTaskProgress(task.taskGroup, task.taskId, 1, false);
                    onTaskComplete(task);
                }
                return;
            }
            [[fallthrough]];
        default: {
            // Also serves every task type without a case of its own; `param` is ignored.
            auto goal = text::parseInt(task.taskTargetValue);
            if (!goal) return logBadTarget(task);
            count(task, *goal, value);
        }
    }
}

void TaskManager::count(MainTaskModel& task, int goal, int value) {
    // Row and store each add `value`, so both must change here. At 8 of 10, a report of 3 leaves
    // 11 in both and completes the task; progress is not cut to the goal.
    task.taskProgressValue += value;
    setTaskProgress(task.taskGroup, task.taskId, value, false);
    if (task.taskProgressValue >= goal) onTaskComplete(task);
}

void TaskManager::onTaskComplete(MainTaskModel& task) {
    // Set before the event goes out, so a report raised by a listener passes over this task.
    task.isComplete = true;
    taskComplete(task.taskGroup, task.taskId);
    // Daily tasks are only marked, with no event and no place in the queue; `hasDailyAwardWaiting`
    // finds them by their flags.
    if (task.taskGroup == MainTaskModel::kDailyGroup) return;
    // The queue needs the shared pointer, so the row is looked up by address in the lists that own
    // it.
    for (const std::vector<Task>* list : {&mainTaskList, &achivieTaskList, &endlessTaskList})
        for (const Task& row : *list)
            if (row.get() == &task) completedTaskList.push_back(row);
    // One event object serves all completions, so a listener must read `task` during the call; the
    // next completion overwrites it.
    mOnCompleteEvt->task = &task;
    GameEventDispatcher::dispatcherEvent(this, *mOnCompleteEvt);
    // During a run the task just waits in the queue until `onGameOver`.
    if (!isGaming) showTaskCompleteTips();
}

void TaskManager::OnItemCountChanged(const EventSender&, const ItemCountChangeEvent& change) {
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    const std::string tag = items->GetItem(change.itemId).tag;
    // Item changes are reported under this mode, and `SetTaskProgressValue` passes such a report
    // only to tasks of the same mode or of mode 0.
    constexpr int endless = static_cast<int>(GameModelTask::无尽模式);
    // Only gains count as obtaining: a loss or a change of 0 reports nothing.
    if (change.nums > 0) {
        if (tag == "role") {
            onTaskProgress(TaskType::拥有角色数量, 0, endless);
            // Item 103 is reported as 3, so the target of such a task is the role number and not
            // the item id.
            onTaskProgress(TaskType::拥有指定角色, change.itemId - kFirstRole, endless);
        } else if (tag == "pet") {
            onTaskProgress(TaskType::获得宠物数量, 0, endless);
            onTaskProgress(TaskType::获得指定宠物, change.itemId - kFirstPet, endless);
        } else if (tag == "rider") {
            onTaskProgress(TaskType::获得坐骑数量, 0, endless);
            // The mount tables count from the pets' first id, as their targets do.
            onTaskProgress(TaskType::获得指定坐骑, change.itemId - kFirstPet, endless);
        } else if (tag == "card") {
            onTaskProgress(TaskType::获得卡牌, 0, endless);
        }
    }
    // Stands apart from the gains above, because spending arrives as a negative change: -50 is
    // reported as 50.
    if (change.itemId == kCoin && change.isConsume)
        SetTaskProgressValue(TaskType::消耗金币, 0, endless, -change.nums);
}

void TaskManager::onGameStart() {
    isGaming = true;
    // Drawn before the clearing, so the reset below reaches the task of the new run and not that
    // of the last one.
    getRandomEndlessTask();
    clearCantTotalTaskValue();
}

void TaskManager::getRandomEndlessTask() {
    // An empty list keeps the index as it is, since there is no row to draw. The same task can
    // come up twice in a row.
    if (!endlessTaskList.empty())
        curEndlessTaskIndex = Random::range(0, static_cast<int>(endlessTaskList.size()));
}

void TaskManager::clearCantTotalTaskValue() {
    std::vector<MainTaskModel*> tasks{currentMainTask(), currentEndlessTask()};
    for (const Task& task : curDailyTaskList) tasks.push_back(task.get());
    for (const Task& task : achivieTaskList) tasks.push_back(task.get());
    for (MainTaskModel* task : tasks) {
        if (!task || task->isComplete || task->taskCanTotal == 1) continue;
        // A task at 40 of 100 starts the run from 0 again, in the row and in the store; otherwise
        // the old count would return on the next load.
        task->taskProgressValue = 0;
        setTaskProgress(task->taskGroup, task->taskId, 0, true);
    }
}

void TaskManager::onGameOver() {
    isGaming = false;
    // Shows what was completed during the run, when `isGaming` held the tips back.
    if (!completedTaskList.empty()) showTaskCompleteTips();
}

void TaskManager::getTaskAward(MainTaskModel& task) {
    if (task.taskGroup == MainTaskModel::kMainGroup && !mainTaskList.empty()) {
        // Claiming opens the next main task. At the last of 10 rows the index stays 9, so that row
        // remains current, complete and claimed.
        curMainTaskIndex = std::min(curMainTaskIndex + 1, static_cast<int>(mainTaskList.size()) - 1);
        saveMianTaskIndex();
    }
    task.isGotAward = true;
    // Records the claim only; the reward item is not added here.
    gotTaskAward(task.taskGroup, task.taskId, false);
}

bool TaskManager::RefreshDailyTask(int index) {
    std::vector<int> groups = GetDailyTaskIndex();
    std::vector<int> picks = getLocalDailyTask();
    // The stored lists are read anew and may be shorter than the slot count, so `index` must fit
    // all three.
    if (index < 0 || index >= dailyTaskCount || index >= static_cast<int>(groups.size()) ||
        index >= static_cast<int>(picks.size()))
        return false;
    const int group = groups[static_cast<size_t>(index)];
    const std::vector<std::vector<int>> usable = usableGroups();
    if (group < 0 || group >= static_cast<int>(usable.size())) return false;
    std::vector<int> others;
    // Leaving out the current pick makes sure a refresh changes the row; a group with no other
    // member cannot be refreshed.
    for (int member : usable[static_cast<size_t>(group)])
        if (member != picks[static_cast<size_t>(index)]) others.push_back(member);
    if (others.empty()) return false;

    const int pick = others[static_cast<size_t>(Random::range(0, static_cast<int>(others.size())))];
    Task task = dailyTaskList[static_cast<size_t>(pick)];
    readState(*task, MainTaskModel::kDailyGroup);
    curDailyTaskList[static_cast<size_t>(index)] = task;
    picks[static_cast<size_t>(index)] = pick;
    // Uses up the slot's refresh for the day: a second call finds -1 and returns false. The next
    // day's draw writes new groups.
    groups[static_cast<size_t>(index)] = -1;
    saveDailyTaskRandom(picks);
    SaveDailyTaskIndex(groups);
    return true;
}

bool TaskManager::hasDailyAwardWaiting() const {
    for (const Task& task : curDailyTaskList)
        if (task && task->isComplete && !task->isGotAward) return true;
    return false;
}

// ---------------------------------------------------------------- completion log

void TaskManager::showTaskCompleteTips() {
    // One log routine works through the whole queue.
    if (logRunning || completedTaskList.empty() || !object().activeInHierarchy()) return;
    // Stays set until the queue is empty, so completions in the meantime join the queue and do not
    // start a second routine.
    logRunning = true;
    start(doTestShowTaskCompleteTips(), "doTestShowTaskCompleteTips");
}

Routine TaskManager::doTestShowTaskCompleteTips() {
    while (!completedTaskList.empty()) {
        const Task first = completedTaskList.front();
        SorvikLog::Log(fmt::format("doTestShowTaskCompleteTips:{}_{}", first->taskId, first->taskTitle));
        // Tasks completed during the wait are added at the back and picked up by the loop
        // condition.
        co_await seconds(1);
        deleteOneCompleteTask();
    }
    logRunning = false;
}

void TaskManager::deleteOneCompleteTask() {
    // `init` can clear the list during the wait, so it is checked again before the erase.
    if (!completedTaskList.empty()) completedTaskList.erase(completedTaskList.begin());
}
