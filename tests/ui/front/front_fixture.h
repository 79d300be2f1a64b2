// A fresh save and content folder with the item catalogue and price table,
// an inventory, and a panel manager whose tips are counted.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "foundation/foundation_fixture.h"
#include "foundation/items/item.h"
#include "foundation/items/item_manager.h"
#include "meta/collection/collectible_contracts.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_config_table.h"
#include "ui/framework/panels/ui_manager.h"

// Tests name these ids and texts directly, so a changed row breaks expectations elsewhere: 钻石 and
// 金币 are the words in GiveAward's message, and the count of item 1150 stands for the number of
// passed levels. An id without a row, such as 9, serves as an unknown item.
inline constexpr const char* kFrontItems = R"(<ArrayOfItem>
  <Item><itemId>1</itemId><name>钻石</name><spriteName>xr_zuanshi</spriteName></Item>
  <Item><itemId>2</itemId><name>金币</name><spriteName>xr_jinbi</spriteName></Item>
  <Item><itemId>31</itemId><name>小水獭</name><tag>pet</tag></Item>
  <Item><itemId>32</itemId><name>小青蛙</name><tag>pet</tag></Item>
  <Item><itemId>100</itemId><name>浪花</name><tag>role</tag></Item>
  <Item><itemId>101</itemId><name>小狐</name><tag>role</tag></Item>
  <Item><itemId>930</itemId><name>海豚</name><tag>rider</tag></Item>
  <Item><itemId>1041</itemId><name>小狐碎片</name><tag>fragment</tag><spriteName>frag_fox</spriteName></Item>
  <Item><itemId>1200</itemId><name>小鱼</name><tag>fish</tag></Item>
  <Item><itemId>1201</itemId><name>大鱼</name><tag>fish</tag></Item>
  <Item><itemId>851</itemId><name>水枪</name><tag>equipment</tag></Item>
  <Item><itemId>1150</itemId><name>已通关卡</name></Item>
  <Item><itemId>1300</itemId><name>小木筏</name><tag>ship</tag></Item>
</ArrayOfItem>)";

/// A collectible whose count and level live in the inventory.
class FakeModel : public IPayData {
public:
    explicit FakeModel(int id, int maxLevel = 10, int rebornMax = 2, int minLevel = 1)
        : id_(id), max_(maxLevel), reborn_(rebornMax), min_(minLevel) {}

    Item Iitem() const override { return ItemManager::instance->GetItem(id_); }
    // Every deal is recorded, whatever its reason, so a test can compare the whole sequence. Only
    // an unlock adds a unit; the level is then set for every reason.
    void dealSuccess(DealReason reason, int toLevel) override {
        deals.push_back({reason, toLevel});
        if (reason == DealReason::Unlock) ItemManager::instance->AddItem(id_, 1);
        ItemManager::instance->UpgradeItemTo(id_, toLevel);
    }
    int getPayConfigIDUnlock() override { return id_ * 100; }
    // The pay ids of one item share a block of a hundred: item 31 unlocks with 3100 and reaches
    // level 4 with 3104. The last two, 3198 and 3199, belong to quick reborn and quick upgrade, so
    // levels must stay below 98.
    int getPayConfigIDUpgradeByLevel(int level) override { return id_ * 100 + level; }
    int getPayConfigIDQuickReborn() override { return id_ * 100 + 98; }
    int getPayConfigIDQuickUpgrade() override { return id_ * 100 + 99; }
    int getMaxLevel() override { return max_; }
    int getMinLevel() override { return min_; }
    bool isGet() override { return Iitem().Count() > 0; }
    int getRebornMaxCount() override { return reborn_; }

    struct Deal {
        DealReason reason;
        int toLevel;
        bool operator==(const Deal&) const = default;
    };
    std::vector<Deal> deals;

private:
    int id_, max_, reborn_, min_;
};

class FrontTest : public FoundationTest {
protected:
    // The table is packed before the item manager is created. The payment and pool resets go
    // through static calls, not through this fixture's objects, so they keep one test's leftovers
    // from the next.
    FrontTest() {
        packTable("items", kFrontItems);
        items = &SceneObject::create("Items").addComponent<ItemManager>();
        GameHelper::resetPayment();
        GameHelper::resetPoorStates();
    }
    ~FrontTest() override { GameHelper::resetPayment(); }

    /// A panel manager under a canvas; its tips land in `tips`.
    UIManager& panels() {
        // Built on the first call and returned unchanged afterwards; a test that never calls this
        // leaves `manager` null.
        if (!manager) {
            SceneObject& canvas = SceneObject::create("Interface");
            canvas.addComponent<RectTransform>();
            canvas.addComponent<Canvas>();
            SceneObject& root = SceneObject::create("UIRoot", &canvas);
            root.addComponent<RectTransform>().stretch();
            manager = &canvas.addComponent<UIManager>();
            manager->UIRoot = &root;
        }
        return *manager;
    }
    // Takes only the row elements and wraps them in the table's root; the reload makes prices
    // packed in the middle of a test take effect.
    void prices(const std::string& rows) {
        packTable("payCfg", "<ArrayOfPayConfigItem>" + rows + "</ArrayOfPayConfigItem>");
        PayConfigTable::reload();
    }
    // AddItem takes a difference, not a total: with 5 owned, own(id, 3) adds −2.
    void own(int id, int count) { items->AddItem(id, count - items->GetItem(id).Count()); }
    int count(int id) const { return items->GetItem(id).Count(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }

    ItemManager* items = nullptr;
    UIManager* manager = nullptr;
};
