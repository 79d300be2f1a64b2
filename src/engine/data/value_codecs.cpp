// Text forms of the built-in field values. Every parse reads the whole text,
// surrounding white space aside, and ignores the process locale.
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/math/curve.h"
#include "engine/math/rotation.h"

namespace {

using text::trim;

// The parser is chosen at compile time from `T`. `value` stays empty when the text is refused, so
// `out` is written only on success, as `ValueType::parse` promises.
template <class T>
bool parseNumber(std::string_view s, T& out) {
    std::optional<T> value;
    if constexpr (std::is_same_v<T, int>) {
        value = text::parseInt(s);
    } else if constexpr (std::is_same_v<T, float>) {
        value = text::parseFloat(s);
    } else if constexpr (std::is_same_v<T, double>) {
        value = text::parseDouble(s);
    } else {
        std::optional<int64_t> wide = text::parseInt64(s);
        if (wide && *wide >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
            static_cast<uint64_t>(*wide) <= static_cast<uint64_t>(std::numeric_limits<T>::max()))
            value = static_cast<T>(*wide);
    }
    if (!value) return false;
    out = *value;
    return true;
}

// Without a format argument `std::to_chars` gives the shortest text that reads back as the same
// value, so the float 0.1 becomes "0.1", and it takes no notice of the locale. It writes no
// terminator, hence the assign from `buffer` up to `end`; an error leaves `out` empty.
template <class T>
void formatNumber(const T& value, std::string& out) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.assign(buffer, error == std::errc() ? end : buffer);
}

/// Two, three or four numbers separated by spaces and/or commas.
bool parseFloats(std::string_view s, float* out, int n) {
    // One generic lambda serves the three optional vector types and touches `out` only after a
    // successful parse. `n` must be 2, 3 or 4, since whatever is not 2 or 3 goes to the
    // four-number parser.
    auto copy = [&](const auto& v) {
        if (!v) return false;
        for (int i = 0; i < n; ++i) out[i] = (*v)[i];
        return true;
    };
    if (n == 2) return copy(text::parseVec2(s));
    if (n == 3) return copy(text::parseVec3(s));
    return copy(text::parseVec4(s));
}

void formatFloats(const float* values, int n, std::string& out) {
    out.clear();
    std::string piece;
    for (int i = 0; i < n; ++i) {
        // `formatNumber` replaces its output instead of appending, so each number has to pass
        // through `piece`.
        formatNumber(values[i], piece);
        if (i) out += ' ';
        out += piece;
    }
}

/// "#RRGGBB" or "#RRGGBBAA", in 0..1.
bool parseHexColour(std::string_view s, glm::vec4& out) {
    s = trim(s);
    if (s.empty() || s.front() != '#' || (s.size() != 7 && s.size() != 9)) return false;
    // Alpha starts at 1 and is overwritten only by the nine-character form. "#FF8000" is read as
    // the pairs FF, 80 and 00, which gives 1, 128/255 (about 0.502) and 0, with alpha left at 1.
    glm::vec4 colour(1);
    for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        unsigned byte = 0;
        auto [end, error] = std::from_chars(s.data() + i, s.data() + i + 2, byte, 16);
        // `from_chars` stops quietly at the first character that is no hex digit, so for the pair
        // "1G" it succeeds with 1. Comparing `end` with the end of the pair is what refuses it.
        if (error != std::errc() || end != s.data() + i + 2) return false;
        colour[static_cast<int>(c)] = static_cast<float>(byte) / 255.0f;
    }
    out = colour;
    return true;
}

// The name is kept as a view and must outlive the codec, so callers pass literals. `parse` and
// `format` are plain function pointers, so a lambda given here cannot capture anything.
template <class V>
ValueType scalar(std::string_view name, bool (*parse)(std::string_view, void*),
                 void (*format)(const void*, std::string&)) {
    ValueType t;
    reflect::fillCommon<V>(t);
    t.name = name;
    t.parse = parse;
    t.format = format;
    return t;
}

template <class T>
const ValueType& numberType(std::string_view name) {
    // There is one static per `T`, built by the first call. The name of that first call sticks, so
    // a type must be asked for under one name only.
    static const ValueType type = [&] {
        ValueType t = scalar<T>(
            name, [](std::string_view s, void* out) { return parseNumber(s, *static_cast<T*>(out)); },
            [](const void* v, std::string& out) { formatNumber(*static_cast<const T*>(v), out); });
        // Lets `readList` split "1 2 3" at its spaces. The vector codecs below do not set this,
        // because their own text holds spaces and their lists need ';' between entries.
        t.word = true;
        return t;
    }();
    return type;
}

template <class V, int N>
const ValueType& vectorType(std::string_view name) {
    static const ValueType type = scalar<V>(
        name,
        [](std::string_view s, void* out) {
            // The numbers land in a local array first, so a refused text leaves the target vector
            // as it was. Only the four-component case falls back to the hex form: "1 0 0 1" and
            // "#FF0000" both give a `glm::vec4` of opaque red.
            float values[N];
            if (!parseFloats(s, values, N)) {
                if constexpr (N == 4) return parseHexColour(s, *static_cast<glm::vec4*>(out));
                return false;
            }
            V& v = *static_cast<V*>(out);
            for (int i = 0; i < N; ++i) v[i] = static_cast<typename V::value_type>(values[i]);
            return true;
        },
        [](const void* v, std::string& out) {
            const V& value = *static_cast<const V*>(v);
            float values[N];
            for (int i = 0; i < N; ++i) values[i] = static_cast<float>(value[i]);
            formatFloats(values, N, out);
        });
    return type;
}

template <class V, int N>
const ValueType& intVectorType(std::string_view name) {
    static const ValueType type = scalar<V>(
        name,
        [](std::string_view s, void* out) {
            float values[N];
            if (!parseFloats(s, values, N)) return false;
            V v;
            for (int i = 0; i < N; ++i) {
                // The text went through the float parser, so "3.0 4" is accepted as 3 and 4, while
                // "1.5 2" is refused here rather than cut down to 1. `v` reaches the target only
                // after all components have passed.
                if (values[i] != std::floor(values[i])) return false;
                v[i] = static_cast<int>(values[i]);
            }
            *static_cast<V*>(out) = v;
            return true;
        },
        [](const void* v, std::string& out) {
            const V& value = *static_cast<const V*>(v);
            out.clear();
            for (int i = 0; i < N; ++i) out += (i ? " " : "") + std::to_string(value[i]);
        });
    return type;
}

// The returned pointer serves as a success flag: it points at `out` on a match and is null
// otherwise, with `out` unchanged. Names must match exactly, including case.
CurveWrap* wrapByName(std::string_view name, CurveWrap& out) {
    if (name == "Clamp") return &(out = CurveWrap::Clamp);
    if (name == "Loop") return &(out = CurveWrap::Loop);
    if (name == "PingPong") return &(out = CurveWrap::PingPong);
    return nullptr;
}

std::string_view wrapName(CurveWrap wrap) {
    switch (wrap) {
        case CurveWrap::Loop:
            return "Loop";
        case CurveWrap::PingPong:
            return "PingPong";
        default:
            return "Clamp";
    }
}

// "[Before [After]:] time value [in out]; time value [in out]; ..."
bool parseCurve(std::string_view s, void* out) {
    s = trim(s);
    CurveWrap before = CurveWrap::Clamp, after = CurveWrap::Clamp;
    // The wrap prefix is optional. In "Loop: 0 0; 1 1" it holds a single name, so `second` repeats
    // `first` and both ends loop; "Clamp Loop: 0 0; 1 1" sets the two ends apart.
    if (size_t colon = s.find(':'); colon != std::string_view::npos) {
        std::string_view wraps = trim(s.substr(0, colon));
        size_t space = wraps.find(' ');
        std::string_view first = wraps.substr(0, space);
        std::string_view second = space == std::string_view::npos ? first : trim(wraps.substr(space));
        if (!wrapByName(first, before) || !wrapByName(second, after)) return false;
        s = trim(s.substr(colon + 1));
    }
    std::vector<CurveKey> keys;
    // Empty text gives a curve without keys. A ';' at the very end is accepted too, since nothing
    // remains after it and the loop stops.
    while (!s.empty()) {
        size_t end = s.find(';');
        std::string_view entry = trim(s.substr(0, end));
        float values[4];
        // An entry of two numbers gets zero tangents. Trying two before four works only because
        // the two-number parse refuses a longer entry such as "0 1 0.5 2".
        if (parseFloats(entry, values, 2)) {
            keys.push_back({values[0], values[1], 0, 0});
        } else if (parseFloats(entry, values, 4)) {
            keys.push_back({values[0], values[1], values[2], values[3]});
        } else {
            return false;
        }
        if (end == std::string_view::npos) break;
        s = trim(s.substr(end + 1));
    }
    // The curve is completed before it is moved into the target, so a bad entry halfway through
    // leaves the old curve in place.
    Curve curve(std::move(keys));
    curve.before = before;
    curve.after = after;
    *static_cast<Curve*>(out) = std::move(curve);
    return true;
}

void formatCurve(const void* value, std::string& out) {
    const Curve& curve = *static_cast<const Curve*>(value);
    out.clear();
    // When either end differs from Clamp both names are written, since `parseCurve` would apply a
    // single name to both ends.
    if (curve.before != CurveWrap::Clamp || curve.after != CurveWrap::Clamp)
        out = fmt::format("{} {}: ", wrapName(curve.before), wrapName(curve.after));
    std::string piece;
    bool first = true;
    for (const CurveKey& key : curve.keys()) {
        float values[4] = {key.time, key.value, key.inTangent, key.outTangent};
        // Zero tangents are left out because `parseCurve` fills them in again: a key at time 0
        // with value 1 is written as "0 1". If either tangent is nonzero, all four numbers are
        // needed.
        formatFloats(values, key.inTangent == 0 && key.outTangent == 0 ? 2 : 4, piece);
        if (!first) out += "; ";
        out += piece;
        first = false;
    }
}

}  // namespace

const ValueType& ValueCodec<bool>::type() {
    static const ValueType type = [] {
        ValueType t = scalar<bool>(
            "bool",
            [](std::string_view s, void* out) {
                std::optional<bool> b = text::parseBool(s);
                if (b) *static_cast<bool*>(out) = *b;
                return b.has_value();
            },
            [](const void* v, std::string& out) { out = *static_cast<const bool*>(v) ? "true" : "false"; });
        t.word = true;
        return t;
    }();
    return type;
}

const ValueType& ValueCodec<int>::type() { return numberType<int>("int"); }
const ValueType& ValueCodec<unsigned>::type() { return numberType<unsigned>("unsigned int"); }
const ValueType& ValueCodec<long>::type() { return numberType<long>("long"); }
const ValueType& ValueCodec<unsigned long>::type() { return numberType<unsigned long>("unsigned long"); }
// `long` and `long long` are distinct C++ types even where they have the same width, so each needs
// its own codec; errors show both as "long".
const ValueType& ValueCodec<long long>::type() { return numberType<long long>("long"); }
const ValueType& ValueCodec<float>::type() { return numberType<float>("float"); }
const ValueType& ValueCodec<double>::type() { return numberType<double>("double"); }

// The text is taken exactly as given, with any spaces at its ends, and this parse accepts
// everything, empty text included.
const ValueType& ValueCodec<std::string>::type() {
    static const ValueType type = scalar<std::string>(
        "text",
        [](std::string_view s, void* out) {
            *static_cast<std::string*>(out) = std::string(s);
            return true;
        },
        [](const void* v, std::string& out) { out = *static_cast<const std::string*>(v); });
    return type;
}

const ValueType& ValueCodec<glm::vec2>::type() { return vectorType<glm::vec2, 2>("Vector2"); }
const ValueType& ValueCodec<glm::vec3>::type() { return vectorType<glm::vec3, 3>("Vector3"); }
const ValueType& ValueCodec<glm::vec4>::type() { return vectorType<glm::vec4, 4>("Vector4"); }
const ValueType& ValueCodec<glm::ivec2>::type() { return intVectorType<glm::ivec2, 2>("Vector2Int"); }
const ValueType& ValueCodec<glm::ivec3>::type() { return intVectorType<glm::ivec3, 3>("Vector3Int"); }

const ValueType& ValueCodec<glm::quat>::type() {
    static const ValueType type = scalar<glm::quat>(
        "Quaternion",
        [](std::string_view s, void* out) {
            float v[4];
            // Three numbers are taken as Euler angles and four as the raw components. This order
            // relies on the three-number parse refusing a text of four.
            if (parseFloats(s, v, 3)) {
                *static_cast<glm::quat*>(out) = math::euler(v[0], v[1], v[2]);
                return true;
            }
            if (!parseFloats(s, v, 4)) return false;
            *static_cast<glm::quat*>(out) = glm::quat(v[3], v[0], v[1], v[2]);  // written x y z w
            return true;
        },
        [](const void* v, std::string& out) {
            // Writing goes through Euler angles, so a rotation given as four numbers is written
            // back as three.
            glm::vec3 e = math::eulerAngles(*static_cast<const glm::quat*>(v));
            formatFloats(&e.x, 3, out);
        });
    return type;
}

const ValueType& ValueCodec<Curve>::type() {
    static const ValueType type = scalar<Curve>("Curve", &parseCurve, &formatCurve);
    return type;
}
