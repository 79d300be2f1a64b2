// Reading the rows of collectible tables (roles, pets, riders, gear, ships,
// skills): the "," separated per-level lists they carry, the bonus blocks in
// them, and entering rows under their key (or their page).
//
// A table can be replaced by a download, so nothing here trusts it: a list
// part that does not read is reported and left out, a read outside a list
// answers the caller's fallback, a row without its key is left out, and of two
// rows with one key the first stays.
//
// Bonus lists hold one block of `maxLevel` ids per bonus index. A kind with
// rebirth holds one such group of blocks per stage, the groups split by "#".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"

namespace collectible {

/// Called with a list part that does not read as a number.
using BadPart = std::function<void(std::string_view part)>;

/// The integers of `text` split at `separator`, in order; an empty text gives none.
std::vector<int> parseInts(std::string_view text, const BadPart& bad = {}, char separator = ',');
/// The same for decimals (times in seconds, distances).
std::vector<float> parseFloats(std::string_view text, const BadPart& bad = {}, char separator = ',');

/// Entry `index`, or `fallback` outside the list.
int at(const std::vector<int>& list, int index, int fallback);
float at(const std::vector<float>& list, int index, float fallback);
/// Entry `index` clamped into the list (negative reads the first); `fallback` for an empty list.
int clamped(const std::vector<int>& list, int index, int fallback);

/// Bonus `index` at `level` (from 1) of a kind without rebirth:
/// entry `index × maxLevel + level − 1`; `fallback` outside the list or for
/// a level outside 1 … maxLevel.
int bonusAt(const std::vector<int>& list, int level, int index, int maxLevel, int fallback);

/// Stage groups of a kind with rebirth: `text` split at "#", each group parsed.
std::vector<std::vector<int>> parseStages(std::string_view text, const BadPart& bad = {});
/// Bonus `index` at `level` (from 1): group (level − 1) / maxLevel, entry
/// ((level − 1) mod maxLevel) + index × maxLevel; `fallback` outside.
int stageBonusAt(const std::vector<std::vector<int>>& groups, int level, int index, int maxLevel,
                 int fallback);

/// Writes "TABLE: KEY repeated; the first row is kept" to the log.
void logRepeatedKey(std::string_view table, int key);
/// Writes "TABLE: a row without its key (read KEY) is left out" to the log.
void logMissingKey(std::string_view table, int key);
/// Whether a row's key names anything: items and ids count from 1.
inline bool isKey(int key) { return key > 0; }
/// Diamonds (1) and coins (2): what a row's item field reads when it was left out, never a collectible.
inline bool isCurrency(int item) { return item == 1 || item == 2; }

/// The most levels and evolutions a row may name, and its highest page. The screens add to these
/// and multiply them (levels across stages, bonus blocks), so a downloaded row past them is left out.
inline constexpr int kMostLevel = 1000, kMostEvolution = 100, kMostPage = 10'000;
/// Whether a row's levels, evolutions and page lie in range: 0 ≤ `minLevel` ≤ `maxLevel` ≤
/// `kMostLevel` with `maxLevel` ≥ 1, 0 ≤ `maxEvolution` ≤ `kMostEvolution`, 0 ≤ `page` ≤
/// `kMostPage`. Writes "TABLE: KEY ... ; the row is left out" to the log when not.
bool levelsInRange(std::string_view table, int key, int minLevel, int maxLevel, int maxEvolution, int page);

/// Logs a bonus list too short for its levels: `text` ("#" between stages) should hold `stages`
/// groups of `blocks` × `maxLevel` ids. The levels past the ids held show no bonus (the reads are
/// bounded), so the row is kept. True when the list is whole.
bool checkBonusList(std::string_view table, int key, std::string_view field, std::string_view text,
                    int stages, int blocks, int maxLevel);

/// The rows of a table under their key, in table order, each shared so that a
/// screen may keep one across a reload. A row without a key, and a later row
/// with a key already entered, are logged and left out.
template <class Row, class KeyOf>
OrderedMap<int, std::shared_ptr<Row>> byKey(std::vector<Row>& rows, KeyOf keyOf, std::string_view table) {
    OrderedMap<int, std::shared_ptr<Row>> keyed;
    for (Row& row : rows) {
        const int key = keyOf(row);
        if (!isKey(key)) {
            logMissingKey(table, key);
            continue;
        }
        if (keyed.contains(key)) {
            logRepeatedKey(table, key);
            continue;
        }
        keyed.set(key, std::make_shared<Row>(std::move(row)));
    }
    return keyed;
}

/// The rows of a table by screen page: entered by item first (as `byKey`), then
/// under `pageOf` in table order. A later row on a page already taken is logged
/// and left out.
template <class Row, class ItemOf, class PageOf>
OrderedMap<int, std::shared_ptr<Row>> byItemThenPage(std::vector<Row>& rows, ItemOf itemOf, PageOf pageOf,
                                                     std::string_view table) {
    const OrderedMap<int, std::shared_ptr<Row>> byItem = byKey(rows, itemOf, table);
    OrderedMap<int, std::shared_ptr<Row>> byPage;
    for (size_t i = 0; i < byItem.size(); ++i) {
        const std::shared_ptr<Row>& row = byItem.valueAt(i);
        const int page = pageOf(*row);
        if (byPage.contains(page))
            logRepeatedKey(table, page);
        else
            byPage.set(page, row);
    }
    return byPage;
}

}  // namespace collectible
