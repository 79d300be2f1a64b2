#include "meta/pay/pay_config_table.h"

#include <string>

#include "engine/data/type.h"
#include "foundation/tables/file_util.h"

void PayConfigTable::ensureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    std::vector<PayConfigItem> loaded;
    FileUtil::loadConfig(kTable, loaded, [](const std::string& name) {
        if (name == kTable) reload();
    });
    rows_ = std::move(loaded);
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
