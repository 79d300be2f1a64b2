/*
 * Parses the item and number lists found in level table text, and offers small helpers for chance,
 * time and text width. The parsers skip malformed entries without reporting them, and empty text
 * gives an empty result.
 */
#include "meta/levels/model_level_util.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "foundation/items/item_manager.h"

std::vector<std::vector<Item>> ModelLevelUtil::ChangeStringToItemListArray(std::string_view text) {
    std::vector<std::vector<Item>> lists;
    if (text.empty()) return lists;
    // A part without a valid entry still adds an empty list, so later lists keep their index:
    // "1_5#bad#2_3" gives three lists, the middle one empty.
    for (std::string_view part : text::split(text, '#')) lists.push_back(ChangeStringToItems(part));
    return lists;
}

std::vector<Item> ModelLevelUtil::ChangeStringToItems(std::string_view text) {
    std::vector<Item> items;
    if (text.empty()) return items;
    for (std::string_view entry : text::split(text, ',')) {
        std::vector<std::string_view> parts = text::split(entry, '_');
        if (parts.size() != 2) continue;
        std::optional<int> id = text::parseInt(parts[0]), count = text::parseInt(parts[1]);
        if (id && count) items.push_back(ItemManager::CloneItem(*id, *count));
    }
    return items;
}

std::vector<int> ModelLevelUtil::ChangeStringToIntList(std::string_view text) {
    std::vector<int> values;
    if (text.empty()) return values;
    for (std::string_view part : text::split(text, ','))
        if (std::optional<int> v = text::parseInt(part)) values.push_back(*v);
    return values;
}

bool ModelLevelUtil::Probability(int percent) { return percent >= Random::range(0, 100); }

int64_t ModelLevelUtil::GetNowTime() { return Time::calendarSeconds(); }

int ModelLevelUtil::countStringLength(std::string_view s, int size) {
    double width = 0;
    for (char32_t c : text::decodeUtf8(s)) {
        // The range check must precede the cast, since narrowing could turn a wider character into
        // a letter: U+0141 would become "A".
        if (c < 128 && isLetter(char(c)))
            width += 0.7;
        else if (c >= '0' && c <= '9')
            width += 0.5;
        else
            width += 1.0;
    }
    // The fraction is cut off: one letter, one digit and one other character make 2.2, which at
    // size 24 is 52.8 and returns 52.
    return int(width * size);
}
