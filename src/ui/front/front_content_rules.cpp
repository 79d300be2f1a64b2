// What the content check asks of the front end's tables: the price table,
// the shop and the model names read, prices have one row per id, and model
// names stay plain names inside the package.
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/data/type.h"
#include "engine/storage/asset_resolver.h"
#include "foundation/tables/content_tables.h"
#include "meta/collection/game_model_helper.h"
#include "meta/pay/pay_config_table.h"
#include "ui/front/store_manager.h"

namespace {

void checkFrontTables(const std::string& root, ContentErrors& errors) {
    std::vector<PayConfigItem> prices;
    if (contentTables::read(root, PayConfigTable::kTable, prices, &errors)) {
        std::set<int> seen;
        for (const PayConfigItem& p : prices) {
            if (!seen.insert(p.id).second)
                errors.add("tables/payCfg.xml", 0,
                           fmt::format("pay point {} is priced twice; the first counts", p.id));
            // Fragments are tried first: a fragment item with no count would make the deal free.
            if (p.buyInFragmentId >= 1 && p.priceInFragment < 1)
                errors.add("tables/payCfg.xml", 0,
                           fmt::format("pay point {} names fragment item {} without a fragment count", p.id,
                                       p.buyInFragmentId));
        }
    }
    std::vector<StoreItemModel> shop;
    contentTables::read(root, StoreManager::m_stringFileName, shop, &errors);
    std::vector<ModelConfig> models;
    if (contentTables::read(root, GameModelHelper::c_pathName, models, &errors)) {
        for (const ModelConfig& m : models)
            if (!AssetResolver::isValidName(m.modelName))
                errors.add("tables/ModelAttr.xml", 0,
                           fmt::format("item {}: model name \"{}\" is not a plain name inside the package",
                                       m.ItemID, m.modelName));
    }
}

}  // namespace

RIPPLE_CONTENT_RULE(frontTables, checkFrontTables);
