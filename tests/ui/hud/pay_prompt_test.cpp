// The shortfall prompt on its template and the price widget: which offer the
// prompt makes, what its buttons pay and answer, and how prices read.
#include <optional>

#include "engine/canvas/graphics/text.h"
#include "foundation/items/pay_config_item.h"
#include "hud_fixture.h"
#include "meta/game_helper.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/prices/payment_manager.h"
#include "ui/shop/prices/show_cost_label.h"
#include "ui/shop/prices/tip_pay_panel.h"

namespace {

// Coins at 2 diamonds each; diamonds for money.
constexpr const char* kPayments = R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfPaymentConfig>
  <PaymentConfig><ItemID>2</ItemID><BuyPaymentStr>1_1_2</BuyPaymentStr><RewardDataStr>2_1</RewardDataStr></PaymentConfig>
  <PaymentConfig><ItemID>1</ItemID><BuyPaymentStr>60_0_3</BuyPaymentStr><RewardDataStr>1_60</RewardDataStr></PaymentConfig>
</ArrayOfPaymentConfig>)";
// ChargeID 3 is the last number of the diamond row's 60_0_3 above; Price is in yuan.
constexpr const char* kCharges = R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfPaymentChargeConfig>
  <PaymentChargeConfig><ChargeName>6元</ChargeName><ChargeID>3</ChargeID><Price>6</Price></PaymentChargeConfig>
</ArrayOfPaymentChargeConfig>)";

class PayPromptTest : public HudTest {
protected:
    PayPromptTest() {
        // Both tables are written before the PaymentManager is created, so it starts with these
        // prices.
        packTable("PaymentConfig", kPayments);
        packTable("PaymentChargeConfig", kCharges);
        SceneObject::create("Payment").addComponent<PaymentManager>();
    }
    // Usable once TipPayPanel::Show has brought the prompt up.
    TipPayPanel& prompt() { return *TipPayPanel::Instance; }
    // Gives an empty name when no panel is open, which is how a test sees that the prompt has
    // closed.
    std::string top() { return UIManager::GetPanelPrefabName(manager->GetTopPanel()); }
    // Stays empty until the callback runs, so a deal not yet answered differs from one answered
    // false.
    std::optional<bool> answer;
    CallBack_Void_B record() {
        // The callback writes into the fixture through this, so it must not outlive the test.
        return [this](bool ok) { answer = ok; };
    }
};

TEST_F(PayPromptTest, MissingCoinsAreBoughtWithDiamondsWhenThereAreEnough) {
    items->AddItem(1, 100);
    items->AddItem(2, 20);
    // Of the 50 coins asked for, 20 are held; the missing 30 cost 30 * 2 = 60 diamonds, which the
    // 100 held can pay.
    TipPayPanel::Show(2, 50, record());
    ASSERT_EQ(top(), "TipsPayPanel_new");
    EXPECT_EQ(prompt().needCount, 30);
    EXPECT_EQ(prompt().needCostItemCount, 60);
    EXPECT_EQ(prompt().buyTipText->text, "金币不足，是否消耗60钻石购买？");
    EXPECT_TRUE(prompt().btnOK->activeSelf());
    EXPECT_FALSE(prompt().btnVideo->activeSelf());
    prompt().OnClickOK();
    EXPECT_EQ(answer, true);
    EXPECT_EQ(items->GetItem(1).Count(), 40);
    // The purchase tops the coins up to the 50 asked for; spending them is left to whoever gets
    // the answer.
    EXPECT_EQ(items->GetItem(2).Count(), 50);
    EXPECT_EQ(top(), "");
}

TEST_F(PayPromptTest, WithTooFewDiamondsItOffersAVideoThatBuysNothing) {
    items->AddItem(1, 10);
    // The 30 missing coins would cost 60 diamonds against the 10 held, so the video takes the
    // place of the OK button.
    TipPayPanel::Show(2, 30, record());
    EXPECT_TRUE(prompt().btnVideo->activeSelf());
    EXPECT_FALSE(prompt().btnOK->activeSelf());
    EXPECT_EQ(prompt()._videoSite, VideoSite::FreeDiamondVideo);
    EXPECT_EQ(prompt().buyTipText->text, "金币不足，钻石不足，是否观看广告免费获取钻石？");
    prompt().OnClickCancel();
    EXPECT_EQ(answer, false);
    EXPECT_EQ(items->GetItem(1).Count(), 10);
}

// A pay button's deal that its coins or diamonds cannot pay takes nothing and opens the prompt
// for what is missing of the currency its price asks first, as every pay button does.
TEST_F(PayPromptTest, ADealShortOfItsCurrencyTakesNothingAndOffersWhatIsMissing) {
    struct Case {
        int priceCoins, priceDiamonds, coins, diamonds, asked, missing;
    };
    // The prompt names the shortfall: 300 - 100 = 200 coins, then 60 - 50 = 10 diamonds. The last
    // deal asks for both currencies; its 60 diamonds are covered by 90, so the 300 coins are what
    // is missing, and the diamonds must stay untouched.
    for (Case c : {Case{300, 0, 100, 5, 2, 200}, Case{0, 60, 0, 50, 1, 10}, Case{300, 60, 0, 90, 2, 300}}) {
        // Adding the difference, negative where needed, sets the balance exactly, whatever the
        // previous case left.
        items->AddItem(2, c.coins - items->GetItem(2).Count());
        items->AddItem(1, c.diamonds - items->GetItem(1).Count());
        PayConfigItem price;
        price.id = 10009;
        price.priceInCoin = c.priceCoins;
        price.priceInDiamond = c.priceDiamonds;
        price.buyInFragmentId = -1;
        GameHelper::dealPay(100, price, PayPosCustom::选人界面, record(), 1, 0);
        ASSERT_EQ(top(), "TipsPayPanel_new") << c.priceCoins << " " << c.priceDiamonds;
        EXPECT_EQ(prompt().itemId, c.asked);
        EXPECT_EQ(prompt().needCount, c.missing);
        EXPECT_EQ(items->GetItem(2).Count(), c.coins);
        EXPECT_EQ(items->GetItem(1).Count(), c.diamonds);
        EXPECT_FALSE(answer.has_value()) << "the deal is not answered as paid";
        prompt().OnClickCancel();
        // Cancelling has just answered false; without this the next case would take that for an
        // answer to its own deal.
        answer.reset();
        GameHelper::resetPayment();
    }
}

// Coins sold by the pack, as the shop sells them: 2000 for 20 diamonds.
class PackPayPromptTest : public HudTest {
protected:
    // Built on HudTest, not PayPromptTest, because it needs a different coin row in place before
    // its PaymentManager is created.
    PackPayPromptTest() {
        packTable("PaymentConfig", R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfPaymentConfig>
  <PaymentConfig><ItemID>2</ItemID><BuyPaymentStr>2000_1_20</BuyPaymentStr><RewardDataStr>2_2000</RewardDataStr></PaymentConfig>
</ArrayOfPaymentConfig>)");
        packTable("PaymentChargeConfig", kCharges);
        SceneObject::create("Payment").addComponent<PaymentManager>();
    }
};

TEST_F(PackPayPromptTest, MissingCoinsArePricedAtThePacksRateRoundedUp) {
    items->AddItem(1, 100);
    struct Case {
        int missing, diamonds;
    };
    // The pack gives 100 coins a diamond: 600 cost 6, 601 come to 6.01 and so cost 7, and a single
    // coin still costs 1 instead of nothing.
    for (Case c : {Case{600, 6}, Case{601, 7}, Case{2000, 20}, Case{1, 1}}) {
        TipPayPanel::Show(2, c.missing, nullptr);
        EXPECT_EQ(TipPayPanel::Instance->needCostItemCount, c.diamonds) << c.missing;
        // Cancelling buys nothing, so the balance stays at no coins and the next case's whole
        // amount is missing again.
        TipPayPanel::Instance->OnClickCancel();
    }
    TipPayPanel::Show(2, 600, nullptr);
    EXPECT_EQ(TipPayPanel::Instance->buyTipText->text, "金币不足，是否消耗6钻石购买？");
    TipPayPanel::Instance->OnClickOK();
    EXPECT_EQ(items->GetItem(1).Count(), 94);
    // Exactly the missing 600 coins are delivered, not the pack's 2000, and 100 - 6 leaves 94
    // diamonds.
    EXPECT_EQ(items->GetItem(2).Count(), 600);
}

TEST_F(PayPromptTest, TheSimpleFormConfirmsOrOffersItsVideo) {
    // This form takes a message instead of an item and a count, so the purchase text stays hidden;
    // the flag after the message chooses between the OK and the video button.
    TipPayPanel::Show("体力不足", false, VideoSite::FreeCoinVideo, record());
    EXPECT_EQ(prompt().tipText->text, "体力不足");
    EXPECT_TRUE(prompt().btnOK->activeSelf());
    EXPECT_FALSE(prompt().buyTip->activeSelf());
    prompt().OnClickOK();
    EXPECT_EQ(answer, true);
    TipPayPanel::Show("看视频领取", true, VideoSite::FreeCoinVideo, record());
    EXPECT_TRUE(prompt().btnVideo->activeSelf());
    EXPECT_FALSE(prompt().btnOK->activeSelf());
}

TEST_F(PayPromptTest, PricesReadAsTheButtonsShowThem) {
    SceneObject& widget = SceneObject::create("Price");
    ShowCostLabel& price = widget.addComponent<ShowCostLabel>();
    SceneObject& money = SceneObject::create("Money", &widget);
    SceneObject& item = SceneObject::create("Item", &widget);
    // The widget is wired by hand, without a template: one child shows money, the other an item,
    // and each refresh switches them on or off.
    price.costRMBObj = &money;
    price.costItemObj = &item;
    price.rmbPrice = &money.addComponent<Text>();
    price.costOnterCount = &item.addComponent<Text>();

    struct Case {
        int count;
        bool unit;
        const char* shown;
    };
    // With the unit on, 25000 is divided by 10000 and the fraction dropped, giving 2万; 9999 is
    // below one unit and is written in full.
    for (Case c : {Case{25000, true, "2万"}, Case{25000, false, "25000"}, Case{9999, true, "9999"}}) {
        price.RefreshCostByItem(2, c.count, SPayReason::购买, c.unit);
        EXPECT_EQ(price.costOnterCount->text, c.shown);
        EXPECT_TRUE(item.activeSelf());
        EXPECT_FALSE(money.activeSelf());
    }
    // A known text goes in first, so that a price left alone can be told from one rewritten.
    price.rmbPrice->setText("old");
    price.RefreshCostByRMB(6, SPayReason::复活);
    EXPECT_TRUE(money.activeSelf());
    EXPECT_EQ(price.rmbPrice->text, "old") << "a resurrection price keeps its text";
    price.RefreshCostByRMB(6, SPayReason::立即解锁);
    EXPECT_EQ(price.rmbPrice->text, "6元立即解锁");

    PaymentData entry;
    entry.costId = 1;
    entry.costCount = 10;
    // The entry holds a real price of 10 diamonds and the money part is still on from the call
    // before, so this refresh has to switch it off.
    price.RefreshCost(entry, SPayReason::升级, false);
    EXPECT_FALSE(money.activeSelf());
    EXPECT_FALSE(item.activeSelf()) << "an upgrade shows no price here";
}

}  // namespace
