// The boss-reward table "BossAttr": one row per boss slot, each a list of
// reward items ("id_count" joined by "#"). The boss box of the repeated boss
// fight, the shooting mode's game over and the activity introduction read it.
//
// Made and loaded on first use of `instance()`; an update of "BossAttr"
// loads it again. A reward part that is not two integers is logged and left
// out; a slot the table lacks has no rewards.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"
#include "foundation/items/item.h"

struct BossConfig {
    static void describe(Type<BossConfig>& type);

    int index = 0;  ///< boss slot, 0 .. n − 1
    std::string rewards = "2_2#3_3";

    /// Parses `rewards`.
    void init();
    const std::vector<Item>& rewardsList() const { return _rewards; }

private:
    std::vector<Item> _rewards;
};

class BossSystem {
public:
    static constexpr std::string_view c_name = "BossAttr";

    static BossSystem& instance();

    void initLog();
    void OnCfgUpdateResult(const std::string& cfgName);

    int getRewardCount() const { return static_cast<int>(m_dictBoss.size()); }
    /// The rewards of slot `index` mod the number of rows; empty when the
    /// table is empty or lacks that slot. The list lives in the table.
    const std::vector<Item>& getRewardItem(int index) const;

private:
    BossSystem() = default;
    void init();

    std::map<int, BossConfig> m_dictBoss;
};
