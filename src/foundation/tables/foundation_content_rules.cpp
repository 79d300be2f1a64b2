// What the content check asks of the foundation's tables: the item catalogue
// reads, names every item once, and uses no id below 1 (0 is "no item").
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/data/table.h"
#include "engine/data/type.h"
#include "foundation/items/item.h"
#include "foundation/items/item_manager.h"
#include "foundation/tables/content_tables.h"

namespace {

// Each stage needs the one before: the file exists, it parses, its rows hold usable ids. A missing
// or unreadable table therefore yields no messages about rows.
void checkItems(const std::string& root, ContentErrors& errors) {
    const std::string file = contentTables::fileOf(ItemManager::kTable);
    std::optional<std::string> text = contentTables::text(root, ItemManager::kTable);
    if (!text) {
        errors.add(file, 0, "the item catalogue is missing; every count and level needs it");
        return;
    }
    std::vector<Item> items;
    // The parser puts its own problems into errors under this file's name, so nothing is added
    // here.
    if (!table::read(*text, items, file, &errors)) return;
    std::set<int> seen;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        // Ids below 1 stay out of the seen set, so two rows with id 0 are both reported for range,
        // not as duplicates. With ids 5, 0, 5, row 2 gets the range message and row 3 the
        // duplicate one.
        if (item.itemId < 1)
            errors.add(
                file, 0,
                fmt::format("row {} ({}) has item id {}; ids start at 1", i + 1, item.name, item.itemId));
        else if (!seen.insert(item.itemId).second)
            errors.add(file, 0,
                       fmt::format("item id {} ({}) is listed twice; only the first counts", item.itemId,
                                   item.name));
    }
}

}  // namespace

RIPPLE_CONTENT_RULE(foundationItems, checkItems);
