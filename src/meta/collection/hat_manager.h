// The hats: the rows of "HatAttrs" (item ids from 400, tag "hat") by screen
// page, and the hat the player wears, stored through `PlayerUtils` under
// "cur_hat_itemID" (−1 for none). Hats have no rebirth and no effect in a
// run; only the collection screens read them. Made and loaded on first use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"
#include "meta/collection/managed_collection.h"

class HatConfig : public PagedGearRow {
public:
    static void describe(Type<HatConfig>& type);

    static constexpr std::string_view c_tag = "hat";

    HatConfig() { gradeSprite = "grade_A"; }

    /// The upgrade pay point from `level`; `rebornCount` is not read. 0 for an empty list.
    int getUpgradePayConfigIDByLevel(int level, int rebornCount = 0) const;
    /// Bonus `index` with the level counted from 0: entry `level + index × maxLevel`; 0 outside.
    int getPropertyInfoByLevel(int level, int index) const;
    /// The same with the level from 1.
    int getPropertyDataByLevel(int level, int index) override {
        return getPropertyInfoByLevel(level - 1, index);
    }

    int getPayConfigIDUpgradeByLevel(int level) override { return getUpgradePayConfigIDByLevel(level); }
    int getPayConfigIDQuickReborn() override {
        throw NotImplementedError("HatConfig::getPayConfigIDQuickReborn");
    }
};

class HatManager : public ManagedCollection<HatConfig> {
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
    std::shared_ptr<HatConfig> getHatConfigByItemID(int id) const { return rowByItem(id); }
    std::shared_ptr<HatConfig> getHatConfigByIndex(int index) const { return rowByPage(index); }
    int getHatConfigCount() const { return rowCount(); }

    int getCurHatItemID() const { return carriedItemID(); }
    void setCurHatItemID(int ItemID) { setCarriedItemID(ItemID); }
    int m_curHatItemID() const { return getCurHatItemID(); }

    bool isBuySomeThing() const { return anyOwned(); }
    std::vector<int> getNotBuyList() const { return notOwned(); }
    bool isBuyVailable() const { return false; }
    bool isUpgradeVailable(const HatConfig&) const { return false; }
    void syncHatByItemID(int) {}

private:
    HatManager();
};
