// The helper facade: level arithmetic, payments that take a whole price or
// nothing, pay points priced from the table, day counters and text parsing.
#include "meta/game_helper.h"

#include <limits>
#include <stdexcept>
#include <type_traits>

#include "engine/canvas/graphics/text.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/storage/faulty_disk.h"
#include "engine/storage/files.h"
#include "engine/storage/save_store.h"
#include "foundation/values/player_utils.h"
#include "front_fixture.h"
#include "meta/game_helper_enums.h"
#include "meta/game_helper_write_file.h"
#include "meta/pay/pay_orders.h"
#include "meta/pay/pay_path.h"
#include "ui/framework/input/touch_listener.h"

namespace {

// Shared fixture for the payment and level tests. A test sets balances with `own`, calls the
// helper with `heard()` as the callback, then compares `count`, the model's recorded deals and
// `results`. In the balances item 1 is diamonds and item 2 is coins.
class HelperTest : public FrontTest {
protected:
    /// A tip panel whose last tip `lastTip` reads.
    void tips() {
        // The template goes to disk before the content cache is cleared and before `AlertTip`
        // refers to it, so a lookup finds this file and not an earlier cached state.
        ASSERT_TRUE(
            files::writeAtomic(contentDir / "templates/UI/Tip.xml",
                               R"(<Object name="Tip"><RectTransform/><Text/><UIAlertItem/></Object>)"));
        content::clearCache();
        UIManager& m = panels();
        m.AlertTip = TemplateRef("UI/Tip");
        m.AlertTipPanel = &SceneObject::create("Tips", m.UIRoot.get());
    }
    std::string lastTip() {
        // Runs two steps first so that a tip requested just before has been built. The last Text
        // under the panel is taken as the newest tip; with no tip at all the result is an empty
        // string.
        steps(2);
        std::vector<Text*> all = manager->AlertTipPanel->getComponentsInChildren<Text>();
        return all.empty() ? std::string() : all.back()->text;
    }
    /// Records every result the caller hears.
    CallBack_Void_B heard() {
        // The callback captures the fixture, so it may only be called while the test is running.
        return [this](bool ok) { results.push_back(ok); };
    }
    // Answers in the order they arrived. An empty list means the caller was told nothing, which
    // the tests keep apart from a single `false`, a reported failure.
    std::vector<bool> results;
};

// Builds a price from its parts. A fragment id of -1 means the price has no fragment part; once an
// id is set, the fragment count matters too, and a count of 0 is refused rather than read as free.
PayConfigItem price(int coin, int diamond, int fragmentId = -1, int fragments = 0, float money = 0) {
    PayConfigItem p;
    p.priceInCoin = coin;
    p.priceInDiamond = diamond;
    p.buyInFragmentId = fragmentId;
    p.priceInFragment = fragments;
    p.priceInMoney = money;
    return p;
}

}  // namespace

TEST_F(HelperTest, LevelArithmeticOverStagesAndRebirths) {
    // The columns follow from the level: rebirths are (level - 1) / maxLevel and the next rebirth
    // level is maxLevel * (rebirths + 1). Level 10 of 10 gives 0 and 10, so it is ready but not
    // yet reborn; level 11 gives 1 and 20. With 2 rebirths allowed the end is 10 * 3 = 30, the one
    // staged row where the last two flags hold.
    struct Case {
        int itemLevel, maxLevel, rebornMax;
        int level, rebornCount, rebornLevel;
        bool ready, exhausted, atMax;
    } cases[] = {
        {1, 10, 2, 1, 0, 10, false, false, false},   {10, 10, 2, 10, 0, 10, true, false, false},
        {11, 10, 2, 11, 1, 20, false, false, false}, {30, 10, 2, 30, 2, 30, true, true, true},
        {0, 10, 2, 1, 0, 10, false, false, false},  // level 0 counts as the minimum
        {7, 0, 2, 7, 0, 0, true, false, true},      // no stages: always ready and at maximum
    };
    // The level lives in the item store, not in the model, so the pet has to be owned before the
    // loop sets its level.
    own(31, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.itemLevel << " max " << c.maxLevel);
        items->UpgradeItemTo(31, c.itemLevel);
        // A new model for each row, because stage length and rebirth limit are fixed when it is
        // constructed.
        FakeModel pet(31, c.maxLevel, c.rebornMax);  // arithmetic takes a reference
        EXPECT_EQ(GameHelper::getLevel(pet), c.level);
        EXPECT_EQ(GameHelper::getRebornCount(pet), c.rebornCount);
        EXPECT_EQ(GameHelper::getRebornLevel(pet), c.rebornLevel);
        EXPECT_EQ(GameHelper::isReborn(pet), c.ready);
        EXPECT_EQ(GameHelper::isRebornMax(pet), c.exhausted);
        EXPECT_EQ(GameHelper::isMaxLevel(pet), c.atMax);
    }
}

// Fragments are tried first, then coins, then diamonds, then money. Only a fragment shortage falls
// through to the next price. A price of 100 coins or 10 diamonds fails with 50 coins and 20
// diamonds, although the diamonds would have covered it.
TEST_F(HelperTest, ADealTakesOnePriceWholeOrNothing) {
    struct Case {
        const char* what;
        PayConfigItem price;
        int coins, diamonds, fragments;
        bool paid;
        int coinsAfter, diamondsAfter, fragmentsAfter;
    } cases[] = {
        {"coins before diamonds, short of coins", price(100, 10), 50, 20, 0, false, 50, 20, 0},
        {"coins", price(100, 10), 150, 20, 0, true, 50, 20, 0},
        {"diamonds alone", price(0, 10), 150, 20, 0, true, 150, 10, 0},
        {"fragments first", price(200, 0, 1041, 5), 300, 0, 5, true, 300, 0, 0},
        {"short of fragments, coins instead", price(200, 0, 1041, 5), 300, 0, 3, true, 100, 0, 3},
        {"fragments only, short", price(0, 0, 1041, 5), 300, 0, 3, false, 300, 0, 3},
        {"nothing to pay", price(0, 0), 0, 0, 0, true, 0, 0, 0},
        {"money waits for its result", price(0, 0, -1, 0, 6), 300, 30, 0, false, 300, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three balances are set again for each row, so what one row spends cannot change the
        // next. The money row stands last because it leaves an order waiting.
        own(2, c.coins), own(1, c.diamonds), own(1041, c.fragments);
        results.clear();
        auto pet = std::make_shared<FakeModel>(31);
        GameHelper::dealPay(&c.price, pet, 4, DealReason::Upgrade, PayPosCustom::宠物界面, heard(), false, 1);
        EXPECT_EQ(count(2), c.coinsAfter);
        EXPECT_EQ(count(1), c.diamondsAfter);
        EXPECT_EQ(count(1041), c.fragmentsAfter);
        if (c.paid) {
            // The extra parentheses keep the macro from splitting its argument at the commas
            // inside the braces.
            EXPECT_EQ(pet->deals, (std::vector<FakeModel::Deal>{{DealReason::Upgrade, 4}}));
            EXPECT_EQ(results, std::vector<bool>{true});
        } else {
            EXPECT_TRUE(pet->deals.empty());
            EXPECT_TRUE(results.empty()) << "a shortage reports nothing";
        }
    }
}

// Follows a money payment through its three endings: never asked for, granted once, and refused.
// `dealPay` only opens the order; the goods and the callback wait for `OnPayResult`.
TEST_F(HelperTest, AMoneyPriceCompletesOnceOnItsResultAndTakesNothingElse) {
    auto pet = std::make_shared<FakeModel>(31);
    PayConfigItem both = price(100, 0, -1, 0, 6);
    own(2, 50);  // short of coins: the coin price decides, and nothing is asked of the host
    GameHelper::dealPay(&both, pet, 2, DealReason::Upgrade, PayPosCustom::宠物界面, heard(), false, 1);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(GameHelper::pendingPayment().orderId, 0);
    GameHelper::OnPayResult(true, 0, 0);  // an answer without its order settles nothing
    EXPECT_TRUE(pet->deals.empty());

    PayConfigItem money = price(0, 0, -1, 0, 6);
    own(2, 500);
    GameHelper::dealPay(&money, pet, 2, DealReason::Upgrade, PayPosCustom::宠物界面, heard(), false, 1);
    const int order = GameHelper::pendingPayment().orderId;
    // Id 0 stands for no pending order and settles nothing, so the checks below would prove little
    // without a real id.
    ASSERT_GT(order, 0);
    // The third argument names the pay point. This price was built without an id, and 0 is
    // accepted for it.
    GameHelper::OnPayResult(true, order, 0);
    EXPECT_EQ(count(2), 500) << "money paid: no coins on top";
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(pet->deals.size(), 1u);
    GameHelper::OnPayResult(true, order, 0);  // a repeated result grants nothing
    EXPECT_EQ(pet->deals.size(), 1u);
    EXPECT_EQ(results.size(), 1u);

    // The second order is refused. `false` is appended after the earlier `true`, while the model
    // still holds the single deal from the paid order.
    money.priceInMoney = 12;
    GameHelper::dealPay(&money, pet, 3, DealReason::Upgrade, PayPosCustom::宠物界面, heard(), false, 1);
    GameHelper::OnPayResult(false, GameHelper::pendingPayment().orderId, 0);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(pet->deals.size(), 1u);
    EXPECT_TRUE(PayOrders::openOrders().empty()) << "a refusal settles the order too";
}

TEST_F(HelperTest, AMoneyOrderIsSavedAndSettledByItsOwnAnswerAfterARestart) {
    auto pet = std::make_shared<FakeModel>(31);
    // Finders are shared by all tests, so those left by another test are removed before this one
    // adds its own.
    PayOrders::clearFinders();
    // After a restart the order no longer has its model in memory. The finder turns the saved item
    // id and pay point back into a model, and returns null for a pair it does not know so that the
    // goods go to no wrong model.
    PayOrders::addFinder(
        [pet](int itemId, int payId) { return itemId == 31 && payId == 3107 ? pet : nullptr; });
    PayConfigItem money = price(0, 0, -1, 0, 6);
    money.id = 3107;
    GameHelper::dealPay(&money, pet, 7, DealReason::Upgrade, PayPosCustom::宠物界面, heard(), false, 1);
    PayConfigItem prop = price(0, 0, -1, 0, 2);
    prop.id = 80000;
    // The second order takes the path without a model: five of item 1200, which are counted into
    // the item store when the answer comes.
    GameHelper::dealPay(1200, prop, PayPosCustom::道具购买界面, heard(), 5, 1200);
    ASSERT_EQ(PayOrders::openOrders().size(), 2u) << "each order is in the save from the step that asks";
    // Copies are kept because the list is read again after the restart and shrinks as orders are
    // settled.
    const PayOrder first = PayOrders::openOrders()[0], second = PayOrders::openOrders()[1];

    // The game dies behind the payment sheet: only the save is left.
    restart();
    // Drops the payment held in memory together with its callback. Without this the answers below
    // could be served from memory and would not show that the save is enough.
    GameHelper::resetPayment();
    ASSERT_EQ(PayOrders::openOrders().size(), 2u);

    // Answers that name no open order, or the wrong pay point, settle nothing.
    GameHelper::OnPayResult(true, 0, 0);
    GameHelper::OnPayResult(true, second.id + 1, 0);
    // The id is right but the pay point belongs to the other order. Both have to match: this order
    // was opened at 3107.
    GameHelper::OnPayResult(true, first.id, 80000);
    EXPECT_TRUE(pet->deals.empty());
    EXPECT_EQ(PayOrders::openOrders().size(), 2u);

    GameHelper::OnPayResult(true, first.id, 3107);
    EXPECT_EQ(pet->deals, (std::vector<FakeModel::Deal>{{DealReason::Upgrade, 7}}));
    GameHelper::OnPayResult(true, second.id, 80000);
    EXPECT_EQ(count(1200), 5) << "a plain purchase gives the counted item";
    EXPECT_TRUE(results.empty()) << "the callers died with the game";
    EXPECT_TRUE(PayOrders::openOrders().empty());
    GameHelper::OnPayResult(true, first.id, 3107);  // settled: a repeated answer gives nothing
    EXPECT_EQ(pet->deals.size(), 1u);
    PayOrders::clearFinders();
}

// An order must be stored before the host is asked for money, otherwise a crash could lose a paid
// purchase. When storing fails the caller hears `false` at once, a tip explains why, and no
// half-made order stays in the list.
TEST_F(HelperTest, AnOrderThatCannotBeStoredAsksTheHostForNothing) {
    tips();
    auto pet = std::make_shared<FakeModel>(31);
    PayConfigItem money = price(0, 0, -1, 0, 6);
    FaultyDisk disk;
    restart();  // the save opens on the disk that can fail
    for (DiskFault fault : {DiskFault::Full, DiskFault::ReadOnly}) {
        SCOPED_TRACE(fault == DiskFault::Full ? "full" : "read-only");
        results.clear();
        disk.set(fault);
        GameHelper::dealPay(&money, pet, 2, DealReason::Upgrade, PayPosCustom::宠物界面, heard(), false, 1);
        EXPECT_EQ(GameHelper::pendingPayment().orderId, 0) << "no order waits for the host";
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_TRUE(PayOrders::openOrders().empty());
        // The fault is lifted in every round, so the next round and the payment after the loop
        // start from a working disk.
        disk.set(DiskFault::None);
        EXPECT_EQ(lastTip(), "存档无法写入，现在不能购买");
    }
    // With the disk back the order is on disk before the host hears of it.
    GameHelper::dealPay(&money, pet, 2, DealReason::Upgrade, PayPosCustom::宠物界面, heard(), false, 1);
    ASSERT_GT(GameHelper::pendingPayment().orderId, 0);
    EXPECT_FALSE(SaveStore::current().hasPending()) << "committed in the step that asks";
}

// An order carries the list of goods as it was when the payment began. On the answer that list is
// compared with the model's present one: if they differ the saved goods are given directly, if
// they agree the model's own deal runs.
TEST_F(HelperTest, AnOrderKeepsItsGoodsThroughATableChangeAndIsNeverClosedUnpaid) {
    // A package whose contents a table update changes between the payment and its answer.
    struct Package : FakeModel {
        using FakeModel::FakeModel;
        std::vector<DealGood> dealGoods(DealReason) override { return goods; }
        // Each entry is item id, count and level: 300 of item 1, and one of item 851 at level 3.
        std::vector<DealGood> goods{{1, 300, 0}, {851, 1, 3}};
    };
    auto pack = std::make_shared<Package>(100);
    PayOrders::clearFinders();
    PayOrders::addFinder([pack](int itemId, int) -> PayDataPtr { return itemId == 100 ? pack : nullptr; });
    PayConfigItem money = price(0, 0, -1, 0, 30);
    GameHelper::dealPay(&money, pack, 1, DealReason::Unlock, PayPosCustom::宠物界面, heard(), false, 1);
    const int order = GameHelper::pendingPayment().orderId;
    restart();
    GameHelper::resetPayment();
    pack->goods = {{1, 1, 0}};  // the row now pays one diamond
    GameHelper::OnPayResult(true, order, 0);
    EXPECT_EQ(count(1), 300) << "what was bought, not what the table says now";
    EXPECT_EQ(count(851), 1);
    EXPECT_EQ(items->GetItem(851).Level(), 3);
    // The goods came from the saved order, so the model's deal must not run as well, or the
    // package would be granted twice.
    EXPECT_TRUE(pack->deals.empty());
    EXPECT_TRUE(PayOrders::openOrders().empty());
    // Unchanged, the package's own deal pays it, as it would have at once.
    GameHelper::dealPay(&money, pack, 1, DealReason::Unlock, PayPosCustom::宠物界面, heard(), false, 1);
    GameHelper::OnPayResult(true, GameHelper::pendingPayment().orderId, 0);
    // This order was opened after the goods changed, so saved and present lists agree and the
    // model's deal runs. The balance stays at 300, which shows that the saved goods are not added
    // on top.
    EXPECT_EQ(pack->deals, (std::vector<FakeModel::Deal>{{DealReason::Unlock, 1}}));
    EXPECT_EQ(count(1), 300);

    // A model order whose model no table names any more stays open until one does.
    auto pet = std::make_shared<FakeModel>(31);
    GameHelper::dealPay(&money, pet, 4, DealReason::Upgrade, PayPosCustom::宠物界面, heard(), false, 1);
    const int lost = GameHelper::pendingPayment().orderId;
    // Forgets the live model. The one registered finder knows only item 100, so nothing can name
    // the model for item 31.
    GameHelper::resetPayment();
    GameHelper::OnPayResult(true, lost, 0);
    EXPECT_EQ(PayOrders::openOrders().size(), 1u) << "not closed without its goods";
    // A second finder joins the first. The first answers null for item 31 and the search goes on
    // to this one, so the repeated answer can now settle the order.
    PayOrders::addFinder([pet](int itemId, int) -> PayDataPtr { return itemId == 31 ? pet : nullptr; });
    GameHelper::OnPayResult(true, lost, 0);
    EXPECT_EQ(pet->deals, (std::vector<FakeModel::Deal>{{DealReason::Upgrade, 4}}));
    EXPECT_TRUE(PayOrders::openOrders().empty());
    // The finders hold the models through shared pointers and would otherwise keep them alive, and
    // findable, in later tests.
    PayOrders::clearFinders();
}

// A malformed price is refused outright, which is different from a shortage: no goods, no callback
// and no order.
TEST_F(HelperTest, ThePayPathRefusesAPriceThatCannotBePaid) {
    // Fragments and coins are in stock, so a refusal below comes from the price itself and not
    // from an empty balance.
    own(851, 0), own(1041, 5), own(2, 100);
    // Every ordered comparison with NaN is false, so a check such as `money < 0` alone would let
    // it through. Infinity passes a test for a positive amount in the same way.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        PayConfigItem price;
    } bad[] = {
        {"negative coins", price(-5, 0)},
        {"the smallest int", price(std::numeric_limits<int>::min(), 0)},
        {"negative diamonds", price(0, -1)},
        {"negative money", price(0, 0, -1, 0, -6)},
        {"money that is no number", price(0, 0, -1, 0, nan)},
        {"infinite money", price(0, 0, -1, 0, std::numeric_limits<float>::infinity())},
        {"no fragments", price(0, 0, 1041, 0)},
        {"negative fragments", price(0, 0, 1041, -3)},
    };
    // Each price is tried twice, directly on the pay path and through `dealPay`, so both entrances
    // have to hold the rule.
    for (const auto& [what, p] : bad) {
        results.clear();
        EXPECT_EQ(PayPath::payPrice(p, false), PriceOutcome::Refused) << what;
        GameHelper::dealPay(&p, nullptr, 851, DealReason::Unlock, PayPosCustom::武器界面, heard(), false, 1);
        EXPECT_TRUE(results.empty()) << what << ": nothing given away";
        EXPECT_EQ(GameHelper::pendingPayment().orderId, 0) << what;
    }
    EXPECT_EQ(count(1041), 5);
    // Subtracting a price of -5 would have raised 100 coins to 105, so an unchanged balance shows
    // that nothing was credited.
    EXPECT_EQ(count(2), 100);
    // The table drops such rows when it is read.
    prices(R"(<PayConfigItem><id>1</id><priceInCoin>-5</priceInCoin></PayConfigItem>
              <PayConfigItem><id>2</id><buyInFragmentId>1041</buyInFragmentId></PayConfigItem>
              <PayConfigItem><id>3</id><priceInCoin>5</priceInCoin></PayConfigItem>)");
    EXPECT_EQ(PayConfigTable::find(1), nullptr);
    // Row 2 names a fragment but gives no count. Row 3 is valid and must survive, so one bad row
    // does not cost the whole table.
    EXPECT_EQ(PayConfigTable::find(2), nullptr);
    EXPECT_NE(PayConfigTable::find(3), nullptr);
}

TEST_F(HelperTest, TheOrderCounterStopsAtItsEndAndEveryIdIsAskedAbout) {
    PayOrder order;
    order.price = price(0, 0, -1, 0, 6);
    // Sets the next id to 2147483646. The first `open` hands it out; the second finds the counter
    // at the largest int and returns 0 instead of overflowing or repeating an id.
    SaveStore::current().setInt(PayOrders::kNextKey, std::numeric_limits<int>::max() - 1);
    const int last = PayOrders::open(order);
    EXPECT_EQ(last, std::numeric_limits<int>::max() - 1);
    EXPECT_EQ(PayOrders::open(order), 0) << "no id is used twice";
    ASSERT_EQ(PayOrders::openOrders().size(), 1u) << "a ten-digit id is read back";
    EXPECT_EQ(PayOrders::openOrders()[0].id, last);
    // The same limit seen by a caller: with no id left, `dealPay` reports `false` immediately and
    // the host is not asked.
    GameHelper::dealPay(&order.price, nullptr, 2, DealReason::Other, PayPosCustom::商店界面, heard(), false,
                        1);
    EXPECT_EQ(results, std::vector<bool>{false}) << "past the end no order is opened";
}

TEST_F(HelperTest, ALaterPaymentLeavesAnEarlierOrderToItsOwnAnswer) {
    auto pet = std::make_shared<FakeModel>(31), other = std::make_shared<FakeModel>(32);
    PayOrders::clearFinders();
    // Only item 31 can be found. Once the second payment takes the pending place, the first order
    // needs the finder, while the second still has its model in memory.
    PayOrders::addFinder([pet](int itemId, int) { return itemId == 31 ? pet : nullptr; });
    PayConfigItem money = price(0, 0, -1, 0, 6);
    GameHelper::dealPay(&money, pet, 2, DealReason::Upgrade, PayPosCustom::宠物界面, heard(), false, 1);
    const int first = GameHelper::pendingPayment().orderId;
    GameHelper::dealPay(&money, other, 3, DealReason::Upgrade, PayPosCustom::宠物界面, heard(), false, 1);
    const int second = GameHelper::pendingPayment().orderId;
    ASSERT_NE(first, second);
    GameHelper::OnPayResult(true, first, 0);
    EXPECT_EQ(pet->deals.size(), 1u) << "the first order's goods, not the pending one's";
    EXPECT_TRUE(other->deals.empty());
    EXPECT_EQ(GameHelper::pendingPayment().orderId, second);
    GameHelper::OnPayResult(true, second, 0);
    EXPECT_EQ(other->deals.size(), 1u);
    // One `true` for two paid orders: memory keeps the callback of the latest payment only, so the
    // first order gives its goods without telling its caller.
    EXPECT_EQ(results, std::vector<bool>{true});
    PayOrders::clearFinders();
}

// A coin payment completes inside `dealPay`, so its callback can open a new order before the outer
// call returns. State must be cleared before the callback runs, not after it, or the new order's
// callback would be lost.
TEST_F(HelperTest, ACallbackMayStartTheNextPayment) {
    own(2, 300);
    PayConfigItem first = price(100, 0), second = price(0, 0, -1, 0, 6);
    bool secondHeard = false;
    GameHelper::dealPay(
        2, first, PayPosCustom::商店界面,
        [&](bool) {
            GameHelper::dealPay(
                3, second, PayPosCustom::商店界面, [&](bool ok) { secondHeard = ok; }, 1, 0);
        },
        1, 0);
    EXPECT_FALSE(secondHeard);
    GameHelper::OnPayResult(true, GameHelper::pendingPayment().orderId, 0);
    EXPECT_TRUE(secondHeard) << "the second payment kept its callback";
    EXPECT_EQ(count(2), 200);
    // A missing callback is rejected before anything is taken, which is why the coins are still at
    // 200 afterwards.
    EXPECT_THROW(GameHelper::dealPay(2, first, PayPosCustom::商店界面, nullptr, 1, 0), std::invalid_argument);
    EXPECT_EQ(count(2), 200);
}

// A pay point is the item id times 100 plus the current level: pet 31 reads 3100 while not owned
// and 3103 at level 3. The quick upgrade uses 3199.
TEST_F(HelperTest, PayPointsArePricedFromTheTable) {
    prices(R"(<PayConfigItem><id>3100</id><priceInCoin>500</priceInCoin></PayConfigItem>
              <PayConfigItem><id>3103</id><priceInDiamond>20</priceInDiamond></PayConfigItem>
              <PayConfigItem><id>3199</id><priceInCoin>900</priceInCoin></PayConfigItem>)");
    own(2, 600), own(1, 30);
    auto pet = std::make_shared<FakeModel>(31);
    // Not owned: Intelligent unlocks at the minimum level.
    GameHelper::dealPay(pet, DealReason::Intelligent, PayPosCustom::宠物界面, heard());
    EXPECT_EQ(count(2), 100);
    EXPECT_EQ(pet->deals, (std::vector<FakeModel::Deal>{{DealReason::Unlock, 1}}));
    // Owned at level 3: upgrade to 4 at pay point 3103.
    items->UpgradeItemTo(31, 3);
    GameHelper::dealPay(pet, DealReason::Intelligent, PayPosCustom::宠物界面, heard());
    EXPECT_EQ(count(1), 10);
    EXPECT_EQ(pet->deals.back(), (FakeModel::Deal{DealReason::Upgrade, 4}));
    // Quick upgrade costs more coins than owned: nothing.
    GameHelper::dealPay(pet, DealReason::QuickUpgrade, PayPosCustom::宠物界面, heard());
    // The quick upgrade asks for 900 coins with 100 left, so neither the balance nor the list of
    // deals changes.
    EXPECT_EQ(count(2), 100);
    // A pay point without a price pays and reports nothing.
    GameHelper::dealPay(pet, DealReason::Upgrade, PayPosCustom::宠物界面, 7777, 5, heard());
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    // Still the unlock and the one upgrade: the failed quick upgrade and the pay point without a
    // row added nothing.
    EXPECT_EQ(pet->deals.size(), 2u);

    EXPECT_FALSE(GameHelper::isUpgradeDontPay(*pet)) << "no price for the upgrade from 4";
    items->UpgradeItemTo(31, 2);
    EXPECT_FALSE(GameHelper::isUpgradeDontPay(*pet)) << "3102 has no row either";
    items->UpgradeItemTo(31, 3);
    EXPECT_FALSE(GameHelper::isUpgradeDontPay(*pet)) << "3103 costs 20 diamonds, 10 owned";
    // A balance exactly equal to the price is enough, so 20 diamonds cover the 20 asked.
    own(1, 20);
    EXPECT_TRUE(GameHelper::isUpgradeDontPay(*pet));
}

// Item 31 is not owned and item 32 is owned at its highest level, so each model falls into exactly
// one of the first two lists and neither can be upgraded.
TEST_F(HelperTest, ModelListsAndCurrentSelection) {
    struct Pets : IManager {
        std::vector<PayDataPtr> models{std::make_shared<FakeModel>(31), std::make_shared<FakeModel>(32)};
        // -1 means that nothing is selected.
        int current = -1;
        std::vector<PayDataPtr> IData() override { return models; }
        int ICurrentID() override { return current; }
    } pets;
    own(32, 1);
    items->UpgradeItemTo(32, 30);
    EXPECT_EQ(GameHelper::getListAvailableUnlock(pets), std::vector<PayDataPtr>{pets.models[0]});
    EXPECT_EQ(GameHelper::getListAvailableIsGet(pets), std::vector<PayDataPtr>{pets.models[1]});
    EXPECT_TRUE(GameHelper::getListAvailableUpgrade(pets).empty()) << "pet 32 is at its maximum";
    EXPECT_EQ(GameHelper::getDataCurrentPayState(pets), DealReason::Unlock);
    pets.current = 32;
    EXPECT_EQ(GameHelper::getDataCurrent(pets), pets.models[1]);
    // The selected pet is owned and at its maximum, so there is nothing left to unlock or upgrade.
    EXPECT_EQ(GameHelper::getDataCurrentPayState(pets), DealReason::Other);
    EXPECT_EQ(GameHelper::getDataByItemID(pets, 99), nullptr);
    // The manager replaces its models (a table update): the old one is not handed out.
    pets.models = {std::make_shared<FakeModel>(31), std::make_shared<FakeModel>(32)};
    // The new models carry the same ids as the old ones, so only comparing pointers shows whether
    // a remembered model was returned.
    EXPECT_EQ(GameHelper::getDataByItemID(pets, 32), pets.models[1]);
    EXPECT_THROW(GameHelper::isEmptyCurrents(pets), NotImplementedError);
}

// A counter is stored under the date followed by its name. One minute later the date part is
// different, the lookup misses, and the default of 0 comes back without any reset step.
TEST_F(HelperTest, DayCountersStartAgainOnANewDay) {
    Time::setCalendar(CalendarTime{2026, 12, 7, 23, 59, 0});
    EXPECT_EQ(GameHelper::dayPrefix(), "2026-12-7 ");
    GameHelper::saveCountToday("lottery", 3);
    EXPECT_EQ(GameHelper::getCountToday("lottery", 0), 3);
    // Month and day are written without leading zeros. Changing that format would make counters
    // already saved under the old keys unreadable.
    EXPECT_TRUE(PlayerUtils::HasKey("2026-12-7 lottery"));
    Time::setCalendar(CalendarTime{2026, 12, 8, 0, 0, 0});
    EXPECT_EQ(GameHelper::getCountToday("lottery", 0), 0);

    CalendarTime first{2026, 12, 7, 9, 5, 30};
    EXPECT_EQ(GameHelper::timeText(first), "2026-12-7 9:5:30");
    CalendarTime stored = GameHelper::getTimeByKey("signIn", first);
    // The first call stores its time under the key. This call offers a later one, which is ignored
    // because the key already has a value.
    CalendarTime later = GameHelper::getTimeByKey("signIn", CalendarTime{2027, 1, 1, 0, 0, 0});
    EXPECT_EQ(GameHelper::timeText(stored), "2026-12-7 9:5:30");
    EXPECT_EQ(GameHelper::timeText(later), "2026-12-7 9:5:30");
}

TEST_F(HelperTest, TextsAndSkillIds) {
    // The second separator splits a part into elements. An element index outside the part is
    // clamped: 5 becomes 2 in "4,5,6" and gives 6, and -3 becomes 0. A part index is not clamped,
    // so part 7 gives -1.
    EXPECT_EQ(GameHelper::getIntFromString("1,2,3#4,5,6", 5, 1, '#', ','), 6);
    EXPECT_EQ(GameHelper::getIntFromString("1,2,3#4,5,6", -3, 0, '#', ','), 1);
    EXPECT_EQ(GameHelper::getIntFromString("1,2,3#4,5,6", 0, 7, '#', ','), -1) << "no such part";
    EXPECT_EQ(GameHelper::getIntFromString("", 0, 0, ','), -1);
    // An element that is not a number gives -1 as well, so callers cannot tell -1 in the text from
    // a failed read.
    EXPECT_EQ(GameHelper::getIntFromString("4,x", 1, 0, ','), -1);
    EXPECT_EQ(GameHelper::getTypeSkill(150), TypeSkill::拾取或咬怪);
    EXPECT_EQ(GameHelper::getTypeSkill(155), TypeSkill::防护盾);
    EXPECT_EQ(GameHelper::getTypeSkill(156), TypeSkill::None);
    EXPECT_EQ(GameHelper::getItemCountByTag("pet"), 2);
    EXPECT_EQ(nameOf(ItemIDCustom::Pet1), "Pet1");
    EXPECT_EQ(nameOf(ItemIDCustom::Time), "Time");
}

TEST(ItemIds, OneEnumerationReadsTheNamesOfTheRunAndOfTheScreens) {
    // Checked when compiling: both names are the same type, so there are not two lists of ids that
    // could drift apart.
    static_assert(std::is_same_v<ItemIDCustom, ItemID>);
    const EnumInfo& ids = enumInfoOf<ItemID>();
    struct Row {
        const char* name;
        int id;
    };
    for (Row row : {Row{"Diamond", 1},
                    {"FishQun1", 3},
                    {"Shield", 6},
                    {"DoubleCoin", 7},
                    {"Pet_Skill", 11},
                    {"Role2", 101},
                    {"Role101", 101},
                    {"Hat", 400},
                    {"Equip_Start", 850},
                    {"红包炸弹", 808},
                    {"Ship", 1300},
                    {"TeamRedPacket", 7005}}) {
        const EnumInfo::Entry* entry = ids.find(row.name);
        // Stops here when a name is unknown, since the next check reads through the pointer.
        ASSERT_NE(entry, nullptr) << row.name;
        EXPECT_EQ(entry->value, row.id) << row.name;
    }
    // A value with two names writes the first.
    EXPECT_EQ(nameOf(ItemID::Role101), "Role2");
    EXPECT_EQ(nameOf(ItemID::红包炸弹), "Time");
}

// The two lists share names but are separate enumerations. The value 30 is 游戏自定义开始 in one and 装备界面
// in the other, so a number must not be carried from one list to the other.
TEST(PayPositions, BothListsNameTheScreensTheyShareAlike) {
    struct Row {
        const char* name;
        // -3 marks a missing name because -2 is already a real value in both lists.
        int pos;     // in PayPos; -3 when it has none
        int custom;  // in PayPosCustom; -3 when it has none
    };
    const Row rows[] = {{"UnDefine", -2, -2},
                        {"AD", 1, 1},
                        {"选人界面", 2, 2},
                        {"结束重新开始游戏界面", 24, 24},
                        {"游戏自定义开始", 30, -3},
                        {"装备界面", -3, 30},
                        {"推送大地图到主菜单", -3, 106}};
    for (const Row& row : rows) {
        const EnumInfo::Entry* pos = enumInfoOf<PayPos>().find(row.name);
        const EnumInfo::Entry* custom = enumInfoOf<PayPosCustom>().find(row.name);
        EXPECT_EQ(pos ? pos->value : -3, row.pos) << row.name;
        EXPECT_EQ(custom ? custom->value : -3, row.custom) << row.name;
    }
    EXPECT_EQ(enumInfoOf<PayPos>().nameOf(static_cast<int>(PayPos::VIP界面)), "VIP界面");
}

// All three copies keep id 42, so the table holds three rows although a lookup by id returns just
// one. The reload is needed because the rows in memory do not come from the file just written.
TEST_F(HelperTest, ATableTemplateIsWrittenAsCopiesOfOneRow) {
    PayConfigItem row = price(10, 0);
    row.id = 42;
    GameHelper::writeFile(row, "payCfg", 3);
    PayConfigTable::reload();
    ASSERT_EQ(PayConfigTable::rows().size(), 3u);
    EXPECT_EQ(PayConfigTable::find(42)->priceInCoin, 10);
}

TEST_F(HelperTest, SwipeHandlersAddUpOnOneListener) {
    SceneObject& page = SceneObject::create("Page");
    // This local list hides the fixture's `heard()` within the test.
    std::vector<std::string> heard;
    GameHelper::addTouchListener(
        page, [&] { heard.push_back("left"); }, [&] { heard.push_back("right"); });
    // The null left handler must be skipped, not called. The existing listener is reused, and each
    // call adds one entry to it, which makes two.
    GameHelper::addTouchListener(page, nullptr, [&] { heard.push_back("right2"); });
    TouchListener* listener = page.getComponent<TouchListener>();
    ASSERT_NE(listener, nullptr);
    ASSERT_EQ(listener->mOnSliderListener.size(), 2u);
    // `true` is a swipe to the right and `false` one to the left, so the right handlers run in the
    // order they were added, and then the single left one.
    for (auto& call : listener->mOnSliderListener) call(true);
    for (auto& call : listener->mOnSliderListener) call(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"right", "right2", "left"}));
}

TEST_F(HelperTest, AFragmentShortageSaysSoInAFloatingTip) {
    ASSERT_TRUE(files::writeAtomic(contentDir / "templates/UI/Tip.xml",
                                   R"(<Object name="Tip"><RectTransform/><Text/><UIAlertItem/></Object>)"));
    content::clearCache();
    UIManager& m = panels();
    m.AlertTip = TemplateRef("UI/Tip");
    m.AlertTipPanel = &SceneObject::create("Tips", m.UIRoot.get());
    own(1041, 3);
    // No coin, diamond or money price stands behind the fragments, so a stock of 3 against 5 has
    // nothing to fall back on and ends in the tip.
    PayConfigItem fragments = price(0, 0, 1041, 5);
    GameHelper::dealPay(&fragments, nullptr, 1, DealReason::Unlock, PayPosCustom::选人界面, heard(), false,
                        1);
    steps(2);
    Text* tip = m.AlertTipPanel->getComponentInChildren<Text>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text, "碎片不足,请到游戏中获取!");
    EXPECT_EQ(count(1041), 3);
    EXPECT_TRUE(results.empty());
}
