/*
 * Checks the VIP level rules of a static manager: the level is the number held of one item, the
 * level rows come from a packed table, and the daily flags and the count of used resurrections
 * live in the save by date. The fixture sets the clock and packs the table before it calls Init,
 * as the rows are served from then on. The tests then change the inventory, the clock or the table
 * and ask the manager again.
 */
#include "meta/pay/vip_manager.h"
#include "ui/shop/vip/vip_inf_imp.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/values/player_utils.h"
#include "ui/meta/meta_fixture.h"

namespace {

// One hour before midnight, so adding 3600 seconds is enough to reach the next day.
constexpr CalendarTime kEvening{2026, 5, 3, 23, 0, 0};

// The numbers skip 3, the rewards of level 2 are garbled and level 4 has none. Level 1 is tied to
// collectible 101, which it brings to level 2.
constexpr const char* kLevels = R"(<ArrayOfVipMessage>
  <VipMessage><level>1</level><rewards>1_2,2_500</rewards><vipName>白银VIP</vipName><bindItemId>101</bindItemId><bindItemLevel>2</bindItemLevel></VipMessage>
  <VipMessage><level>2</level><rewards>x_1,3</rewards><vipName>黄金VIP</vipName></VipMessage>
  <VipMessage><level>4</level><vipName>钻石VIP</vipName></VipMessage>
</ArrayOfVipMessage>)";

class VipTest : public MetaTest {
protected:
    VipTest() {
        Time::setCalendar(kEvening);
        packTable("VipCfg", kLevels);
        VIPManager::Init(std::make_shared<VIPInfImp>());
    }
};

// With level 0, asking for -1 gives the row of level 1, the next to buy. The maximum counts rows
// and is not the highest number: it is 3 although level 3 itself has no row, so a level within the
// maximum can still give null.
TEST_F(VipTest, WithoutTheItemLevelOneIsOnOfferAndNothingIsFree) {
    EXPECT_EQ(VIPManager::getVipLevel(), 0);
    EXPECT_FALSE(VIPManager::isVip());
    ASSERT_NE(VIPManager::getMessage(-1), nullptr);
    EXPECT_EQ(VIPManager::getMessage(-1)->level, 1);
    EXPECT_EQ(VIPManager::getBuyMessage(), VIPManager::getMessage(1));
    EXPECT_FALSE(VIPManager::canResurrect());
    EXPECT_EQ(VIPManager::getMaxLevel(), 3) << "levels 1, 2 and 4 are three rows";
    EXPECT_EQ(VIPManager::getMessage(3), nullptr);
}

// Level 2 is below the maximum of 3, so a next level is reported even though there is no row to
// buy. Code that asks for the buy message has to test it for null whatever hasNextLevel says.
TEST_F(VipTest, TheTopLevelHasNothingMoreToBuy) {
    items().AddItem(803, 2);
    EXPECT_EQ(VIPManager::m_itemVIP().itemId, 803);
    EXPECT_EQ(VIPManager::m_itemVIP().Count(), VIPManager::getVipLevel());
    EXPECT_TRUE(VIPManager::hasNextLevel(0));
    EXPECT_EQ(VIPManager::getBuyMessage(), nullptr) << "level 3 has no row";
    items().AddItem(803, 1);
    EXPECT_FALSE(VIPManager::hasNextLevel(5));
    EXPECT_FALSE(VIPManager::hasNextLevel(0));
    EXPECT_EQ(VIPManager::getBuyMessage(), nullptr);
}

TEST_F(VipTest, DailyFlagsArePerLevelAndEndAtMidnight) {
    VIPManager::setTodayHasCollected(2, true);
    EXPECT_TRUE(VIPManager::isTodayHasCollected(2));
    EXPECT_FALSE(VIPManager::isTodayHasCollected(1));
    relaunch();
    EXPECT_TRUE(VIPManager::isTodayHasCollected(2)) << "kept through a restart";
    Time::setCalendar(Time::toSeconds(kEvening) + 3600);
    EXPECT_FALSE(VIPManager::isTodayHasCollected(2));

    items().AddItem(803, 2);
    // The save holds how many resurrections were used today. At level 2 the player gets one after
    // 0 or 1 uses and is refused after 2.
    for (auto [used, free] : {std::pair{0, true}, {1, true}, {2, false}}) {
        PlayerUtils::Save(VIPManager::dateKey(), used);
        EXPECT_EQ(VIPManager::canResurrect(), free) << used;
    }
    EXPECT_EQ(VIPManager::dateKey(), "2026_5_4");
}

// Garbled rewards stay in the list: x_1 gets item id -1, and 3, which has no count, gets count -1.
TEST_F(VipTest, RewardsParseAndABoughtLevelNeverLowersItsCollectible) {
    auto rewards = VIPManager::getMessage(1)->getRewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1].itemId, 2);
    EXPECT_EQ(rewards[1].Count(), 500);
    auto garbled = VIPManager::getMessage(2)->getRewards();
    ASSERT_EQ(garbled.size(), 2u);
    EXPECT_EQ(garbled[0].itemId, -1);
    EXPECT_EQ(garbled[1].Count(), -1);

    auto level1 = VIPManager::getMessagePtr(1);
    level1->dealSuccess(DealReason::Unlock, 0);
    EXPECT_EQ(count(101), 1);
    EXPECT_EQ(level(101), 2);
    // The collectible is now above the level 2 that the row grants, so a second purchase must
    // neither lower it nor add another.
    items().UpgradeItemTo(101, 4);
    level1->dealSuccess(DealReason::Unlock, 0);
    EXPECT_EQ(count(101), 1);
    EXPECT_EQ(level(101), 4);
    EXPECT_EQ(count(803), 0) << "buying grants the collectible, not the level";

    LogCapture log;
    level1->dealSuccess(DealReason::Upgrade, 0);
    EXPECT_TRUE(log.contains("VIP 支付失败!"));
}

// A table without rows is not taken over, so the three levels loaded by Init remain. A notice for
// another table changes nothing either.
TEST_F(VipTest, AnEmptyUpdateKeepsTheLevels) {
    packTable("VipCfg", "<ArrayOfVipMessage></ArrayOfVipMessage>");
    VIPManager::OnCfgUpdateResult("VipCfg");
    EXPECT_EQ(VIPManager::getMaxLevel(), 3);
    VIPManager::OnCfgUpdateResult("other");
    EXPECT_EQ(VIPManager::getMaxLevel(), 3);
}

}  // namespace
