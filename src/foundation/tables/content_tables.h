// The game's tables as the content check's rules read them: from a content
// folder, packed or plain, for the cross-references between tables. The
// table check itself reports a table that does not read.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/data/content_errors.h"
#include "engine/data/table.h"

namespace contentTables {

/// "tables/NAME.xml", the name problems are reported under.
std::string fileOf(std::string_view name);

/// The text of the table NAME under `root`, opened when packed; none when
/// the folder lacks it.
std::optional<std::string> text(const std::string& root, std::string_view name);

/// Reads the table NAME under `root` into `result` (rows, or one record);
/// false when it is absent or does not read. Its problems go to `errors`
/// under its file's name, or nowhere without `errors`.
template <class T>
bool read(const std::string& root, std::string_view name, T& result, ContentErrors* errors = nullptr) {
    std::optional<std::string> xml = text(root, name);
    if (!xml) return false;
    ContentErrors ignored;
    return table::read(*xml, result, fileOf(name), errors ? errors : &ignored);
}

/// The ids of the item catalogue; empty when the folder has none (a set
/// left empty is not checked against).
std::set<int> itemIds(const std::string& root);

}  // namespace contentTables
