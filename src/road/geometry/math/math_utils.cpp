/*
 * Collects independent helpers for curves, projections, planes, rotations, smoothing and random
 * values. Several public functions are thin fronts for one shared routine: the 2D and 3D
 * intercepts use solveIntercept, which relies on SolveQuadratic, and the projections that ignore
 * height use horizontalT. The shorter SmoothDamp overloads pass the engine's frame time to the
 * full one. Curve and projection parameters are mostly left unclamped, so callers must mind the
 * range.
 */
#include "road/geometry/math/math_utils.h"

#include <bit>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "road/geometry/math/road_math.h"

namespace {

// Solves |delta + velocity * t| = speed * t for the meeting time t. With the target 10 ahead,
// moving away at 3, and speed 5, the roots are 5 and -1.25, so the aim point is 10 + 3 * 5 = 25.
template <class V>
bool solveIntercept(V src, V target, V velocity, float speed, V& shootAt) {
    V delta = target - src;
    auto roots = MathUtils::SolveQuadratic(glm::dot(velocity, velocity) - speed * speed,
                                           2 * glm::dot(velocity, delta), glm::dot(delta, delta));
    if (roots) {
        float t = std::min((*roots)[0], (*roots)[1]);
        // The smaller root is the earlier hit, but a negative one lies in the past, so the larger
        // is tried.
        if (t < 0) t = std::max((*roots)[0], (*roots)[1]);
        if (t > 0) {
            shootAt = target + velocity * t;
            return true;
        }
    }
    shootAt = V(0);
    return false;
}

// Keeps the timed loops from being optimised away.
volatile float timingSink = 0;

// Position of p along a to b using x and z only. The two ends must differ in the horizontal plane,
// or the divisor is zero.
float horizontalT(glm::vec3 a, glm::vec3 b, glm::vec3 p) {
    glm::vec3 d = b - a, ap = p - a;
    return (d.x * ap.x + d.z * ap.z) / (d.x * d.x + d.z * d.z);
}

}  // namespace

glm::vec3 MathUtils::BezierInterpolation(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t) {
    float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

// Catmull-Rom segment: x = 0 gives p1 and x = 1 gives p2, while p0 and p3 only shape the tangents.
glm::vec3 MathUtils::CubicInterpolation(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float x) {
    return p1 + 0.5f * x *
                    ((p2 - p0) +
                     x * ((2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) + x * (3.0f * (p1 - p2) + p3 - p0)));
}

// Runs from p0 to p1; m0 and m1 are the tangents at those ends, so longer ones pull the curve
// further along their direction.
glm::vec3 MathUtils::CubicHermitSpline(glm::vec3 p0, glm::vec3 m0, glm::vec3 p1, glm::vec3 m1, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (3 * t2 - 2 * t3) * p1 + (t3 - t2) * m1;
}

glm::vec3 MathUtils::BezierDeCasteljau(glm::vec3 p0, glm::vec3 c0, glm::vec3 c1, glm::vec3 p1, float t) {
    using roadmath::lerp;
    glm::vec3 a = lerp(p0, c0, t), b = lerp(c0, c1, t), c = lerp(c1, p1, t);
    return lerp(lerp(a, b, t), lerp(b, c, t), t);
}

// The fraction is dropped, so 0 to 255 at 0.5 gives 127. Only the low eight bits are kept and t is
// not clamped, so it must stay within 0..1.
Color32 MathUtils::Lerp(Color32 a, Color32 b, float t) {
    auto ch = [t](uint8_t x, uint8_t y) {
        float v = (static_cast<float>(y) - static_cast<float>(x)) * t + static_cast<float>(x);
        return static_cast<uint8_t>(static_cast<int64_t>(v) & 0xff);
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

glm::vec4 MathUtils::SmoothStep(glm::vec4 from, glm::vec4 to, float t) {
    t = roadmath::clamp01(t);
    float s = 3 * t * t - 2 * t * t * t;
    return from * (1 - s) + to * s;
}

glm::vec3 MathUtils::ProjectPointToLineSegment(glm::vec3 a, glm::vec3 b, glm::vec3 p, float& t) {
    glm::vec3 d = b - a;
    // t is handed back unclamped even when an end point is returned, so the caller can tell which
    // end was passed. The ends must differ.
    t = glm::dot(p - a, d) / glm::dot(d, d);
    if (t < 0) return a;
    if (t > 1) return b;
    return a + d * t;
}

float MathUtils::ProjectPointToLineSegmentAndReturnT(glm::vec3 a, glm::vec3 b, glm::vec3 p) {
    glm::vec3 d = b - a;
    return glm::dot(p - a, d) / glm::dot(d, d);
}

glm::vec3 MathUtils::ProjectPointToLineSegmentWithoutClamping(glm::vec3 a, glm::vec3 b, glm::vec3 p) {
    return a + (b - a) * ProjectPointToLineSegmentAndReturnT(a, b, p);
}

glm::vec3 MathUtils::ProjectPointToLineSegmentIgnoringY(glm::vec3 a, glm::vec3 b, glm::vec3 p, float& t) {
    t = horizontalT(a, b, p);
    if (t < 0) return a;
    if (t > 1) return b;
    // Height comes from the segment, not from p.
    return a + (b - a) * t;
}

float MathUtils::ProjectPointToLineSegmentIgnoringYAndReturnT(glm::vec3 a, glm::vec3 b, glm::vec3 p) {
    return horizontalT(a, b, p);
}

glm::vec3 MathUtils::ProjectPointToLineSegmentIgnoringYWithoutClamping(glm::vec3 a, glm::vec3 b,
                                                                       glm::vec3 p) {
    return a + (b - a) * horizontalT(a, b, p);
}

// Signed, positive on the side the normal points to, and in true units only for a unit normal. An
// upward normal, a plane at height 2 and a point at height 5 give -2 + 5 = 3.
float MathUtils::PointPlaneDistance(glm::vec3 point, glm::vec3 planeNormal, glm::vec3 planePoint) {
    return glm::dot(-planeNormal, planePoint) + glm::dot(point, planeNormal);
}

glm::vec4 MathUtils::PlaneEquation(glm::vec3 planeNormal, glm::vec3 planePoint) {
    return {planeNormal, glm::dot(-planeNormal, planePoint)};
}

glm::vec3 MathUtils::PointPlaneProjection(glm::vec3 point, glm::vec3 planeNormal, glm::vec3 planePoint) {
    return point - planeNormal * PointPlaneDistance(point, planeNormal, planePoint);
}

// Takes a plane as PlaneEquation returns it, with a unit normal. For (0, 1, 0, -2) the y row
// becomes -y + 4, so height 5 maps to -1, as far below the plane as it was above.
glm::mat4 MathUtils::CalculateReflectionMatrix(glm::vec4 p) {
    glm::mat4 m(1);
    // glm indexes [column][row].
    m[0][0] = 1 - 2 * p.x * p.x, m[1][0] = -2 * p.x * p.y, m[2][0] = -2 * p.x * p.z, m[3][0] = -2 * p.x * p.w;
    m[0][1] = -2 * p.y * p.x, m[1][1] = 1 - 2 * p.y * p.y, m[2][1] = -2 * p.y * p.z, m[3][1] = -2 * p.y * p.w;
    m[0][2] = -2 * p.z * p.x, m[1][2] = -2 * p.z * p.y, m[2][2] = 1 - 2 * p.z * p.z, m[3][2] = -2 * p.z * p.w;
    m[0][3] = 0, m[1][3] = 0, m[2][3] = 0, m[3][3] = 1;
    return m;
}

// Only the forward and up columns are read; translation is ignored.
glm::quat MathUtils::QuaternionFromMatrix(const glm::mat4& m) {
    return roadmath::lookRotation(glm::vec3(m[2]), glm::vec3(m[1]));
}

CenteredBox MathUtils::NewBounds(glm::vec3 center, glm::vec3 size) { return {center, glm::abs(size)}; }

glm::vec3 MathUtils::LineIntersection(glm::vec3 a1, glm::vec3, glm::vec3 b1, glm::vec3) {
    return a1 + (b1 - a1) * 0.5f;
}

// The lengths of v1 and v2 cancel in atan2, so they need not be normalised, but n should be a unit
// vector. Flipping n flips the sign.
float MathUtils::AngleSigned(glm::vec3 v1, glm::vec3 v2, glm::vec3 n) {
    return std::atan2(glm::dot(n, glm::cross(v1, v2)), glm::dot(v1, v2)) * roadmath::kRadToDeg;
}

glm::quat MathUtils::RotateTowards(glm::quat from, glm::quat to, float maxDegreesDelta) {
    if (maxDegreesDelta == 0) return from;
    // The absolute value is taken because q and -q are the same rotation.
    float d = std::fabs(glm::dot(roadmath::normalizeSafe(from), roadmath::normalizeSafe(to)));
    // Nearly equal rotations leave here, which keeps the division by angle below away from zero.
    if (d > 1.0f - 1e-6f) return from;
    float angle = 2 * std::acos(std::min(d, 1.0f)) * roadmath::kRadToDeg;
    // For rotations 90 degrees apart and a limit of 30, the fraction is 1/3; the cap at 1 prevents
    // passing the target.
    return roadmath::slerp(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

// A result always holds two entries, with a single root repeated. They are not sorted: for
// negative a the first is the larger, so callers must compare them.
std::optional<std::vector<float>> MathUtils::SolveQuadratic(float a, float b, float c) {
    const double eps = 1e-6;
    if (std::fabs(static_cast<double>(a)) < eps) {
        if (std::fabs(static_cast<double>(b)) < eps) {
            if (std::fabs(static_cast<double>(c)) < eps) return std::vector<float>{0, 0};
            return std::nullopt;
        }
        float x = -c / b;
        return std::vector<float>{x, x};
    }
    float d = b * b + (-4 * a) * c;
    // Written as a negation so that a NaN discriminant is rejected too.
    if (!(d >= 0)) return std::nullopt;
    float s = std::sqrt(d);
    return std::vector<float>{(-b - s) / (2 * a), (s - b) / (2 * a)};
}

bool MathUtils::CalculateIntersection(glm::vec2 src, glm::vec2 target, glm::vec2 velocity, float speed,
                                      glm::vec2& shootAt) {
    return solveIntercept(src, target, velocity, speed, shootAt);
}

bool MathUtils::CalculateIntersection(glm::vec3 src, glm::vec3 target, glm::vec3 velocity, float speed,
                                      glm::vec3& shootAt) {
    return solveIntercept(src, target, velocity, speed, shootAt);
}

float MathUtils::GetMaxComponent(glm::vec3 v) {
    return v.x > v.y ? (v.x > v.z ? v.x : v.z) : (v.y > v.z ? v.y : v.z);
}

// Moves current towards target like a critically damped spring. The caller keeps velocity between
// calls, since each step reads and updates it.
float MathUtils::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
    // Shifts the working target to match the limited change; the real one stays in original for
    // the overshoot test.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True once the result has reached or crossed the real target; it then snaps there and the
    // velocity becomes zero.
    if ((original - current > 0) == (out > original)) {
        out = original;
        velocity = (out - original) / deltaTime;
    }
    return out;
}

// Approximates 1 / sqrt(x) for positive x. Shifting the bits halves the exponent and the
// subtraction negates it, giving a first guess that one Newton step refines.
float MathUtils::InvSqrt(float x) {
    int32_t i = std::bit_cast<int32_t>(x);
    i = 0x5F3759DF - (i >> 1);
    float y = std::bit_cast<float>(i);
    return y * (y * (x * -0.5f * y) + 1.5f);
}

float MathUtils::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::delta());
}

float MathUtils::SmoothDamp(float current, float target, float& velocity, float smoothTime) {
    // An infinite speed limit makes the clamp on the change do nothing.
    return SmoothDamp(current, target, velocity, smoothTime, std::numeric_limits<float>::infinity(),
                      Time::delta());
}

float MathUtils::RandomSign() { return Random::value() < 0.5f ? -1.0f : 1.0f; }

glm::vec3 MathUtils::InsideUnitHemisphere(glm::vec3 up) {
    glm::vec3 v;
    // Redraws points from the cube's corners outside the unit sphere, which would otherwise favour
    // diagonal directions.
    do {
        v = {Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f)};
    } while (glm::dot(v, v) > 1);
    return roadmath::normalizeSafe(v) * std::fabs(glm::dot(v, up));
}

// Holds min up to but not including max, shuffled: 3 and 6 give 3, 4 and 5 in some order. An empty
// range returns early, before any index is drawn.
std::vector<int> MathUtils::RandomArrayInRange(int min, int max) {
    std::vector<int> out;
    for (int i = min; i < max; ++i) out.push_back(i);
    int n = static_cast<int>(out.size());
    if (n == 0) return out;
    for (int k = Random::range(2 * n, 3 * n); k > 0; --k)
        std::swap(out[Random::range(0, n)], out[Random::range(0, n)]);
    return out;
}

void MathUtils::BenchmarkInvSqrt() {
    double start = Time::realNow();
    float a = 10;
    for (int i = 0; i < 100000; ++i) a = a + std::sqrt(a);
    double slow = Time::realNow() - start;
    start = Time::realNow();
    float b = 10;
    for (int i = 0; i < 100000; ++i) b = b + InvSqrt(b);
    double fast = Time::realNow() - start;
    timingSink = a + b;
    Console::debug("Slow time: {} Fast time: {}", static_cast<float>(slow), static_cast<float>(fast));
}
