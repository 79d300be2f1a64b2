/*
 * Follows the two treasure boxes from loading through count-down, speeding up and collecting to
 * the next launch. Box state lives in the save under keys that carry the box id, and the manager
 * reads it when it is built, so a test changes the save or the clock and then relaunches to see
 * the effect. The remaining tests cover weighted draws, the cap on held boxes and stored values
 * that make no sense.
 */
#include "ui/rewards/treasure_box_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/save_store.h"
#include "ui/shop/shop_fixture.h"

namespace {

constexpr CalendarTime kMorning{2026, 5, 1, 8, 0, 0};

class TreasureBoxTest : public ShopTest {
protected:
    TreasureBoxTest() { Time::setCalendar(kMorning); }
    TreasureBoxManager& boxes() { return *TreasureBoxManager::Instance(); }
    BoxData& normal() { return boxes().nomalBoxData; }
    /// A new launch at `seconds` after the morning: the manager reads its boxes again.
    void launchAfter(int64_t seconds) {
        // The old manager is dropped and the world stepped before the relaunch, so that the next
        // boxes() call meets state read from the save and not what was left in memory.
        TreasureBoxManager::DestorySingleton();
        world.step();
        relaunch();
        Time::setCalendar(Time::toSeconds(kMorning) + seconds);
    }
};

TEST_F(TreasureBoxTest, AFreshSaveLoadsEmptyBoxesReadyToCollect) {
    EXPECT_EQ(normal().ID, 6001);
    EXPECT_EQ(normal().Count, 0);
    EXPECT_EQ(normal().boxState, BoxOpenState::获得宝箱);
    EXPECT_EQ(boxes().specialBoxData.boxState, BoxOpenState::获得宝箱);
    // This earliest moment is what the save holds while no count-down has been started.
    EXPECT_EQ(SaveStore::current().getString("BoxDatasSaving6001DownTime"), "1-1-1 0:0:0");
}

TEST_F(TreasureBoxTest, ACountDownRunsThroughRestartsAndAClockSetBack) {
    boxes().AddBox(6001, 1);
    boxes().SetBoxState(6001, BoxOpenState::宝箱加速);
    const int full = normal().openMaxTime;

    launchAfter(full - 1);
    EXPECT_EQ(normal().boxState, BoxOpenState::宝箱加速);
    EXPECT_EQ(normal().Count, 1);
    EXPECT_EQ(normal().remainingSeconds(), 1);

    // The elapsed time is now minus 3600 seconds. Taken as it is, it would leave an hour more than
    // the full time to wait, so the remainder is capped at openMaxTime and the price follows the
    // capped value.
    launchAfter(-3600);  // the clock set back an hour before the start
    EXPECT_EQ(normal().boxState, BoxOpenState::宝箱加速);
    EXPECT_EQ(normal().remainingSeconds(), full) << "never longer than the full count-down";
    EXPECT_EQ(boxes().GetQuickTimeCost(normal()), ItemData(1, (full + 299) / 300));

    launchAfter(full);
    EXPECT_EQ(normal().boxState, BoxOpenState::获得宝箱);
    // Collecting takes the one box held and moves the state on. The second call finds a count of
    // zero, so it must return an empty list and not push the count below zero.
    boxes().GetBoxReward(normal(), false);
    EXPECT_EQ(normal().Count, 0);
    EXPECT_EQ(normal().boxState, BoxOpenState::打开宝箱);
    EXPECT_TRUE(boxes().GetBoxReward(normal(), false).empty()) << "none held: nothing to collect";
    EXPECT_EQ(normal().Count, 0);
}

TEST_F(TreasureBoxTest, SpeedingUpCostsADiamondPerStartedFiveMinutes) {
    boxes().SetBoxState(normal(), BoxOpenState::宝箱加速);
    const int64_t start = Time::toSeconds(kMorning);
    // The price rounds up: 300 seconds left give (300 + 299) / 300 = 1 diamond, while 301 give 600
    // / 300 = 2.
    for (auto [left, diamonds] : {std::pair{1, 1}, {300, 1}, {301, 2}, {600, 2}}) {
        Time::setCalendar(start + normal().CurOpenMaxTime - left);
        EXPECT_EQ(boxes().GetQuickTimeCost(normal()), ItemData(1, diamonds)) << left;
    }
}

TEST_F(TreasureBoxTest, BoxesAreCappedAndAnyOtherIdIsTheSpecialBox) {
    boxes().AddBox(6001, 3);
    // Three and five would make eight, but the count stops at MaxCount and the surplus is lost.
    boxes().AddBox(6001, 5);
    EXPECT_EQ(normal().Count, normal().MaxCount);
    boxes().AddBox(42, 1);
    EXPECT_EQ(boxes().specialBoxData.Count, 1);
    EXPECT_EQ(normal().boxState, BoxOpenState::获得宝箱) << "adding keeps the state";
}

TEST_F(TreasureBoxTest, DrawsFollowTheirWeights) {
    // Each entry holds a weight, a reward id and the smallest and largest count. When all weights
    // are zero the first entry wins, and otherwise an entry of weight zero is never drawn.
    std::vector<BoxRewardRate> zeros{{0, 7, 1, 1}, {0, 8, 1, 1}};
    std::vector<BoxRewardRate> mixed{{0, 7, 1, 1}, {5, 8, 1, 1}, {5, 9, 1, 1}};
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(TreasureBoxManager::GetBoxRewardRate(zeros)->rewardId, 7);
        EXPECT_NE(TreasureBoxManager::GetBoxRewardRate(mixed)->rewardId, 7);
    }
    // An empty list has nothing to draw, so callers get a null pointer and must check for it.
    EXPECT_EQ(TreasureBoxManager::GetBoxRewardRate({}), nullptr);

    BoxData box = normal();
    // With weights of 1 and 1000, two independent draws would nearly always give prop 4 twice.
    // Finding both props in all 50 rounds shows that a drawn prop is taken out before the second
    // draw.
    box.rewardPropRateList = {{1, 3, 2, 2}, {1000, 4, 1, 5}};
    for (int i = 0; i < 50; ++i) {
        auto rewards = boxes().GetNomalBoxReward(box);
        ASSERT_EQ(rewards.size(), 3u);
        std::set<int> props{rewards[0].itemID, rewards[1].itemID};
        EXPECT_EQ(props, (std::set<int>{3, 4})) << "two different props";
        // The props come in either order, so the one with the fixed count of 2 is looked up by its
        // id.
        const ItemData& shield = rewards[0].itemID == 3 ? rewards[0] : rewards[1];
        EXPECT_EQ(shield.count, 2);
    }
}

TEST_F(TreasureBoxTest, CollectingGrantsTheDrawAndTheTeachingGiftIsFixed) {
    boxes().AddBox(6001, 2);
    auto rewards = boxes().GetBoxReward(normal(), false);
    ASSERT_EQ(rewards.size(), 3u);
    for (const ItemData& reward : rewards) EXPECT_GE(count(reward.itemID), reward.count);

    LogCapture log;
    // Read after the first box was collected, because that random draw may already have granted
    // some.
    const int diamonds = count(1);
    rewards = boxes().GetBoxReward(normal(), true);
    EXPECT_EQ(rewards, (std::vector<ItemData>{{1, 10}, {12, 20}, {13, 20}}));
    EXPECT_EQ(count(1), diamonds + 10);
    EXPECT_EQ(count(12), 20);
    EXPECT_TRUE(log.contains("产出   钻石    10    紫箱子"));
}

TEST_F(TreasureBoxTest, GarbledStoredStateLoadsSafely) {
    SaveStore& store = SaveStore::current();
    // These values must be stored before the launch, since they are only read while the boxes
    // load. 30 February has the right form but is no real date, so it is turned down like
    // "yesterday".
    store.setString("BoxDatasSaving6001DownTime", "yesterday");
    store.setInt("BoxDatasSaving6001BoxState", 9);
    store.setInt("BoxDatasSaving6001Count", -4);
    store.setString("BoxDatasSaving6002DownTime", "2026-2-30 8:0:0");
    LogCapture log;
    launchAfter(0);
    EXPECT_EQ(normal().boxState, BoxOpenState::获得宝箱);
    EXPECT_EQ(normal().Count, 0);
    EXPECT_TRUE(log.contains("'yesterday' is no moment"));
    EXPECT_TRUE(log.contains("BoxState 9"));
    EXPECT_EQ(boxes().specialBoxData.boxState, BoxOpenState::获得宝箱);
}

}  // namespace
