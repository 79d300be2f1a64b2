/*
 * Fills placeholders such as "{0}", "{0,-8}" or "{1:f2}" in a pattern from a list of arguments.
 * `format` walks the pattern once, splits each placeholder into index, width and spec, has
 * `formatOne` render the value and `pad` align it. An empty optional from the renderers means that
 * the spec does not suit the value. Errors never stop the output: they are logged and the
 * placeholder or the plain value is shown instead.
 */
#include "engine/core/text_format.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace text {

namespace {

using Kind = FormatArg::Kind;

std::string plain(const FormatArg& arg) {
    switch (arg.kind()) {
        case Kind::Integer:
            return fmt::format("{}", arg.integer());
        case Kind::Real:
            return fmt::format("{}", arg.real());
        case Kind::Float:
            // Narrowed back to `float` so that the shortest form is chosen for that type: 0.1f
            // prints as 0.1, not 0.10000000149011612.
            return fmt::format("{}", static_cast<float>(arg.real()));
        case Kind::Bool:
            return arg.integer() ? "True" : "False";
        case Kind::Text:
            return std::string(arg.text());
    }
    return {};
}

// Bools are no numbers here, although `plain` reads them through `integer()`, so any spec on one
// is refused.
bool isNumber(const FormatArg& arg) {
    return arg.kind() == Kind::Integer || arg.kind() == Kind::Real || arg.kind() == Kind::Float;
}

double asReal(const FormatArg& arg) {
    return arg.kind() == Kind::Integer ? static_cast<double>(arg.integer()) : arg.real();
}

// Inserts ',' every three digits of the integer part of an unsigned number.
std::string groupThousands(std::string digits) {
    size_t point = digits.find('.');
    size_t end = point == std::string::npos ? digits.size() : point;
    // Works from the right, so the positions still to come are not shifted: 1234567.5 becomes
    // 1234,567.5 and then 1,234,567.5.
    for (size_t at = end; at > 3; at -= 3) digits.insert(at - 3, 1, ',');
    return digits;
}

// Takes the body already rounded and without a sign. With two decimals, -0.001 arrives as "0.00"
// and stays that way.
std::string withSign(bool negative, std::string body) {
    // A value that rounds to zero shows no minus sign.
    bool allZero = body.find_first_not_of("0.,") == std::string::npos;
    return negative && !allZero ? "-" + body : body;
}

// A standard spec: a letter and an optional precision of up to two digits.
std::optional<std::string> standard(char letter, std::optional<int> precision, const FormatArg& arg) {
    if (!isNumber(arg)) return std::nullopt;
    double value = asReal(arg);
    // Infinity and NaN have no digits to pad or group. Leaving here also keeps them from the
    // integer cast below.
    if (!std::isfinite(value)) return plain(arg);
    bool negative = std::signbit(value) && value != 0;
    switch (letter) {
        case 'd': {
            // A real number is accepted only when it is whole: 3.0 prints as 3, and 3.5 gives
            // nothing.
            if (arg.kind() != Kind::Integer && value != std::trunc(value)) return std::nullopt;
            int64_t n = arg.kind() == Kind::Integer ? arg.integer() : static_cast<int64_t>(value);
            std::string digits =
                fmt::format("{}", n < 0 ? -static_cast<uint64_t>(n) : static_cast<uint64_t>(n));
            int width = precision.value_or(0);
            // The precision counts digits without the sign, so -42 with "d5" gives -00042.
            if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
            return withSign(n < 0, digits);
        }
        case 'x': {
            if (arg.kind() != Kind::Integer) return std::nullopt;
            // Negative numbers show their 64-bit two's complement, so -1 gives sixteen f's; 255
            // with "x4" gives 00ff.
            return fmt::format("{:0{}x}", static_cast<uint64_t>(arg.integer()), precision.value_or(0));
        }
        case 'f':
            return withSign(negative, fmt::format("{:.{}f}", std::fabs(value), precision.value_or(2)));
        case 'n':
            return withSign(negative,
                            groupThousands(fmt::format("{:.{}f}", std::fabs(value), precision.value_or(2))));
    }
    return std::nullopt;
}

// A picture of '0', '#', '.' and ','.
std::optional<std::string> picture(std::string_view spec, const FormatArg& arg) {
    if (!isNumber(arg)) return std::nullopt;
    size_t point = spec.find('.');
    std::string_view whole = spec.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? "" : spec.substr(point + 1);
    int minWhole = 0, minFraction = 0, maxFraction = 0;
    bool grouped = false;
    for (char c : whole) {
        if (c == '0')
            ++minWhole;
        else if (c == ',')
            grouped = true;
        else if (c != '#')
            return std::nullopt;
    }
    for (char c : fraction) {
        if (c == '0' && maxFraction == minFraction)
            ++minFraction, ++maxFraction;
        else if (c == '#')
            ++maxFraction;
        else
            return std::nullopt;  // '0' after '#' is not a picture we read
    }
    double value = asReal(arg);
    if (!std::isfinite(value)) return plain(arg);
    std::string body = fmt::format("{:.{}f}", std::fabs(value), maxFraction);
    if (maxFraction > minFraction) {  // drop optional trailing zeros
        // Only the digits belonging to '#' may go: 2 with "0.0##" is "2.000", `keep` is 3, and
        // "2.0" remains.
        size_t keep = body.size() - (maxFraction - minFraction);
        size_t last = body.find_last_not_of('0');
        body.erase(std::max(keep, last + 1));
        // With no required decimals the point can be left over, as for 2 with "#.##".
        if (body.back() == '.') body.pop_back();
    }
    size_t dot = body.find('.');
    size_t wholeDigits = dot == std::string::npos ? body.size() : dot;
    // Zero with "#" ends up as an empty text, since no digit is required.
    if (wholeDigits == 1 && body[0] == '0' && minWhole == 0) {
        body.erase(0, 1);  // "#.##" shows .5, not 0.5
        wholeDigits = 0;
    }
    if (static_cast<int>(wholeDigits) < minWhole) body.insert(0, minWhole - wholeDigits, '0');
    // Grouping follows the zero padding, so the added zeros are grouped too: 7 with "0,000" gives
    // 0,007. The sign comes last and counts for neither.
    if (grouped) body = groupThousands(body);
    return withSign(std::signbit(value) && value != 0, body);
}

std::optional<std::string> formatOne(std::string_view spec, const FormatArg& arg) {
    if (spec.empty()) return plain(arg);
    // The letter counts in either case, so "F2" equals "f2". A spec starting with anything else is
    // read as a picture.
    char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(spec[0])));
    if (letter == 'd' || letter == 'x' || letter == 'f' || letter == 'n') {
        std::optional<int> precision;
        if (spec.size() > 1) {
            precision = parseInt(spec.substr(1));
            if (!precision || *precision < 0 || *precision > 99 || spec.size() > 3) return std::nullopt;
        }
        return standard(letter, precision, arg);
    }
    return picture(spec, arg);
}

// A positive width aligns right, a negative one left. Width is counted in characters, not bytes,
// and a longer value is never cut.
void pad(std::string& out, const std::string& value, int width) {
    int missing = std::abs(width) - static_cast<int>(utf8Length(value));
    if (missing > 0 && width > 0) out.append(missing, ' ');
    out += value;
    if (missing > 0 && width < 0) out.append(missing, ' ');
}

void reportOnce(std::string_view pattern, std::string_view why) {
    // The key holds the pattern but not the reason, so different complaints about one pattern
    // share a key.
    Console::writeOnce(LogLevel::Warning, fmt::format("format:{}", pattern),
                       fmt::format("bad format \"{}\": {}", pattern, why));
}

}  // namespace

std::string format(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '}') {
            // "}}" gives one brace, and so does a single '}' outside a placeholder.
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            reportOnce(pattern, "'{' without '}'");
            out.append(pattern.substr(i));
            break;
        }
        std::string_view inner = pattern.substr(i + 1, close - i - 1);
        std::string_view placeholder = pattern.substr(i, close - i + 1);
        // Moved on before the checks, so that each `continue` below resumes behind the
        // placeholder.
        i = close;

        // The colon is sought first, so that a comma in the spec is not taken for the width:
        // "{0:#,##0}" has the head "0" and no width.
        size_t colon = inner.find(':');
        std::string_view head = inner.substr(0, colon);
        std::string_view spec = colon == std::string_view::npos ? "" : inner.substr(colon + 1);
        size_t comma = head.find(',');
        std::optional<int> index = parseInt(head.substr(0, comma));
        std::optional<int> width = comma == std::string_view::npos ? 0 : parseInt(head.substr(comma + 1));
        if (!index || *index < 0 || !width) {
            reportOnce(pattern, fmt::format("cannot read {}", placeholder));
            out.append(placeholder);
            continue;
        }
        if (*index >= static_cast<int>(args.size())) {
            reportOnce(pattern, fmt::format("{} but only {} argument(s)", placeholder, args.size()));
            out.append(placeholder);
            continue;
        }
        std::optional<std::string> value = formatOne(spec, args[*index]);
        if (!value) {
            reportOnce(pattern, fmt::format("\"{}\" does not apply to {}", spec, plain(args[*index])));
            // The plain value still goes through `pad`, so the columns keep their width.
            value = plain(args[*index]);
        }
        pad(out, *value, *width);
    }
    return out;
}

}  // namespace text
