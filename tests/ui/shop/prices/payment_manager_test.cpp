/*
 * Checks how a charge table and a payment table become entries a player can buy, and how those
 * entries are paid. The fixture packs both tables and then creates the manager component, after
 * which a test asks it for entries, spends items from the inventory or makes a charge with a
 * callback. The group after that hands the same two tables to the content checker without creating
 * a manager. The last test reads shipped tables from a folder named by an environment variable,
 * and is skipped when that is not set.
 */
#include "ui/shop/prices/payment_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/data/table.h"
#include "engine/storage/files.h"
#include "ui/shop/shop_fixture.h"

namespace {

// Charge 7 is the one most money entries below lead to: in 300_0_7 the 0 marks a price in money
// and the 7 names this row, so the price becomes 30.
constexpr const char* kCharges = R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfPaymentChargeConfig>
  <PaymentChargeConfig><ChargeName>6元</ChargeName><ChargeID>3</ChargeID><Price>6</Price></PaymentChargeConfig>
  <PaymentChargeConfig><ChargeName>30元</ChargeName><ChargeID>7</ChargeID><Price>30</Price></PaymentChargeConfig>
</ArrayOfPaymentChargeConfig>)";

// Diamonds in three packs; coins for diamonds; a gift for money; a role with
// upgrade prices; a row with a garbled entry and one naming a missing charge.
constexpr const char* kPayments = R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfPaymentConfig>
  <PaymentConfig><ItemID>1</ItemID><BuyPaymentStr>60_0_3;300_0_7;1000_0_7</BuyPaymentStr><RewardDataStr>1_60;1_300;1_1000</RewardDataStr></PaymentConfig>
  <PaymentConfig><ItemID>2</ItemID><BuyPaymentStr>1000_1_10;5000_1_45</BuyPaymentStr><RewardDataStr>2_1000;2_5000</RewardDataStr></PaymentConfig>
  <PaymentConfig><ItemID>7001</ItemID><BuyPaymentStr>2_0_7</BuyPaymentStr><RewardDataStr>2_800,1_50,3_2</RewardDataStr></PaymentConfig>
  <PaymentConfig><ItemID>101</ItemID><BuyPaymentStr>1_1_300</BuyPaymentStr><UPLVCostStr>1_2_500;1_2_1200;1_1_20</UPLVCostStr></PaymentConfig>
  <PaymentConfig><ItemID>50</ItemID><BuyPaymentStr>1_x_3;1_2_100;1_0_99</BuyPaymentStr><RewardDataStr>50_1;50_y;50_1</RewardDataStr></PaymentConfig>
</ArrayOfPaymentConfig>)";

class PaymentTest : public ShopTest {
protected:
    // The tables have to be in place before the component is created, as its rows are filled from
    // them. A test that looks at loading messages therefore opens its LogCapture before calling
    // this.
    void start(const char* charges = kCharges, const char* payments = kPayments) {
        packTable("PaymentChargeConfig", charges);
        packTable("PaymentConfig", payments);
        manager = &SceneObject::create("Payment").addComponent<PaymentManager>();
    }
    PaymentManager* manager = nullptr;
};

// The search goes in table order and stops at the first entry whose count is at least the
// quantity. For item 2, asking for 4000 passes over 1000 and stops at 5000. For item 1 the
// quantity asked is replaced by 240, so 60 is too small and 300 is the answer even when 1000 was
// asked.
TEST_F(PaymentTest, TheBuyLookupTakesTheFirstEntryReachingTheQuantity) {
    start();
    ASSERT_EQ(PaymentManager::Instance.get(), manager);
    struct Case {
        int item, count, expected;
    } cases[] = {
        {1, 5, 300},                                                      // diamonds always ask for 240
        {1, 1000, 300},                                                   //
        {2, 1, 1000},   {2, 4000, 5000}, {2, -1, 1000}, {2, 9999, 1000},  // above every entry: the first
    };
    for (const Case& c : cases) {
        const PaymentData* entry = manager->GetPaymentConfigBuy(c.item, c.count);
        ASSERT_NE(entry, nullptr) << c.item << " " << c.count;
        EXPECT_EQ(entry->Count, c.expected) << c.item << " " << c.count;
    }
    // An item without a row gives null, unlike a quantity that is too high, which falls back to
    // the first entry.
    EXPECT_EQ(manager->GetPaymentConfigBuy(999, 1), nullptr);
    EXPECT_FALSE(PaymentManager::CheckItemIDIsRole(103));
    // Item 102 has no payment row, so the role check goes by the id alone and needs no table.
    EXPECT_TRUE(PaymentManager::CheckItemIDIsRole(102));
}

// In 2_0_7 the last number is a charge row and not an amount, so the price of 30 has to come from
// charge 7 and hasCost stays false.
TEST_F(PaymentTest, AMoneyEntryTakesItsChargePriceAndUpgradesCountFromZero) {
    start();
    const PaymentData* gift = manager->GetPaymentConfigBuy(7001, 1);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Count, 2);
    EXPECT_EQ(gift->costId, 0);
    EXPECT_FALSE(gift->hasCost);
    EXPECT_EQ(gift->ChargeID, 7);
    EXPECT_FLOAT_EQ(gift->RMBPrice, 30);
    // Commas separate the rewards inside one entry, while semicolons separate entries. All three
    // rewards here belong to the single pack of item 7001.
    EXPECT_EQ(gift->buyRewardData, (std::vector<ItemData>{{2, 800}, {1, 50}, {3, 2}}));

    // Index 3 is the row of item 101, as rows keep table order. Its three upgrade prices give
    // MaxLevel 3 and are reached by 0 to 2: index 2 is 1_1_20, which costs 20 of item 1, while 3
    // and -1 lie outside and give null.
    const PaymentConfig& role = manager->PaymentConfigs[3];
    EXPECT_EQ(role.MaxLevel, 3);
    ASSERT_NE(manager->GetPaymentConfigUpLV(101, 2), nullptr);
    EXPECT_EQ(manager->GetPaymentConfigUpLV(101, 2)->costData, ItemData(1, 20));
    EXPECT_EQ(manager->GetPaymentConfigUpLV(101, 3), nullptr);
    EXPECT_EQ(manager->GetPaymentConfigUpLV(101, -1), nullptr);
}

// Rewards are matched to prices by their place in the table text, before bad prices are dropped.
// The first price is garbled, so 1_2_100 moves to index 0 but still belongs with the second
// reward, 50_y, and ends up with none. Matching after the drop would wrongly hand it 50_1.
TEST_F(PaymentTest, BadEntriesAreLoggedAndLeftOutTheRestStaysOnSale) {
    LogCapture log;
    start();
    const PaymentConfig& row = manager->PaymentConfigs[4];
    ASSERT_EQ(row.buyPayData.size(), 2u) << "the garbled first entry is left out";
    EXPECT_EQ(row.buyPayData[0].costData, ItemData(2, 100));
    EXPECT_TRUE(row.buyPayData[0].buyRewardData.empty()) << "its garbled reward is left out";
    EXPECT_TRUE(row.buyPayData[1].isMoney());
    // A missing charge does not remove the entry: it stays a money entry with price 0, so
    // isMoney() alone does not show that a price is known.
    EXPECT_FLOAT_EQ(row.buyPayData[1].RMBPrice, 0) << "charge 99 has no row";
    EXPECT_TRUE(log.contains("'1_x_3' is not three whole numbers"));
    EXPECT_TRUE(log.contains("'50_y'"));
    EXPECT_TRUE(log.contains("charge 99"));
}

// The three texts are a table without rows, one cut off inside a tag, and an empty one. All must
// end the same way, with a logged message and a null answer to the lookup.
TEST_F(PaymentTest, EmptyCutShortOrMissingTablesStillStartTheManager) {
    for (const char* payments :
         {"<?xml version=\"1.0\"?><ArrayOfPaymentConfig></ArrayOfPaymentConfig>",
          "<?xml version=\"1.0\"?><ArrayOfPaymentConfig><PaymentConfig><ItemID>2</It", ""}) {
        LogCapture log;
        Faults::reset();
        // For the empty text the first character is the terminator, so that pass leaves the charge
        // table empty as well.
        start(payments[0] ? kCharges : "", payments);
        EXPECT_EQ(manager->GetPaymentConfigBuy(2, 1), nullptr) << payments;
        EXPECT_TRUE(log.contains("PaymentConfig: no rows")) << payments;
        // The manager goes before the next pass creates another one.
        destroyImmediate(manager->object());
        Faults::reset();
    }
}

// A cost list is checked as a whole before anything is taken. With 5 of item 1 against a cost of
// 10, the 100 coins that could be paid stay in the inventory too.
TEST_F(PaymentTest, CostsArePaidWholeOrNotAtAll) {
    start();
    items().AddItem(2, 500);
    items().AddItem(1, 5);
    EXPECT_FALSE(manager->UseItemsCount({{2, 100}, {1, 10}}));
    EXPECT_EQ(count(2), 500);
    EXPECT_EQ(count(1), 5);
    EXPECT_TRUE(manager->UseItemsCount({{2, 100}, {1, 5}}));
    EXPECT_EQ(count(2), 400);
    EXPECT_EQ(count(1), 0);

    std::vector<bool> answers;
    // 400 coins are left here, so a price of 1000 is refused and one of 400 accepted. Both answers
    // have arrived by the time Buy returns.
    manager->Buy(3, 2, {{2, 1000}}, [&](bool paid) { answers.push_back(paid); });
    manager->Buy(3, 2, {{2, 400}}, [&](bool paid) { answers.push_back(paid); });
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(count(3), 2);
    EXPECT_EQ(count(2), 0);
}

// The callback reads the coin count itself, which proves the order: a grant made after the answer
// would show 0 there, and a callback that did not run would leave -1.
TEST_F(PaymentTest, AChargeGrantsItsRewardsBeforeItAnswers) {
    start();
    const PaymentData* gift = manager->GetPaymentConfigBuy(7001, 1);
    int coinsWhenAnswered = -1;
    manager->BuyCharge(*gift, [&](bool ok) {
        EXPECT_TRUE(ok);
        coinsWhenAnswered = count(2);
    });
    EXPECT_EQ(coinsWhenAnswered, 800);
    EXPECT_EQ(count(1), 50);

    // With beSuccess off the callback is not run at all, not even with false, so code waiting for
    // a refusal would get none.
    manager->beSuccess = false;
    bool answered = false;
    manager->BuyCharge(*gift, [&](bool) { answered = true; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(count(2), 800) << "nothing granted without an answer";

    // Stored at once: a relaunch keeps the goods.
    relaunch();
    EXPECT_EQ(count(2), 800);
}

}  // namespace

#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"

namespace {

TEST_F(PaymentTest, TheContentCheckFindsBadPricesAndMissingChargeRows) {
    packTable("PaymentChargeConfig", kCharges);
    packTable("PaymentConfig", kPayments);
    // The # separates rewards: 2_5 reads as one, and x is the piece the report has to name.
    packTable("RewardTimeAttr",
              "<ArrayOfRewardTimeItem><RewardTimeItem><version>1</version><stringReward>2_5#x</stringReward>"
              "</RewardTimeItem></ArrayOfRewardTimeItem>");
    const std::string text = content::checkAll(contentDir.path()).text();
    EXPECT_NE(text.find("item 50: price '1_x_3'"), std::string::npos) << text;
    EXPECT_NE(text.find("names charge 99"), std::string::npos) << text;
    EXPECT_NE(text.find("reward 'x'"), std::string::npos) << text;
    // Item 1 has sound entries, so its absence shows that the check does not simply report
    // whatever row it meets.
    EXPECT_EQ(text.find("item 1:"), std::string::npos) << text;
}

}  // namespace

#include <cstdlib>

#include "ui/shop/offers/reward_time_manager.h"

namespace {

// Uses no fixture, since the tables come straight from the named folder and not from packed ones.
TEST(ShippedPrices, ReadCleanlyAndKeepTheCurrencyMoneyEntries) {
    const char* shipped = std::getenv("RIPPLE_CONTENT");
    if (!shipped) GTEST_SKIP() << "RIPPLE_CONTENT is not set";
    std::vector<PaymentChargeConfig> charges;
    std::vector<PaymentConfig> payments;
    auto chargeText = files::read(std::string(shipped) + "/tables/PaymentChargeConfig.xml");
    auto paymentText = files::read(std::string(shipped) + "/tables/PaymentConfig.xml");
    ASSERT_TRUE(chargeText && paymentText) << "the price tables are not in " << shipped;
    ASSERT_TRUE(table::read(*chargeText, charges, "PaymentChargeConfig", nullptr));
    ASSERT_TRUE(table::read(*paymentText, payments, "PaymentConfig", nullptr));
    LogCapture log;
    // Init looks up charge prices, so the charge rows must have been read by now. The capture
    // opened just before collects what Init warns about.
    for (PaymentConfig& row : payments) row.Init(charges);
    EXPECT_EQ(log.count(LogLevel::Warning), 0u) << "every shipped entry parses and names a charge row";
    std::vector<RewardTimeItem> timed;
    ASSERT_TRUE(table::read(*files::read(std::string(shipped) + "/tables/RewardTimeAttr.xml"), timed,
                            "RewardTimeAttr", nullptr));
    for (const RewardTimeItem& row : timed) EXPECT_FALSE(row.rewardItems().empty()) << row.version;
    EXPECT_EQ(log.count(LogLevel::Warning), 0u);

    // Items 1 and 2 need at least one entry sold for money. The price is tested too, because an
    // entry whose charge is missing still counts as money but has price 0.
    for (int currency : {1, 2}) {
        bool hasMoneyEntry = false;
        for (PaymentConfig& row : payments) {
            if (row.ItemID != currency) continue;
            for (const PaymentData& entry : row.buyPayData)
                hasMoneyEntry |= entry.isMoney() && entry.RMBPrice > 0;
        }
        EXPECT_TRUE(hasMoneyEntry) << currency;
    }
}

}  // namespace
