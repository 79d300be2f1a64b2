// Buying the role that unlocks the shown home from the hub: what the question
// says, what each answer pays and grants, and when the shop is the way out.
#include <optional>

#include "../hud/hud_fixture.h"
#include "engine/canvas/graphics/text.h"
#include "ui/home/scene_data_manager.h"
#include "ui/hub/select_screen_panel.h"
#include "ui/shop/adverts/control_manager.h"
#include "ui/shop/prices/payment_manager.h"
#include "ui/shop/prices/tip_pay_panel.h"

namespace {

// The names matter as well as the ids: the questions checked below are built from them, such as 阿橙
// for role 102.
constexpr const char* kItems = R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfItem>
  <Item><itemId>1</itemId><name>钻石</name></Item>
  <Item><itemId>2</itemId><name>金币</name></Item>
  <Item><itemId>101</itemId><name>跳跳</name><tag>role</tag></Item>
  <Item><itemId>102</itemId><name>阿橙</name><tag>role</tag></Item>
</ArrayOfItem>)";

// Home 5001 is unlocked by role 101 (1500 coins), home 5002 by role 102 (money only).
constexpr const char* kHomes = R"(<ArrayOfSceneAttr>
  <SceneAttr><sceneID>5001</sceneID><unlockTyRoleID>101</unlockTyRoleID></SceneAttr>
  <SceneAttr><sceneID>5002</sceneID><unlockTyRoleID>102</unlockTyRoleID></SceneAttr>
</ArrayOfSceneAttr>)";

// 1500 coins sell for 6 yuan; role 102 sells for 12.
constexpr const char* kPayments = R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfPaymentConfig>
  <PaymentConfig><ItemID>2</ItemID><BuyPaymentStr>1500_0_3</BuyPaymentStr><RewardDataStr>2_1500</RewardDataStr></PaymentConfig>
  <PaymentConfig><ItemID>101</ItemID><BuyPaymentStr>1_2_1500</BuyPaymentStr><RewardDataStr>101_1</RewardDataStr></PaymentConfig>
  <PaymentConfig><ItemID>102</ItemID><BuyPaymentStr>1_0_4</BuyPaymentStr><RewardDataStr>102_1</RewardDataStr></PaymentConfig>
</ArrayOfPaymentConfig>)";
// The payment strings lead here when their middle number is 0: 1500_0_3 uses charge 3, so 6 yuan,
// and 1_0_4 uses charge 4, so 12. In 1_2_1500 the price is 1500 of item 2 instead.
constexpr const char* kCharges = R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfPaymentChargeConfig>
  <PaymentChargeConfig><ChargeID>3</ChargeID><Price>6</Price></PaymentChargeConfig>
  <PaymentChargeConfig><ChargeID>4</ChargeID><Price>12</Price></PaymentChargeConfig>
</ArrayOfPaymentChargeConfig>)";

class HubRolePurchaseTest : public HudTest {
protected:
    // Tables are packed before the managers that use them are created. The base fixture already
    // made an item manager without these items, so it is destroyed at once and replaced, and the
    // inherited pointer is set to the new one.
    HubRolePurchaseTest() {
        packTable("items", kItems);
        destroyImmediate(items->object());
        items = &SceneObject::create("Items").addComponent<ItemManager>();
        packTable("SceneAttrs", kHomes);
        packTable("PaymentConfig", kPayments);
        packTable("PaymentChargeConfig", kCharges);
        SceneObject::create("Homes").addComponent<SceneDataManager>();
        payments = &SceneObject::create("Payment").addComponent<PaymentManager>();
        // Lets a shortfall of coins be answered with a money offer. The last test turns it off to
        // reach the shop instead.
        payments->beCloseAndroid = true;
        hub = &SceneObject::create("Hub").addComponent<SelectScreenPanel>();
    }
    // The shop makes the remote switches; the next test makes its own.
    ~HubRolePurchaseTest() override { ControlManager::DestorySingleton(); }

    /// Asks for the shown home's role; `calls` counts the caller's callback.
    void buy(int home) {
        // The index counts from 1, so 1 shows home 5001 and 2 shows home 5002.
        hub->m_screenIndex = home;
        // The callback may run inside this call, when the role is owned, or later from OnClickOK,
        // so calls is checked after the answer.
        hub->checkRoleAvailable([this] { ++calls; });
    }
    bool asked() { return UIManager::GetPanelPrefabName(manager->GetTopPanel()) == TipPayPanel::PanelName; }
    // Valid only while the question exists, so check asked() first.
    std::string question() { return TipPayPanel::Instance->tipText->text; }
    int count(int id) { return items->GetItem(id).Count(); }

    PaymentManager* payments = nullptr;
    SelectScreenPanel* hub = nullptr;
    int calls = 0;
};

TEST_F(HubRolePurchaseTest, TheQuestionNamesWhatThePurchaseCosts) {
    struct Case {
        int coins;
        int home;
        const char* question;
    };
    // 2000 coins cover the 1500. With 300 the offer is the full pack of 1500 coins, not the
    // missing 1200. Role 102 has no coin price, so its question names money straight away.
    for (const Case& c :
         {Case{2000, 1, "是否消耗1500金币购买？"}, Case{300, 1, "金币不足，是否花费6元购买1500金币？"},
          Case{0, 2, "是否花费12元购买阿橙"}}) {
        // Empties the purse left by the case before, so that the next line sets the exact amount.
        items->UseItem(2, count(2));
        items->AddItem(2, c.coins);
        buy(c.home);
        ASSERT_TRUE(asked()) << c.question;
        EXPECT_EQ(question(), c.question);
        TipPayPanel::Instance->OnClickCancel();
        EXPECT_EQ(count(2), c.coins) << "a refusal pays nothing";
        // A sum of 0 means neither role was granted.
        EXPECT_EQ(count(101) + count(102), 0);
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(HubRolePurchaseTest, YesPaysOnceAndGrantsTheRole) {
    items->AddItem(2, 2000);
    buy(1);
    TipPayPanel::Instance->OnClickOK();
    // 2000 less the price of 1500.
    EXPECT_EQ(count(2), 500);
    EXPECT_EQ(count(101), 1);
    EXPECT_EQ(calls, 1);
    // Owned now: the caller goes on at once, with no question and no payment.
    buy(1);
    EXPECT_FALSE(asked());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(count(2), 500);
}

TEST_F(HubRolePurchaseTest, AShortfallIsBoughtWithMoneyThenPaid) {
    items->AddItem(2, 300);
    buy(1);
    // One yes does two things: it buys 1500 coins with money, making 1800, and then spends 1500 on
    // the role, which leaves the 300 there were.
    TipPayPanel::Instance->OnClickOK();
    EXPECT_EQ(count(101), 1);
    EXPECT_EQ(count(2), 300) << "the 1500 coins bought are spent on the role";
    EXPECT_EQ(calls, 1);

    buy(2);
    TipPayPanel::Instance->OnClickOK();
    EXPECT_EQ(count(102), 1) << "a money price grants the role";
    EXPECT_EQ(calls, 2);
}

TEST_F(HubRolePurchaseTest, AFailedChargeGrantsNothing) {
    items->AddItem(2, 300);
    // Makes the charge fail after the player has said yes. No coins arrive, so the role is not
    // granted and the caller's callback does not run.
    payments->beSuccess = false;
    buy(1);
    TipPayPanel::Instance->OnClickOK();
    EXPECT_EQ(count(101), 0);
    EXPECT_EQ(count(2), 300);
    EXPECT_EQ(calls, 0);
}

TEST_F(HubRolePurchaseTest, WithoutThePromptAShortfallOpensTheShopButEnoughIsAsked) {
    payments->beCloseAndroid = false;
    items->AddItem(2, 300);
    buy(1);
    EXPECT_FALSE(asked());
    EXPECT_EQ(UIManager::GetPanelPrefabName(manager->GetTopPanel()), "ShopPanel_new");
    EXPECT_EQ(count(101), 0);

    // Brings the purse to exactly 1500, which must count as enough; after the yes nothing is left.
    items->AddItem(2, 1200);
    buy(1);
    ASSERT_TRUE(asked()) << "a player who can pay is not sent to the shop";
    TipPayPanel::Instance->OnClickOK();
    EXPECT_EQ(count(101), 1);
    EXPECT_EQ(count(2), 0);
}

}  // namespace
