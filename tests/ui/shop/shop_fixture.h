// A world, a fresh save and content folder, and an inventory of the items the
// shop and reward tests use; a launch is repeated with `relaunch`.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "foundation/foundation_fixture.h"
#include "foundation/items/item_manager.h"
#include "meta/time_manager.h"
#include "ui/rewards/treasure_box_manager.h"
#include "ui/shop/adverts/control_manager.h"

class ShopTest : public FoundationTest {
protected:
    ShopTest() {
        packTable("items", R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfItem>
  <Item><itemId>1</itemId><name>钻石</name></Item>
  <Item><itemId>2</itemId><name>金币</name></Item>
  <Item><itemId>3</itemId><name>护盾</name></Item>
  <Item><itemId>4</itemId><name>双倍金币</name></Item>
  <Item><itemId>1150</itemId><name>已通关卡</name></Item>
  <Item><itemId>12</itemId><name>道具币</name></Item>
  <Item><itemId>13</itemId><name>道具券</name></Item>
  <Item><itemId>20</itemId><name>磁铁</name></Item>
  <Item><itemId>40</itemId><name>礼包</name></Item>
  <Item><itemId>100</itemId><name>浪花</name><tag>role</tag></Item>
  <Item><itemId>800</itemId><name>复活币</name></Item>
</ArrayOfItem>)");
        makeItems();
    }
    ~ShopTest() override {
        // Scene singletons go the planned way, so the next test may make them again.
        TreasureBoxManager::DestorySingleton();
        ControlManager::DestorySingleton();
        TimeManager::DestorySingleton();
    }

    /// Closes the save and opens it again with a new inventory, as a new launch.
    void relaunch() {
        if (items_) destroyImmediate(items_->object());
        items_ = nullptr;
        restart();
        makeItems();
    }
    ItemManager& items() { return *items_; }
    int count(int id) { return items().GetItem(id).Count(); }

private:
    void makeItems() { items_ = &SceneObject::create("Items").addComponent<ItemManager>(); }
    ItemManager* items_ = nullptr;
};
