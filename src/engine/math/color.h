// Float colours, linear 0..1 per channel, and the interpolations of both
// colour types. The byte colour `Color32` is the mesh's (engine/math/color32.h).
#pragma once

#include <glm/glm.hpp>

struct Color32;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;  ///< White by default, like Color32.

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}
    explicit constexpr Color(const glm::vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    constexpr glm::vec4 rgba() const { return {r, g, b, a}; }
    /// The same colour with another alpha.
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    /// Channel by channel, as a tint.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;

    static const Color white, black, clear, red, green, blue, yellow, cyan, magenta, gray;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};

namespace math {

/// Channel by channel, t clamped to 0..1.
Color lerp(const Color& a, const Color& b, float t);
Color lerpUnclamped(const Color& a, const Color& b, float t);
/// Channel by channel, t clamped, each result truncated towards zero.
Color32 lerp(const Color32& a, const Color32& b, float t);
bool approx(const Color& a, const Color& b, float tolerance = 1e-5f);

/// Each channel clamped to 0..1 and rounded to the nearest byte.
Color32 toColor32(const Color& c);
Color toColor(const Color32& c);

}  // namespace math
