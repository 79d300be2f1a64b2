// The red-envelope pack's screen, without the panel manager: its free reward
// is offered only when the opener allows it, claimed once, and the opener
// hears false when the screen is closed without a purchase.
#include "ui/shop/gifts/gift_ljt_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/graphics/text.h"
#include "ui/meta/meta_fixture.h"
#include "ui/shop/gifts/gift_manager.h"
#include "ui/shop/prices/payment_manager.h"
#include "ui/shop/prices/show_cost_label.h"

namespace {

// Runs the pack's screen on small tables of its own. Pack 7005 gives 10 of item 1 when bought and
// 100 of item 2 as its free reward, so the two counts tell which path was taken.
class GiftPackPanelTest : public MetaTest {
protected:
    GiftPackPanelTest() {
        // Charge 1 costs 6, and the pack's row names it by ChargeId. That is where the "6元购买" on
        // the button comes from.
        packTable("PaymentChargeConfig",
                  "<ArrayOfPaymentChargeConfig><PaymentChargeConfig><ChargeID>1</ChargeID><Price>6</Price>"
                  "</PaymentChargeConfig></ArrayOfPaymentChargeConfig>");
        packTable(
            "PaymentConfig",
            "<ArrayOfPaymentConfig><PaymentConfig><ItemID>7005</ItemID><BuyPaymentStr>1_0_1</BuyPaymentStr>"
            "<RewardDataStr>7005_1</RewardDataStr></PaymentConfig></ArrayOfPaymentConfig>");
        packTable("GiftData", R"(<ArrayOfGiftData>
  <GiftData><itemID>7005</itemID><ChargeId>1</ChargeId><Rewards>1_10</Rewards><FreeRewards>2_100</FreeRewards><BeHasRewardFree>1</BeHasRewardFree></GiftData>
</ArrayOfGiftData>)");
        // The managers are created after the tables are packed, so the rows are in place whenever
        // they read them.
        SceneObject::create("Payments").addComponent<PaymentManager>();
        SceneObject::create("Gifts").addComponent<GiftManager>();
        SceneObject& root = SceneObject::create("6_探险团的红包_20");
        panel = &root.addComponent<Gift_LJTPanel>();
        auto& cost = SceneObject::create("Price", &root).addComponent<ShowCostLabel>();
        price = &SceneObject::create("Money", &cost.object()).addComponent<Text>();
        cost.costRMBObj = &price->object();
        cost.rmbPrice = price;
        panel->showCost = &cost;
        free = &SceneObject::create("Free", &root);
        contents = &SceneObject::create("Contents", &root);
        // The two lists are shown in turn: freeList while the free reward can be claimed, buyList
        // otherwise.
        panel->freeList = {free};
        panel->buyList = {contents};
    }
    Gift_LJTPanel* panel = nullptr;
    Text* price = nullptr;
    SceneObject* free = nullptr;
    SceneObject* contents = nullptr;
};

TEST_F(GiftPackPanelTest, TheFreeRewardIsOfferedOnlyWhenAllowedAndClaimedOnce) {
    // The table does offer a free reward, but the opener passes false, so the screen goes straight
    // to the purchase.
    Gift_LJTPanel::Show(false, nullptr);
    EXPECT_FALSE(free->activeSelf());
    EXPECT_TRUE(contents->activeSelf());
    EXPECT_EQ(price->text, "6元购买");

    Gift_LJTPanel::Show(true, nullptr);
    EXPECT_TRUE(free->activeSelf());
    EXPECT_FALSE(contents->activeSelf());
    EXPECT_EQ(price->text, "领取");
    // The same button claims or buys, depending on what is on show. After the claim the screen
    // stays open and turns to the purchase, so the next press would buy.
    panel->OnClickToOK();
    EXPECT_EQ(count(2), 100);
    EXPECT_EQ(price->text, "6元购买");
    EXPECT_TRUE(contents->activeSelf());
    EXPECT_EQ(count(1), 0) << "claiming buys nothing";
}

TEST_F(GiftPackPanelTest, TheOpenerHearsOnceTrueAfterAPurchaseOrFalseOnClosing) {
    std::vector<bool> heard;
    // The callback is used up by its first answer. Buying answers true at once, so closing
    // afterwards must not add a false.
    Gift_LJTPanel::Show(false, [&](bool bought) { heard.push_back(bought); });
    panel->OnClickToOK();
    EXPECT_EQ(count(1), 10);
    panel->OnClickToCancle();  // the purchase already answered
    // A new Show brings a new callback, and closing without buying now answers false.
    Gift_LJTPanel::Show(false, [&](bool bought) { heard.push_back(bought); });
    panel->OnClickToCancle();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
