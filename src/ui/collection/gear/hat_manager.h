// The hats: the rows of "HatAttrs" (item ids from 400, tag "hat") by screen
// page, and the hat the player wears, stored through `PlayerUtils` under
// "cur_hat_itemID" (−1 for none). Hats have no rebirth and no effect in a
// run; only the collection screens read them. Made and loaded on first use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/data/type_fwd.h"
#include "meta/collectible_row.h"

class HatConfig : public CollectibleRow {
public:
    static void describe(Type<HatConfig>& type);

    static constexpr std::string_view c_tag = "hat";

    int index = 0;  ///< page on the hat screen, from 1
    int itemID = 0;
    int minLevel = 1;
    int maxLevel = 5;
    int unlockPayConfigID = 0;
    std::string upgradePayConfigID;  ///< entry level − 1, the last for higher levels
    bool off = false;                ///< shows the off mark on the hat's gear tab
    std::string propertyInfo;        ///< two blocks of `maxLevel` bonus ids
    int quickUpgradePayConfigId = 0;
    std::string gradeSprite = "grade_A";

    void init() {}
    /// The upgrade pay point from `level`; `rebornCount` is not read. 0 for an empty list.
    int getUpgradePayConfigIDByLevel(int level, int rebornCount = 0) const;
    /// Bonus `index` with the level counted from 0: entry `level + index × maxLevel`; 0 outside.
    int getPropertyInfoByLevel(int level, int index) const;
    /// The same with the level from 1.
    int getPropertyDataByLevel(int level, int index) override {
        return getPropertyInfoByLevel(level - 1, index);
    }

    int rowItemId() const override { return itemID; }
    int getPayConfigIDUnlock() override { return unlockPayConfigID; }
    int getPayConfigIDUpgradeByLevel(int level) override { return getUpgradePayConfigIDByLevel(level); }
    int getPayConfigIDQuickReborn() override {
        throw NotImplementedError("HatConfig::getPayConfigIDQuickReborn");
    }
    int getPayConfigIDQuickUpgrade() override { return quickUpgradePayConfigId; }
    int getMaxLevel() override { return maxLevel; }
    int getMinLevel() override { return minLevel; }
    int getRebornMaxCount() override { return 0; }
};

class HatManager {
public:
    static constexpr std::string_view c_fileNameHat = "HatAttrs";
    static constexpr std::string_view kCurrentKey = "cur_hat_itemID";
    static constexpr int kFirstHat = 400;

    /// Made and loaded on first use.
    static HatManager& instance();

    void init() { LoadConfig(); }
    void LoadConfig();
    void OnCfgUpdateResult(const std::string& cfgName);

    /// The first row, in page order, with that item id; null when none.
    std::shared_ptr<HatConfig> getHatConfigByItemID(int id) const;
    std::shared_ptr<HatConfig> getHatConfigByIndex(int index) const;
    int getHatConfigCount() const { return static_cast<int>(m_dictHat.size()); }

    int getCurHatItemID() const;
    void setCurHatItemID(int ItemID);
    int m_curHatItemID() const { return getCurHatItemID(); }

    bool isBuySomeThing() const;
    std::vector<int> getNotBuyList() const;
    bool isBuyVailable() const { return false; }
    bool isUpgradeVailable(const HatConfig&) const { return false; }
    void syncHatByItemID(int) {}

private:
    HatManager();

    OrderedMap<int, std::shared_ptr<HatConfig>> m_dictHat;
};
