/*
 * Loads the companion table into shared rows keyed by item id and keeps which of them the player
 * carries in three slots. LoadConfig filters and indexes the rows; the lookups, the fighting total
 * and IData then read that map. The slots are held in m_listItemIDs and mirrored in PlayerUtils:
 * the setters change the list, compact it with initList and write it with store, while
 * getCurrentItemIDs rebuilds it from the store. The list starts empty, so code that needs the held
 * slots fills it first.
 */
#include "meta/collection/companion_manager.h"

#include <algorithm>

#include "engine/data/type.h"
#include "foundation/items/collectible_table.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"
#include "meta/collection/addition_manager.h"
#include "meta/game_helper.h"

void CompanionConfig::describe(Type<CompanionConfig>& type) {
    type.field("index", &CompanionConfig::index);
    type.field("itemID", &CompanionConfig::itemID);
    type.field("skillID", &CompanionConfig::skillID);
    type.field("maxLevel", &CompanionConfig::maxLevel);
    type.field("minLevel", &CompanionConfig::minLevel);
    type.field("starNumber", &CompanionConfig::starNumber);
    type.field("unlockPayID", &CompanionConfig::unlockPayID);
    type.field("upgradePayID", &CompanionConfig::upgradePayID);
    type.field("quickPayID", &CompanionConfig::quickPayID);
    type.field("headIcon", &CompanionConfig::headIcon);
    type.field("property", &CompanionConfig::property);
}
RIPPLE_TYPE(CompanionConfig);

// The list is parsed anew on each call. With "1,1,2", level 3 reads position 2 and gives 2, and
// level 4 falls outside and gives 0.
int CompanionConfig::getStarNumberByLevel(int level) const {
    return collectible::at(collectible::parseInts(starNumber), level - 1, 0);
}

int CompanionConfig::getPropertyDataByLevel(int level, int index) {
    return collectible::bonusAt(collectible::parseInts(property), level, index, maxLevel, -1);
}

// The position is counted straight into the flat list: with maxLevel 5, level 2 of block 1 reads
// position 1 * 5 + 2 = 7.
int CompanionConfig::getPropertyByLevel(int level, int index) const {
    return collectible::at(collectible::parseInts(property), index * maxLevel + level, -1);
}

int CompanionConfig::getPayConfigIDUpgradeByLevel(int level) {
    return collectible::clamped(collectible::parseInts(upgradePayID), level - 1, 0);
}

void CompanionConfig::dealSuccess(DealReason reason, int toLevel) {
    if (!applyDeal(reason, toLevel)) SorvikLog::Error("支付失败");
}

// ---------------------------------------------------------------- the manager

CompanionManager& CompanionManager::instance() {
    static CompanionManager manager;
    return manager;
}

// This runs while the static in instance() is still being initialised, so nothing LoadConfig calls
// may enter instance() before the constructor has returned.
CompanionManager::CompanionManager() { LoadConfig(); }

void CompanionManager::LoadConfig() {
    m_dicCompanion.clear();
    _IData.clear();  // screens list the rows of the table now held
    std::vector<CompanionConfig> rows;
    FileUtil::loadConfig(c_stringFileName, rows,
                         [](const std::string& name) { instance().OnCfgUpdateResult(name); });
    if (rows.empty()) Log::w("CompanionAttr: no rows; there are no companions");
    // A row without its item reads diamonds: it would sell and carry the currency as a companion.
    std::vector<CompanionConfig> sound;
    for (CompanionConfig& row : rows) {
        if (collectible::isCurrency(row.itemID)) {
            Log::w("CompanionAttr: a row names item " + std::to_string(row.itemID) +
                   ", a currency, as its companion; it is left out");
            continue;
        }
        if (!collectible::levelsInRange(c_stringFileName, row.itemID, row.minLevel, row.maxLevel, 0,
                                        row.index))
            continue;
        // One stage of two blocks is expected, so ten ids for maxLevel 5. The result is not used:
        // a row with a bad bonus list still stays in the table.
        collectible::checkBonusList(c_stringFileName, row.itemID, "property", row.property, 1, 2,
                                    row.maxLevel);
        sound.push_back(std::move(row));
    }
    m_dicCompanion = collectible::byKey(
        sound, [](const CompanionConfig& row) { return row.itemID; }, c_stringFileName);
}

void CompanionManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == c_stringFileName) LoadConfig();
}

std::shared_ptr<CompanionConfig> CompanionManager::getCompanionByItemID(int itemID) const {
    const auto* row = m_dicCompanion.find(itemID);
    return row ? *row : nullptr;
}

// A linear walk in map order; if two rows share an index, the first one met is returned.
std::shared_ptr<CompanionConfig> CompanionManager::getCompanionByIndex(int index) const {
    for (size_t i = 0; i < m_dicCompanion.size(); ++i)
        if (m_dicCompanion.valueAt(i)->index == index) return m_dicCompanion.valueAt(i);
    return nullptr;
}

void CompanionManager::initList(std::vector<int>& list) {
    std::stable_partition(list.begin(), list.end(), [](int id) { return id != -1; });
}

// Returns the member itself, so the next call rewrites what the caller holds. Stored 1401, 1401,
// 1403 becomes 1401, −1, 1403 and then 1401, 1403, −1; the store keeps its old values until the
// next setter.
const std::vector<int>& CompanionManager::getCurrentItemIDs() {
    m_listItemIDs.clear();
    for (int slot = 0; slot < kSlots; ++slot) {
        int id = CollectibleRow::storedInt(std::string(kSlotKey) + std::to_string(slot), -1);
        // A companion the table lost, or one named twice, leaves its slot empty.
        const bool twice = std::find(m_listItemIDs.begin(), m_listItemIDs.end(), id) != m_listItemIDs.end();
        // A second empty slot also counts as found twice, so −1 has to be ruled out first or it
        // would be logged as a lost companion.
        if (id != -1 && (!getCompanionByItemID(id) || twice)) {
            Log::w("CompanionAttr: carried companion " + std::to_string(id) +
                   " has no row; its slot is empty");
            id = -1;
        }
        m_listItemIDs.push_back(id);
    }
    initList(m_listItemIDs);
    return m_listItemIDs;
}

// Reads kSlots entries without checking, so the list must have its full length before this is
// called.
void CompanionManager::store() {
    for (int slot = 0; slot < kSlots; ++slot)
        PlayerUtils::Save(std::string(kSlotKey) + std::to_string(slot),
                          m_listItemIDs[static_cast<size_t>(slot)]);
}

void CompanionManager::setCurrentItemIDByIndex(int index, int itemID) {
    // The slots are read before the write; otherwise storing one slot would have no values for the
    // other two.
    if (m_listItemIDs.size() != kSlots) getCurrentItemIDs();
    if (index < 0 || index >= kSlots) return;
    m_listItemIDs[static_cast<size_t>(index)] = itemID;
    initList(m_listItemIDs);
    store();
}

bool CompanionManager::setCurrentItemID(int itemID) {
    if (isCurrentItemID(itemID)) return false;
    // Writing the last slot and compacting gives the first free place: 1400, −1, −1 with 1402
    // becomes 1400, −1, 1402 and then 1400, 1402, −1. With three carried, the third is replaced.
    setCurrentItemIDByIndex(kSlots - 1, itemID);
    return true;
}

bool CompanionManager::isCurrentItemID(int itemID) {
    if (m_listItemIDs.empty()) getCurrentItemIDs();
    return std::find(m_listItemIDs.begin(), m_listItemIDs.end(), itemID) != m_listItemIDs.end();
}

int CompanionManager::getCurrentFighting() {
    int total = 0;
    // The loop walks m_listItemIDs itself, so nothing called in its body may read the slots again.
    for (int id : getCurrentItemIDs()) {
        std::shared_ptr<CompanionConfig> row = id == -1 ? nullptr : getCompanionByItemID(id);
        if (!row) continue;
        const int level = GameHelper::getLevel(*row);
        const AdditionManager& bonuses = AdditionManager::instance();
        total += bonuses.GetAddition(row->getPropertyDataByLevel(level, 0)).fighting +
                 bonuses.GetAddition(row->getPropertyDataByLevel(level, 1)).fighting;
    }
    return total;
}

void CompanionManager::setICurrentIDs(const std::vector<int>& ids) {
    m_listItemIDs = ids;
    // A short list is padded with −1 and a long one cut to its first three ids, which gives store
    // the length it needs.
    m_listItemIDs.resize(kSlots, -1);
    initList(m_listItemIDs);
    store();
}

std::vector<PayDataPtr> CompanionManager::IData() {
    // Built on first request and kept until LoadConfig clears it. The caller gets a copy of the
    // vector, but its pointers share the manager's rows.
    if (_IData.empty())
        for (size_t i = 0; i < m_dicCompanion.size(); ++i) _IData.push_back(m_dicCompanion.valueAt(i));
    return _IData;
}
