// The shop's goods: buying with items and money, the free mall's shared video
// counters and the stored time of the last shop video.
#include "ui/shop/store/shop_manager.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "foundation/values/player_utils.h"
#include "ui/shop/prices/payment_manager.h"
#include "ui/shop/shop_fixture.h"

namespace {

constexpr const char* kCharges = R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfPaymentChargeConfig>
  <PaymentChargeConfig><ChargeID>1</ChargeID><Price>6</Price></PaymentChargeConfig>
</ArrayOfPaymentChargeConfig>)";

// The entry 240_0_1 sells 240 of item 1 through charge 1, the same charge that the second shop
// entry names.
constexpr const char* kPayments = R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfPaymentConfig>
  <PaymentConfig><ItemID>1</ItemID><BuyPaymentStr>240_0_1</BuyPaymentStr><RewardDataStr>1_240</RewardDataStr></PaymentConfig>
  <PaymentConfig><ItemID>3</ItemID><BuyPaymentStr>1_2_300</BuyPaymentStr><RewardDataStr>3_1</RewardDataStr></PaymentConfig>
</ArrayOfPaymentConfig>)";

// Coins for diamonds, diamonds for money, two free-mall entries (3 and 5
// videos) and one whose item has no payment row.
constexpr const char* kShop = R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfShopData>
  <ShopData><ShopType>0</ShopType><ShopIndex>1</ShopIndex><itemId>2</itemId><count>2000</count><CostID>1</CostID><CostCount>200</CostCount></ShopData>
  <ShopData><ShopType>0</ShopType><ShopIndex>2</ShopIndex><itemId>1</itemId><count>240</count><ChargeID>1</ChargeID></ShopData>
  <ShopData><ShopType>1</ShopType><ShopIndex>3</ShopIndex><itemId>3</itemId><count>2</count><MaxVideo>3</MaxVideo></ShopData>
  <ShopData><ShopType>1</ShopType><ShopIndex>4</ShopIndex><itemId>1</itemId><count>10</count><MaxVideo>5</MaxVideo></ShopData>
  <ShopData><ShopType>1</ShopType><ShopIndex>5</ShopIndex><itemId>20</itemId><count>1</count><MaxVideo>1</MaxVideo></ShopData>
</ArrayOfShopData>)";

// The tables are packed before the two managers that use them are created. The clock is fixed at
// 10:00:00 and the wait between videos set to 300 seconds, so the count-downs below can be
// compared to the second.
class ShopManagerTest : public ShopTest {
protected:
    ShopManagerTest() {
        packTable("PaymentChargeConfig", kCharges);
        packTable("PaymentConfig", kPayments);
        packTable("ShopData_Android", kShop);
        SceneObject::create("Payment").addComponent<PaymentManager>();
        shop = &SceneObject::create("Shop").addComponent<ShopManager>();
        shop->MaxWatchVideoDelayTime = 300;
        Time::setCalendar(CalendarTime{2027, 1, 5, 10, 0, 0});
    }
    // Takes the position in the table from 0, which here is one less than ShopIndex: row(2) is the
    // entry with ShopIndex 3. A position past the end throws.
    const ShopData& row(int index) { return shop->ShopDatas.at(static_cast<size_t>(index)); }
    ShopManager* shop = nullptr;
};

// Type 1 holds ShopIndex 3, 4 and 5 in that order, so position 1 is 4. A type without entries
// gives an empty list.
TEST_F(ShopManagerTest, TabsKeepTableOrder) {
    ASSERT_EQ(shop->GetShopDatas(1).size(), 3u);
    EXPECT_EQ(shop->GetShopDatas(1)[1]->ShopIndex, 4);
    EXPECT_TRUE(shop->GetShopDatas(2).empty());
}

// The first purchase takes 200 of the 250 diamonds. The remaining 50 do not cover a second one,
// which must leave both counts as they are.
TEST_F(ShopManagerTest, AnItemEntryPaysOnceOrGrantsNothing) {
    items().AddItem(1, 250);
    EXPECT_TRUE(shop->BuyShopDatas(row(0)));
    EXPECT_EQ(count(1), 50);
    EXPECT_EQ(count(2), 2000);
    // Short of diamonds now: the prompt takes over and nothing changes hands.
    EXPECT_FALSE(shop->BuyShopDatas(row(0)));
    EXPECT_EQ(count(1), 50);
    EXPECT_EQ(count(2), 2000);
}

TEST_F(ShopManagerTest, AMoneyEntryGrantsItsCountAndOneWithoutPriceIsRefused) {
    EXPECT_TRUE(shop->BuyShopDatas(row(1)));
    EXPECT_EQ(count(1), 240);
    EXPECT_FALSE(shop->BuyShopDatas(row(4))) << "item 20 has no payment row";
    EXPECT_EQ(count(20), 0);
}

// Videos are not tied to one entry. Three of them fill the entry that needs 3 and also bring the
// one that needs 5 to 3; spending the first then takes 3 from both, so the second loses its
// progress and starts again from 0.
TEST_F(ShopManagerTest, EveryVideoCountsForEveryEntryAndEarningTakesFromAll) {
    for (int i = 0; i < 3; ++i) shop->CountVideo();
    EXPECT_EQ(row(2).SaveWatchVideo(), 3);
    EXPECT_EQ(row(3).SaveWatchVideo(), 3);
    shop->SpendVideos(row(2));
    EXPECT_EQ(row(2).SaveWatchVideo(), 0);
    EXPECT_EQ(row(3).SaveWatchVideo(), 0) << "3 minus 3";
    EXPECT_EQ(row(4).SaveWatchVideo(), 0) << "never stored below 0";
    relaunch();
    EXPECT_EQ(row(0).SaveWatchVideo(), 0);
}

// At 10:01:41, 101 seconds have passed, which leaves 300 - 101 = 199. The wait is held between 0
// and 300: a clock a day behind gives 300 and not a day more, and exactly 300 seconds after the
// video nothing is left.
TEST_F(ShopManagerTest, TheLastVideoTimeReadsBackToTheSecond) {
    EXPECT_EQ(shop->WatchVideoTimeCountDown(), 0) << "never watched";
    shop->CountVideo();
    EXPECT_EQ(shop->WatchVideoTimeCountDown(), 300);
    Time::setCalendar(CalendarTime{2027, 1, 5, 10, 1, 41});
    EXPECT_EQ(shop->WatchVideoTimeCountDown(), 199);
    relaunch();
    // The relaunch reopens the save, so the time must come from what was stored. It is the time of
    // the video and not the later one the clock shows.
    EXPECT_EQ(ShopManager::WatchVideoTime(), Time::toSeconds(CalendarTime{2027, 1, 5, 10, 0, 0}));
    // A clock set back does not lengthen the wait.
    Time::setCalendar(CalendarTime{2027, 1, 4, 10, 0, 0});
    EXPECT_EQ(shop->WatchVideoTimeCountDown(), 300);
    Time::setCalendar(CalendarTime{2027, 1, 5, 10, 5, 0});
    EXPECT_EQ(shop->WatchVideoTimeCountDown(), 0);
}

// The texts have slashes, a day-first order, nothing at all, and the right shape with month 13 and
// day 40. Reading them as no video means a damaged save cannot keep the player waiting.
TEST_F(ShopManagerTest, AnUnreadableVideoTimeCountsAsNever) {
    for (const char* stored : {"2027/1/5 10:00:00", "5.1.2027 10:00", "", "2027-13-40 10:00:00"}) {
        PlayerUtils::Save(ShopManager::kWatchVideoTimeKey, stored);
        EXPECT_EQ(shop->WatchVideoTimeCountDown(), 0) << stored;
    }
}

}  // namespace
