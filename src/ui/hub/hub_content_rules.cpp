// What the content check asks of the rewards the hub's code fixes rather than
// a table: the luxury and common gifts and the teaching's first box name only
// items the catalogue has, so no offer shows a cell without a name or icon.
// A content folder without those pages (a test's) is not asked.
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/data/table.h"
#include "engine/data/type.h"
#include "engine/storage/files.h"
#include "foundation/items/item.h"
#include "foundation/items/item_manager.h"
#include "foundation/tables/kq_tool.h"
#include "meta/collection/item_data.h"
#include "ui/hub/select_screen_panel.h"
#include "ui/pages/treasure_box_panel.h"
#include "ui/rewards/treasure_box_manager.h"

namespace {

void checkFixedRewards(const std::string& root, ContentErrors& errors) {
    const std::string file = "tables/" + std::string(ItemManager::kTable) + ".xml";
    auto bytes = files::read(root + "/" + file);
    if (!bytes) return;  // the catalogue's own rule reports it missing
    std::vector<Item> rows;
    if (!table::read(KqTool::openContainer(*bytes).value_or(*bytes), rows, file, nullptr)) return;
    std::set<int> known;
    for (const Item& row : rows) known.insert(row.itemId);

    auto check = [&](std::string_view offer, int itemId) {
        if (!known.count(itemId))
            errors.add(file, 0,
                       fmt::format("the {} gives item {}, which has no row: its cell would show no name "
                                   "or icon",
                                   offer, itemId));
    };
    auto checkTexts = [&](std::string_view offer, const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            if (auto reward = ItemData::parse(text))
                check(offer, reward->itemID);
            else
                errors.add(file, 0,
                           fmt::format("the {} has reward '{}', which is not id_count", offer, text));
        }
    };
    // Only a folder with the hub (or the box page) offers what they hand out.
    auto has = [&](std::string_view page) {
        return files::exists(root + "/templates/UI/" + std::string(page) + ".xml");
    };
    if (has(SelectScreenPanel::c_name)) {
        checkTexts("hub's luxury gift", SelectScreenPanel::kLuxuryGift);
        checkTexts("hub's common gift", SelectScreenPanel::kCommonGifts);
    }
    if (has(TreasureBoxPanel::c_name))
        for (const ItemData& reward : TreasureBoxManager::TeachRewards())
            check("teaching's first box", reward.itemID);
}

}  // namespace

RIPPLE_CONTENT_RULE(hubFixedRewards, checkFixedRewards);
