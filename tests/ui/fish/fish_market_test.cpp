// The fish market: trades at the current price (a purchase that costs exactly what is held goes
// through), the rows' price marks and centred layout, and the price draw at the deadline.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "meta/fishing/fish_manager.h"
#include "ui/fish/ui_button_fish.h"
#include "ui/fish/ui_fish.h"
#include "ui/fish/ui_fish_buy_sell.h"
#include "ui/fish/ui_fish_game_introdution.h"
#include "ui/fish/ui_fish_reward.h"
#include "ui/hud/hud_fixture.h"

namespace {

// Trades fish by weight for coins through the UIFishBuySell dialog, then checks the market list,
// its price draw and the summary of a catch. Kinds 1200 and 1201 have equal lowest and highest
// prices, so their totals are exact; 1202 has a range for the tests that set prices by hand. The
// fixture packs the tables, replaces the ItemManager and has FishManager load. Stock and prices
// sit on the FishConfig entries, coins are item 2, and the dialogs and panels are reached through
// their static instances once shown.
constexpr const char* kThreeFish = R"(<ArrayOfFishConfig>
  <FishConfig><itemID>1200</itemID><fishID>1</fishID><priceMin>12</priceMin><priceMax>12</priceMax><Quality>2</Quality></FishConfig>
  <FishConfig><itemID>1201</itemID><fishID>2</fishID><priceMin>7</priceMin><priceMax>7</priceMax></FishConfig>
  <FishConfig><itemID>1202</itemID><fishID>3</fishID><priceMin>10</priceMin><priceMax>40</priceMax></FishConfig>
</ArrayOfFishConfig>)";

class FishMarketTest : public HudTest {
protected:
    FishMarketTest() {
        packTable("items", R"(<ArrayOfItem>
  <Item><itemId>2</itemId><name>金币</name></Item>
  <Item><itemId>1200</itemId><name>小银鱼</name><spriteName>sea/fish</spriteName></Item>
  <Item><itemId>1201</itemId><name>鲈鱼</name></Item>
  <Item><itemId>1202</itemId><name>河豚</name></Item>
</ArrayOfItem>)");
        // The manager is replaced after packing, so that the new one works from the item table
        // above.
        destroyImmediate(items->object());
        items = &SceneObject::create("Items").addComponent<ItemManager>();
        packTable("FishAttr", kThreeFish);
        FishManager::instance().OnCfgUpdateResult("FishAttr");
    }
    // The id must be in the packed table, since the result is dereferenced unchecked. Weight and
    // prices can be set through this const reference because their setters are const.
    const FishConfig& kind(int id) { return *FishManager::instance().getFishConfigByItemID(id); }
    // Show has to come first: the static instance is read only after it.
    UIFishBuySell& dialog(int id, TypeFishBuySell type) {
        UIFishBuySell::Show(id, type);
        return *UIFishBuySell::s_instance;
    }
    int coins() { return items->GetItem(2).Count(); }
};

TEST_F(FishMarketTest, APurchaseCostingExactlyWhatIsHeldGoesThroughAndOneCoinShortIsRefused) {
    UIFishBuySell& buy = dialog(1200, TypeFishBuySell::Buy);
    // Five at 12 cost 60. With 59 coins nothing changes hands, and the single coin added below
    // makes the sum exact.
    items->AddItem(2, 59);
    buy.OnClickBuySell5();
    EXPECT_FLOAT_EQ(kind(1200).weight(), 0);
    EXPECT_EQ(coins(), 59);
    EXPECT_FLOAT_EQ(buy.m_count, 5) << "remembered for a later payment";
    items->AddItem(2, 1);
    buy.OnClickBuySell5();
    EXPECT_FLOAT_EQ(kind(1200).weight(), 5);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(buy.m_labelName->text, "小银鱼  持有5.0斤") << "the title follows the weight";
}

TEST_F(FishMarketTest, SalesPayThePriceCutToWholeCoinsAndNeverMoreThanHeld) {
    // A sale of 5 is refused whole and not cut down to the 2.5 held. Selling all takes the full
    // weight and drops the half coin.
    kind(1201).setWeight(2.5f);
    UIFishBuySell& sell = dialog(1201, TypeFishBuySell::Sell);
    sell.OnClickBuySell5();
    EXPECT_FLOAT_EQ(kind(1201).weight(), 2.5f) << "more than held";
    EXPECT_EQ(coins(), 0);
    sell.OnClickSellAll();
    EXPECT_EQ(coins(), 17) << "2.5 at 7 is 17.5";
    EXPECT_FLOAT_EQ(kind(1201).weight(), 0);
    sell.OnClickSellAll();
    EXPECT_EQ(coins(), 17) << "nothing held, nothing sold";
    // Opening the dialog for a purchase right after a sale must replace the Sell type it had.
    EXPECT_EQ(dialog(1201, TypeFishBuySell::Buy).m_typeFish, TypeFishBuySell::Buy);
}

TEST_F(FishMarketTest, AStockWorthMoreThanACountHoldsFillsTheCoinsAndADamagedStockSellsNothing) {
    // The sale would pay about 3.6 billion, while an int ends at 2147483647. The total has to be
    // limited before it becomes an int, because converting a float that is out of range is
    // undefined. The stock is used up all the same.
    items->AddItem(2, 1'002'500);
    kind(1200).setWeight(3.0e8f);  // 3.6 billion coins at 12
    UIFishBuySell& sell = dialog(1200, TypeFishBuySell::Sell);
    sell.OnClickSellAll();
    EXPECT_EQ(coins(), std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(kind(1200).weight(), 0);

    // Brings the coins down to 100. At the highest count a wrongly paid sale could not be seen.
    items->UseItem(2, coins() - 100);
    // NaN makes every ordered comparison false, so a check for too little stock would let it pass.
    // Infinity exceeds any amount asked for, and a negative stock would turn the payment around.
    for (float stock :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -4.0f}) {
        kind(1200).setWeight(stock);
        sell.OnClickSellAll();
        sell.OnClickBuySell1();
        EXPECT_EQ(coins(), 100) << "a stock of " << stock << " sells nothing";
    }
}

TEST_F(FishMarketTest, RowsMarkThePriceChangeAndStandCentred) {
    UIFish::Show();
    UIFish& market = *UIFish::s_instance;
    // The spacing is set before Refresh, which places the rows by it.
    market.m_buttonInterval = 100;
    kind(1202).setPreviousPrice(10);
    struct Case {
        int now;
        bool up;
        const char* change;
    };
    // Measured against the previous price of 10, 13 is a rise of 3 and 8 a fall of 2. An unchanged
    // price gets the same mark as a fall, with a plain 0 and no sign.
    for (Case c : {Case{13, true, "+3"}, Case{8, false, "-2"}, Case{10, false, "0"}}) {
        kind(1202).setCurrentPrice(c.now);
        market.Refresh();
        UIButtonFish& row = *market.m_buttonfish[2];
        EXPECT_EQ(row.m_listUp.front()->activeSelf(), c.up) << c.now;
        EXPECT_EQ(row.m_listOff.front()->activeSelf(), !c.up) << c.now;
        EXPECT_EQ(row.m_listSpread.front()->text, c.change) << c.now;
        EXPECT_EQ(row.m_labelPrice->text, std::to_string(c.now));
    }
    ASSERT_EQ(market.m_buttonfish.size(), 3u);
    // Three rows 100 apart stand at -100, 0 and 100, so their middle is at zero.
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(market.m_buttonfish[static_cast<size_t>(i)]->object().localPosition().y,
                        -100.0f + 100.0f * i);
    const UIButtonFish& first = *market.m_buttonfish[0];
    // The first row is kind 1200 with a Quality of 2, so two star images are active. Each active
    // flag adds one.
    int stars = 0;
    for (const Ref<UiImage>& s : first.m_listQuality) stars += s->object().activeSelf();
    EXPECT_EQ(stars, 2);
}

TEST_F(FishMarketTest, TheDeadlineDrawsNewPricesAndRestartsTheCountDown) {
    Time::setCalendar(1'780'000'000);
    UIFish::Show();
    UIFish& market = *UIFish::s_instance;
    seconds(1.5);
    // Read after the panel has run for a while, so that its deadline is set.
    const int64_t deadline = market.m_time;
    EXPECT_EQ(market.m_labelTime->text, UIFish::timeText(deadline - Time::calendarSeconds()));
    // A marker that the draw cannot produce, since this kind costs 12 at least and at most.
    // Finding 99 as the previous price proves that the draw moved the old price over before
    // setting the new one.
    kind(1200).setCurrentPrice(99);
    // The clock jumps to the deadline instead of being stepped through the whole interval.
    Time::setCalendar(deadline);
    seconds(1.1);
    EXPECT_EQ(kind(1200).getPreviousPrice(), 99) << "a new draw";
    EXPECT_EQ(kind(1200).getCurrentPrice(), 12);
    // Not an exact match, because the clock may run on before the panel notices the deadline and
    // starts a new interval.
    EXPECT_GE(market.m_time, deadline + static_cast<int64_t>(market.m_second));
    // 299 seconds are 4 minutes and 59 seconds.
    EXPECT_EQ(UIFish::timeText(299), "00:04:59");
}

TEST_F(FishMarketTest, TheFishingIntroductionCallsItsCallbackWhenClosed) {
    int resumed = 0;
    // The callback holds a reference to the local counter, so the panel has to be closed before
    // this test ends.
    UIFishGameIntrodution::Show([&] { ++resumed; });
    EXPECT_EQ(UIManager::GetPanelPrefabName(manager->GetTopPanel()), "UIFishGameIntrodution");
    UIFishGameIntrodution::instance->OnClose();
    EXPECT_EQ(resumed, 1);
}

TEST_F(FishMarketTest, TheCatchSummaryHasAButtonPerKindThatUnfoldsToARowPerFish) {
    FishManager& fish = FishManager::instance();
    // The catch is kept in the shared FishManager, so it is emptied before use and again at the
    // end.
    fish.clearFishData();
    // These are fish ids, not item ids: 1 is item 1200 and 3 is item 1202. Three fish of two kinds
    // give two buttons, counting 2 and 1.
    for (int id : {1, 1, 3}) fish.addFishData(id);
    UIFishReward::Show();
    UIFishReward& summary = *UIFishReward::instance;
    ASSERT_EQ(summary.m_listButton.size(), 2u);
    UIFishRewardButton& first = *summary.m_listButton[0];
    EXPECT_EQ(first.m_labelCount->text, "2条");
    EXPECT_EQ(first.m_labelName->text, "小银鱼");
    EXPECT_EQ(summary.m_listButton[1]->m_labelCount->text, "1条");
    EXPECT_EQ(first.getHeight(), 0) << "folded";
    first.OnClickDrop();
    // Two fish of this kind make two rows, so the height is twice the row spacing.
    EXPECT_FLOAT_EQ(first.getHeight(), 2 * first.m_fishInterval);
    fish.clearFishData();
    fish.addFishData(2);
    summary.Refresh();
    // Buttons and rows that are no longer needed are hidden and stay in their lists, which is why
    // index 1 can still be read after the catch shrinks to one fish.
    EXPECT_FALSE(summary.m_listButton[1]->object().activeSelf()) << "one kind left";
    EXPECT_EQ(first.m_listItem[1]->object().activeSelf(), false);
    fish.clearFishData();
}

// The shipped market tells every kind apart: no two fish kinds share a picture.
TEST_F(FishMarketTest, EveryShippedFishKindHasAPictureOfItsOwn) {
    // The variable names the source folder; without it the path starts at the current directory.
    const char* source = std::getenv("RIPPLE_SOURCE");
    const std::string tables = std::string(source ? source : ".") + "/content/tables/";
    for (const char* name : {"items", "FishAttr"}) {
        std::optional<std::string> shipped = files::read(tables + name + ".xml");
        ASSERT_TRUE(shipped) << name;
        packTable(name, *shipped);
    }
    // The fixture's manager was made for the small item table, so a new one is needed for the
    // tables just packed.
    destroyImmediate(items->object());
    items = &SceneObject::create("Items").addComponent<ItemManager>();
    FishManager::instance().OnCfgUpdateResult("FishAttr");
    std::map<std::string, std::string> kindOf;
    for (const FishConfig* fish : FishManager::instance().getFishConfigList()) {
        const Item item = fish->Iitem();
        ASSERT_FALSE(item.spriteName.empty()) << item.name;
        // emplace keeps an entry that is already there. A picture used twice therefore gives
        // false, and the iterator points to the kind that had it first.
        auto [it, fresh] = kindOf.emplace(item.spriteName, item.name);
        EXPECT_TRUE(fresh) << item.name << " and " << it->second << " share " << item.spriteName;
    }
    // An empty fish list would pass the loop without a single check, so the number of kinds is
    // compared as well.
    EXPECT_EQ(kindOf.size(), 7u);
}

}  // namespace
