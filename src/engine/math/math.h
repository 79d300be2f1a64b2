// Scalar and vector maths for game code. Angles are degrees, time is seconds.
// Unlike GLM's own functions these never produce NaN from a zero vector, and
// every lerp clamps its parameter to 0..1 (the `Unclamped` forms do not).
#pragma once

#include <cmath>

#include <glm/glm.hpp>

namespace math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
/// Default tolerance of `approx`: relative for large values, absolute near zero.
inline constexpr float kEpsilon = 1e-5f;

/// |a - b| within `tolerance`, scaled by the larger magnitude when that exceeds 1.
bool approx(float a, float b, float tolerance = kEpsilon);
bool approx(const glm::vec2& a, const glm::vec2& b, float tolerance = kEpsilon);
bool approx(const glm::vec3& a, const glm::vec3& b, float tolerance = kEpsilon);
bool approx(const glm::vec4& a, const glm::vec4& b, float tolerance = kEpsilon);

float clamp01(float t);
/// a + b held within int's range: a count that would pass the largest int
/// stays there, where plain addition would wrap to a negative number.
int addSaturated(int a, long long b);
/// -1, 0 or 1 (0 for 0 and NaN).
float sign(float x);

float lerp(float a, float b, float t);
float lerpUnclamped(float a, float b, float t);
/// Where `value` lies between a and b, clamped to 0..1; 0 when a == b.
float inverseLerp(float a, float b, float value);
/// Lerps along the shorter way round, in degrees.
float lerpAngle(float a, float b, float t);
/// Hermite smoothing of t between `from` and `to`, clamped.
float smoothStep(float from, float to, float t);

/// Steps `current` towards `target` by at most `maxDelta` without passing it.
float moveTowards(float current, float target, float maxDelta);
float moveTowardsAngle(float current, float target, float maxDelta);
/// Shortest signed difference from `current` to `target`, in -180..180 degrees.
float deltaAngle(float current, float target);

/// Wraps t into 0..length (length > 0); 0 when length is 0.
float repeat(float t, float length);
/// Goes 0..length..0 as t grows.
float pingPong(float t, float length);

/// A critically damped spring towards `target` that reaches it in about
/// `smoothTime` seconds; `velocity` is state the caller keeps between calls.
/// Never overshoots.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed = INFINITY);

glm::vec2 lerp(const glm::vec2& a, const glm::vec2& b, float t);
glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec4 lerp(const glm::vec4& a, const glm::vec4& b, float t);
glm::vec3 lerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);

/// Unit vector, or zero for a zero (or non-finite) vector.
glm::vec2 normalize(const glm::vec2& v);
glm::vec3 normalize(const glm::vec3& v);
float length(const glm::vec3& v);
float distance(const glm::vec3& a, const glm::vec3& b);
/// Unsigned angle between two directions, 0..180 degrees; 0 if either is zero.
float angle(const glm::vec3& from, const glm::vec3& to);
/// Signed angle from `from` to `to` about `axis`, -180..180 degrees.
float signedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);
glm::vec3 clampLength(const glm::vec3& v, float maxLength);
glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
/// Projection onto `onto`; zero when `onto` is zero.
glm::vec3 project(const glm::vec3& v, const glm::vec3& onto);
glm::vec3 projectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal);
glm::vec3 reflect(const glm::vec3& v, const glm::vec3& normal);

}  // namespace math
