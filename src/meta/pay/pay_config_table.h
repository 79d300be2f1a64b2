// The prices of pay points: the table "payCfg" of `PayConfigItem` rows,
// looked up by `id`. Loaded on first use and again when an update replaces
// the table; the first row of an id wins.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/items/pay_config_item.h"

class PayConfigTable {
public:
    static constexpr std::string_view kTable = "payCfg";

    /// The price of pay point `id`; null when the table has no row for it.
    /// Valid until the table is reloaded.
    static const PayConfigItem* find(int id);
    /// Reads the table again (an update, a test).
    static void reload();
    static const std::vector<PayConfigItem>& rows();

private:
    static void ensureLoaded();
    static inline std::vector<PayConfigItem> rows_;
    static inline bool loaded_ = false;
};
