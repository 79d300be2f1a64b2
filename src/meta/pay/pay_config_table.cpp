/*
 * Keeps the pay point rows that can be paid, in table order, and loads them at the first lookup.
 * Lookups go through `rows`, which makes sure of the load.
 */
#include "meta/pay/pay_config_table.h"

#include <string>

#include <fmt/format.h>

#include "engine/data/type.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "meta/pay/pay_path.h"

void PayConfigTable::ensureLoaded() {
    if (loaded_) return;
    // Set before loading, so a table that gives no rows is not read again at each lookup.
    loaded_ = true;
    std::vector<PayConfigItem> loaded;
    FileUtil::loadConfig(kTable, loaded, [](const std::string& name) {
        if (name == kTable) reload();
    });
    rows_.clear();
    // A rejected row does not block its id: a later valid row with the same id is then found.
    for (PayConfigItem& row : loaded) {
        // A row the update server sent with a price that cannot be paid sells nothing.
        if (!PayPath::soundPrice(row)) {
            Log::e(fmt::format("payCfg: pay point {} has a price that cannot be paid; left out", row.id));
            continue;
        }
        rows_.push_back(std::move(row));
    }
}

void PayConfigTable::reload() {
    loaded_ = false;
    ensureLoaded();
}

const std::vector<PayConfigItem>& PayConfigTable::rows() {
    ensureLoaded();
    return rows_;
}

const PayConfigItem* PayConfigTable::find(int id) {
    for (const PayConfigItem& row : rows())
        if (row.id == id) return &row;
    return nullptr;
}
