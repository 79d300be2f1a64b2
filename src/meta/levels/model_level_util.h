// Parsing and small helpers of the level table's text columns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/items/item.h"

class ModelLevelUtil {
public:
    /// "id_count,id_count#id_count": one list per "#" part.
    static std::vector<std::vector<Item>> ChangeStringToItemListArray(std::string_view text);
    /// "id_count,id_count"; an entry that is not two integers is skipped.
    static std::vector<Item> ChangeStringToItems(std::string_view text);
    /// Integers separated by ","; a part that is no integer is skipped.
    static std::vector<int> ChangeStringToIntList(std::string_view text);
    /// True when `percent` is at least a uniform draw from 0..99.
    static bool Probability(int percent);
    /// The local calendar, whole seconds since 1970.
    static int64_t GetNowTime();
    /// Display width: ASCII letters 0.7, digits 0.5, anything else 1, times `size`.
    static int countStringLength(std::string_view s, int size);
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
};
