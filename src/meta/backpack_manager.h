// The backpacks: the rows of "BackpackAttrs" (item ids from 500, tag
// "backpack") by screen page, and the backpack carried into a run, stored
// through `PlayerUtils` under "cur_backpack_itemID" (−1 for none). Made and
// loaded on first use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/data/type_fwd.h"
#include "meta/collectible_row.h"

class BackpackConfig : public CollectibleRow {
public:
    static void describe(Type<BackpackConfig>& type);

    static constexpr std::string_view c_tag = "backpack";

    int index = 0;  ///< page on the backpack screen, from 1
    int itemID = 0;
    int minLevel = 1;
    int maxLevel = 5;
    int unlockPayConfigID = 0;
    std::string upgradePayConfigID;  ///< entry level − 1, the last for higher levels
    bool off = false;
    std::string propertyInfo;  ///< two blocks of `maxLevel` bonus ids
    int quickUpgradePayConfigId = 0;
    std::string gradeSprite;

    void init() {}
    /// −1 for an empty list or no number.
    int getUpgradePayConfigIDByLevel(int level) const;
    /// Bonus `index` at `level` (from 1); −1 outside the list.
    int getPropertyDataByLevel(int level, int index) override;
    /// Entry `level + (maxLevel − minLevel + 1) × index`; −1 outside.
    int getPropertyInfoByLevel(int level, int index) const;

    int rowItemId() const override { return itemID; }
    int getPayConfigIDUnlock() override { return unlockPayConfigID; }
    int getPayConfigIDUpgradeByLevel(int level) override { return getUpgradePayConfigIDByLevel(level); }
    int getPayConfigIDQuickReborn() override {
        throw NotImplementedError("BackpackConfig::getPayConfigIDQuickReborn");
    }
    int getPayConfigIDQuickUpgrade() override { return quickUpgradePayConfigId; }
    int getMaxLevel() override { return maxLevel; }
    int getMinLevel() override { return minLevel; }
    int getRebornMaxCount() override { return 0; }
    /// As every kind, but the unlock tip shows before the item is added.
    void dealSuccess(DealReason reason, int toLevel) override;
};

class BackpackManager : public IManager {
public:
    static constexpr std::string_view c_fileNameBackPack = "BackpackAttrs";
    static constexpr std::string_view kCurrentKey = "cur_backpack_itemID";
    static constexpr int kFirstBackpack = 500;

    /// Made and loaded on first use.
    static BackpackManager& instance();

    void init() { LoadConfig(); }
    void LoadConfig();
    void OnCfgUpdateResult(const std::string& cfgName);

    std::shared_ptr<BackpackConfig> getBackpackConfigByItemID(int itemID) const;
    std::shared_ptr<BackpackConfig> getBackpackConfigByIndex(int index) const;
    int getBackpackCount() const { return static_cast<int>(m_dictBackPack.size()); }

    int getCurBackpackItemID() const;
    void setCurBackpackItemID(int itemID);
    int m_curBackpackItemID() const { return getCurBackpackItemID(); }

    std::vector<int> getNotBuyList() const;
    bool isBuyVailable() const { return !m_dictBackPack.empty(); }
    bool isUpgradeVailable(const BackpackConfig&) const { return false; }
    /// Game value 131 = item id − 499 (0 for none).
    static void syncBackpackByItemID(int itemid);

    std::vector<PayDataPtr> IData() override;
    int ICurrentID() override { return getCurBackpackItemID(); }
    void setICurrentID(int id) override { setCurBackpackItemID(id); }
    std::string toString() const override { return "BackpackManager"; }

private:
    BackpackManager();

    OrderedMap<int, std::shared_ptr<BackpackConfig>> m_dictBackPack;
    std::vector<PayDataPtr> _IData;
};
