// The role pack, the plain pack confirmation and the hub's gift page, without
// the panel manager: a role is bought once however often OK is pressed, the
// art follows the role, the confirmation buys nothing, and the gift page's
// answer hands out every role of the page at its first level.
#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/graphics/text.h"
#include "meta/roles/role_manager.h"
#include "ui/meta/meta_fixture.h"
#include "ui/shop/gifts/gift_nomal_panel.h"
#include "ui/shop/gifts/gift_role_panel.h"
#include "ui/shop/gifts/gift_ui.h"
#include "ui/shop/prices/payment_manager.h"
#include "ui/shop/prices/show_cost_label.h"

namespace {

class GiftScreensTest : public MetaTest {
protected:
    // The two tables meet in the charge id: 1_0_2 ends in charge 2, whose price is 12, so item 102
    // shows 12元购买 and a purchase grants one 102. Both are packed before PaymentManager exists, so
    // its lookups can find them.
    GiftScreensTest() {
        packTable("PaymentChargeConfig",
                  "<ArrayOfPaymentChargeConfig><PaymentChargeConfig><ChargeID>2</ChargeID><Price>12</Price>"
                  "</PaymentChargeConfig></ArrayOfPaymentChargeConfig>");
        packTable(
            "PaymentConfig",
            "<ArrayOfPaymentConfig><PaymentConfig><ItemID>102</ItemID><BuyPaymentStr>1_0_2</BuyPaymentStr>"
            "<RewardDataStr>102_1</RewardDataStr></PaymentConfig></ArrayOfPaymentConfig>");
        SceneObject::create("Payments").addComponent<PaymentManager>();
    }
    /// A screen's price label, whose money text is returned.
    Text* priceOf(GiftPackPanel& panel) {
        // The label is wired by hand here: one object serves both as costRMBObj and as the holder
        // of the price text.
        auto& cost = SceneObject::create("Price", &panel.object()).addComponent<ShowCostLabel>();
        Text* money = &SceneObject::create("Money", &cost.object()).addComponent<Text>();
        cost.costRMBObj = &money->object();
        cost.rmbPrice = money;
        panel.showCost = &cost;
        return money;
    }
};

TEST_F(GiftScreensTest, ARoleIsBoughtOnceHoweverOftenOKIsPressedAndItsArtFollowsIt) {
    Gift_RolePanel& panel = SceneObject::create("5_个人角色礼包_10_15").addComponent<Gift_RolePanel>();
    Text* price = priceOf(panel);
    panel.role107 = &SceneObject::create("Art107", &panel.object());
    panel.role108 = &SceneObject::create("Art108", &panel.object());
    // Each call of the callback adds an entry, so an extra call would show up just as a wrong
    // value would.
    std::vector<bool> heard;
    Gift_RolePanel::Show(102, [&](bool bought) { heard.push_back(bought); });
    EXPECT_EQ(price->text, "12元购买");
    EXPECT_FALSE(panel.role107->activeSelf());
    EXPECT_FALSE(panel.role108->activeSelf());
    panel.OnClickToOK();
    panel.OnClickToOK();  // a second tap before the screen is gone
    EXPECT_EQ(count(102), 1);
    // Cancelling after the purchase must not add a false, since the opener has already had its
    // answer.
    panel.OnClickToCancle();
    EXPECT_EQ(heard, (std::vector<bool>{true})) << "the opener hears once";

    // A null callback is accepted. The same panel object is reused, so Show has to set the art
    // afresh for role 107.
    Gift_RolePanel::Show(107, nullptr);
    EXPECT_TRUE(panel.role107->activeSelf());
    EXPECT_FALSE(panel.role108->activeSelf());
}

TEST_F(GiftScreensTest, ThePlainConfirmationShowsItsTextsAndBuysNothing) {
    GiftNomalPanel& panel = SceneObject::create("7_通用礼包界面").addComponent<GiftNomalPanel>();
    priceOf(panel);
    panel.titleText = &SceneObject::create("Title", &panel.object()).addComponent<Text>();
    panel.descrideText = &SceneObject::create("Text", &panel.object()).addComponent<Text>();
    const PaymentData* entry = PaymentManager::Instance->GetPaymentConfigBuy(102, 1);
    // Stops the test if the row did not load, since entry is dereferenced below.
    ASSERT_TRUE(entry);
    std::vector<bool> heard;
    GiftNomalPanel::Show("超值礼包", "内含阿橙", *entry, [&](bool yes) { heard.push_back(yes); });
    EXPECT_EQ(panel.titleText->text, "超值礼包");
    EXPECT_EQ(panel.descrideText->text, "内含阿橙");
    panel.OnClickToOK();
    EXPECT_EQ(count(102), 0) << "the opener buys, not the screen";
    GiftNomalPanel::Show("超值礼包", "", *entry, [&](bool yes) { heard.push_back(yes); });
    // Each Show takes its own callback and gets one answer: OK gave the first a true, this gives
    // the second a false.
    panel.OnClickToCancle();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(GiftScreensTest,
       TheGiftPagesAnswerGrantsEveryRoleAtItsFirstLevelAndTheTreasurePageTellsWhetherItIsOwned) {
    // minLevel is the level a new role arrives at, so 101 must come at 2 and not at 1.
    packTable("roleAttrs", R"(<ArrayOfRoleAttr>
  <RoleAttr><itemID>100</itemID><showIndex>1</showIndex><minLevel>1</minLevel></RoleAttr>
  <RoleAttr><itemID>101</itemID><showIndex>2</showIndex><minLevel>2</minLevel></RoleAttr>
</ArrayOfRoleAttr>)");
    RoleManager::instance().Initialize();
    items().AddItem(100, 1);
    // Role 100 is owned above its minLevel, so the grant below must neither add a second copy nor
    // pull it from 3 back to 1.
    items().UpgradeItemTo(100, 3);
    GiftUI& page = SceneObject::create("GiftUI").addComponent<GiftUI>();
    page.labBtn = &SceneObject::create("Caption", &page.object()).addComponent<Text>();
    std::vector<bool> heard;
    GiftUI::Show(
        GiftType::Role, [&](bool yes) { heard.push_back(yes); }, false);
    // The answer is handed in directly, without a payment. A failed one does not reach the opener
    // either: heard ends with a single true.
    page.OnBuyResult(false, 0, 0);
    EXPECT_EQ(count(101), 0) << "a failed answer grants nothing";
    page.OnBuyResult(true, 0, 0);
    EXPECT_EQ(count(100), 1);
    EXPECT_EQ(level(100), 3) << "a higher level stays";
    EXPECT_EQ(count(101), 1);
    EXPECT_EQ(level(101), 2);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    GiftUI::Show(GiftType::ZJGift, nullptr, false);
    EXPECT_EQ(page.labBtn->text, "立即拆开");
}

}  // namespace
