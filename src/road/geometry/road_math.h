// Small vector, rotation and colour helpers with the engine's conventions
// (normalising zero gives zero, clamped lerps, a zero look direction gives
// identity). Left-handed: x right, y up, z forward; angles in degrees.
#pragma once

#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/mesh_data.h"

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

/// Unit vector, or zero for vectors shorter than 1e-5.
inline glm::vec3 normalizeSafe(glm::vec3 v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : glm::vec3(0);
}
inline glm::vec2 normalizeSafe(glm::vec2 v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : glm::vec2(0);
}

inline float clamp01(float t) { return t < 0 ? 0.0f : (t > 1 ? 1.0f : t); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline glm::vec2 lerp(glm::vec2 a, glm::vec2 b, float t) { return a + (b - a) * clamp01(t); }
inline glm::vec3 lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * clamp01(t); }

/// Per channel, clamped, each channel truncated towards zero.
inline Color32 lerp(Color32 a, Color32 b, float t) {
    t = clamp01(t);
    auto ch = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(static_cast<float>(x) + static_cast<float>(y - x) * t);
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

/// Identity when the quaternion has no length; GLM would give NaN.
inline glm::quat normalizeSafe(glm::quat q) {
    float len = std::sqrt(glm::dot(q, q));
    return len > 1e-12f ? q / len : glm::quat(1, 0, 0, 0);
}

/// Rotation whose z axis looks along `forward` and whose y axis is as near
/// `up` as possible. A zero or NaN forward gives identity.
inline glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0}) {
    glm::vec3 f = normalizeSafe(forward);
    if (f == glm::vec3(0) || std::isnan(f.x + f.y + f.z)) return glm::quat(1, 0, 0, 0);
    glm::vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) {
        // Looking straight along `up`: any right axis serves.
        r = glm::cross(std::fabs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

/// Normalised linear blend along the shorter arc, t clamped.
inline glm::quat nlerp(glm::quat a, glm::quat b, float t) {
    t = clamp01(t);
    if (glm::dot(a, b) < 0) b = -b;
    return normalizeSafe(a * (1 - t) + b * t);
}

/// Spherical blend along the shorter arc, t clamped.
inline glm::quat slerp(glm::quat a, glm::quat b, float t) {
    t = clamp01(t);
    a = normalizeSafe(a);
    b = normalizeSafe(b);
    float c = glm::dot(a, b);
    if (c < 0) {
        b = -b;
        c = -c;
    }
    if (c > 0.9995f) return nlerp(a, b, t);
    float angle = std::acos(c);
    float s = std::sin(angle);
    return a * (std::sin((1 - t) * angle) / s) + b * (std::sin(t * angle) / s);
}

/// The shortest rotation turning direction `from` into direction `to`.
inline glm::quat fromToRotation(glm::vec3 from, glm::vec3 to) {
    glm::vec3 a = normalizeSafe(from), b = normalizeSafe(to);
    if (a == glm::vec3(0) || b == glm::vec3(0)) return glm::quat(1, 0, 0, 0);
    float c = glm::dot(a, b);
    if (c < -0.999999f) {
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
        if (glm::dot(axis, axis) < 1e-8f) axis = glm::cross(glm::vec3(0, 1, 0), a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    glm::vec3 axis = glm::cross(a, b);
    return glm::normalize(glm::quat(1 + c, axis.x, axis.y, axis.z));
}

/// Unsigned angle in degrees; 0 when either vector has no length.
inline float angle(glm::vec3 a, glm::vec3 b) {
    float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (d < 1e-15f) return 0;
    return std::acos(glm::clamp(glm::dot(a, b) / d, -1.0f, 1.0f)) * kRadToDeg;
}
inline float angle(glm::vec2 a, glm::vec2 b) {
    float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (d < 1e-15f) return 0;
    return std::acos(glm::clamp(glm::dot(a, b) / d, -1.0f, 1.0f)) * kRadToDeg;
}

/// Rises from 0 to `length` and back every 2 x `length`.
inline float pingPong(float t, float length) {
    float period = 2 * length;
    float m = t - std::floor(t / period) * period;
    return length - std::fabs(m - length);
}

}  // namespace roadmath
