/*
 * Turns text into numbers, vectors and lists, cuts and joins it, and converts between UTF-8,
 * UTF-16 and Base64. The number parsers trim first and then insist that `std::from_chars` consumes
 * all that is left, so a failure comes back as an empty optional. The UTF-8 readers share one
 * decoder, `sequenceLength`, whose result 0 marks a broken sequence. Functions that return a
 * `string_view` point into the caller's text, which has to outlive the result.
 */
#include "engine/core/text.h"

#include <mbedtls/base64.h>

#include <charconv>
#include <cmath>

namespace text {

namespace {

// A fixed ASCII set, independent of the locale; bytes of multi-byte UTF-8 characters never match,
// so trimming cannot cut into one.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// from_chars takes no leading '+', which people do write.
std::string_view skipPlus(std::string_view s) {
    // "+-5" keeps its '+', so that `from_chars` rejects it instead of reading -5; a lone "+" fails
    // the same way.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
    return s;
}

// A number too large for `T` gives nothing, as `from_chars` reports it as an error; so does text
// left over after the digits.
template <class T>
std::optional<T> parseInteger(std::string_view s) {
    s = skipPlus(trim(s));
    T value{};
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> parseReal(std::string_view s) {
    s = skipPlus(trim(s));
    T value{};
    // The general format takes both "0.5" and "5e-1", but no hexadecimal.
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (error != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

template <int N>
std::optional<glm::vec<N, float>> parseVector(std::string_view s) {
    s = trim(s);
    // Only one pair of parentheses is taken off; a second pair reaches `parseReal` and fails.
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') s = s.substr(1, s.size() - 2);
    glm::vec<N, float> v(0.0f);
    int count = 0;
    size_t i = 0;
    while (true) {
        while (i < s.size() && isSpace(s[i])) ++i;
        if (i == s.size()) break;
        size_t end = i;
        while (end < s.size() && !isSpace(s[end]) && s[end] != ',') ++end;
        // A comma with no number before it, as in ",1" or "1,,2", leaves an empty piece here,
        // which does not parse.
        auto component = parseReal<float>(s.substr(i, end - i));
        // The count is tested before the write below, so a component too many is refused and never
        // stored past the end of `v`.
        if (!component || count == N) return std::nullopt;
        v[count++] = *component;
        while (end < s.size() && isSpace(s[end])) ++end;
        // At most one comma is taken per component, with white space allowed on both sides; white
        // space alone separates too.
        if (end < s.size() && s[end] == ',') {
            ++end;
            while (end < s.size() && isSpace(s[end])) ++end;
            if (end == s.size()) return std::nullopt;  // trailing comma
        }
        i = end;
    }
    if (count != N) return std::nullopt;
    return v;
}

// Length of the UTF-8 sequence starting at s[i], or 0 when it is broken.
size_t sequenceLength(std::string_view s, size_t i, char32_t* codePoint) {
    // Bytes are read as unsigned, since a plain `char` may be negative from 0x80 up and would
    // spoil the masks and shifts. `i` must lie inside `s`.
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    }
    size_t length;
    char32_t value, minimum;
    // The lead byte's high bits give the length and its low bits start the value. `minimum` is the
    // smallest code point that needs that length.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte (0x80 to 0xBF) or 0xF8 and above cannot start a sequence.
        return 0;
    }
    // Checked before the continuation bytes are read, so a character cut off at the end of the
    // text counts as broken.
    if (i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E4 B8 AD goes 0x4, 0x138, 0x4E2D.
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    // Refuses overlong forms (C0 80 would decode to 0, below 0x80), values beyond Unicode and
    // surrogates, which have no place in UTF-8. `*codePoint` is left unset then.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    *codePoint = value;
    return length;
}

}  // namespace

std::optional<int> parseInt(std::string_view s) { return parseInteger<int>(s); }
std::optional<int64_t> parseInt64(std::string_view s) { return parseInteger<int64_t>(s); }
std::optional<float> parseFloat(std::string_view s) { return parseReal<float>(s); }
std::optional<double> parseDouble(std::string_view s) { return parseReal<double>(s); }

std::optional<bool> parseBool(std::string_view s) {
    s = trim(s);
    if (equalsIgnoreCase(s, "true") || s == "1") return true;
    if (equalsIgnoreCase(s, "false") || s == "0") return false;
    return std::nullopt;
}

std::optional<glm::vec2> parseVec2(std::string_view s) { return parseVector<2>(s); }
std::optional<glm::vec3> parseVec3(std::string_view s) { return parseVector<3>(s); }
std::optional<glm::vec4> parseVec4(std::string_view s) { return parseVector<4>(s); }

// One bad piece discards the whole list. An empty piece counts as bad, so "3__5" with '_' gives
// nothing, while blank text gives an empty list.
template <class T, class Parse>
static std::optional<std::vector<T>> parseList(std::string_view s, char separator, Parse parse) {
    std::vector<T> values;
    if (trim(s).empty()) return values;
    for (std::string_view piece : split(s, separator)) {
        std::optional<T> value = parse(piece);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<std::vector<int>> parseInts(std::string_view s, char separator) {
    return parseList<int>(s, separator, parseInt);
}

std::optional<std::vector<float>> parseFloats(std::string_view s, char separator) {
    return parseList<float>(s, separator, parseFloat);
}

std::vector<std::string_view> split(std::string_view s, std::string_view separator) {
    // An empty separator would match at every position without moving `start`, and the loop would
    // never end.
    if (separator.empty()) return {s};
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t at = s.find(separator, start);
        if (at == std::string_view::npos) break;
        pieces.push_back(s.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest after the last separator is added even when empty, so "a," gives "a" and "".
    pieces.push_back(s.substr(start));
    return pieces;
}

std::vector<std::string_view> split(std::string_view s, char separator) {
    // The view of the local `separator` only has to last for this call; the pieces point into `s`.
    return split(s, std::string_view(&separator, 1));
}

template <class Piece>
static std::string joinPieces(const std::vector<Piece>& pieces, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i) out += separator;
        out += pieces[i];
    }
    return out;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return joinPieces(pieces, separator);
}

std::string join(const std::vector<std::string_view>& pieces, std::string_view separator) {
    return joinPieces(pieces, separator);
}

std::string_view trimStart(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view trimEnd(std::string_view s) {
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view trim(std::string_view s) { return trimEnd(trimStart(s)); }

// Works byte by byte, which UTF-8 allows: the bytes of a multi-byte character are all 0x80 or
// above and pass through.
std::string toLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lowerAscii(c);
    return out;
}

std::string toUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = upperAscii(c);
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // ASCII case changes keep the length, so texts of different sizes cannot match.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

bool contains(std::string_view s, std::string_view fragment) {
    return s.find(fragment) != std::string_view::npos;
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    std::string out;
    size_t start = 0;
    // The search goes on behind the match and never looks at inserted text, so `to` may contain
    // `from`. Replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t at; (at = s.find(from, start)) != std::string_view::npos; start = at + from.size()) {
        out.append(s.substr(start, at - start));
        out.append(to);
    }
    out.append(s.substr(start));
    return out;
}

size_t utf8Length(std::string_view s) {
    size_t count = 0;
    char32_t cp;
    // The minimum of one byte keeps the loop moving over broken input, where `sequenceLength`
    // returns 0.
    for (size_t i = 0; i < s.size(); ++count) i += std::max<size_t>(1, sequenceLength(s, i, &cp));
    return count;
}

bool isValidUtf8(std::string_view s) {
    char32_t cp;
    for (size_t i = 0; i < s.size();) {
        size_t n = sequenceLength(s, i, &cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    // The byte count is an upper bound, as every code point takes at least one byte.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t cp;
        size_t n = sequenceLength(s, i, &cp);
        out.push_back(n ? cp : U'\uFFFD');
        i += n ? n : 1;
    }
    return out;
}

// The reverse of `sequenceLength`: the lead byte carries the length mark and the top bits, each
// later byte six more. 0x4E2D becomes E4 B8 AD.
void appendUtf8(std::string& out, char32_t cp) {
    // What UTF-8 cannot hold is replaced by U+FFFD, so the output stays valid.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string out;
    for (char32_t cp : codePoints) appendUtf8(out, cp);
    return out;
}

std::string_view utf8Substr(std::string_view s, size_t start, size_t count) {
    char32_t cp;
    size_t begin = 0;
    // Stops at the end of the text, so a `start` past the last character gives an empty view, and
    // `begin` never exceeds the size `substr` accepts.
    for (size_t n = 0; n < start && begin < s.size(); ++n)
        begin += std::max<size_t>(1, sequenceLength(s, begin, &cp));
    size_t end = begin;
    for (size_t n = 0; n < count && end < s.size(); ++n)
        end += std::max<size_t>(1, sequenceLength(s, end, &cp));
    return s.substr(begin, end - begin);
}

std::string utf8ToUtf16le(std::string_view s) {
    std::string out;
    auto unit = [&out](uint32_t u) {
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>(u >> 8));
    };
    for (char32_t c : decodeUtf8(s)) {
        // `decodeUtf8` yields no surrogates, so a value below 0x10000 is a complete unit by
        // itself.
        if (c < 0x10000) {
            unit(c);
        } else {
            // The 20 bits above 0x10000 are split in two halves: U+1F600 leaves 0xF600, which
            // gives the units D83D and DE00.
            uint32_t v = static_cast<uint32_t>(c) - 0x10000;
            unit(0xD800 + (v >> 10));
            unit(0xDC00 + (v & 0x3FF));
        }
    }
    return out;
}

std::optional<std::string> utf16leToUtf8(std::string_view bytes) {
    if (bytes.size() % 2) return std::nullopt;
    std::string out;
    auto at = [&bytes](size_t i) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    };
    for (size_t i = 0; i < bytes.size(); i += 2) {
        uint32_t u = at(i);
        // A low surrogate is legal only behind a high one, and the branch below consumes those, so
        // one met here stands alone.
        if (u >= 0xDC00 && u < 0xE000) return std::nullopt;
        if (u >= 0xD800 && u < 0xDC00) {
            if (i + 2 >= bytes.size()) return std::nullopt;
            uint32_t low = at(i + 2);
            if (low < 0xDC00 || low >= 0xE000) return std::nullopt;
            // Undoes the split in `utf8ToUtf16le`: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        appendUtf8(out, static_cast<char32_t>(u));
    }
    return out;
}

std::string toBase64(std::span<const uint8_t> bytes) {
    size_t length = 0;
    // With no buffer the call only reports the size needed, which includes a terminating zero: 5
    // for three input bytes.
    mbedtls_base64_encode(nullptr, 0, &length, bytes.data(), bytes.size());
    std::string out(length, '\0');
    if (mbedtls_base64_encode(reinterpret_cast<unsigned char*>(out.data()), out.size(), &length, bytes.data(),
                              bytes.size()) != 0)
        return {};
    // The second call sets `length` to the characters written, without the zero, so this cuts it
    // off.
    out.resize(length);
    return out;
}

std::optional<std::vector<uint8_t>> fromBase64(std::string_view text) {
    size_t length = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    // This call only measures. Its "buffer too small" result is expected, so invalid input is the
    // one error tested here.
    if (mbedtls_base64_decode(nullptr, 0, &length, in, text.size()) == MBEDTLS_ERR_BASE64_INVALID_CHARACTER)
        return std::nullopt;
    std::vector<uint8_t> out(length);
    if (mbedtls_base64_decode(out.data(), out.size(), &length, in, text.size()) != 0) return std::nullopt;
    out.resize(length);
    return out;
}

}  // namespace text
