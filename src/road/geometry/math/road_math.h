// The few vector, rotation and colour helpers the road library needs beyond
// the engine's maths: the stored-data tolerance of vector equality, colour
// blends truncated per channel, and the normalised rotation blend.
#pragma once

#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/render/models/mesh_data.h"

namespace roadmath {

inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

/// Two vectors are equal when their squared distance is below 1e-10.
inline bool approxEqual(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}
inline bool approxEqual(glm::vec2 a, glm::vec2 b) {
    glm::vec2 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

using math::clamp01;
using math::fromToRotation;
using math::lerp;
using math::lookRotation;
using math::pingPong;
using math::slerp;

inline glm::vec3 normalizeSafe(glm::vec3 v) { return math::normalize(v); }
inline glm::vec2 normalizeSafe(glm::vec2 v) { return math::normalize(v); }
/// Identity for an all-zero or non-finite quaternion.
inline glm::quat normalizeSafe(glm::quat q) { return math::sanitize(q); }

/// Per channel, clamped, each channel truncated towards zero.
inline Color32 lerp(Color32 a, Color32 b, float t) {
    t = clamp01(t);
    auto ch = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(static_cast<float>(x) + static_cast<float>(y - x) * t);
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

/// Normalised linear blend along the shorter arc, t clamped.
inline glm::quat nlerp(glm::quat a, glm::quat b, float t) {
    t = clamp01(t);
    if (glm::dot(a, b) < 0) b = -b;
    return normalizeSafe(a * (1 - t) + b * t);
}

/// Unsigned angle in degrees; 0 when either vector has no length.
inline float angle(glm::vec3 a, glm::vec3 b) { return math::angle(a, b); }
inline float angle(glm::vec2 a, glm::vec2 b) { return math::angle(glm::vec3(a, 0), glm::vec3(b, 0)); }

}  // namespace roadmath
