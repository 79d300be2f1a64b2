// Rotations. Left-handed: x right, y up, z forward, and a positive angle about
// y turns +z towards +x. Euler angles are degrees, applied z first, then x,
// then y, and read back in 0..360. An all-zero quaternion (as left by a bad
// file) acts as identity everywhere here; GLM's operators do not do that.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace math {

inline constexpr glm::vec3 kRight{1, 0, 0};
inline constexpr glm::vec3 kUp{0, 1, 0};
inline constexpr glm::vec3 kForward{0, 0, 1};

/// The identity for an all-zero or non-finite quaternion, else `q` normalised.
glm::quat sanitize(const glm::quat& q);

/// Rotation from Euler angles in degrees (z, then x, then y).
glm::quat euler(float x, float y, float z);
glm::quat euler(const glm::vec3& degrees);
/// Euler angles of `q`, each in 0..360 degrees.
glm::vec3 eulerAngles(const glm::quat& q);
/// `degrees` about `axis` (need not be unit; a zero axis gives identity).
glm::quat angleAxis(float degrees, const glm::vec3& axis);
/// The angle (0..180 degrees) and unit axis of `q`; the axis is +x for no rotation.
void toAngleAxis(const glm::quat& q, float& degrees, glm::vec3& axis);
/// Rotation whose forward (+z) is `forward` and whose up is as near `up` as it
/// can be. A zero or NaN forward gives identity.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = kUp);
/// The smallest rotation that turns direction `from` into `to`.
glm::quat fromToRotation(const glm::vec3& from, const glm::vec3& to);

glm::vec3 rotate(const glm::quat& q, const glm::vec3& v);
/// `a` after `b`: rotate(combine(a, b), v) == rotate(a, rotate(b, v)).
glm::quat combine(const glm::quat& a, const glm::quat& b);
glm::quat inverse(const glm::quat& q);
/// Angle between two rotations, 0..180 degrees.
float angle(const glm::quat& a, const glm::quat& b);
bool approx(const glm::quat& a, const glm::quat& b, float degrees = 1e-3f);

/// Spherical interpolation along the shorter arc; t is clamped to 0..1.
glm::quat slerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat slerpUnclamped(const glm::quat& a, const glm::quat& b, float t);
/// Turns `from` towards `to` by at most `maxDegrees`.
glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

glm::mat4 trs(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

}  // namespace math
