// The task system: a chain of main tasks with one current task, daily tasks
// in a few slots drawn anew each day, achievements all open at once, and an
// endless task drawn at the start of each run. The run and the screens report
// events (a kind, a parameter, the mode played); the manager counts progress,
// keeps progress, completion and claim in the settings store and raises
// "OnTaskCompleteEvent". It also turns inventory changes into reports (roles,
// pets, mounts and cards obtained, coins spent).
//
// Only daily tasks are shown and paid (by the task screen, which grants the
// reward itself after `getTaskAward`). The hub shows a marker while a slot of
// `curDailyTaskList` is complete and not claimed.
//
// Stored values are plain keys with scrambled values (`MD5Code`):
//   "task_progress_G_ID", "task_isComplete_G_ID", "task_gotAward_G_ID"
//   "mainTask_curIndex", "dailyTaskRandom" (each slot's row), "DailyTaskIndex"
//   (each slot's group that may still refresh it, −1 once refreshed),
//   "lastLoginData" (the day of the last draw); "FirstDailyTaskInGameLife"
//   is plain "true"/"false". A value that does not read counts as its default.
//
// The day changes when the daily table loads (start-up or an update). One
// component on the first scene, kept across loads; a second one removes itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "meta/tasks/main_task_model.h"
#include "meta/tasks/task_types.h"

struct EventSender;
class GameEvent;
struct ItemCountChangeEvent;

class TaskManager : public Component {
public:
    static void describe(Type<TaskManager>& type);

    using Task = std::shared_ptr<MainTaskModel>;

    static inline Ref<TaskManager> instance;
    static constexpr std::string_view MAIN_TASK_CFG_NAME = "MainTaskConfig";
    static constexpr std::string_view DAILY_TASK_CFG_NAME = "DailyTaskConfig";
    static constexpr std::string_view ACHIVIE_TASK_CFG_NAME = "AchivieTaskConfig";
    static constexpr std::string_view ENDLESS_TASK_CFG_NAME = "EndlessTaskConfig";

    std::vector<Task> mainTaskList;
    std::vector<Task> dailyTaskList;
    /// Daily groups by position in `dailyTaskList`: rows 0 … 2 form the first.
    std::vector<std::vector<int>> DailyTaskIDList{{0, 1, 2},   {3, 4, 5},    {6, 7, 8},
                                                  {9, 10, 11}, {12, 13, 14}, {15, 16, 17}};
    std::vector<Task> achivieTaskList;
    std::vector<Task> endlessTaskList;
    int curMainTaskIndex = 0;
    int curEndlessTaskIndex = 0;
    int dailyTaskCount = 3;  ///< slots; at most the number of groups
    /// The task in each daily slot; null for a slot the table cannot fill.
    std::vector<Task> curDailyTaskList;
    std::vector<Task> completedTaskList;  ///< completed non-daily tasks waiting for the log

    // ---------------------------------------------------------------- reports

    void onTaskProgress(TaskType type, int param, int gameModel) {
        SetTaskProgressValue(type, param, gameModel, 1);
    }
    void SetTaskProgressValue(TaskType type, int param, int gameModel, int value);
    /// Once per run, when it starts: draws the endless task and resets the
    /// progress of open tasks that do not add up across runs.
    void onGameStart();
    void onGameOver();
    /// Marks a completed task claimed (a main task moves the chain on); the
    /// caller grants `task.getItem()`.
    void getTaskAward(MainTaskModel& task);
    /// Gives daily slot `index` another task of its group, once a day; false
    /// when it did not.
    bool RefreshDailyTask(int index);
    /// Whether any daily slot is complete and not claimed (the hub's marker).
    bool hasDailyAwardWaiting() const;

    // ---------------------------------------------------------------- stored state

    void setTaskProgress(int taskGroup, int taskId, int addVal, bool isOverride);
    int getTaskProgress(int taskGroup, int taskId) const;
    void taskComplete(int taskGroup, int taskId);
    void ClearTaskComplete(int taskGroup, int taskId);
    bool isTaskComplete(int taskGroup, int taskId) const;
    void gotTaskAward(int taskGroup, int taskId, bool isReset);
    bool isGotTaskAward(int taskGroup, int taskId) const;
    std::vector<int> getLocalDailyTask() const;
    void saveDailyTaskRandom(const std::vector<int>& list);
    std::vector<int> GetDailyTaskIndex() const;
    void SaveDailyTaskIndex(const std::vector<int>& list);
    /// The new day's draw: `num` slots, each a row from a group not drawn yet
    /// (-1 once the groups run out); `min` and `max` are not used.
    std::vector<int> getDailyTaskRandom(int num, int min, int max);
    int getMainTaskIndex() const;
    void saveMianTaskIndex();
    /// Today differs from the day of the last draw.
    bool isTodayFirstDailyTask() const;
    /// Stores today as the day of the last draw.
    void setTodayFirstDailyTask();
    bool isFirstDailyTaskInGameLife() const;
    void setNotFirstDailyTaskInGameLife();
    /// The device's short date of now ("2027/1/5").
    static std::string todayText();

    // ---------------------------------------------------------------- loading

    void init();
    void loadMainTaskData();
    void loadDailyTaskData();
    void loadAchivieTaskData();
    void loadEndlessTaskData();
    void OnCfgUpdateResult(const std::string& cfgName);

    /// The current main task and endless task; null when there is none.
    MainTaskModel* currentMainTask() const;
    MainTaskModel* currentEndlessTask() const;

private:
    void onCreated() override;
    void onStart() override;
    void onDestroyed() override;

    void OnItemCountChanged(const EventSender& sender, const ItemCountChangeEvent& evt);
    void checkTaskProgress(MainTaskModel& task, int param, int value);
    void onTaskComplete(MainTaskModel& task);
    void count(MainTaskModel& task, int goal, int value);
    /// The run's endless task: a uniform draw of the table's rows.
    void getRandomEndlessTask();
    void clearCantTotalTaskValue();
    void readState(MainTaskModel& task, int group) const;
    /// The groups with members beyond the table left out.
    std::vector<std::vector<int>> usableGroups() const;
    void drawFirstDay();
    void storePicks(const std::vector<int>& picks);
    bool picksUsable(const std::vector<int>& picks, const std::vector<int>& groups) const;
    void clearLocalDailyInfo();
    std::vector<Task> loadTable(std::string_view name);
    void showTaskCompleteTips();
    Routine doTestShowTaskCompleteTips();
    /// Drops the first queued completion, once the log has shown it.
    void deleteOneCompleteTask();

    bool isGaming = false;
    bool logRunning = false;
    std::unique_ptr<OnTaskCompleteEvent> mOnCompleteEvt;
};
