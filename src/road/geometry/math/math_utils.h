// Geometric and numeric helpers of the road library: curve points, projections
// on segments (in space or in the horizontal x-z plane), planes, aiming at a
// moving target, a quadratic solver and a fast inverse square root.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/models/mesh_data.h"

/// Axis-aligned box by centre and (non-negative) size.
struct CenteredBox {
    glm::vec3 center{0};
    glm::vec3 size{0};
};

class MathUtils {
public:
    // Curves. `t` is never clamped unless said.
    static glm::vec3 bezierInterpolation(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t);
    /// Catmull-Rom between p1 and p2.
    static glm::vec3 cubicInterpolation(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float x);
    static glm::vec3 cubicHermitSpline(glm::vec3 p0, glm::vec3 m0, glm::vec3 p1, glm::vec3 m1, float t);
    /// Cubic Bezier by repeated clamped linear interpolation.
    static glm::vec3 bezierDeCasteljau(glm::vec3 p0, glm::vec3 tangentP0, glm::vec3 tangentP1, glm::vec3 p1,
                                       float t);
    // Unclamped interpolations.
    static glm::vec3 lerp(glm::vec3 from, glm::vec3 to, float t) { return from + (to - from) * t; }
    static glm::vec2 lerp(glm::vec2 from, glm::vec2 to, float t) { return from + (to - from) * t; }
    static float lerp(float from, float to, float t) { return (to - from) * t + from; }
    /// Per channel, truncated and kept in its low 8 bits.
    static Color32 lerp(Color32 a, Color32 b, float t);
    static glm::vec4 smoothStep(glm::vec4 from, glm::vec4 to, float t);

    // Projection of p on the segment A..B; t is the unclamped parameter. With
    // A == B the parameter is NaN, and comparisons with it are false.
    static glm::vec3 projectPointToLineSegment(glm::vec3 a, glm::vec3 b, glm::vec3 p, float& t);
    static float projectPointToLineSegmentAndReturnT(glm::vec3 a, glm::vec3 b, glm::vec3 p);
    static glm::vec3 projectPointToLineSegmentWithoutClamping(glm::vec3 a, glm::vec3 b, glm::vec3 p);
    static glm::vec3 projectPointToLineSegmentIgnoringY(glm::vec3 a, glm::vec3 b, glm::vec3 p, float& t);
    static float projectPointToLineSegmentIgnoringYAndReturnT(glm::vec3 a, glm::vec3 b, glm::vec3 p);
    static glm::vec3 projectPointToLineSegmentIgnoringYWithoutClamping(glm::vec3 a, glm::vec3 b, glm::vec3 p);

    /// Signed distance, in units of the normal's length.
    static float pointPlaneDistance(glm::vec3 point, glm::vec3 planeNormal, glm::vec3 planePoint);
    static glm::vec4 planeEquation(glm::vec3 planeNormal, glm::vec3 planePoint);
    static glm::vec3 pointPlaneProjection(glm::vec3 point, glm::vec3 planeNormal, glm::vec3 planePoint);
    /// Reflection in a x + b y + c z + d = 0 (unit normal); row-major rows as given, stored column-major.
    static glm::mat4 calculateReflectionMatrix(glm::vec4 plane);
    static glm::quat quaternionFromMatrix(const glm::mat4& m);
    static CenteredBox newBounds(glm::vec3 center, glm::vec3 size);
    /// The midpoint of a1 and b1; a2 and b2 do not enter.
    static glm::vec3 lineIntersection(glm::vec3 a1, glm::vec3 a2, glm::vec3 b1, glm::vec3 b2);
    /// Degrees from v1 to v2, signed by the side of n.
    static float angleSigned(glm::vec3 v1, glm::vec3 v2, glm::vec3 n);
    static glm::quat rotateTowards(glm::quat from, glm::quat to, float maxDegreesDelta);

    /// Real roots in ascending formula order; empty optional when there are none.
    static std::optional<std::vector<float>> solveQuadratic(float a, float b, float c);
    static bool calculateIntersection(glm::vec2 srcPos, glm::vec2 targetPos, glm::vec2 targetVelocity,
                                      float firingSpeed, glm::vec2& shootAtPosition);
    static bool calculateIntersection(glm::vec3 srcPos, glm::vec3 targetPos, glm::vec3 targetVelocity,
                                      float firingSpeed, glm::vec3& shootAtPosition);

    static float sqrMagnitude(float dx, float dy) { return dx * dx + dy * dy; }
    static float getMaxComponent(glm::vec3 v);
    /// Critically damped smoothing; `current` when deltaTime <= 0.
    static float smoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    /// The same over one step of game time.
    static float smoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed);
    static float smoothDamp(float current, float target, float& currentVelocity, float smoothTime);

    // From the game's one random generator.
    static float randomSign();
    /// A point inside the unit sphere, its length scaled by |dot(v, up)|; either side of up.
    static glm::vec3 insideUnitHemisphere(glm::vec3 up = {0, 1, 0});
    /// min .. max - 1 in random order; empty when max <= min.
    static std::vector<int> randomArrayInRange(int min, int max);
    /// Fast approximation of 1 / sqrt(x), one Newton step.
    static float invSqrt(float x);
    /// Logs the time of 100000 square roots against as many `invSqrt` calls.
    static void benchmarkInvSqrt();

    // Steps the run's cameras take.
    /// `from` unchanged for a step of 0 or when it is `to` already; else turned toward `to` by at most
    /// `maxDegreesDelta` degrees.
    static glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta);
    /// The critically damped approach over this frame's time, without a speed limit; `current` unchanged
    /// when the frame's time is 0.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime);
};
