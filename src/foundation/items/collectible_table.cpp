/*
 * Turns the delimited text cells of table rows into number lists and reads single entries back out
 * with every index checked first. `parseInts`, `parseFloats` and, group by group, `parseStages`
 * all run through `parseList`. The bonus reads turn a level and a bonus index into one offset and
 * leave the last bounds check to `at`. The row checks only log and answer a bool, so dropping a
 * row is left to the caller.
 */
#include "foundation/items/collectible_table.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "foundation/logs/log.h"

namespace collectible {

namespace {

// A part that does not parse leaves no gap: "5,x,7" gives {5, 7}, so 7 is then read at index 1,
// not 2.
template <class V, class Parse>
std::vector<V> parseList(std::string_view text, const BadPart& bad, char separator, Parse parse) {
    std::vector<V> values;
    // An empty cell returns before the split, so it is never reported as a bad part.
    if (text.empty()) return values;
    for (std::string_view part : text::split(text, separator)) {
        if (auto value = parse(text::trim(part))) {
            values.push_back(*value);
        } else if (bad) {
            // The callback gets the part untrimmed, as it stood in the cell.
            bad(part);
        }
    }
    return values;
}

}  // namespace

std::vector<int> parseInts(std::string_view text, const BadPart& bad, char separator) {
    return parseList<int>(text, bad, separator, [](std::string_view s) { return text::parseInt(s); });
}

std::vector<float> parseFloats(std::string_view text, const BadPart& bad, char separator) {
    return parseList<float>(text, bad, separator, [](std::string_view s) { return text::parseFloat(s); });
}

int at(const std::vector<int>& list, int index, int fallback) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : fallback;
}

float at(const std::vector<float>& list, int index, float fallback) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : fallback;
}

int clamped(const std::vector<int>& list, int index, int fallback) {
    // Without this test the upper bound below would be -1, under the lower bound 0, which
    // `std::clamp` does not allow.
    if (list.empty()) return fallback;
    return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

int bonusAt(const std::vector<int>& list, int level, int index, int maxLevel, int fallback) {
    // A level past `maxLevel` would land in the next bonus's block: with `maxLevel` 10, level 11
    // of bonus 0 is entry 10, the first of bonus 1.
    if (level < 1 || level > maxLevel || index < 0) return fallback;
    return at(list, index * maxLevel + level - 1, fallback);
}

std::vector<std::vector<int>> parseStages(std::string_view text, const BadPart& bad) {
    std::vector<std::vector<int>> groups;
    if (text.empty()) return groups;
    // A group in which nothing reads is still pushed as an empty list, so a group's position
    // remains its stage.
    for (std::string_view group : text::split(text, '#')) groups.push_back(parseInts(group, bad));
    return groups;
}

int stageBonusAt(const std::vector<std::vector<int>>& groups, int level, int index, int maxLevel,
                 int fallback) {
    // The test of `maxLevel` also keeps the division and the remainder below from dividing by
    // zero.
    if (level < 1 || maxLevel < 1 || index < 0) return fallback;
    // With `maxLevel` 10, level 23 is stage 2, and its bonus 1 is entry 2 + 1 × 10 = 12 of that
    // group.
    const int stage = (level - 1) / maxLevel;
    if (stage >= static_cast<int>(groups.size())) return fallback;
    return at(groups[static_cast<size_t>(stage)], (level - 1) % maxLevel + index * maxLevel, fallback);
}

void logRepeatedKey(std::string_view table, int key) {
    Log::w(fmt::format("{}: {} repeated; the first row is kept", table, key));
}

void logMissingKey(std::string_view table, int key) {
    Log::w(fmt::format("{}: a row without its key (read {}) is left out", table, key));
}

bool levelsInRange(std::string_view table, int key, int minLevel, int maxLevel, int maxEvolution, int page) {
    const bool levels = maxLevel >= 1 && maxLevel <= kMostLevel && minLevel >= 0 && minLevel <= maxLevel;
    const bool stages = maxEvolution >= 0 && maxEvolution <= kMostEvolution;
    const bool paged = page >= 0 && page <= kMostPage;
    if (levels && stages && paged) return true;
    Log::w(fmt::format("{}: {} names levels {} to {}, {} evolutions and page {}; the row is left out", table,
                       key, minLevel, maxLevel, maxEvolution, page));
    return false;
}

bool checkBonusList(std::string_view table, int key, std::string_view field, std::string_view text,
                    int stages, int blocks, int maxLevel) {
    const std::vector<std::vector<int>> groups = parseStages(text);
    // A negative product would become a huge size when cast and make every stage look short; held
    // at 0, it asks for nothing.
    const std::size_t want = static_cast<std::size_t>(std::max(blocks * maxLevel, 0));
    bool whole = true;
    for (int stage = 0; stage < stages; ++stage) {
        // A stage with no group holds 0 ids, so it is logged like a short one, and the loop goes
        // on to report each further short stage.
        const std::size_t have =
            stage < static_cast<int>(groups.size()) ? groups[static_cast<size_t>(stage)].size() : 0;
        if (have >= want) continue;
        Log::w(fmt::format("{}: {}: {} stage {} holds {} of {} bonus ids; the levels past them show no bonus",
                           table, key, field, stage + 1, have, want));
        whole = false;
    }
    return whole;
}

}  // namespace collectible
