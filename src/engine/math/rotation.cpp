/*
 * Builds, reads, combines and blends rotations as unit quaternions on top of GLM. Quaternion
 * arguments go through sanitize, directly or by way of another function here, so a zero or
 * non-finite one becomes identity before GLM's operators see it. A quaternion and its negation are
 * the same rotation, which is why some functions flip a sign or take an absolute value before
 * measuring or blending. The functions share no changing state and can be called in any order.
 */
#include "engine/math/rotation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"

namespace math {

namespace {

const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

bool finite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace

glm::quat sanitize(const glm::quat& q) {
    float lengthSquared = glm::dot(q, q);
    // The negated comparison also catches a NaN length; finite is still needed for infinite
    // components, whose squared length passes the first test.
    if (!(lengthSquared > 1e-30f) || !finite(q)) return kIdentity;
    return q * (1.0f / std::sqrt(lengthSquared));
}

glm::quat euler(float x, float y, float z) {
    glm::quat qx = glm::angleAxis(x * kDegToRad, kRight);
    glm::quat qy = glm::angleAxis(y * kDegToRad, kUp);
    glm::quat qz = glm::angleAxis(z * kDegToRad, kForward);
    return qy * qx * qz;
}

glm::quat euler(const glm::vec3& degrees) { return euler(degrees.x, degrees.y, degrees.z); }

glm::vec3 eulerAngles(const glm::quat& q) {
    // R = Ry * Rx * Rz; m[column][row]. Then R(1,2) = -sin x,
    // R(0,2) = sin y cos x, R(2,2) = cos y cos x, R(1,0) = cos x sin z, R(1,1) = cos x cos z.
    glm::mat3 m = glm::mat3_cast(sanitize(q));
    float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // A sinX of 0.99999 is about 89.7 degrees; beyond it cos x is so small that both atan2 calls
    // would work on rounding noise.
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: only y + z (or y - z) is known, so z is taken as 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 degrees(x, y, z);
    degrees *= kRadToDeg;
    for (int i = 0; i < 3; ++i) {
        float d = repeat(degrees[i], 360.0f);
        // A tiny negative angle such as -0.00005 wraps to just under 360, so it is snapped to 0.
        degrees[i] = d >= 360.0f - 1e-4f ? 0.0f : d;
    }
    return degrees;
}

glm::quat angleAxis(float degrees, const glm::vec3& axis) {
    glm::vec3 unit = normalize(axis);
    if (unit == glm::vec3(0.0f)) return kIdentity;
    return glm::angleAxis(degrees * kDegToRad, unit);
}

void toAngleAxis(const glm::quat& q, float& degrees, glm::vec3& axis) {
    glm::quat r = sanitize(q);
    // With w = -0.5 the angle would come out as 240 degrees; negating gives 120 about the opposite
    // axis.
    if (r.w < 0.0f) r = -r;  // the shorter way round
    float sinHalf = std::sqrt(std::max(0.0f, 1.0f - r.w * r.w));
    degrees = 2.0f * std::acos(std::min(1.0f, r.w)) * kRadToDeg;
    axis = sinHalf > 1e-6f ? glm::vec3(r.x, r.y, r.z) / sinHalf : kRight;
    if (sinHalf <= 1e-6f) degrees = 0.0f;
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    glm::vec3 f = normalize(forward);
    if (f == glm::vec3(0.0f)) return kIdentity;
    glm::vec3 right = normalize(glm::cross(up, f));
    if (right == glm::vec3(0.0f)) return fromToRotation(kForward, f);  // up is parallel or zero
    glm::vec3 trueUp = glm::cross(f, right);
    return sanitize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

glm::quat fromToRotation(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 a = normalize(from), b = normalize(to);
    if (a == glm::vec3(0.0f) || b == glm::vec3(0.0f)) return kIdentity;
    float cosine = glm::dot(a, b);
    if (cosine < -0.999999f) {
        // Opposite: any axis at right angles will do.
        glm::vec3 axis = glm::cross(kRight, a);
        // cross(kRight, a) vanishes when a lies along x, so y is used there.
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(kUp, a);
        return glm::angleAxis(kPi, normalize(axis));
    }
    glm::vec3 axis = glm::cross(a, b);
    // This is the half-angle quaternion times twice the cosine of the half angle, so normalising
    // is enough: at 90 degrees (1, axis) becomes (0.707, 0.707 axis).
    return sanitize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

glm::vec3 rotate(const glm::quat& q, const glm::vec3& v) { return sanitize(q) * v; }

glm::quat combine(const glm::quat& a, const glm::quat& b) { return sanitize(sanitize(a) * sanitize(b)); }

glm::quat inverse(const glm::quat& q) { return glm::conjugate(sanitize(q)); }

float angle(const glm::quat& a, const glm::quat& b) {
    float d = std::fabs(glm::dot(sanitize(a), sanitize(b)));
    // Rounding can push the dot product past 1, where acos gives NaN.
    return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

bool approx(const glm::quat& a, const glm::quat& b, float degrees) { return angle(a, b) <= degrees; }

glm::quat slerp(const glm::quat& a, const glm::quat& b, float t) { return slerpUnclamped(a, b, clamp01(t)); }

glm::quat slerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
    glm::quat from = sanitize(a), to = sanitize(b);
    float cosine = glm::dot(from, to);
    if (cosine < 0.0f) {  // the shorter way round
        to = -to;
        cosine = -cosine;
    }
    if (cosine > 0.9995f) return sanitize(from + (to - from) * t);  // nearly equal: lerp is exact enough
    float theta = std::acos(cosine);
    float s = std::sin(theta);
    return sanitize(from * (std::sin((1.0f - t) * theta) / s) + to * (std::sin(t * theta) / s));
}

glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    float total = angle(from, to);
    if (total <= 0.0f) return sanitize(to);
    // With 90 degrees left and maxDegrees 30, t is 1/3; the cap at 1 stops it passing the target.
    return slerpUnclamped(from, to, std::min(1.0f, maxDegrees / total));
}

glm::mat4 trs(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    glm::mat3 r = glm::mat3_cast(sanitize(rotation));
    glm::mat4 m(1.0f);
    // Scaling the rotated axes makes the scale act before the rotation, along the object's own
    // axes.
    for (int c = 0; c < 3; ++c) m[c] = glm::vec4(r[c] * scale[c], 0.0f);
    m[3] = glm::vec4(position, 1.0f);
    return m;
}

}  // namespace math
