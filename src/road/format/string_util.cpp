/*
 * Text helpers for comparing, base64, dates, numbers and lists of strings. Case is folded for
 * ASCII letters only, and base64 of text goes through ASCII bytes, so other characters do not
 * survive a round trip. Dates are written and read as day/month/year. Number separators come from
 * ConfigParams at each call.
 */
#include "road/format/string_util.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "road/format/config_params.h"

namespace StringUtil {
namespace {

// Leaves bytes outside A to Z alone, so UTF-8 text is not damaged and no locale is involved.
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

// Tells only equal (0) from different (1). It gives no order, so it cannot serve as a sort
// comparison.
int Compare(std::string_view a, std::string_view b, bool ignoreCase) {
    return (ignoreCase ? equalIgnoringCase(a, b) : a == b) ? 0 : 1;
}

int Compare(std::string_view a, std::string_view b) { return Compare(a, b, true); }

std::string EncodeTo64(const std::vector<uint8_t>& bytes) { return text::toBase64(bytes); }

std::string EncodeTo64(std::string_view text) { return EncodeTo64(ASCIIGetBytes(text)); }

std::optional<std::vector<uint8_t>> DecodeFrom64ToByteArray(const std::optional<std::string>& encoded) {
    if (!encoded) return std::nullopt;
    return text::fromBase64(*encoded);
}

// A result without bytes becomes an empty string, which the caller cannot tell from an encoded
// empty text.
std::string DecodeFrom64(std::string_view encoded) {
    auto bytes = DecodeFrom64ToByteArray(std::string(encoded));
    return bytes ? ASCIIGetString(*bytes) : std::string();
}

std::vector<uint8_t> ASCIIGetBytes(std::string_view text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // "é" is the bytes C3 A9: C3 gives the '?', and A9, a continuation byte, is skipped below.
        if (c < 0x80) {
            bytes.push_back(c);
            continue;
        }
        // One '?' per character: skip the continuation bytes of UTF-8.
        bytes.push_back('?');
        while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) ++i;
    }
    return bytes;
}

std::string ASCIIGetString(const std::vector<uint8_t>& bytes) {
    std::string text;
    text.reserve(bytes.size());
    // Works per byte, unlike ASCIIGetBytes: C3 A9 gives two question marks here.
    for (uint8_t b : bytes) text.push_back(b < 0x80 ? char(b) : '?');
    return text;
}

std::string FromDateToString(DateTime date) {
    using namespace std::chrono;
    // floor drops the time of day and picks the earlier day for times before 1970 too.
    year_month_day ymd(floor<days>(date));
    // No zero padding: 5 March 2024 becomes "5/3/2024".
    return fmt::format("{}/{}/{}", unsigned(ymd.day()), unsigned(ymd.month()), int(ymd.year()));
}

std::string GetTimeNow() { return FromDateToString(DateUtil::Now()); }

// Reverses FromDateToString; text it cannot read gives DateUtil::minDate instead of an error.
DateTime FromStringToDate(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t slash = text.find('/', start);
        // A trailing slash yields an empty last part, which fails the number parse below.
        parts.push_back(text.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (parts.size() != 3) return DateUtil::minDate;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        auto [p, ec] =
            std::from_chars(parts[size_t(i)].data(), parts[size_t(i)].data() + parts[size_t(i)].size(), v[i]);
        // The parse must use up the whole part: "12a" stops early and is refused, as are an empty
        // part and a number too large for int.
        if (ec != std::errc() || p != parts[size_t(i)].data() + parts[size_t(i)].size())
            return DateUtil::minDate;
    }
    using namespace std::chrono;
    year_month_day ymd{year{v[2]}, month(unsigned(v[1])), day(unsigned(v[0]))};
    // ok() refuses days the month lacks, such as 31/2/2024. The tests below 1 also catch
    // negatives, which the unsigned casts above would hide.
    if (v[2] < 1 || v[1] < 1 || v[0] < 1 || !ymd.ok()) return DateUtil::minDate;
    return DateUtil::MakeDate(v[2], v[1], v[0]);
}

std::string FormatNumbers(int num) {
    const std::string& sep = ConfigParams::Instance().thousandsSeparator;
    // Negative numbers leave here too, without separators.
    if (num < 1000) return std::to_string(num);
    if (num < 1000000) return fmt::format("{}{}{:03}", num / 1000, sep, num % 1000);
    // Padding to three digits keeps inner zeros: 1002003 gives 1, 002 and 003.
    return fmt::format("{}{}{:03}{}{:03}", num / 1000000, sep, (num / 1000) % 1000, sep, num % 1000);
}

std::string FormatNumbers(float num) {
    const std::string& sep = ConfigParams::Instance().decimalSeparator;
    // The sign is printed separately because the whole part of -0.5 is 0 and would lose it.
    float magnitude = std::abs(num);
    auto whole = static_cast<long long>(magnitude);
    // Cuts off instead of rounding: 3.999 gives 99 hundredths.
    auto hundredths = static_cast<int>((magnitude - float(whole)) * 100);
    return fmt::format("{}{}{}{:02}", num < 0 ? "-" : "", whole, sep, hundredths);
}

// Shared by all calls of FilterStringArray to reuse its capacity, so two threads must not filter
// at once.
std::vector<std::string> stringFilterHelper = [] {
    std::vector<std::string> list;
    list.reserve(32);
    return list;
}();

std::vector<std::string> FilterStringArray(const std::vector<std::string>& values,
                                           const std::vector<std::string>& validValues) {
    stringFilterHelper.clear();
    for (const auto& v : values)
        if (std::find(validValues.begin(), validValues.end(), v) != validValues.end())
            stringFilterHelper.push_back(v);
    // Returns a copy, so a later call does not disturb it. Order and duplicates of `values` are
    // kept.
    return stringFilterHelper;
}

// Stable: strings that differ only in ASCII case, such as "Ab" and "aB", keep their order.
void SortStringArray(std::vector<std::string>& strings) {
    std::stable_sort(strings.begin(), strings.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return lower(x) < lower(y); });
    });
}

std::string ToString(const glm::vec3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
// Writes w last, while glm's quaternion constructor by default takes it first.
std::string ToString(const glm::quat& q) { return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w); }

}  // namespace StringUtil
