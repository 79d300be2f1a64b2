// The shop on its template: the count-down to the free mall's next video shows on the free mall's
// tab only, where nothing else stands; the items tab shows the wallet's pills in its place.
#include "ui/shop/store/shop_panel.h"

#include <gtest/gtest.h>

#include "engine/canvas/graphics/text.h"
#include "engine/core/time.h"
#include "ui/hud/hud_fixture.h"
#include "ui/shop/store/shop_manager.h"

namespace {

// Tab 0 and tab 1 have an entry, and tab 2 has none.
constexpr const char* kShop = R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfShopData>
  <ShopData><ShopType>0</ShopType><ShopIndex>1</ShopIndex><itemId>2</itemId><count>2000</count><CostID>1</CostID><CostCount>20</CostCount></ShopData>
  <ShopData><ShopType>1</ShopType><ShopIndex>2</ShopIndex><itemId>1</itemId><count>10</count><MaxVideo>3</MaxVideo></ShopData>
</ArrayOfShopData>)";

// The shop manager and its 300 second wait are set up before a test shows the panel, and the fixed
// clock keeps the count-down text exact.
class ShopPanelTest : public HudTest {
protected:
    ShopPanelTest() {
        packTable("ShopData_Android", kShop);
        shop = &SceneObject::create("Shop").addComponent<ShopManager>();
        shop->MaxWatchVideoDelayTime = 300;
        Time::setCalendar(CalendarTime{2027, 1, 5, 10, 0, 0});
    }
    ShopManager* shop = nullptr;
};

TEST_F(ShopPanelTest, TheVideoCountDownShowsOnTheFreeMallsTabOnly) {
    ShopPanel::Show(0);
    ASSERT_TRUE(ShopPanel::Instance);
    ShopPanel& panel = *ShopPanel::Instance;
    const Text& countDown = *panel.watchVideoTime;
    SceneObject* wallet = manager->GetPanel(ShopPanel::PanelName)->findChild("Card/Wallet");
    ASSERT_NE(wallet, nullptr);

    panel.OnClickToChangeType(1);
    // Visibility is checked after one step of the scene, since the panel may settle it in its
    // update and not in the click.
    steps(1);
    EXPECT_FALSE(countDown.object().activeSelf()) << "no video watched yet";

    shop->CountVideo();
    Time::setCalendar(CalendarTime{2027, 1, 5, 10, 1, 41});
    struct Case {
        int tab;
        bool countDown, wallet;
    };
    // Tab 1 comes first and last, so the count-down must also return after other tabs have hidden
    // it. Tab 2 shows neither the count-down nor the wallet.
    for (Case c : {Case{1, true, false}, Case{0, false, true}, Case{2, false, false}, Case{1, true, false}}) {
        panel.OnClickToChangeType(c.tab);
        steps(1);
        EXPECT_EQ(countDown.object().activeSelf(), c.countDown) << "tab " << c.tab;
        EXPECT_EQ(wallet->activeSelf(), c.wallet) << "tab " << c.tab;
    }
    // 101 of the 300 seconds have passed, and the 199 left are 3 minutes and 19 seconds.
    EXPECT_EQ(countDown.text, "观看倒计时  03:19");
}

}  // namespace
