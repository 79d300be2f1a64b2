// A fresh save and content folder with a small item catalogue (coins,
// diamonds, stamina, the VIP level and the passed-level count), an inventory,
// a level table of `rows` levels and the level manager that loads it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/foundation_fixture.h"
#include "foundation/items/item_manager.h"
#include "meta/levels/model_level_manager.h"
#include "meta/levels/model_level_message.h"

inline constexpr const char* kLevelItems = R"(<ArrayOfItem>
  <Item><itemId>1</itemId><name>钻石</name><spriteName>xr_zuanshi</spriteName></Item>
  <Item><itemId>2</itemId><name>金币</name><spriteName>xr_jinbi</spriteName></Item>
  <Item><itemId>240</itemId><name>体力</name></Item>
  <Item><itemId>803</itemId><name>VIP</name></Item>
  <Item><itemId>930</itemId><name>海豚</name><tag>rider</tag><spriteName>dolphin</spriteName></Item>
  <Item><itemId>1150</itemId><name>通关数</name></Item>
</ArrayOfItem>)";

class LevelsTest : public FoundationTest {
protected:
    LevelsTest() { packTable("items", kLevelItems); }

    /// A table of levels 1..`rows`, each with score stars 100#200#300 and a
    /// reward of 10 × the star's number in coins.
    static std::string table(int rows) {
        std::vector<int> ids;
        for (int id = 1; id <= rows; ++id) ids.push_back(id);
        return table(ids);
    }
    /// A table of the levels `ids`, alike.
    static std::string table(const std::vector<int>& ids) {
        std::string xml = "<ArrayOfModelLevelMessage>";
        for (int id : ids)
            xml += "<ModelLevelMessage><levelID>" + std::to_string(id) +
                   "</levelID><levelType>12</levelType><Star_Condition_Str>100#200#300</Star_Condition_Str>"
                   "<Star_Reward_Str>2_10#2_20#2_30</Star_Reward_Str><VIP_Reward_Str>1_1#1_2</VIP_Reward_Str>"
                   "</ModelLevelMessage>";
        return xml + "</ArrayOfModelLevelMessage>";
    }

    /// The inventory and the level manager, loading `rows` levels.
    void start(int rows) { start(table(rows)); }
    void start(const std::string& levelTable) {
        packTable("ModelLevelData", levelTable);
        items = &SceneObject::create("Items").addComponent<ItemManager>();
        levels = &SceneObject::create("Levels").addComponent<ModelLevelManager>();
        levels->Initialize();
    }

    int count(int id) const { return items->GetItem(id).Count(); }

    ItemManager* items = nullptr;
    ModelLevelManager* levels = nullptr;
};
