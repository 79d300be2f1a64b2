/*
 * Loads the hat table into a map keyed by screen page and answers questions about its rows. The
 * constructor fills the map, and an update carrying the table's name runs LoadConfig again, which
 * rebuilds it whole. The worn hat is not held in the manager: its getter and setter go to the
 * player's storage on each call.
 */
#include "ui/collection/gear/hat_manager.h"

#include "engine/data/type.h"
#include "foundation/items/collectible_table.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"

void HatConfig::describe(Type<HatConfig>& type) {
    type.field("index", &HatConfig::index);
    type.field("itemID", &HatConfig::itemID);
    type.field("minLevel", &HatConfig::minLevel);
    type.field("maxLevel", &HatConfig::maxLevel);
    type.field("unlockPayConfigID", &HatConfig::unlockPayConfigID);
    type.field("upgradePayConfigID", &HatConfig::upgradePayConfigID);
    type.field("off", &HatConfig::off);
    type.field("propertyInfo", &HatConfig::propertyInfo);
    type.field("quickUpgradePayConfigId", &HatConfig::quickUpgradePayConfigId);
    type.field("gradeSprite", &HatConfig::gradeSprite);
}
RIPPLE_TYPE(HatConfig);

int HatConfig::getUpgradePayConfigIDByLevel(int level, int) const {
    return collectible::clamped(collectible::parseInts(upgradePayConfigID), level - 1, 0);
}

// With maxLevel 5, level 2 and index 1 read entry 2 + 1 × 5 = 7. The level check keeps the blocks
// apart: level 5 with index 0 would otherwise read entry 5, the first bonus of the second block.
int HatConfig::getPropertyInfoByLevel(int level, int index) const {
    if (level < 0 || level >= maxLevel) return 0;
    return collectible::at(collectible::parseInts(propertyInfo), level + index * maxLevel, 0);
}

HatManager& HatManager::instance() {
    static HatManager manager;
    return manager;
}

HatManager::HatManager() { LoadConfig(); }

// Clearing first drops hats that a newer table no longer lists. Row pointers handed out before a
// reload stay valid but keep the old values.
void HatManager::LoadConfig() {
    m_dictHat.clear();
    std::vector<HatConfig> rows;
    FileUtil::loadConfig(c_fileNameHat, rows,
                         [](const std::string& name) { instance().OnCfgUpdateResult(name); });
    if (rows.empty()) Log::w("HatAttrs: no rows; there are no hats");
    for (const HatConfig& row : rows)
        collectible::checkBonusList(c_fileNameHat, row.itemID, "propertyInfo", row.propertyInfo, 1, 2,
                                    row.maxLevel);
    auto byItem = collectible::byKey(
        rows, [](const HatConfig& row) { return row.itemID; }, c_fileNameHat);
    // Rows are keyed by item id first, then by page. When two hats name the same page, the one met
    // first keeps it and the other is logged and left out.
    for (size_t i = 0; i < byItem.size(); ++i) {
        const auto& row = byItem.valueAt(i);
        if (m_dictHat.contains(row->index))
            collectible::logRepeatedKey(c_fileNameHat, row->index);
        else
            m_dictHat.set(row->index, row);
    }
}

void HatManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == c_fileNameHat) LoadConfig();
}

std::shared_ptr<HatConfig> HatManager::getHatConfigByItemID(int id) const {
    for (size_t i = 0; i < m_dictHat.size(); ++i)
        if (m_dictHat.valueAt(i)->itemID == id) return m_dictHat.valueAt(i);
    return nullptr;
}

std::shared_ptr<HatConfig> HatManager::getHatConfigByIndex(int index) const {
    const auto* row = m_dictHat.find(index);
    return row ? *row : nullptr;
}

int HatManager::getCurHatItemID() const { return CollectibleRow::storedInt(kCurrentKey, -1); }

void HatManager::setCurHatItemID(int ItemID) { PlayerUtils::Save(kCurrentKey, ItemID); }

// Stops at the first owned hat; an empty table gives false.
bool HatManager::isBuySomeThing() const {
    for (size_t i = 0; i < m_dictHat.size(); ++i)
        if (m_dictHat.valueAt(i)->isGet()) return true;
    return false;
}

std::vector<int> HatManager::getNotBuyList() const {
    std::vector<int> ids;
    for (size_t i = 0; i < m_dictHat.size(); ++i)
        if (!m_dictHat.valueAt(i)->isGet()) ids.push_back(m_dictHat.valueAt(i)->itemID);
    return ids;
}
