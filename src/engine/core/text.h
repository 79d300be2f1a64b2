// Text helpers. All text is UTF-8. Parsing reads the whole text (surrounding
// white space aside) and never depends on the process locale: "12x" is no
// integer, and "1.5" is one and a half everywhere. Case changes touch ASCII
// letters only, so Chinese text passes through unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace text {

std::optional<int> parseInt(std::string_view s);
std::optional<int64_t> parseInt64(std::string_view s);
std::optional<float> parseFloat(std::string_view s);
std::optional<double> parseDouble(std::string_view s);
/// "true" / "false" in any case, also "1" / "0".
std::optional<bool> parseBool(std::string_view s);
/// Components separated by spaces and/or commas, optionally in parentheses:
/// "1 2", "1, 2", "(1,2)". The count must match exactly.
std::optional<glm::vec2> parseVec2(std::string_view s);
std::optional<glm::vec3> parseVec3(std::string_view s);
std::optional<glm::vec4> parseVec4(std::string_view s);

/// Numbers separated by `separator`: "3_3_5" with '_'. Nothing when any piece
/// is not a number; an empty text gives an empty list.
std::optional<std::vector<int>> parseInts(std::string_view s, char separator);
std::optional<std::vector<float>> parseFloats(std::string_view s, char separator);

/// Pieces between separators, empty ones kept: "a,,b" gives "a", "", "b" and
/// "" gives one empty piece. An empty separator gives the whole text.
std::vector<std::string_view> split(std::string_view s, std::string_view separator);
std::vector<std::string_view> split(std::string_view s, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string join(const std::vector<std::string_view>& pieces, std::string_view separator);

/// Without leading and trailing ASCII white space.
std::string_view trim(std::string_view s);
std::string_view trimStart(std::string_view s);
std::string_view trimEnd(std::string_view s);
std::string toLower(std::string_view s);
std::string toUpper(std::string_view s);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool contains(std::string_view s, std::string_view fragment);
/// Every occurrence of `from` replaced; an empty `from` changes nothing.
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);

/// Characters (code points), not bytes. A broken sequence counts as one per byte.
size_t utf8Length(std::string_view s);
bool isValidUtf8(std::string_view s);
/// Code points; each byte of a broken sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view s);
std::string encodeUtf8(std::u32string_view codePoints);
void appendUtf8(std::string& out, char32_t codePoint);
/// Up to `count` characters from character `start`; never splits a character.
std::string_view utf8Substr(std::string_view s, size_t start, size_t count = std::string_view::npos);
/// UTF-8 as UTF-16 little-endian bytes (pairs beyond the basic plane).
std::string utf8ToUtf16le(std::string_view s);
/// UTF-16 little-endian bytes as UTF-8; nothing for an odd length or a lone surrogate.
std::optional<std::string> utf16leToUtf8(std::string_view bytes);

/// Bytes as padded Base64 text.
std::string toBase64(std::span<const uint8_t> bytes);
/// The bytes of Base64 text; nothing when it is not Base64.
std::optional<std::vector<uint8_t>> fromBase64(std::string_view text);

}  // namespace text
