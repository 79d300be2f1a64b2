/*
 * Loads the backpack rows, indexes them by screen page and answers for their bonuses, prices and
 * deals. The table is read in the constructor and again when its update is announced, and each
 * load rebuilds the index from nothing. Rows are held by shared pointer, so one handed out earlier
 * lives on after a reload with its old values. The stored choice and the game value are written by
 * separate calls, so keeping them in step takes both.
 */
#include "meta/backpack_manager.h"

#include "engine/data/type.h"
#include "foundation/items/collectible_table.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/pay_screens.h"

// The quoted names belong to the data and the members to the code: renaming a member must leave
// its string as it is.
void BackpackConfig::describe(Type<BackpackConfig>& type) {
    type.field("index", &BackpackConfig::index);
    type.field("itemID", &BackpackConfig::itemID);
    type.field("minLevel", &BackpackConfig::minLevel);
    type.field("maxLevel", &BackpackConfig::maxLevel);
    type.field("unlockPayConfigID", &BackpackConfig::unlockPayConfigID);
    type.field("upgradePayConfigID", &BackpackConfig::upgradePayConfigID);
    type.field("off", &BackpackConfig::off);
    type.field("propertyInfo", &BackpackConfig::propertyInfo);
    type.field("quickUpgradePayConfigId", &BackpackConfig::quickUpgradePayConfigId);
    type.field("gradeSprite", &BackpackConfig::gradeSprite);
}
RIPPLE_TYPE(BackpackConfig);

int BackpackConfig::getUpgradePayConfigIDByLevel(int level) const {
    return collectible::clamped(collectible::parseInts(upgradePayConfigID), level - 1, -1);
}

int BackpackConfig::getPropertyDataByLevel(int level, int index) {
    return collectible::bonusAt(collectible::parseInts(propertyInfo), level, index, maxLevel, -1);
}

int BackpackConfig::getPropertyInfoByLevel(int level, int index) const {
    // Here `level` counts from 0 within a block: with levels 1 to 5, level 0 of index 1 reads
    // entry 0 + 5 × 1 = 5, the first of the second block.
    return collectible::at(collectible::parseInts(propertyInfo), level + (maxLevel - minLevel + 1) * index,
                           -1);
}

void BackpackConfig::dealSuccess(DealReason reason, int toLevel) {
    ItemManager* items = ItemManager::instance.get();
    // Without an item manager an unlock falls past this block and the test below, and nothing
    // happens.
    if (reason == DealReason::Unlock && items) {
        PayScreens::notice("恭喜您解锁 " + items->GetItem(itemID).name);
        // Adds the difference to one, so the count ends at exactly 1: holding 0 adds 1, holding 1
        // adds 0.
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

BackpackManager::BackpackManager() { LoadConfig(); }

void BackpackManager::LoadConfig() {
    m_dictBackPack.clear();
    std::vector<BackpackConfig> rows;
    // The callback goes through `instance()`, so it must not fire during the constructor's own
    // load, while that static is still being made.
    FileUtil::loadConfig(c_fileNameBackPack, rows,
                         [](const std::string& name) { instance().OnCfgUpdateResult(name); });
    if (rows.empty()) Log::w("BackpackAttrs: no rows; there are no backpacks");
    for (const BackpackConfig& row : rows)
        collectible::checkBonusList(c_fileNameBackPack, row.itemID, "propertyInfo", row.propertyInfo, 1, 2,
                                    row.maxLevel - row.minLevel + 1);
    // Rows are keyed by item id first and by page after, so a repeat of either kind is caught.
    auto byItem = collectible::byKey(
        rows, [](const BackpackConfig& row) { return row.itemID; }, c_fileNameBackPack);
    for (size_t i = 0; i < byItem.size(); ++i) {
        const auto& row = byItem.valueAt(i);
        if (m_dictBackPack.contains(row->index))
            collectible::logRepeatedKey(c_fileNameBackPack, row->index);
        else
            m_dictBackPack.set(row->index, row);
    }
}

void BackpackManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == c_fileNameBackPack) LoadConfig();
}

std::shared_ptr<BackpackConfig> BackpackManager::getBackpackConfigByItemID(int itemID) const {
    // The map is keyed by page, so finding an item id takes a walk over the rows.
    for (size_t i = 0; i < m_dictBackPack.size(); ++i)
        if (m_dictBackPack.valueAt(i)->itemID == itemID) return m_dictBackPack.valueAt(i);
    return nullptr;
}

std::shared_ptr<BackpackConfig> BackpackManager::getBackpackConfigByIndex(int index) const {
    const auto* row = m_dictBackPack.find(index);
    return row ? *row : nullptr;
}

int BackpackManager::getCurBackpackItemID() const { return CollectibleRow::storedInt(kCurrentKey, -1); }

void BackpackManager::setCurBackpackItemID(int itemID) { PlayerUtils::Save(kCurrentKey, itemID); }

std::vector<int> BackpackManager::getNotBuyList() const {
    std::vector<int> ids;
    for (size_t i = 0; i < m_dictBackPack.size(); ++i)
        if (!m_dictBackPack.valueAt(i)->isGet()) ids.push_back(m_dictBackPack.valueAt(i)->itemID);
    return ids;
}

void BackpackManager::syncBackpackByItemID(int itemid) {
    // Item 500 is written as 1 and 503 as 4, which leaves 0 free to mean none.
    GameDataManager::setVal(G_DataType::背包, itemid == -1 ? 0 : itemid - (kFirstBackpack - 1));
}

std::vector<PayDataPtr> BackpackManager::IData() {
    if (_IData.size() != m_dictBackPack.size()) {
        _IData.clear();
        for (size_t i = 0; i < m_dictBackPack.size(); ++i) _IData.push_back(m_dictBackPack.valueAt(i));
    }
    return _IData;
}
