// The older sale by a pay point: which part of the price is taken, that a
// short coin or diamond price sells nothing, and that money sells only once
// the host has taken it.
#include "ui/shop/prices/pay_item_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "foundation/items/item_id.h"
#include "ui/shop/prices/payment_manager.h"
#include "ui/shop/shop_fixture.h"

namespace {

class PayItemTest : public ShopTest {
protected:
    // A part given as 0 is not asked for, so each case names just the parts of the price it is
    // about.
    static PayConfigItem price(int fragmentId, int fragments, int coins, int diamonds, float money) {
        PayConfigItem p;
        p.buyInFragmentId = fragmentId;
        p.priceInFragment = fragments;
        p.priceInCoin = coins;
        p.priceInDiamond = diamonds;
        p.priceInMoney = money;
        return p;
    }
    // Sets exact amounts by adding the difference, which may be negative, so the result does not
    // depend on what was held before.
    void hold(int coins, int diamonds, int fragments) {
        items().AddItem(2, coins - count(2));
        items().AddItem(1, diamonds - count(1));
        items().AddItem(12, fragments - count(12));
    }
};

}  // namespace

// The order is fragments, coins, diamonds, money. Five fragments pay a price of 5 and the coins
// stay; a price of 6 falls through to coins, 100 - 50 = 50. From coins on there is no falling
// through: a price of 150 against 100 ends the sale although 5 of the 10 diamonds would cover the
// next part.
TEST_F(PayItemTest, ThePriceIsTakenByTheFirstPartThatApplies) {
    struct Case {
        const char* what;
        PayConfigItem pay;
        bool force;
        int coins, diamonds, fragments, sold;  // afterwards
    };
    // The player holds 100 coins, 10 diamonds and 5 fragments (item 12) each time.
    const Case cases[] = {
        {"fragments first", price(12, 5, 50, 0, 0), false, 100, 10, 0, 1},
        {"too few fragments: coins", price(12, 6, 50, 0, 0), false, 50, 10, 5, 1},
        {"coins short: no diamonds", price(0, 0, 150, 5, 0), false, 100, 10, 5, 0},
        {"diamonds", price(0, 0, 0, 10, 0), false, 100, 0, 5, 1},
        {"diamonds short", price(0, 0, 0, 11, 0), false, 100, 10, 5, 0},
        {"money waits for the host", price(0, 0, 0, 0, 6), false, 100, 10, 5, 0},
        {"money the host took", price(0, 0, 0, 0, 6), true, 100, 10, 5, 1},
        {"no price sells nothing", price(0, 0, 0, 0, 0), true, 100, 10, 5, 0},
    };
    for (const Case& c : cases) {
        hold(100, 10, 5);
        // Item 40 is what is sold, so it goes back to 0 and the count after the call equals the
        // number sold.
        items().AddItem(40, -count(40));
        // The force flag stands for the host having taken the money. It matters only for a money
        // price: without any price it still sells nothing.
        PayItemManager::dealPay(c.pay, static_cast<ItemID>(40), 1, c.force);
        EXPECT_EQ(count(2), c.coins) << c.what;
        EXPECT_EQ(count(1), c.diamonds) << c.what;
        EXPECT_EQ(count(12), c.fragments) << c.what;
        EXPECT_EQ(count(40), c.sold) << c.what;
    }
}

TEST_F(PayItemTest, APaidAnswerSellsThePendingPurchase) {
    // The sale is not forced, so the call only notes the item and the count in static fields,
    // where the later answer finds them.
    PayItemManager::dealPay(price(0, 0, 0, 0, 12), static_cast<ItemID>(40), 3, false);
    EXPECT_EQ(PayItemManager::_itemId, 40);
    EXPECT_EQ(PayItemManager::_count, 3);
    // A refused answer grants nothing but keeps the noted purchase, so the paid answer after it
    // still delivers all 3.
    PayItemManager::OnPayResult(false, 0, 0);
    EXPECT_EQ(count(40), 0);
    PayItemManager::OnPayResult(true, 0, 0);
    EXPECT_EQ(count(40), 3);
}

TEST_F(PayItemTest, APlainBuyAnswersOnlyWhenPurchasesSucceed) {
    auto& manager = SceneObject::create("Payment").addComponent<PaymentManager>();
    std::vector<bool> heard;
    manager.Buy(40, 2, [&](bool ok) { heard.push_back(ok); });
    manager.beSuccess = false;
    manager.Buy(40, 2, [&](bool ok) { heard.push_back(ok); });
    // The second call is not answered with false; it is not answered at all, so a caller cannot
    // wait for a refusal.
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(count(40), 0) << "the plain buy grants nothing";
}

TEST(CoinChangeReason, TheRoleUnlockReasonsNameTheShippedRoles) {
    // The shipped table is read from the source tree, so the test fails at once when this variable
    // is not set.
    const char* source = std::getenv("RIPPLE_SOURCE");
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::string(source) + "/content/tables/items.xml");
    std::stringstream table;
    table << in.rdbuf();
    // The match results point into this string, so it has to be a named value that outlives them.
    const std::string text = table.str();
    const std::pair<int, std::string_view> reasons[] = {{101, CoinChangeReason::DiamondCost_UnlockRole101},
                                                        {102, CoinChangeReason::DiamondCost_UnlockRole102},
                                                        {103, CoinChangeReason::DiamondCost_UnlockRole103},
                                                        {104, CoinChangeReason::DiamondCost_UnlockRole104},
                                                        {105, CoinChangeReason::DiamondCost_UnlockRole105}};
    for (auto [role, reason] : reasons) {
        std::smatch name;
        // The name must follow the id directly, with no space or line break between the tags;
        // [^<]* then takes everything up to the closing tag.
        const std::regex row("<itemId>" + std::to_string(role) + "</itemId><name>([^<]*)</name>");
        ASSERT_TRUE(std::regex_search(text, name, row)) << role;
        EXPECT_EQ(reason, "解锁" + name[1].str()) << role;
    }
}
