// The in-level upgrade popup and the upgrade offer button: which buttons show
// where for each kind and state, what the top level shows, which upgrades
// refresh the popup, what its buttons pay, and what the offer button picks.
#include <optional>

#include "../hud/hud_fixture.h"
#include "engine/canvas/graphics/text.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_config_table.h"
#include "ui/collection/model_button.h"
#include "ui/collection/upgrade_in_game.h"
#include "ui/framework/widgets/ui_level_star.h"
#include "ui/front/button_pay_config.h"

namespace {

// Opens the UpgradeInGame popup for weapons and a backpack at chosen levels, reads its buttons,
// stars and bonus texts, and presses its buttons to see what they cost. The small tables here fix
// levels, stages and prices. The fixture packs them, replaces the ItemManager and then has the
// other managers load. Coins are held as item 2, and upgrade events tell the popup and the offer
// button that a level has changed. The managers outlive a test, so the destructor loads empty
// tables into those for weapons and backpacks.
constexpr const char* kItems = R"(<ArrayOfItem>
  <Item><itemId>1</itemId><name>钻石</name></Item>
  <Item><itemId>2</itemId><name>金币</name></Item>
  <Item><itemId>500</itemId><name>帆布小包</name><tag>backpack</tag><description>多装金币</description></Item>
  <Item><itemId>850</itemId><name>泡泡水枪</name><tag>equipment</tag></Item>
  <Item><itemId>851</itemId><name>贝壳弹弓</name><tag>equipment</tag></Item>
</ArrayOfItem>)";

// Weapon 850 has one stage (no rebirth), 851 two stages of three levels; backpack 500 three levels.
constexpr const char* kWeapons = R"(<ArrayOfEquipmentConfig>
  <EquipmentConfig><equipmentID>850</equipmentID><index>1</index><maxLevel>3</maxLevel><strUpgradeCount>1,1,1</strUpgradeCount>
    <quickUpgradePayConfigId>85099</quickUpgradePayConfigId>
    <propertyInfo>1,2,3,1,2,3,1,2,3,1,2,3</propertyInfo></EquipmentConfig>
  <EquipmentConfig><equipmentID>851</equipmentID><index>2</index><maxLevel>3</maxLevel><maxEvolution>1</maxEvolution>
    <strUpgradeCount>1,1,1,1,1,1</strUpgradeCount><quickEvolutionPayConfigId>85198</quickEvolutionPayConfigId>
    <quickUpgradePayConfigId>85199</quickUpgradePayConfigId>
    <propertyInfo>1,2,3,1,2,3,1,2,3,1,2,3#1,2,3,1,2,3,1,2,3,1,2,3</propertyInfo></EquipmentConfig>
</ArrayOfEquipmentConfig>)";
// propertyInfo holds ids of the bonus table, three levels for each property. At level 2 the first
// property is id 2, shown as +10%, and its next value is id 3, shown as +15%. The first upgrade
// price, 50001, belongs to the step from level 1.
constexpr const char* kBackpacks = R"(<ArrayOfBackpackConfig>
  <BackpackConfig><index>1</index><itemID>500</itemID><maxLevel>3</maxLevel><upgradePayConfigID>50001,50002</upgradePayConfigID>
    <quickUpgradePayConfigId>50099</quickUpgradePayConfigId><propertyInfo>1,2,3,1,2,3</propertyInfo></BackpackConfig>
</ArrayOfBackpackConfig>)";
// Each description differs, so the text on a label tells which bonus id was looked up.
constexpr const char* kBonuses = R"(<ArrayOfAdditionItem>
  <AdditionItem><id>1</id><coinAdd>5%</coinAdd><desc>金币:+5%</desc></AdditionItem>
  <AdditionItem><id>2</id><coinAdd>10%</coinAdd><desc>金币:+10%</desc></AdditionItem>
  <AdditionItem><id>3</id><coinAdd>15%</coinAdd><desc>金币:+15%</desc></AdditionItem>
</ArrayOfAdditionItem>)";

// Makes one row of the price table. The fixture gives each id a different amount, so the drop in
// coins shows which price was paid.
std::string price(int id, int coins) {
    return "<PayConfigItem><id>" + std::to_string(id) + "</id><priceInCoin>" + std::to_string(coins) +
           "</priceInCoin><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>";
}

class UpgradeInGameTest : public HudTest {
protected:
    UpgradeInGameTest() {
        packTable("items", kItems);
        // The base fixture's manager exists before this item table is packed. It is destroyed at
        // once, not at the end of the frame, so that the new one does not stand beside it.
        destroyImmediate(items->object());
        items = &SceneObject::create("Items").addComponent<ItemManager>();
        packTable("equipmentattrs", kWeapons);
        packTable("BackpackAttrs", kBackpacks);
        packTable("additionCfg", kBonuses);
        packTable("payCfg", "<ArrayOfPayConfigItem>" + price(85099, 40) + price(85198, 70) +
                                price(85199, 30) + price(50001, 10) + price(50002, 20) + price(50099, 25) +
                                "</ArrayOfPayConfigItem>");
        // The tables are packed before this point because each load from here on reads what is
        // packed at that moment.
        PayConfigTable::reload();
        GameHelper::resetPayment();
        AdditionManager::instance().OnCfgUpgradeResult("additionCfg");
        EquipmentManage::instance().loadEquipmentAttrs();
        BackpackManager::instance().LoadConfig();
    }
    // The managers are the game's own: the next test finds them empty again.
    ~UpgradeInGameTest() override {
        packTable("equipmentattrs", "<ArrayOfEquipmentConfig/>");
        packTable("BackpackAttrs", "<ArrayOfBackpackConfig/>");
        EquipmentManage::instance().loadEquipmentAttrs();
        BackpackManager::instance().LoadConfig();
        GameHelper::resetPayment();
        PayConfigTable::reload();
    }

    // Levels count on through the stages. Weapon 851, with two stages of three, starts its second
    // stage at level 4 and reaches its top at 6. The item has to be added before it can be raised.
    void own(int id, int level) {
        items->AddItem(id, 1);
        items->UpgradeItemTo(id, level);
    }
    PayDataPtr weapon(int id) { return GameHelper::getDataByItemID(EquipmentManage::instance(), id); }
    PayDataPtr backpack() { return GameHelper::getDataByItemID(BackpackManager::instance(), 500); }
    UpgradeInGame& popup() { return *UpgradeInGame::instance; }
    /// Opens the popup for `data`; its model stage stays empty, as this content has no models.
    void show(PayDataPtr data) {
        // The panel is made on the first call and reused afterwards. It must exist before the next
        // line, which reaches into it through instance.
        if (!UpgradeInGame::instance) manager->ShowPanel(UpgradeInGame::Name, UpgradeInGame::kDepth);
        popup().m_model = nullptr;
        UpgradeInGame::Show(std::move(data), false);
    }
    static bool shown(const Ref<ButtonPayConfig>& button) { return button->object().activeSelf(); }
    static glm::vec3 at(const Ref<ButtonPayConfig>& button) { return button->object().localPosition(); }
    static std::string text(const Ref<Text>& label) { return label->text; }
};

TEST_F(UpgradeInGameTest, TheButtonsFollowTheKindAndItsRebirths) {
    struct Case {
        const char* what;
        int id;
        int level;  ///< 0: not owned
        bool upgrade, quick;
        // An empty value means that the button is expected to be hidden, so its price is not
        // looked at.
        std::optional<int> upgradePay, quickPay;
        bool alone;  ///< the button shown stands alone
    };
    // The order matters: 851 must be tried unowned before the next case adds it. At level 2 it
    // still has a rebirth, so the upgrade button carries the quick evolution price 85198. Weapon
    // 850 has none, so the quick button carries 85099. The backpack shows its step price 50001 and
    // hides the quick button, although its table row has a quick price too.
    for (Case c : {
             Case{"weapon not owned", 851, 0, false, false, {}, {}, false},
             Case{"weapon with a rebirth left", 851, 2, true, false, 85198, {}, true},
             Case{"weapon without rebirths", 850, 2, false, true, {}, 85099, true},
             Case{"backpack", 500, 1, true, false, 50001, {}, true},
         }) {
        if (c.level > 0) own(c.id, c.level);
        show(c.id == 500 ? backpack() : weapon(c.id));
        UpgradeInGame& p = popup();
        EXPECT_EQ(shown(p.m_buttonUpgrade), c.upgrade) << c.what;
        EXPECT_EQ(shown(p.m_buttonQuickUpgrade), c.quick) << c.what;
        if (c.upgradePay) {
            // Stops the test here if no price was set, because the next line dereferences it.
            ASSERT_TRUE(p.m_buttonUpgrade->m_payConfig) << c.what;
            EXPECT_EQ(p.m_buttonUpgrade->m_payConfig->id, *c.upgradePay) << c.what;
            // A lone upgrade button has two possible spots, one for the backpack and one for
            // weapons.
            EXPECT_EQ(at(p.m_buttonUpgrade), c.id == 500 ? p.m_vec3OneUpgrade : p.m_vec3One) << c.what;
        }
        if (c.quickPay) {
            ASSERT_TRUE(p.m_buttonQuickUpgrade->m_payConfig) << c.what;
            EXPECT_EQ(p.m_buttonQuickUpgrade->m_payConfig->id, *c.quickPay) << c.what;
            EXPECT_EQ(at(p.m_buttonQuickUpgrade), p.m_vec3One) << c.what;
        }
        // A weapon shows its four bonuses, any other kind two.
        EXPECT_EQ(p.m_objectProperty4->activeSelf(), c.id != 500) << c.what;
        EXPECT_EQ(p.m_objectProperty2->activeSelf(), c.id == 500) << c.what;
        p.OnClose();
    }
}

TEST_F(UpgradeInGameTest, BonusesAndStarsShowNowAndNextAndTheTopKeepsTheNextRows) {
    own(500, 2);
    show(backpack());
    UpgradeInGame& p = popup();
    // In this list entry 0 is the present value and entry 2 the next one. The stars follow the
    // same pattern, 2 now and 3 next.
    EXPECT_EQ(text(p.m_listTextProperty2[0]), "金币:+10%");
    EXPECT_EQ(text(p.m_listTextProperty2[2]), "金币:+15%");
    EXPECT_EQ(p.m_listLevelStar[0]->GetBloodNumber(), 2);
    EXPECT_EQ(p.m_listLevelStar[1]->GetBloodNumber(), 3);
    EXPECT_FALSE(p.m_objectMax->activeSelf());
    EXPECT_FALSE(p.m_obejectFinger->activeSelf());
    for (const Ref<SceneObject>& next : p.m_listObjectUpgradeNext) EXPECT_TRUE(next->activeSelf());

    items->UpgradeItemTo(500, 3);
    // Called directly, so this test does not depend on an event reaching the popup.
    p.Refresh();
    EXPECT_TRUE(p.m_objectMax->activeSelf());
    EXPECT_TRUE(p.m_obejectFinger->activeSelf());
    // At level 3 of 3 there is no next level. The rows for it are hidden and not rewritten, so the
    // +15% checked below is still the text set at level 2.
    for (const Ref<SceneObject>& next : p.m_listObjectUpgradeNext) EXPECT_FALSE(next->activeSelf());
    EXPECT_EQ(text(p.m_listTextProperty2[0]), "金币:+15%");
    EXPECT_EQ(text(p.m_listTextProperty2[2]), "金币:+15%");  // as it was
    EXPECT_EQ(p.m_listLevelStar[0]->GetBloodNumber(), 3);
}

TEST_F(UpgradeInGameTest, OnlyAnUpgradeOfTheShownItemWhileShownRefreshesIt) {
    own(500, 1);
    own(850, 1);
    show(backpack());
    UpgradeInGame& p = popup();
    p.OnClose();
    items->UpgradeItemTo(500, 2);  // its event arrives while the popup is hidden
    EXPECT_EQ(p.m_listLevelStar[0]->GetBloodNumber(), 1);
    // Showing the panel again does not refresh it: the backpack is at level 2 by now, yet the star
    // row still reads 1. That stale value is what makes the next two checks tell something.
    manager->ShowPanel(UpgradeInGame::Name, UpgradeInGame::kDepth);
    items->UpgradeItemTo(850, 2);
    EXPECT_EQ(p.m_listLevelStar[0]->GetBloodNumber(), 1);
    // The event carries only the item's id. The popup reads the level itself when it refreshes, so
    // it now catches up to 2.
    ItemUpgradeEvent own500(500);
    GameEventDispatcher::dispatcherEvent(nullptr, own500);
    EXPECT_EQ(p.m_listLevelStar[0]->GetBloodNumber(), 2);
}

TEST_F(UpgradeInGameTest, TheButtonsPayTheirPricesAndNothingAtTheTop) {
    // The coins run 200, 190 after the step price of 10, 165 after the quick price of 25, then 95
    // after the rebirth price of 70.
    items->AddItem(2, 200);
    own(500, 1);
    show(backpack());
    popup().OnClickUpgradeReborn();
    EXPECT_EQ(items->GetItem(500).Level(), 2);
    EXPECT_EQ(items->GetItem(2).Count(), 190);
    // The handler is called directly and does not need its button to be visible.
    popup().OnClickQuickUpgrade();
    EXPECT_EQ(items->GetItem(500).Level(), 3);
    EXPECT_EQ(items->GetItem(2).Count(), 165);
    // The backpack is at level 3 of 3, so neither handler may take coins.
    popup().OnClickUpgradeReborn();
    popup().OnClickQuickUpgrade();
    EXPECT_EQ(items->GetItem(2).Count(), 165);

    // A weapon with a rebirth left is taken past the top of its stage.
    own(851, 2);
    show(weapon(851));
    // From level 2 the weapon skips the rest of its first stage and lands on 4, the first level of
    // the second, for one payment.
    popup().OnClickUpgradeReborn();
    EXPECT_EQ(items->GetItem(851).Level(), 4);
    EXPECT_EQ(items->GetItem(2).Count(), 95);
}

TEST_F(UpgradeInGameTest, TheOfferButtonOffersWhatCanRiseAndStillOffersAtTheTop) {
    SceneObject& host = SceneObject::create("Offer", manager->UIRoot.get());
    // The button picks its item when enabled, so it stays inactive until its caption exists and
    // the two weapons are owned.
    host.setActive(false);
    auto& button = host.addComponent<ModelButton>();
    SceneObject& label = SceneObject::create("Caption", &host);
    button.m_textButton = &label.addComponent<Text>();
    // Both weapons are at their top, 3 and 6. That leaves the backpack, not yet owned, as the one
    // item that can rise, and the caption offers to unlock it.
    own(850, 3);
    own(851, 6);
    host.setActive(true);  // enabled: it picks
    ASSERT_TRUE(button.m_data);
    EXPECT_EQ(button.m_data->Iitem().itemId, 500);
    EXPECT_EQ(button.m_textButton->text, "解锁");
    own(500, 3);
    // By now all three items are at their top. The button must still hold an item instead of going
    // empty, and only its caption changes.
    ItemUpgradeEvent upgraded(500);
    GameEventDispatcher::dispatcherEvent(nullptr, upgraded);
    ASSERT_TRUE(button.m_data);
    EXPECT_TRUE(GameHelper::isMaxLevel(*button.m_data));
    EXPECT_EQ(button.m_textButton->text, "已满级");
}

}  // namespace
