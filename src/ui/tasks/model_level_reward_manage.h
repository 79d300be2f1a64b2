// Level rewards: one-time rewards, each bound to a level, from
// "ModelLevelRewardAttrs" (in ascending `LevelID`). The level description
// panel names the next reward from a chosen level on and opens a gift page
// whose `ModelLevelRewardButton` pays it, once. Whether a reward was taken is
// stored through `PlayerUtils` under "Model_level_Reward__" + level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/data/type_fwd.h"
#include "foundation/items/item.h"

class ModelLevelReward {
public:
    static void describe(Type<ModelLevelReward>& type);

    int LevelID = 0;
    std::string RewardItem = "2_500#1_20";  ///< "ITEM_COUNT#…"

    /// Parses `RewardItem`; an entry that is not two numbers is logged and left out.
    void init();
    const std::vector<Item>& listItem() const { return _listItem; }
    bool isGet() const;
    void setIsGet(bool taken);
    /// Marks the reward taken, then adds its items and shows one tip listing them.
    void getReward();

private:
    std::vector<Item> _listItem;
};

class ModelLevelRewardManage {
public:
    static constexpr std::string_view c_path = "ModelLevelRewardAttrs";

    static ModelLevelRewardManage& instance();

    /// Loads the table again; an update of any name reloads it.
    void init();
    /// Only makes sure the table is loaded at start-up.
    void initLog();
    /// The first reward in table order whose level is not below `level`; null when none.
    ModelLevelReward* getRewardByLevel(int level);

private:
    ModelLevelRewardManage() = default;
    OrderedMap<int, ModelLevelReward> m_dictRewards;
};
