// Level gifts: "levelGiftCfg" entries grouped by level, in table order.
// Loaded at start-up; an empty load keeps the groups held.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"

struct LevelGiftItem {
    static void describe(Type<LevelGiftItem>& type);

    int level = 1;
    std::string spriteName;
    int count = 10;
    int rewardItemId = 1;
    int rewardCount = 1;
    int size = 0;
    std::string showName;
};

class LevelGiftManager {
public:
    static constexpr std::string_view CfgName = "levelGiftCfg";

    static void Initialize() { LoadCfg(); }
    static void LoadCfg();
    static void OnCfgUpgradeResult(const std::string& name);
    /// Entry `progressLevel` (from 1) of the level's gifts; null outside the group.
    static const LevelGiftItem* getRewardItem(int level, int progressLevel);
    /// Null for a level without gifts.
    static const std::vector<LevelGiftItem>* getRewardItems(int level);

private:
    static inline std::map<int, std::vector<LevelGiftItem>> rewardItems;
};
