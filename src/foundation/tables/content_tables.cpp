/*
 * Finds a table's file in a content folder and unpacks it, for rules that compare tables with one
 * another.
 */
#include "foundation/tables/content_tables.h"

#include "engine/storage/files.h"
#include "foundation/items/item.h"
#include "foundation/tables/kq_tool.h"

std::string contentTables::fileOf(std::string_view name) { return "tables/" + std::string(name) + ".xml"; }

std::optional<std::string> contentTables::text(const std::string& root, std::string_view name) {
    auto bytes = files::read(root + "/" + fileOf(name));
    if (!bytes) return std::nullopt;
    // Plain text and a broken container both come back as raw bytes, which leaves the verdict to
    // the parser.
    return KqTool::openContainer(*bytes).value_or(*bytes);
}

std::set<int> contentTables::itemIds(const std::string& root) {
    std::vector<Item> items;
    std::set<int> ids;
    if (read(root, "items", items))
        for (const Item& item : items) ids.insert(item.itemId);
    return ids;
}
