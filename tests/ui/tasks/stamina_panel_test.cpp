// The stamina shop and display, built by hand: buying takes the pay point's
// price or nothing, and permanent stamina turns both buttons and the display.
#include <gtest/gtest.h>

#include "engine/canvas/graphics/text.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "meta/levels/physical_system.h"
#include "meta/pay/pay_config_table.h"
#include "ui/collection/collection_fixture.h"
#include "ui/front/button_pay_config.h"
#include "ui/tasks/ui_model_level_buy_physical_panel.h"
#include "ui/tasks/ui_physical.h"

namespace {

// Sets up the shop panel and the stamina meter side by side, both fed by the one shared stamina
// system.
class StaminaPanelTest : public CollectionTest {
protected:
    StaminaPanelTest() {
        // Price 10 belongs to the ten-point purchase and price 600 to permanent stamina, as the
        // diamonds taken in the tests show.
        packTable("payCfg", R"(<ArrayOfPayConfigItem>
  <PayConfigItem><id>42</id><priceInDiamond>10</priceInDiamond><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>
  <PayConfigItem><id>43</id><priceInDiamond>600</priceInDiamond><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>
</ArrayOfPayConfigItem>)");
        // The table is packed before reload() so that these prices are the ones read. The shared
        // stamina system is dropped here and again in the destructor, so a timer or permanent flag
        // held in memory does not pass from one test to the next.
        PayConfigTable::reload();
        PhysicalSystem::forgetInstance();
        Time::setCalendar(CalendarTime{2027, 1, 5, 12, 0, 0});

        SceneObject& object = SceneObject::create("ModelLevelBuyPhysicalPanel");
        panel = &object.addComponent<UI_ModelLeveBuyPhysicalPanel>();
        panel->m_textInfo = &SceneObject::create("Info", &object).addComponent<Text>();
        panel->m_buttonAdd = &button(object, "Add");
        panel->m_buttonEndless = &button(object, "Endless");

        SceneObject& meter = SceneObject::create("Meter");
        display = &meter.addComponent<UI_Physical>();
        display->physicalPoint = &SceneObject::create("Points", &meter).addComponent<Text>();
        display->remainTime = &SceneObject::create("Time", &meter).addComponent<Text>();
    }
    ~StaminaPanelTest() override { PhysicalSystem::forgetInstance(); }

    ButtonPayConfig& button(SceneObject& parent, const char* name) {
        SceneObject& object = SceneObject::create(name, &parent);
        auto& pay = object.addComponent<ButtonPayConfig>();
        pay.m_labelButton = &SceneObject::create("Caption", &object).addComponent<Text>();
        return pay;
    }
    std::string caption(ButtonPayConfig* b) { return b->m_labelButton->text; }

    UI_ModelLeveBuyPhysicalPanel* panel = nullptr;
    UI_Physical* display = nullptr;
};

TEST_F(StaminaPanelTest, BuyingTakesThePriceOrNothing) {
    // Stamina starts full at 100, so spending 50 leaves the 50/100 shown below. The points are
    // inventory item 240 and the diamonds item 1.
    PhysicalSystem::instance().costPhysicalPoint(50);
    panel->Refresh();
    EXPECT_EQ(caption(panel->m_buttonAdd.get()), "体力+10");
    EXPECT_EQ(panel->m_textInfo->text, "50/100");

    panel->OnClickBuyPhysical();
    EXPECT_EQ(count(240), 50) << "no diamonds, no stamina";
    // 25 diamonds less the price of 10 leave 15, and the points go from 50 to 60.
    items().AddItem(1, 25);
    panel->OnClickBuyPhysical();
    EXPECT_EQ(count(240), 60);
    EXPECT_EQ(count(1), 15);

    // 60 + 40 reaches the maximum of 100. The purchase is then refused before any diamonds are
    // taken, although 15 would cover the price.
    items().AddItem(240, 40);
    panel->OnClickBuyPhysical();
    EXPECT_EQ(count(1), 15) << "full stamina is not sold";
}

TEST_F(StaminaPanelTest, PermanentStaminaTurnsButtonsAndDisplay) {
    // The meter rewrites its texts while the world runs, so a second of steps must pass before
    // they can be read.
    for (int i = 0; i < 60; ++i) world.step();  // a refresh a second
    EXPECT_EQ(display->physicalPoint->text, "x100");
    EXPECT_EQ(display->remainTime->text, "") << "full: no count-down";
    items().AddItem(1, 700);
    // 700 - 600 leaves 100 diamonds. The captions change within this call, with no steps in
    // between, while the meter needs another second below.
    panel->OnClickBuyPermanentPhysical();
    EXPECT_TRUE(PhysicalSystem::instance().isPermanent());
    EXPECT_EQ(count(1), 100);
    EXPECT_EQ(caption(panel->m_buttonAdd.get()), "已拥有无限体力");
    EXPECT_EQ(caption(panel->m_buttonEndless.get()), "已拥有无限体力");
    // The balance of 100 is below the price by now, so the unchanged count alone does not tell
    // which check refused the purchase.
    panel->OnClickBuyPermanentPhysical();
    EXPECT_EQ(count(1), 100) << "bought once";
    for (int i = 0; i < 60; ++i) world.step();
    EXPECT_EQ(display->physicalPoint->text, "无限");
    EXPECT_EQ(panel->m_textInfo->text, "无限体力");
}

}  // namespace
