/*
 * Looks up a backpack's pay points and bonuses by level, applies paid deals to the inventory and
 * keeps the backpack table loaded. The single manager loads the table while it is constructed, and
 * again when an update names that table.
 */
#include "meta/collection/backpack_manager.h"

#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "meta/pay/pay_screens.h"

void BackpackConfig::describe(Type<BackpackConfig>& type) { describeFields(type); }
RIPPLE_TYPE(BackpackConfig);

int BackpackConfig::getUpgradePayConfigIDByLevel(int level) const {
    return collectible::clamped(collectible::parseInts(upgradePayConfigID), level - 1, -1);
}

int BackpackConfig::getPropertyDataByLevel(int level, int index) {
    return collectible::bonusAt(collectible::parseInts(propertyInfo), level, index, maxLevel, -1);
}

// With levels 1 to 5, level 3 of bonus 2 reads entry 3 + 5 × 2 = 13.
int BackpackConfig::getPropertyInfoByLevel(int level, int index) const {
    return collectible::at(collectible::parseInts(propertyInfo), level + (maxLevel - minLevel + 1) * index,
                           -1);
}

void BackpackConfig::dealSuccess(DealReason reason, int toLevel) {
    ItemManager* items = ItemManager::instance.get();
    if (reason == DealReason::Unlock && items) {
        PayScreens::notice("恭喜您解锁 " + items->GetItem(itemID).name);
        // Adds the difference to one: a count of 0 gets +1, a count of 3 gets −2.
        items->AddItem(itemID, 1 - items->GetItem(itemID).Count());
        items->UpgradeItemTo(itemID, toLevel);
        return;
    }
    if (reason == DealReason::Upgrade || reason == DealReason::QuickUpgrade) applyDeal(reason, toLevel);
}

BackpackManager& BackpackManager::instance() {
    static BackpackManager manager;
    return manager;
}

BackpackManager::BackpackManager() : ManagedCollection(c_fileNameBackPack, kCurrentKey, "backpacks") {
    LoadConfig();
}

void BackpackManager::LoadConfig() {
    // The callback calls `instance()`, so it must not run before the constructor has returned:
    // entering a static's initialisation again is undefined behaviour.
    loadRows([](const std::string& name) { instance().OnCfgUpdateResult(name); },
             [](const BackpackConfig& row) { return row.maxLevel - row.minLevel + 1; });
}

void BackpackManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == c_fileNameBackPack) LoadConfig();
}

void BackpackManager::syncBackpackByItemID(int itemid) {
    // Only −1 is turned into 0; item 502, for example, becomes 3.
    GameDataManager::setVal(G_DataType::背包, itemid == -1 ? 0 : itemid - (kFirstBackpack - 1));
}

std::vector<PayDataPtr> BackpackManager::IData() {
    if (_IData.size() != rows().size()) {
        _IData.clear();
        for (size_t i = 0; i < rows().size(); ++i) _IData.push_back(rows().valueAt(i));
    }
    return _IData;
}
