// The paged store's pages: seven items on 2 × 2 pages make two pages, the
// second shows items 4 to 6 and hides the fourth cell, and the arrows wrap.
#include "ui/shop/store/store_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "ui/front/store_manager.h"
#include "ui/shop/shop_fixture.h"
#include "ui/shop/store/store_item_ui.h"

namespace {

// Supplies a single cell and a single arrow. The other cells of the page come from init(), so
// shown(3) can be asked for after that call but would throw before it.
class StoreUITest : public ShopTest {
protected:
    StoreUITest() {
        std::string rows;
        for (int i = 0; i < 7; ++i)
            rows += "<StoreItemModel><desc>item" + std::to_string(i) + "</desc></StoreItemModel>";
        packTable("shopCfg", "<ArrayOfStoreItemModel>" + rows + "</ArrayOfStoreItemModel>");
        StoreManager::instance().LoadConfig();
        SceneObject& root = SceneObject::create("StorePanel");
        store = &root.addComponent<StoreUI>();
        store->m_listStoreItem.emplace_back(SceneObject::create("Item", &root).addComponent<StoreItemUI>());
        store->m_listObjectLeftRight = {&SceneObject::create("Next", &root)};
    }
    // The store manager is a shared instance that outlives the test, so an empty table is loaded
    // to keep these items from reaching the next one.
    ~StoreUITest() override {
        packTable("shopCfg", "<ArrayOfStoreItemModel/>");
        StoreManager::instance().LoadConfig();
    }
    // Looks at whether the cell is active before reading its item, because a hidden cell may still
    // hold the item of an earlier page.
    std::string shown(size_t cell) {
        StoreItemUI* item = store->m_listStoreItem.at(cell).get();
        return item->object().activeSelf() ? item->item->desc : "hidden";
    }
    StoreUI* store = nullptr;
};

// Page 1 starts at item 1 * 4 = 4, which leaves items 4 to 6 for three cells. Next on the last
// page leads to index 0, and previous on index 0 leads back to 1.
TEST_F(StoreUITest, PagesHoldWidthTimesHeightAndWrap) {
    store->init();
    EXPECT_EQ(store->pageCount(), 2);
    EXPECT_EQ(shown(3), "item3");
    EXPECT_TRUE(store->m_listObjectLeftRight.front()->activeSelf());
    store->OnClickNext();
    EXPECT_EQ(shown(0), "item4");
    EXPECT_EQ(shown(2), "item6");
    EXPECT_EQ(shown(3), "hidden");
    store->OnClickNext();
    EXPECT_EQ(store->m_index, 0);
    store->OnClickPrevious();
    EXPECT_EQ(store->m_index, 1);
}

// A package bought while the store is open leaves its page at once.
TEST_F(StoreUITest, APackageBoughtWhileTheStoreIsOpenLeavesThePage) {
    packTable("items", R"(<ArrayOfItem>
  <Item><itemId>2</itemId><name>金币</name></Item>
  <Item><itemId>123</itemId><name>幸运礼包</name><tag>package</tag></Item>
</ArrayOfItem>)");
    packTable("shopCfg",
              "<ArrayOfStoreItemModel><StoreItemModel><itemId>123</itemId><desc>lucky</desc>"
              "</StoreItemModel></ArrayOfStoreItemModel>");
    StoreManager::instance().LoadConfig();
    // A new inventory is made after the items table was replaced, so that item 123 is known with
    // its package tag before the store opens.
    relaunch();
    store->init();
    ASSERT_EQ(shown(0), "lucky");
    items().AddItem(2, 10);
    EXPECT_EQ(shown(0), "lucky") << "coins are no package";
    // Neither init() nor an arrow is called after this, so the page has to react to the change in
    // the inventory by itself.
    items().AddItem(123, 1);
    EXPECT_EQ(shown(0), "hidden");
}

}  // namespace
