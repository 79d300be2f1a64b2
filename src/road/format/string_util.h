// Text helpers of the road library. The Base64 functions keep stored records
// as text; the others are small conversions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "road/format/data_enum.h"
#include "road/format/date_util.h"

namespace StringUtil {

/// 0 when equal, 1 when not; with `ignoreCase` both are lower-cased first.
int Compare(std::string_view str1, std::string_view str2, bool ignoreCase);
/// Always ignoring case.
int Compare(std::string_view str1, std::string_view str2);

/// Standard padded Base64, no line breaks.
std::string EncodeTo64(const std::vector<uint8_t>& toEncode);
/// Of the text's ASCII bytes (other characters become '?').
std::string EncodeTo64(std::string_view toEncode);
/// The bytes; none for none, and for text that is no Base64.
std::optional<std::vector<uint8_t>> DecodeFrom64ToByteArray(const std::optional<std::string>& encodedData);
/// The bytes read as ASCII text; empty for text that is no Base64.
std::string DecodeFrom64(std::string_view encodedData);
std::vector<uint8_t> ASCIIGetBytes(std::string_view text);
std::string ASCIIGetString(const std::vector<uint8_t>& bytes);

/// "day/month/year" of the local time now, without leading zeros.
std::string GetTimeNow();
std::string FromDateToString(DateTime date);
/// "d/m/yyyy": three parts read as day, month, year; otherwise, or for parts
/// that are no date, the smallest date.
DateTime FromStringToDate(std::string_view date);

/// Thousands grouped by the settings object's separator: "999", "1,005",
/// "12,345,678". Negative numbers stay plain.
std::string FormatNumbers(int num);
/// Two decimals, truncated, after the settings object's decimal separator:
/// 3.075 gives "3.07". A negative number keeps one sign.
std::string FormatNumbers(float num);

/// Whether `value` names a member of E.
template <DataEnum E>
bool EnumContainsString(std::string_view value, bool ignoreCase) {
    for (const auto& entry : DataEnumNames<E>::names)
        if (Compare(entry.name, value, ignoreCase) == 0) return true;
    return false;
}
template <DataEnum E>
bool EnumEquals(E enumValue, std::string_view value, bool ignoreCase) {
    return Compare(dataEnumName(enumValue), value, ignoreCase) == 0;
}
/// The first member whose name matches, else `defaultValue`.
template <DataEnum E>
E GetEnumValueFromString(std::string_view value, E defaultValue, bool ignoreCase) {
    for (const auto& entry : DataEnumNames<E>::names)
        if (Compare(entry.name, value, ignoreCase) == 0) return entry.value;
    return defaultValue;
}

/// The list `FilterStringArray` builds its answer in, room for 32 made once;
/// so filtering is not re-entrant.
extern std::vector<std::string> stringFilterHelper;
/// The elements of `values` found in `validValues`, in order, duplicates kept.
std::vector<std::string> FilterStringArray(const std::vector<std::string>& values,
                                           const std::vector<std::string>& validValues);
/// Sorts in place, case ignored.
void SortStringArray(std::vector<std::string>& strings);

/// "(x, y, z)" and "(x, y, z, w)".
std::string ToString(const glm::vec3& v);
std::string ToString(const glm::quat& q);

}  // namespace StringUtil
