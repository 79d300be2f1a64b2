// A fresh save and content folder with an item catalogue of the test's own and
// an inventory over it. `relaunch` closes the save and opens it again with a new
// inventory, as a new launch does.
#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/foundation_fixture.h"
#include "foundation/items/item_manager.h"

class InventoryTest : public FoundationTest {
protected:
    explicit InventoryTest(const char* itemsTable) {
        packTable("items", itemsTable);
        makeItems();
    }

    void relaunch() {
        if (items_) destroyImmediate(items_->object());
        items_ = nullptr;
        restart();
        makeItems();
    }
    ItemManager& items() { return *items_; }
    int count(int id) { return items().GetItem(id).Count(); }
    int level(int id) { return items().GetItem(id).Level(); }

private:
    void makeItems() { items_ = &SceneObject::create("Items").addComponent<ItemManager>(); }
    ItemManager* items_ = nullptr;
};
