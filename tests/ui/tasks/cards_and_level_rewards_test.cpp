/*
 * Checks two reward systems from packed table text to paid items: a chain of task cards and
 * rewards tied to levels, along with the panel and button that show them. The fixtures pack a
 * small XML table and then have the manager load it, so a test knows which rows exist, including
 * ones with unreadable counts. The managers are singletons, so values that must last are read
 * again after relaunch(). The UI tests wire cells, labels and buttons by hand, call init() or
 * refresh(), then click and compare the inventory counts.
 */
#include <gtest/gtest.h>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/player_utils.h"
#include "ui/collection/collection_fixture.h"
#include "ui/framework/widgets/reward_item_ui.h"
#include "ui/tasks/level_gift_manager.h"
#include "ui/tasks/model_level_reward_button.h"
#include "ui/tasks/model_level_reward_manage.h"
#include "ui/tasks/task_cards_manager.h"
#include "ui/tasks/task_cards_ui.h"

namespace {

class CardsTest : public CollectionTest {
protected:
    CardsTest() {
        // A task reads name_item_count and a reward reads item_count, with # between entries. Card
        // 0 asks for 2 of item 3 and 5 of item 2, while the count for item 20 is not a number.
        // Cards 1 and 2 have three readable tasks each.
        packTable("taskCardAttrs", R"(<ArrayOfTaskCardsItem>
  <TaskCardsItem><ID>0</ID><taskStrs>护盾_3_2#磁铁_20_x#金币_2_5</taskStrs><rewardStrs>2_800#1_20</rewardStrs></TaskCardsItem>
  <TaskCardsItem><ID>1</ID><taskStrs>a_3_1#b_4_1#c_20_1</taskStrs><rewardStrs>2_100</rewardStrs></TaskCardsItem>
  <TaskCardsItem><ID>2</ID><taskStrs>a_3_1#b_4_7#c_20_1</taskStrs><rewardStrs>2_100</rewardStrs></TaskCardsItem>
</ArrayOfTaskCardsItem>)");
        // Loading has to follow packing, or these rows would not be found. The current card and
        // its counts are then set back, because the tests change both.
        cards().Initialize();
        cards().setCurTask(0);
        cards().resetCompleteTaskCardProgressList();
    }
    TaskCardsManager& cards() { return TaskCardsManager::intance(); }
};

TEST_F(CardsTest, CardsParseWhatReadsAndTheChainWraps) {
    const TaskCardsItem* first = cards().getTaskCards(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_taskInfoList.size(), 3u);
    // Dropping the bad count moves the later one up: 5 belongs to the third task but stands at
    // index 1, so this list does not line up with m_taskInfoList.
    EXPECT_EQ(first->m_taskNumberList, (std::vector<int>{2, 5})) << "'x' is left out";
    EXPECT_EQ(first->m_rewardItemIDList, (std::vector<int>{2, 1}));
    EXPECT_TRUE(cards().getCompleteTaskCardsWithItemID(20));
    EXPECT_EQ(cards().getCurrentTaskCardsWithID(3).itemNumber, 2);
    // An item the card does not ask for gives an entry with count 0.
    EXPECT_EQ(cards().getCurrentTaskCardsWithID(99).itemNumber, 0);

    // The ids run from 0 to 2, so the third step goes from 2 back to 0.
    for (int expected : {1, 2, 0}) {
        cards().AddTaskID();
        EXPECT_EQ(cards().m_curTask(), expected);
    }
}

TEST_F(CardsTest, ProgressIsStoredPerTask) {
    cards().saveCopmleteTaskCardsProgressList({{3, 2}, {20, 1}, {2, 5}});
    // The relaunch between saving and reading means the counts must come from storage.
    relaunch();
    auto progress = cards().getCompleteTaskCardsProgressList();
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(progress[0].itemID, 3);
    EXPECT_EQ(progress[1].itemNumber, 1);
    // The static form returns a place in the given list, not a count: item 2 has count 5 but
    // stands at index 2. An item that is not in the list gives -1.
    EXPECT_EQ(TaskCardsManager::getCompleteTaskCardsWithItemID(2, progress), 2);
    EXPECT_EQ(TaskCardsManager::getCompleteTaskCardsWithItemID(7, progress), -1);
    cards().resetCompleteTaskCardProgressList();
    // A reset keeps the entries and zeroes their counts, so index 1 is still valid.
    EXPECT_EQ(cards().getCompleteTaskCardsProgressList()[1].itemNumber, 0);
}

class LevelRewardsTest : public CollectionTest {
protected:
    LevelRewardsTest() {
        // Level 10 appears twice and its first row holds an unreadable count, so one table covers
        // a bad entry and a repeated level.
        packTable("ModelLevelRewardAttrs", R"(<ArrayOfModelLevelReward>
  <ModelLevelReward><LevelID>5</LevelID><RewardItem>2_500#1_20</RewardItem></ModelLevelReward>
  <ModelLevelReward><LevelID>10</LevelID><RewardItem>2_x#1_5</RewardItem></ModelLevelReward>
  <ModelLevelReward><LevelID>10</LevelID><RewardItem>2_9999</RewardItem></ModelLevelReward>
</ArrayOfModelLevelReward>)");
        rewards().init();
    }
    ModelLevelRewardManage& rewards() { return ModelLevelRewardManage::instance(); }
};

TEST_F(LevelRewardsTest, EachLevelNamesTheNextReward) {
    // The lookup takes the first reward at or above the level: 5 still finds 5, 6 goes on to 10,
    // and 11 is past the last row and gives null.
    for (auto [level, expected] : {std::pair{1, 5}, {5, 5}, {6, 10}, {10, 10}}) {
        ModelLevelReward* reward = rewards().getRewardByLevel(level);
        ASSERT_TRUE(reward) << level;
        EXPECT_EQ(reward->LevelID, expected) << level;
    }
    EXPECT_EQ(rewards().getRewardByLevel(11), nullptr);
    // The first row for level 10 loses 2_x and keeps 1_5. Had the second row been merged or taken
    // instead, item 2 would show up here.
    ASSERT_EQ(rewards().getRewardByLevel(10)->listItem().size(), 1u)
        << "the bad entry is left out, the repeat too";
}

TEST_F(LevelRewardsTest, ARewardIsPaidOnceAcrossRestarts) {
    ModelLevelReward* reward = rewards().getRewardByLevel(5);
    EXPECT_FALSE(reward->isGet());
    reward->getReward();
    EXPECT_EQ(count(2), 500);
    EXPECT_EQ(count(1), 20);
    relaunch();
    rewards().init();
    // The reward is looked up again after init() instead of through the earlier pointer, so the
    // paid mark must have come from storage.
    EXPECT_TRUE(rewards().getRewardByLevel(5)->isGet());
}

TEST_F(LevelRewardsTest, GiftsGroupByLevel) {
    packTable("levelGiftCfg", R"(<ArrayOfLevelGiftItem>
  <LevelGiftItem><level>2</level><rewardItemId>2</rewardItemId></LevelGiftItem>
  <LevelGiftItem><level>2</level><rewardItemId>1</rewardItemId></LevelGiftItem>
  <LevelGiftItem><level>3</level><rewardItemId>3</rewardItemId></LevelGiftItem>
</ArrayOfLevelGiftItem>)");
    LevelGiftManager::Initialize();
    ASSERT_TRUE(LevelGiftManager::getRewardItems(2));
    EXPECT_EQ(LevelGiftManager::getRewardItems(2)->size(), 2u);
    // The second argument is a position counted from 1, not an item id: position 2 of level 2 is
    // the row for item 1, and position 3 is past the end.
    EXPECT_EQ(LevelGiftManager::getRewardItem(2, 2)->rewardItemId, 1);
    EXPECT_EQ(LevelGiftManager::getRewardItem(2, 3), nullptr);
    EXPECT_EQ(LevelGiftManager::getRewardItems(4), nullptr);
    packTable("levelGiftCfg", "<ArrayOfLevelGiftItem/>");
    LevelGiftManager::OnCfgUpgradeResult("levelGiftCfg");
    EXPECT_TRUE(LevelGiftManager::getRewardItems(3)) << "an empty load keeps the gifts";
}

}  // namespace

namespace {

/// A reward cell with its count label, under a row.
RewardItemUI& cell(SceneObject& row) {
    SceneObject& object = SceneObject::create("Cell", &row);
    auto& reward = object.addComponent<RewardItemUI>();
    reward.m_labNum = &SceneObject::create("Count", &object).addComponent<Text>();
    return reward;
}

// The second argument of init() is the page's level, and a click pays only when it matches the
// reward's LevelID. The reward for 5 on page 4 pays nothing; on page 5 it pays 500 once.
TEST_F(LevelRewardsTest, TheButtonPaysOnlyOnItsOwnLevelAndOnlyOnce) {
    SceneObject& page = SceneObject::create("Page");
    SceneObject& row = SceneObject::create("Row", &page);
    RewardItemUI& first = cell(row);
    first.object().setLocalPosition({-100, 20, 0});
    SceneObject& buttonObject = SceneObject::create("Get", &page);
    auto& look = buttonObject.addComponent<UiImage>();
    auto& button = page.addComponent<ModelLevelRewardButton>();
    button.m_listReward = {&first};
    button.m_objectButton = &buttonObject;
    button.m_textButton = &SceneObject::create("Caption", &buttonObject).addComponent<Text>();
    button.m_FOffset = 150;
    // Created before its fields were set: take the first cell's place as a template would.
    button.init(rewards().getRewardByLevel(5), 4);
    EXPECT_EQ(look.color, glm::vec4(0.5f, 0.5f, 0.5f, 1)) << "another level's page is grey";
    button.OnClickGet();
    EXPECT_EQ(count(2), 0);

    button.init(rewards().getRewardByLevel(5), 5);
    // The list began with one cell and the reward has two items, so init() added the second cell
    // itself.
    ASSERT_EQ(button.m_listReward.size(), 2u) << "a cell per item";
    EXPECT_EQ(button.m_listReward[1]->m_labNum->text, "X20");
    EXPECT_EQ(look.color, glm::vec4(1));
    EXPECT_EQ(button.m_textButton->text, "领取");
    button.OnClickGet();
    EXPECT_EQ(count(2), 500);
    EXPECT_EQ(button.m_textButton->text, "已领取") << "the inventory change refreshed it";
    button.OnClickGet();
    EXPECT_EQ(count(2), 500);

    // Level 10 has a single readable item. The second cell stays in the list for reuse, which is
    // why index 1 can still be read.
    button.init(rewards().getRewardByLevel(10), 10);
    EXPECT_FALSE(button.m_listReward[1]->object().activeSelf()) << "a surplus cell is hidden";
}

TEST_F(CardsTest, ThePanelStampsMetTasksAndPaysOnlyCoins) {
    SceneObject& object = SceneObject::create("TaskCardsUI");
    auto& panel = object.addComponent<TaskCardsUI>();
    for (int i = 0; i < 3; ++i) {
        SceneObject& row = SceneObject::create("Task", &object);
        // The panel is handed only the rows, so it has to find each stamp beneath its row.
        SceneObject::create("Spritestamp", &row);
        panel.m_objectTaskItems.emplace_back(&row);
    }
    SceneObject& get = SceneObject::create("Get", &object);
    panel.m_buttonGetReward = &get;

    cards().setCurTask(1);
    // Card 1 wants one each of items 3, 4 and 20. Item 4 has none, so its stamp stays off and the
    // claim button is hidden.
    cards().saveCopmleteTaskCardsProgressList({{3, 1}, {4, 0}, {20, 1}});
    panel.refresh();
    EXPECT_TRUE(panel.m_objectTaskItems[0]->findChild("Spritestamp")->activeSelf());
    EXPECT_FALSE(panel.m_objectTaskItems[1]->findChild("Spritestamp")->activeSelf());
    EXPECT_FALSE(get.activeSelf()) << "one task short";

    cards().setCurTask(0);
    // The unreadable count is left out, so the counts 2 and 5 are the first two tasks'.
    cards().saveCopmleteTaskCardsProgressList({{3, 2}, {20, 5}, {2, 0}});
    panel.refresh();
    EXPECT_TRUE(get.activeSelf());
    // Claiming also moves on to card 1 and clears the counts, so the next card does not start with
    // this one's progress.
    panel.onClickGotReward();
    EXPECT_EQ(count(2), 800);
    EXPECT_EQ(count(1), 0) << "only coins are paid";
    EXPECT_EQ(cards().m_curTask(), 1);
    EXPECT_EQ(cards().getCompleteTaskCardsProgressList()[0].itemNumber, 0);
}

}  // namespace
