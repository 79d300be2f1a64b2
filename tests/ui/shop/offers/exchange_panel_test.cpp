/*
 * Trades fragments for props through the exchange panel and checks both sides of every trade by
 * the item counts. The fixture packs a four-item table, restarts the game on it and then makes the
 * panel. One test calls the trade directly by number, the other goes through a button object whose
 * name carries the number. Trade 1 turns magnet fragments into magnets and trade 2 shield
 * fragments into shields.
 */
#include "ui/shop/offers/exchange_panel_ui.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "ui/shop/shop_fixture.h"

namespace {

constexpr int kMagnet = 20, kShield = 6, kMagnetFragment = 1040, kShieldFragment = 1041;

class ExchangePanelTest : public ShopTest {
protected:
    ExchangePanelTest() {
        packTable("items", R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfItem>
  <Item><itemId>6</itemId><name>护盾</name></Item>
  <Item><itemId>20</itemId><name>磁铁</name></Item>
  <Item><itemId>1040</itemId><name>磁铁碎片</name></Item>
  <Item><itemId>1041</itemId><name>护盾碎片</name></Item>
</ArrayOfItem>)");
        // The restart comes after the table is packed, so the game starts with these items, and
        // before the panel is made, so the panel belongs to the restarted game.
        relaunch();
        panel = &SceneObject::create("ExchangePanel").addComponent<ExchangePanelUI>();
    }
    ExchangePanelUI* panel = nullptr;
};

// A trade takes exactly its price in fragments, ten, and gives one prop; short of the price
// it takes nothing and gives nothing.
TEST_F(ExchangePanelTest, ATradeTakesExactlyItsPriceInFragments) {
    struct Case {
        int held;  // magnet fragments before the taps
        int taps;
        int fragmentsAfter, magnetsAfter;
    } cases[] = {{9, 1, 9, 0}, {10, 1, 0, 1}, {25, 1, 15, 1}, {25, 3, 5, 2}, {0, 2, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " fragments, " << c.taps << " taps");
        // Adding the difference sets an exact count whatever the last case left: 9 held and 10
        // wanted adds 1. With 25 fragments and three taps the count goes 25, 15, 5, and the third
        // tap finds too few, so two magnets result.
        items().AddItem(kMagnetFragment, c.held - count(kMagnetFragment));
        items().AddItem(kMagnet, -count(kMagnet));
        items().AddItem(kShieldFragment, 10 - count(kShieldFragment));
        for (int tap = 0; tap < c.taps; ++tap) panel->OnClickTrade(1);
        EXPECT_EQ(count(kMagnetFragment), c.fragmentsAfter);
        EXPECT_EQ(count(kMagnet), c.magnetsAfter);
        EXPECT_EQ(count(kShieldFragment), 10) << "another trade's fragments stay";
        EXPECT_EQ(count(kShield), 0);
    }
    panel->OnClickTrade(2);
    EXPECT_EQ(count(kShieldFragment), 0);
    EXPECT_EQ(count(kShield), 1);
}

// A button names its trade from the seventh character on; a name without a number trades nothing.
TEST_F(ExchangePanelTest, AButtonsNameFromTheSeventhCharacterIsItsTrade) {
    items().AddItem(kMagnetFragment, 10);
    items().AddItem(kShieldFragment, 10);
    // In turn: nothing after the sixth character, a letter, a number with a letter behind it, and
    // a number that has no trade.
    for (const char* name : {"Button", "Buttonx", "Button3x", "Button9"})
        panel->OnClickButton(&SceneObject::create(name));
    EXPECT_EQ(count(kMagnetFragment) + count(kShieldFragment), 20) << "no trade was made";
    panel->OnClickButton(&SceneObject::create("Button2"));
    EXPECT_EQ(count(kShieldFragment), 0);
    EXPECT_EQ(count(kShield), 1);
    EXPECT_EQ(count(kMagnetFragment), 10);
}

}  // namespace
