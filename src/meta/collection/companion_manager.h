// The companions: the rows of "CompanionAttr" (item ids from 1400, tag
// "companion") and the three carry slots, stored through `PlayerUtils` under
// "companion_itemID_0" to "_2" (−1 for an empty slot). Carried companions
// stand first, in the order they were placed; none stands twice. A slot
// whose companion has no row reads as empty. Made and loaded on first use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/data/type_fwd.h"
#include "meta/collection/collectible_row.h"

class CompanionConfig : public CollectibleRow {
public:
    static void describe(Type<CompanionConfig>& type);

    static constexpr std::string_view c_tag = "companion";

    int index = 0;  ///< place in the companion screens, from 1
    int itemID = 1;
    int skillID = 0;
    int maxLevel = 5;
    int minLevel = 1;
    std::string starNumber;  ///< stars shown at level i + 1
    int unlockPayID = 1;
    std::string upgradePayID;  ///< entry level − 1, the last for higher levels
    int quickPayID = 5;
    std::string headIcon;
    std::string property;  ///< two blocks of `maxLevel` bonus ids

    void init() {}
    /// 0 outside the list.
    int getStarNumberByLevel(int level) const;
    /// Bonus `index` at `level` (from 1); −1 outside the list.
    int getPropertyDataByLevel(int level, int index) override;
    /// One entry further on than `getPropertyDataByLevel`.
    int getPropertyByLevel(int level, int index) const;

    int rowItemId() const override { return itemID; }
    int getPayConfigIDUnlock() override { return unlockPayID; }
    /// 0 for an empty list or no number.
    int getPayConfigIDUpgradeByLevel(int level) override;
    int getPayConfigIDQuickReborn() override {
        throw NotImplementedError("CompanionConfig::getPayConfigIDQuickReborn");
    }
    int getPayConfigIDQuickUpgrade() override { return quickPayID; }
    int getMaxLevel() override { return maxLevel; }
    int getMinLevel() override { return minLevel; }
    int getRebornMaxCount() override { return 0; }
    /// As every kind; another reason logs "支付失败".
    void dealSuccess(DealReason reason, int toLevel) override;
};

class CompanionManager : public IManager {
public:
    static constexpr std::string_view c_stringFileName = "CompanionAttr";
    static constexpr std::string_view kSlotKey = "companion_itemID_";
    static constexpr int kFirstCompanion = 1400;
    static constexpr int kSlots = 3;

    /// Made and loaded on first use.
    static CompanionManager& instance();

    void init() { LoadConfig(); }
    void LoadConfig();
    void OnCfgUpdateResult(const std::string& cfgName);

    int getCount() const { return static_cast<int>(m_dicCompanion.size()); }
    std::shared_ptr<CompanionConfig> getCompanionByItemID(int itemID) const;
    std::shared_ptr<CompanionConfig> getCompanionByIndex(int index) const;

    /// The three slots read again from the store.
    const std::vector<int>& getCurrentItemIDs();
    /// Writes slot `index` (−1 empties it), compacts and stores the slots.
    void setCurrentItemIDByIndex(int index, int itemID);
    /// Into the first empty slot, or in place of the third; false when already carried.
    bool setCurrentItemID(int itemID);
    bool isCurrentItemID(int itemID);
    /// The carried companions' fighting values at their levels.
    int getCurrentFighting();
    bool isUpgradeVailable(const CompanionConfig&) const { return false; }
    bool isBuyVailable() const { return false; }

    /// Empty slots (−1) move to the end; the others keep their order.
    static void initList(std::vector<int>& list);

    std::vector<PayDataPtr> IData() override;
    std::vector<int> ICurrentIDs() override { return getCurrentItemIDs(); }
    void setICurrentIDs(const std::vector<int>& ids) override;
    std::string toString() const override { return "CompanionManager"; }

private:
    CompanionManager();
    void store();

    OrderedMap<int, std::shared_ptr<CompanionConfig>> m_dicCompanion;
    std::vector<int> m_listItemIDs;
    std::vector<PayDataPtr> _IData;
};
