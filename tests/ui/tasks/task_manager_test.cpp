/*
 * Checks the three kinds of tasks, main chain, daily slots and achievements, from progress reports
 * to claimed awards and stored state. The fixture packs one table for each kind, creates a
 * TaskManager object and steps the world once so that its start loads them. Tests then send
 * reports directly or through inventory changes, and relaunch to see what was stored. In calls
 * that take a list number, 1 is the main chain, 2 the daily tasks and 3 the achievements. The
 * daily draw depends on the calendar, so the date must be set before the manager starts.
 */
#include "meta/tasks/task_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/save_store.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/tables/md5_code.h"
#include "ui/collection/collection_fixture.h"

namespace {

constexpr CalendarTime kMonday{2027, 1, 4, 9, 0, 0};

// Builds one table row. How the target reads depends on the type: 2_3 for a move means key 2,
// three times, while 2_7 for starting a game means level 7 in mode 2, once, and a plain number is
// the goal. Model 0 accepts reports from any mode, and canTotal 0 makes progress start over with
// each run.
std::string task(int id, TaskType type, std::string_view target, int model = 0, int canTotal = 1) {
    return fmt::format(
        "<MainTaskModel><taskId>{}</taskId><taskType>{}</taskType><taskGameModel>{}</taskGameModel>"
        "<taskTargetValue>{}</taskTargetValue><taskRewardStr>1_10</taskRewardStr><taskCanTotal>{}</"
        "taskCanTotal>"
        "<taskTitle>t{}</taskTitle></MainTaskModel>",
        id, static_cast<int>(type), model, target, canTotal, id);
}

std::string tableOf(const std::vector<std::string>& rows) {
    std::string xml = "<ArrayOfMainTaskModel>";
    for (const std::string& row : rows) xml += row;
    return xml + "</ArrayOfMainTaskModel>";
}

/// Six daily groups of three; every row counts coins, row n asks for n + 1.
std::string dailyTable() {
    std::vector<std::string> rows;
    // Row i has id 200 + i, so (id - 200) / 3 is its group and the remainder its place in the
    // group. The highest goal is 18, which is why 20 reports complete any slot.
    for (int i = 0; i < 18; ++i) rows.push_back(task(200 + i, TaskType::收集金币, std::to_string(i + 1)));
    return tableOf(rows);
}

class TasksTest : public CollectionTest {
protected:
    TasksTest() {
        Time::setCalendar(kMonday);
        packTable("MainTaskConfig",
                  tableOf({task(1, TaskType::游戏操作, "2_3"), task(2, TaskType::收集金币, "2")}));
        packTable("DailyTaskConfig", dailyTable());
        // Tests address these by index: 0 is task 30 and 4 is task 34.
        packTable("AchivieTaskConfig",
                  tableOf({task(30, TaskType::获得指定宠物, "5"), task(31, TaskType::消耗金币, "300"),
                           task(32, TaskType::开始游戏, "2_7", 2), task(33, TaskType::拥有角色数量, "2"),
                           task(34, TaskType::收集金币, "4", 2, 0)}));
        launch();
    }
    void launch() {
        // The old manager must go first, because a second one beside it removes itself.
        if (object) destroyImmediate(*object);
        object = &SceneObject::create("Tasks");
        object->addComponent<TaskManager>();
        world.step();  // start: the tables load
    }
    void relaunchAt(const CalendarTime& when) {
        destroyImmediate(*object);
        // Cleared so that launch() does not destroy the same object again. The calendar is then
        // set before launch(), where the day's tasks are chosen.
        object = nullptr;
        relaunch();
        Time::setCalendar(when);
        launch();
    }
    TaskManager& tasks() { return *TaskManager::instance; }
    MainTaskModel& achievement(int i) { return *tasks().achivieTaskList[static_cast<size_t>(i)]; }
    // An empty slot shows as -1. Three distinct slots give a size of 3, so a repeated task would
    // make the set smaller.
    std::set<int> dailyIds() {
        std::set<int> ids;
        for (auto& slot : tasks().curDailyTaskList) ids.insert(slot ? slot->taskId : -1);
        return ids;
    }
    SceneObject* object = nullptr;
};

TEST_F(TasksTest, MovesCountOnlyTheirKeyAndCompleteOnTheGoal) {
    MainTaskModel* rolls = tasks().currentMainTask();
    ASSERT_EQ(rolls->taskId, 1);
    // Key 1 is not the one the task asks for. The next two reports have key 2 in modes 1 and 2 and
    // both count, because the task names no mode.
    tasks().onTaskProgress(TaskType::游戏操作, 1, 1);
    tasks().onTaskProgress(TaskType::游戏操作, 2, 1);
    tasks().onTaskProgress(TaskType::游戏操作, 2, 2);
    EXPECT_EQ(rolls->taskProgressValue, 2);
    EXPECT_FALSE(rolls->isComplete);
    tasks().onTaskProgress(TaskType::游戏操作, 2, 1);
    EXPECT_TRUE(rolls->isComplete);
    tasks().onTaskProgress(TaskType::游戏操作, 2, 1);
    EXPECT_EQ(rolls->taskProgressValue, 3) << "a complete task takes no reports";

    relaunch();
    launch();
    EXPECT_TRUE(tasks().currentMainTask()->isComplete) << "completion is stored";
    EXPECT_EQ(tasks().getTaskProgress(1, 1), 3);
}

TEST_F(TasksTest, ClaimingMovesTheChainButNotPastItsEnd) {
    tasks().getTaskAward(*tasks().currentMainTask());
    EXPECT_EQ(tasks().currentMainTask()->taskId, 2);
    // Task 2 is the last of the chain, so claiming it marks it as awarded and leaves the index
    // where it is.
    tasks().getTaskAward(*tasks().currentMainTask());
    EXPECT_EQ(tasks().currentMainTask()->taskId, 2);
    EXPECT_TRUE(tasks().currentMainTask()->isGotAward);
    // Saved values are encoded, so the test encodes its own index for the manager to read it. 40
    // lies far past a chain of two.
    SaveStore::current().setString("mainTask_curIndex", MD5Code::Encode("40"));
    relaunch();
    launch();
    EXPECT_EQ(tasks().currentMainTask()->taskId, 2) << "a stored index past the chain is clamped";
}

TEST_F(TasksTest, InventoryGainsAndSpendingReport) {
    tasks().SetTaskProgressValue(TaskType::获得指定宠物, 5, 1, 1);
    EXPECT_TRUE(achievement(0).isComplete);

    // Items 100 to 103 are roles. One gained, one lost and one changed by 0 make a progress of 1,
    // and the next gain reaches the goal of 2.
    items().AddItem(100, 1);
    items().AddItem(101, -1);  // losing a role is no gain
    items().AddItem(102, 0);
    EXPECT_EQ(achievement(3).taskProgressValue, 1);
    items().AddItem(103, 1);
    EXPECT_TRUE(achievement(3).isComplete);

    items().AddItem(2, 1000);
    // Spending reports its amount, so one use of 300 meets the whole goal.
    items().UseItem(2, 300);
    EXPECT_TRUE(achievement(1).isComplete) << "300 coins spent";
}

TEST_F(TasksTest, ALevelModeTaskIgnoresOtherModes) {
    MainTaskModel& start = achievement(2);
    // Level 7 in mode 1 and level 6 in mode 2 each match only half of the target, so neither
    // counts.
    tasks().onTaskProgress(TaskType::开始游戏, 7, 1);
    EXPECT_FALSE(start.isComplete);
    tasks().onTaskProgress(TaskType::开始游戏, 6, 2);
    EXPECT_FALSE(start.isComplete);
    tasks().onTaskProgress(TaskType::开始游戏, 7, 2);
    EXPECT_TRUE(start.isComplete);
    EXPECT_EQ(tasks().getTaskProgress(3, 32), 1);
}

TEST_F(TasksTest, ARunStartResetsOpenTasksThatDoNotAddUp) {
    MainTaskModel& coins = achievement(4);
    // The task belongs to mode 2, so just the first of these two reports counts. The run start
    // then clears both the value in memory and the one read by getTaskProgress().
    tasks().onTaskProgress(TaskType::收集金币, 0, 2);
    tasks().onTaskProgress(TaskType::收集金币, 0, 1);
    EXPECT_EQ(coins.taskProgressValue, 1);
    tasks().onGameStart();
    EXPECT_EQ(coins.taskProgressValue, 0);
    EXPECT_EQ(tasks().getTaskProgress(3, 34), 0);
    for (int i = 0; i < 4; ++i) tasks().onTaskProgress(TaskType::收集金币, 0, 2);
    ASSERT_TRUE(coins.isComplete);
    tasks().onGameStart();
    EXPECT_EQ(coins.taskProgressValue, 4) << "a complete task keeps its progress";
}

TEST_F(TasksTest, TheFirstDrawTakesFirstMembersOfThreeGroupsAndLaterDaysMembersZeroOrOne) {
    ASSERT_EQ(tasks().curDailyTaskList.size(), 3u);
    std::set<int> groups;
    for (auto& slot : tasks().curDailyTaskList) {
        ASSERT_TRUE(slot);
        EXPECT_EQ((slot->taskId - 200) % 3, 0) << slot->taskId;
        groups.insert((slot->taskId - 200) / 3);
    }
    EXPECT_EQ(groups.size(), 3u);

    relaunchAt({2027, 1, 4, 23, 0, 0});
    EXPECT_EQ(dailyIds().size(), 3u);
    // The draw is random, so one day would prove little; twenty days make a wrong member or a
    // repeated group likely to show up.
    for (int day = 5; day < 25; ++day) {
        relaunchAt({2027, 1, day, 8, 0, 0});
        std::set<int> drawn;
        for (auto& slot : tasks().curDailyTaskList) {
            EXPECT_LT((slot->taskId - 200) % 3, 2) << "never a group's third member";
            drawn.insert((slot->taskId - 200) / 3);
        }
        EXPECT_EQ(drawn.size(), 3u);
    }
}

TEST_F(TasksTest, ARefreshedSlotIsClearOnTheNextDayAndRefreshesOncePerDay) {
    // Kept as a handle of its own: the slot is about to change and the manager is destroyed by the
    // relaunch, yet the id is still read afterwards.
    TaskManager::Task first = tasks().curDailyTaskList[0];
    for (int i = 0; i < 20; ++i) tasks().onTaskProgress(TaskType::收集金币, 0, 1);
    ASSERT_TRUE(first->isComplete);
    EXPECT_TRUE(tasks().hasDailyAwardWaiting());
    tasks().getTaskAward(*first);
    EXPECT_TRUE(tasks().RefreshDailyTask(0));
    EXPECT_NE(tasks().curDailyTaskList[0]->taskId, first->taskId);
    EXPECT_FALSE(tasks().RefreshDailyTask(0)) << "once a day";
    // There are three slots, so index 7 is turned down.
    EXPECT_FALSE(tasks().RefreshDailyTask(7));

    relaunchAt({2027, 1, 5, 8, 0, 0});
    // The first task had already left its slot through the refresh, so clearing only the current
    // slots would leave its marks behind.
    EXPECT_FALSE(tasks().isTaskComplete(2, first->taskId)) << "every row is open again";
    EXPECT_FALSE(tasks().isGotTaskAward(2, first->taskId));
    for (auto& slot : tasks().curDailyTaskList) EXPECT_FALSE(slot->isComplete);
}

TEST_F(TasksTest, TheSameDayKeepsItsSlotsAndAnyOtherDayDrawsAnew) {
    for (int i = 0; i < 20; ++i) tasks().onTaskProgress(TaskType::收集金币, 0, 1);
    const std::set<int> monday = dailyIds();
    relaunchAt({2027, 1, 4, 22, 30, 0});
    EXPECT_EQ(dailyIds(), monday);
    for (auto& slot : tasks().curDailyTaskList) EXPECT_TRUE(slot->isComplete) << "kept through a restart";

    // The tasks are drawn anew because the day differs from the stored one; it does not have to be
    // later.
    relaunchAt({2027, 1, 3, 12, 0, 0});  // the clock set back a day
    for (auto& slot : tasks().curDailyTaskList) EXPECT_FALSE(slot->isComplete);
}

TEST_F(TasksTest, GarbledPicksDrawTheDayAnewAndShortTablesLeaveSlotsEmpty) {
    // 99 is past the 18 rows and x is not a number. One bad pick discards the stored draw, so all
    // three slots are filled again.
    SaveStore::current().setString("dailyTaskRandom", MD5Code::Encode("0,99,x"));
    relaunch();
    launch();
    EXPECT_EQ(dailyIds().size(), 3u);
    EXPECT_EQ(dailyIds().count(-1), 0u);

    // A table of four rows: groups one and two (rows 3 only); the third slot stays empty.
    packTable("DailyTaskConfig",
              tableOf({task(1, TaskType::收集金币, "1"), task(2, TaskType::收集金币, "1"),
                       task(3, TaskType::收集金币, "1"), task(4, TaskType::收集金币, "1")}));
    // A new day is needed here, since the same day would keep its stored picks.
    relaunchAt({2027, 1, 6, 8, 0, 0});
    EXPECT_TRUE(dailyIds().count(-1));
    // Nothing is compared afterwards: the report and the run start only have to pass over the
    // empty slot without failing.
    tasks().onTaskProgress(TaskType::收集金币, 0, 1);
    tasks().onGameStart();
}

TEST_F(TasksTest, CompletionsQueueForOneLogRoutine) {
    LogCapture log;
    tasks().SetTaskProgressValue(TaskType::获得指定宠物, 5, 1, 1);
    tasks().onTaskProgress(TaskType::收集金币, 0, 1);
    tasks().onTaskProgress(TaskType::收集金币, 0, 1);  // main task 2 is not current: only achievements
    // Claiming the first main task makes task 2 current, so the two reports that follow meet its
    // goal of 2. The queue then holds task 30 and task 2.
    tasks().getTaskAward(*tasks().currentMainTask());
    tasks().onTaskProgress(TaskType::收集金币, 0, 1);
    tasks().onTaskProgress(TaskType::收集金币, 0, 1);
    ASSERT_EQ(tasks().completedTaskList.size(), 2u);
    // The routine works through the queue while the world runs, so the entries are still waiting
    // before these steps and gone after them.
    for (int i = 0; i < 120; ++i) world.step();
    EXPECT_TRUE(tasks().completedTaskList.empty());
    EXPECT_TRUE(log.contains("doTestShowTaskCompleteTips:30_t30"));
    EXPECT_TRUE(log.contains("doTestShowTaskCompleteTips:2_t2"));
}

TEST_F(TasksTest, ASecondManagerRemovesItself) {
    TaskManager* first = &tasks();
    SceneObject& again = SceneObject::create("More tasks");
    again.addComponent<TaskManager>();
    // The second manager finds the first one when it starts, which takes a step.
    world.step();
    EXPECT_EQ(&tasks(), first);
}

}  // namespace

TEST_F(TasksTest, TheDailyDrawTakesOneOfTheFirstTwoRowsOfDistinctGroups) {
    // The picks are row indexes from 0, not task ids. 18 rows make six groups, so eight slots
    // cannot all be filled and the last two get -1.
    std::vector<int> picks = tasks().getDailyTaskRandom(8, 0, 0);
    ASSERT_EQ(picks.size(), 8u);
    std::set<int> groups;
    for (size_t slot = 0; slot < 6; ++slot) {
        EXPECT_LT(picks[slot] % 3, 2) << "member 0 or 1 of its group";
        groups.insert(picks[slot] / 3);
    }
    EXPECT_EQ(groups.size(), 6u) << "each group drawn once";
    EXPECT_EQ(picks[6], -1) << "the groups ran out";
    EXPECT_EQ(picks[7], -1);
}
