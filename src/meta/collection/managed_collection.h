// A collectible kind shown one page at a time with one item carried: the hats
// and the backpacks. Their rows hold the same fields; their tables are read
// alike (by item, then by screen page, a repeated key logged and its later row
// left out), looked up by item or page, and the carried item's id is stored
// through `PlayerUtils` (−1 for none).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/data/type_fwd.h"
#include "foundation/items/collectible_table.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"
#include "meta/collection/collectible_row.h"

/// The fields of a paged gear row and what reads them as they stand.
class PagedGearRow : public CollectibleRow {
public:
    int index = 0;  ///< page on the kind's screen, from 1
    int itemID = 0;
    int minLevel = 1;
    int maxLevel = 5;
    int unlockPayConfigID = 0;
    std::string upgradePayConfigID;  ///< entry level − 1, the last for higher levels
    bool off = false;                ///< shows the off mark on the kind's gear tab
    std::string propertyInfo;        ///< two blocks of bonus ids
    int quickUpgradePayConfigId = 0;
    std::string gradeSprite;

    /// Names the fields above for a kind's own `describe`.
    template <class Row>
    static void describeFields(Type<Row>& type) {
        type.field("index", &Row::index);
        type.field("itemID", &Row::itemID);
        type.field("minLevel", &Row::minLevel);
        type.field("maxLevel", &Row::maxLevel);
        type.field("unlockPayConfigID", &Row::unlockPayConfigID);
        type.field("upgradePayConfigID", &Row::upgradePayConfigID);
        type.field("off", &Row::off);
        type.field("propertyInfo", &Row::propertyInfo);
        type.field("quickUpgradePayConfigId", &Row::quickUpgradePayConfigId);
        type.field("gradeSprite", &Row::gradeSprite);
    }

    void init() {}
    int rowItemId() const override { return itemID; }
    int getPayConfigIDUnlock() override { return unlockPayConfigID; }
    int getPayConfigIDQuickUpgrade() override { return quickUpgradePayConfigId; }
    int getMaxLevel() override { return maxLevel; }
    int getMinLevel() override { return minLevel; }
    int getRebornMaxCount() override { return 0; }
};

template <class Row>
class ManagedCollection {
public:
    /// The first row, in page order, with that item id; null when none.
    std::shared_ptr<Row> rowByItem(int itemID) const {
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows.valueAt(i)->itemID == itemID) return m_rows.valueAt(i);
        return nullptr;
    }
    std::shared_ptr<Row> rowByPage(int page) const {
        const auto* row = m_rows.find(page);
        return row ? *row : nullptr;
    }
    int rowCount() const { return static_cast<int>(m_rows.size()); }

    int carriedItemID() const { return CollectibleRow::storedInt(m_carriedKey, -1); }
    void setCarriedItemID(int itemID) { PlayerUtils::Save(m_carriedKey, itemID); }

    /// Whether any row is owned.
    bool anyOwned() const {
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows.valueAt(i)->isGet()) return true;
        return false;
    }
    /// The item ids of the rows not owned, in page order.
    std::vector<int> notOwned() const {
        std::vector<int> ids;
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (!m_rows.valueAt(i)->isGet()) ids.push_back(m_rows.valueAt(i)->itemID);
        return ids;
    }

protected:
    /// `kinds` names the kind in the plural, for the log.
    ManagedCollection(std::string_view table, std::string_view carriedKey, std::string_view kinds)
        : m_table(table), m_carriedKey(carriedKey), m_kinds(kinds) {}

    /// Reads the table anew. `onUpdate` runs when a download replaces it;
    /// `bonusLevels(row)` is how many levels one of the row's bonus blocks holds.
    template <class BonusLevels>
    void loadRows(CallBack_Void_S onUpdate, BonusLevels bonusLevels) {
        m_rows.clear();
        std::vector<Row> rows;
        FileUtil::loadConfig(m_table, rows, std::move(onUpdate));
        if (rows.empty()) Log::w(std::string(m_table) + ": no rows; there are no " + std::string(m_kinds));
        for (const Row& row : rows)
            collectible::checkBonusList(m_table, row.itemID, "propertyInfo", row.propertyInfo, 1, 2,
                                        bonusLevels(row));
        m_rows = collectible::byItemThenPage(
            rows, [](const Row& row) { return row.itemID; }, [](const Row& row) { return row.index; },
            m_table);
    }
    /// The rows by page, in table order.
    const OrderedMap<int, std::shared_ptr<Row>>& rows() const { return m_rows; }

private:
    std::string_view m_table;
    std::string_view m_carriedKey;
    std::string_view m_kinds;
    OrderedMap<int, std::shared_ptr<Row>> m_rows;
};
