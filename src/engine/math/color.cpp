/*
 * Blends and compares colours channel by channel and converts between the float and the byte form.
 */
#include "engine/math/color.h"

#include <cmath>

#include "engine/math/color32.h"
#include "engine/math/math.h"

namespace math {

namespace {

uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    // The cast drops the fraction: 0 to 255 at t = 0.5 gives 127.5, stored as 127. The caller
    // clamps t first, which keeps the result within a byte.
    return static_cast<uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
}

// The clamp comes before the scaling so that the rounded value fits a byte; 0.5 gives 127.5 and
// becomes 128.
uint8_t toByte(float channel) { return static_cast<uint8_t>(std::lround(clamp01(channel) * 255.0f)); }

}  // namespace

Color lerp(const Color& a, const Color& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

Color lerpUnclamped(const Color& a, const Color& b, float t) { return a + (b - a) * t; }

Color32 lerp(const Color32& a, const Color32& b, float t) {
    t = clamp01(t);
    return {lerpByte(a.r, b.r, t), lerpByte(a.g, b.g, t), lerpByte(a.b, b.b, t), lerpByte(a.a, b.a, t)};
}

bool approx(const Color& a, const Color& b, float tolerance) { return approx(a.rgba(), b.rgba(), tolerance); }

Color32 toColor32(const Color& c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

Color toColor(const Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace math
