// The task screen's online-time rewards: reward texts, and the day keys that
// two dates share or a clock set back must not turn into rewards.
#include <gtest/gtest.h>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/player_utils.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/levels/level_model_interface.h"
#include "ui/shop/shop_fixture.h"
#include "ui/tasks/level_drop_item_ui.h"
#include "ui/tasks/online_reward_mananger.h"
#include "ui/tasks/online_reward_panel.h"

namespace {

// Drives the reward manager by moving the calendar, and reads the result from its label or from
// remaining() and taken().
class OnlineTimeRewardsTest : public ShopTest {
protected:
    OnlineTimeRewardsTest() {
        // Step one waits 5 minutes and step two 10. The second has an empty double reward, so the
        // table also loads a text without entries.
        packTable("Online_Reward_Config", R"(<ArrayOfOnlineRewardData>
  <OnlineRewardData><time>5</time><rewards>2_100</rewards><doubleRewards>2_200</doubleRewards></OnlineRewardData>
  <OnlineRewardData><time>10</time><rewards>2_300</rewards><doubleRewards></doubleRewards></OnlineRewardData>
</ArrayOfOnlineRewardData>)");
    }
    // Builds the manager on first use. A test that sets manager_ to null after relaunch() gets a
    // new component here, which can know the earlier state only from storage.
    Online_Reward_Mananger& manager() {
        if (!manager_) {
            SceneObject& o = SceneObject::create("Online");
            label_ = &SceneObject::create("Time", &o).addComponent<Text>();
            manager_ = &o.addComponent<Online_Reward_Mananger>();
            manager_->remainTime = Ref<Text>(label_);
        }
        return *manager_;
    }
    void at(const CalendarTime& when) {
        // The calendar is set before manager() is called, so a manager built by this call also
        // starts at the new time.
        Time::setCalendar(when);
        manager().RefreshTime();
    }
    Online_Reward_Mananger* manager_ = nullptr;
    Text* label_ = nullptr;
};

TEST(OnlineRewardTexts, BadEntriesAreLeftOutAndAnEmptyTextHasNoGroup) {
    // Groups are split by #, entries by a comma and fields by an underscore. The second group
    // loses 3_x and keeps 20_1; the third loses its only entry and disappears, which leaves two
    // groups of one.
    const auto groups = OnlineRewardData::explainString("2_100#3_x,20_1#1_");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].size(), 1u);
    EXPECT_EQ(groups[1].size(), 1u);
    EXPECT_EQ(groups[1][0].itemId, 20);
    EXPECT_TRUE(OnlineRewardData::explainString("").empty());
    EXPECT_TRUE(OnlineRewardData::explainString("#,#_").empty());
}

TEST_F(OnlineTimeRewardsTest, TheWaitRunsOnTheCalendarFromTheDaysFirstCountDownAndFromEachClaim) {
    // The first refresh of the day starts the five minutes. At 9:03:59 there are 300 - 239 = 61
    // seconds left, shown as 01:01, and at 9:05 the label goes empty to mean ready.
    at({2027, 3, 1, 9, 0, 0});
    EXPECT_EQ(label_->text, "05:00");
    at({2027, 3, 1, 9, 3, 59});
    EXPECT_EQ(label_->text, "01:01");
    at({2027, 3, 1, 9, 5, 0});
    EXPECT_EQ(label_->text, "");
    manager().TrueGetNormalReward();
    manager().RefreshTime();
    EXPECT_EQ(label_->text, "10:00") << "the second step waits ten minutes from the claim";
    at({2027, 3, 1, 11, 0, 0});
    EXPECT_EQ(label_->text, "") << "a calendar moved on makes the step ready";
}

TEST_F(OnlineTimeRewardsTest, TheWaitGoesOnWithTheGameClosed) {
    at({2027, 3, 1, 9, 0, 0});
    relaunch();
    manager_ = nullptr;
    at({2027, 3, 1, 9, 4, 0});
    // The start at 9:00 was stored, so four minutes with the game closed leave 300 - 240 = 60
    // seconds. At 9:06 the wait is over by a minute and still reads 0, not a negative number.
    EXPECT_EQ(manager().remaining(), 60);
    relaunch();
    manager_ = nullptr;
    at({2027, 3, 1, 9, 6, 0});
    EXPECT_EQ(manager().remaining(), 0);
}

TEST_F(OnlineTimeRewardsTest, ACalendarSetBackNeverReadsLongerThanTheStepsWaitNorPaysTwice) {
    at({2027, 3, 1, 9, 0, 0});
    at({2027, 3, 1, 9, 5, 0});
    manager().TrueGetNormalReward();
    // The claim at 9:05 makes the next step due at 9:15, which seen from 7:00 would be 135 minutes
    // away. The wait is cut to the step's own ten minutes and runs from 7:00, so one second is
    // left at 7:09:59.
    at({2027, 3, 1, 7, 0, 0});
    EXPECT_EQ(label_->text, "10:00") << "two hours back: the step's own wait, from now";
    at({2027, 3, 1, 7, 9, 59});
    EXPECT_EQ(manager().remaining(), 1);
    at({2027, 3, 1, 9, 5, 0});
    EXPECT_EQ(manager().remaining(), 0);
    EXPECT_EQ(manager().taken(), 1) << "nothing is counted as taken by the moves";
}

TEST_F(OnlineTimeRewardsTest, ADayThatSharesItsKeysOrAnUnreadableTimeStartsAfresh) {
    at({2027, 1, 11, 9, 0, 0});
    // No time has passed since the first refresh, yet the step counts as taken: this call does not
    // wait for the count-down.
    manager().TrueGetNormalReward();
    EXPECT_EQ(manager().taken(), 1);
    // 1 November writes its day as 11 January does: "2027111".
    at({2027, 11, 1, 9, 0, 0});
    EXPECT_EQ(manager().taken(), 0);
    EXPECT_EQ(label_->text, "05:00");
    // With a stored time that is not a number, the count saved beside it is dropped too, and the
    // five minutes start again at 9:20.
    PlayerUtils::Save(Online_Reward_Mananger::LastGetTime(), "12x");
    PlayerUtils::Save(Online_Reward_Mananger::GetTime(), 1);
    at({2027, 11, 1, 9, 20, 0});
    EXPECT_EQ(manager().taken(), 0);
    EXPECT_EQ(label_->text, "05:00");
}

TEST_F(OnlineTimeRewardsTest, ACalendarSetBackToAnUnseenDayOffersNothingAfresh) {
    at({2027, 3, 5, 9, 0, 0});
    at({2027, 3, 5, 9, 5, 0});
    manager().TrueGetNormalReward();
    ASSERT_EQ(manager().taken(), 1);
    // The second date has the same month and day but an earlier year and a later hour, so
    // comparing only part of the date would take it for a new day.
    for (const CalendarTime& earlier :
         {CalendarTime{2027, 3, 2, 9, 0, 0}, CalendarTime{2026, 3, 5, 23, 0, 0}}) {
        at(earlier);
        // Half an hour is longer than either step's wait, so a wait that ran on these days would
        // be over by now.
        at({earlier.year, earlier.month, earlier.day, earlier.hour, 30, 0});
        EXPECT_EQ(manager().taken(), 1) << earlier.year << "-" << earlier.month << "-" << earlier.day;
        EXPECT_GT(manager().remaining(), 0) << "no step is ready on a day before the latest seen";
    }
    at({2027, 3, 6, 9, 0, 0});
    EXPECT_EQ(manager().taken(), 0) << "the next day is new";
}

// The reward cells take their pictures from level mode, which names a rider's or weapon's small logo.
TEST_F(OnlineTimeRewardsTest, ARewardCellShowsThePictureLevelModeNames) {
    class Names : public LevelModelInterface {
    public:
        // Only item 2 gets a name, which is the item the first step pays in the table above.
        std::string getSpriteName(int st) override { return st == 2 ? "online_gem" : ""; }
    };
    ImageUtil::AddSprite("online_gem", "icon/gem");
    ModelLevelUIController::setModelLevelImpl(std::make_shared<Names>());
    SceneObject& panelObject = SceneObject::create("Online_Reward_Panel");
    Online_Reward_Panel& panel = panelObject.addComponent<Online_Reward_Panel>();
    LevelDropItemUI cell;
    cell.rlContent = &SceneObject::create("Cell", &panelObject);
    cell.spLogo = &cell.rlContent->addComponent<UiImage>();
    // The list holds a copy of the cell, but the copy points to the same image, so the sprite can
    // be checked through the local cell.
    panel.normalRewards = {cell};
    at({2027, 3, 1, 9, 0, 0});
    Online_Reward_Panel::Show(manager(), -1);
    EXPECT_EQ(cell.spLogo->sprite, "icon/gem");
    // The implementation is shared by the whole program, so it is cleared here to keep Names from
    // reaching later tests.
    ModelLevelUIController::setModelLevelImpl(nullptr);
}

}  // namespace
