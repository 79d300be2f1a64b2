// The backpacks: the rows of "BackpackAttrs" (item ids from 500, tag
// "backpack") by screen page, and the backpack carried into a run, stored
// through `PlayerUtils` under "cur_backpack_itemID" (−1 for none). Made and
// loaded on first use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"
#include "meta/collection/managed_collection.h"

class BackpackConfig : public PagedGearRow {
public:
    static void describe(Type<BackpackConfig>& type);

    static constexpr std::string_view c_tag = "backpack";

    /// −1 for an empty list or no number.
    int getUpgradePayConfigIDByLevel(int level) const;
    /// Bonus `index` at `level` (from 1); −1 outside the list.
    int getPropertyDataByLevel(int level, int index) override;
    /// Entry `level + (maxLevel − minLevel + 1) × index`; −1 outside.
    int getPropertyInfoByLevel(int level, int index) const;

    int getPayConfigIDUpgradeByLevel(int level) override { return getUpgradePayConfigIDByLevel(level); }
    int getPayConfigIDQuickReborn() override {
        throw NotImplementedError("BackpackConfig::getPayConfigIDQuickReborn");
    }
    /// As every kind, but the unlock tip shows before the item is added.
    void dealSuccess(DealReason reason, int toLevel) override;
};

class BackpackManager : public IManager, public ManagedCollection<BackpackConfig> {
public:
    static constexpr std::string_view c_fileNameBackPack = "BackpackAttrs";
    static constexpr std::string_view kCurrentKey = "cur_backpack_itemID";
    static constexpr int kFirstBackpack = 500;

    /// Made and loaded on first use.
    static BackpackManager& instance();

    void init() { LoadConfig(); }
    void LoadConfig();
    void OnCfgUpdateResult(const std::string& cfgName);

    std::shared_ptr<BackpackConfig> getBackpackConfigByItemID(int itemID) const { return rowByItem(itemID); }
    std::shared_ptr<BackpackConfig> getBackpackConfigByIndex(int index) const { return rowByPage(index); }
    int getBackpackCount() const { return rowCount(); }

    int getCurBackpackItemID() const { return carriedItemID(); }
    void setCurBackpackItemID(int itemID) { setCarriedItemID(itemID); }
    int m_curBackpackItemID() const { return getCurBackpackItemID(); }

    std::vector<int> getNotBuyList() const { return notOwned(); }
    bool isBuyVailable() const { return rowCount() > 0; }
    bool isUpgradeVailable(const BackpackConfig&) const { return false; }
    /// Game value 131 = item id − 499 (0 for none).
    static void syncBackpackByItemID(int itemid);

    std::vector<PayDataPtr> IData() override;
    int ICurrentID() override { return getCurBackpackItemID(); }
    void setICurrentID(int id) override { setCurBackpackItemID(id); }
    std::string toString() const override { return "BackpackManager"; }

private:
    BackpackManager();

    std::vector<PayDataPtr> _IData;
};
