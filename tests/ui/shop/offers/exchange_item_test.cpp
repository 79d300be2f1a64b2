// The exchange screen's item lookup by a text id: the inventory's item, and
// an empty one for a text that is no whole number.
#include <gtest/gtest.h>

#include "foundation/items/item.h"
#include "ui/meta/meta_fixture.h"
#include "ui/shop/offers/exchange_panel_ui.h"

namespace {

using ExchangeItemTest = MetaTest;

TEST_F(ExchangeItemTest, AnIdTextGivesTheInventorysItemAndAnyOtherTextAnEmptyOne) {
    items().AddItem(2, 40);
    const Item coins = ExchangePanelUI::GetItemById("2");
    EXPECT_EQ(coins.itemId, 2);
    EXPECT_EQ(coins.name, "金币");
    EXPECT_EQ(coins.Count(), 40);
    for (const char* bad : {"", "2x", "2.5", "金币"})
        EXPECT_EQ(ExchangePanelUI::GetItemById(bad).itemId, 0) << bad;
}

}  // namespace
