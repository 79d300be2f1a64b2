/*
 * Scalar and vector helpers for tolerant comparison, interpolation, angles in degrees, periodic
 * wrapping, damped motion and projection. The larger ones build on a few small ones: clamp01
 * bounds blend factors, repeat underlies pingPong and deltaAngle, and deltaAngle gives the angle
 * functions their short way round. Nothing here keeps state; smoothDamp works on a velocity that
 * the caller holds and passes in again at the next step.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace math {

bool approx(float a, float b, float tolerance) {
    if (a == b) return true;  // also equal infinities
    // The tolerance is absolute up to magnitude 1 and relative above it: with 0.001, 1000 and
    // 1000.5 match because about 1.0 is allowed.
    float scale = std::max({1.0f, std::fabs(a), std::fabs(b)});
    return std::fabs(a - b) <= tolerance * scale;
}

bool approx(const glm::vec2& a, const glm::vec2& b, float tolerance) {
    return approx(a.x, b.x, tolerance) && approx(a.y, b.y, tolerance);
}

bool approx(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    return approx(a.x, b.x, tolerance) && approx(a.y, b.y, tolerance) && approx(a.z, b.z, tolerance);
}

bool approx(const glm::vec4& a, const glm::vec4& b, float tolerance) {
    return approx(glm::vec3(a), glm::vec3(b), tolerance) && approx(a.w, b.w, tolerance);
}

int addSaturated(int a, long long b) {
    constexpr long long kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    // Past either bound b alone decides: no sum of an int and b then overflows a long long.
    if (b >= kMost - kLeast) return static_cast<int>(kMost);
    // At exactly this bound even the largest a sums to kLeast, so the early return agrees with the
    // clamped sum.
    if (b <= kLeast - kMost) return static_cast<int>(kLeast);
    long long sum = a + b;
    return static_cast<int>(sum > kMost ? kMost : sum < kLeast ? kLeast : sum);
}

float clamp01(float t) {
    if (!(t > 0.0f)) return 0.0f;  // NaN clamps to 0 too
    return t < 1.0f ? t : 1.0f;
}

float sign(float x) { return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f); }

float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Equal ends would divide by zero. The ends may run downwards: a = 10, b = 0 and value = 7.5 give
// 0.25.
float inverseLerp(float a, float b, float value) { return a == b ? 0.0f : clamp01((value - a) / (b - a)); }

// From 350 to 10 the delta is 20, so t = 0.5 gives 360; the result is not wrapped back.
float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    // This cubic has zero slope at 0 and 1, which eases both ends; 0.25 becomes 0.15625.
    t = t * t * (3.0f - 2.0f * t);
    return lerpUnclamped(from, to, t);
}

float moveTowards(float current, float target, float maxDelta) {
    // Returning the target when it is within reach prevents overshoot. A negative maxDelta moves
    // away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    float delta = deltaAngle(current, target);
    // Within reach the result is target itself, which may differ from current + delta by whole
    // turns.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return moveTowards(current, current + delta, maxDelta);
}

float deltaAngle(float current, float target) {
    float delta = repeat(target - current, 360.0f);
    // The result lies above -180 and up to 180: from 10 to 350, repeat gives 340, which becomes
    // -20.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // floor makes negative input wrap upwards, so repeat(-0.5, 2) is 1.5. The clamp catches
    // rounding at the ends and needs a length that is not negative.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float pingPong(float t, float length) {
    t = repeat(t, length * 2.0f);
    // Folds a period of twice the length into a triangle: with length 2, t = 3 gives 2 - |3 - 2| =
    // 1.
    return length - std::fabs(t - length);
}

namespace {

// Exponential decay of a critically damped spring, approximated by a Taylor
// series that is exact enough for steps well below the smoothing time.
float springDecay(float omega, float deltaTime) {
    float x = omega * deltaTime;
    // Stands in for exp(-x): x = 1 gives about 0.3683 against 0.3679.
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // The lower bound keeps omega finite when smoothTime is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0.0f) return current;
    float omega = 2.0f / smoothTime;
    float decay = springDecay(omega, deltaTime);
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed: while the target is far off, the spring pulls
    // towards goal, a nearer point on the way to it.
    float change = std::clamp(current - target, -maxChange, maxChange);
    float goal = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // Both sides are true when a rise ends above the target. Clearing the velocity keeps the next
    // step from carrying on past it.
    if ((target - current > 0.0f) == (result > target)) {  // passed the target
        result = target;
        velocity = 0.0f;
    }
    return result;
}

glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0.0f) return current;
    float omega = 2.0f / smoothTime;
    float decay = springDecay(omega, deltaTime);
    // Limits the whole vector, not each axis, so the direction of travel is kept.
    glm::vec3 change = clampLength(current - target, maxSpeed * smoothTime);
    glm::vec3 goal = current - change;
    glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 result = goal + (change + temp) * decay;
    // The dot product is positive when the result lies beyond the target as seen from current.
    if (glm::dot(target - current, result - target) > 0.0f) {  // passed the target
        result = target;
        velocity = glm::vec3(0.0f);
    }
    return result;
}

glm::vec2 lerp(const glm::vec2& a, const glm::vec2& b, float t) { return a + (b - a) * clamp01(t); }
glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * clamp01(t); }
glm::vec4 lerp(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * clamp01(t); }
glm::vec3 lerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

glm::vec2 normalize(const glm::vec2& v) {
    float len = glm::length(v);
    return len > 1e-20f && std::isfinite(len) ? v / len : glm::vec2(0.0f);
}

glm::vec3 normalize(const glm::vec3& v) {
    // Vectors too short or not finite give zero instead of a division; angle relies on that zero
    // to detect a missing direction.
    float len = glm::length(v);
    return len > 1e-20f && std::isfinite(len) ? v / len : glm::vec3(0.0f);
}

float length(const glm::vec3& v) { return glm::length(v); }

float distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }

float angle(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 a = normalize(from), b = normalize(to);
    if (a == glm::vec3(0.0f) || b == glm::vec3(0.0f)) return 0.0f;
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    return std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)) * kRadToDeg;
}

float signedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    float unsignedAngle = angle(from, to);
    // The axis only decides the sign, so its length does not matter: x to y is 90 about z and -90
    // about -z.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

glm::vec3 clampLength(const glm::vec3& v, float maxLength) {
    float len = glm::length(v);
    return len > maxLength ? v * (maxLength / len) : v;
}

glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    glm::vec3 delta = target - current;
    float len = glm::length(delta);
    // The zero test matters when maxDistance is negative, since the first test then fails and the
    // division below would be by zero.
    if (len <= maxDistance || len == 0.0f) return target;
    return current + delta * (maxDistance / len);
}

glm::vec3 project(const glm::vec3& v, const glm::vec3& onto) {
    float lengthSquared = glm::dot(onto, onto);
    // Dividing by the squared length lets onto have any length: (3, 4, 0) onto (2, 0, 0) gives (3,
    // 0, 0).
    return lengthSquared < 1e-30f ? glm::vec3(0.0f) : onto * (glm::dot(v, onto) / lengthSquared);
}

glm::vec3 projectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal) {
    // A near-zero normal projects to zero, so v comes back unchanged.
    return v - project(v, planeNormal);
}

glm::vec3 reflect(const glm::vec3& v, const glm::vec3& normal) {
    // The formula needs a unit normal; a zero normal stays zero and returns v as it was.
    glm::vec3 n = normalize(normal);
    return v - 2.0f * glm::dot(v, n) * n;
}

}  // namespace math
