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
    static glm::vec3 BezierInterpolation(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t);
    /// Catmull-Rom between p1 and p2.
    static glm::vec3 CubicInterpolation(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float x);
    static glm::vec3 CubicHermitSpline(glm::vec3 p0, glm::vec3 m0, glm::vec3 p1, glm::vec3 m1, float t);
    /// Cubic Bezier by repeated clamped linear interpolation.
    static glm::vec3 BezierDeCasteljau(glm::vec3 p0, glm::vec3 tangentP0, glm::vec3 tangentP1, glm::vec3 p1,
                                       float t);
    // Unclamped interpolations.
    static glm::vec3 Lerp(glm::vec3 from, glm::vec3 to, float t) { return from + (to - from) * t; }
    static glm::vec2 Lerp(glm::vec2 from, glm::vec2 to, float t) { return from + (to - from) * t; }
    static float Lerp(float from, float to, float t) { return (to - from) * t + from; }
    /// Per channel, truncated and kept in its low 8 bits.
    static Color32 Lerp(Color32 a, Color32 b, float t);
    static glm::vec4 SmoothStep(glm::vec4 from, glm::vec4 to, float t);

    // Projection of p on the segment A..B; t is the unclamped parameter. With
    // A == B the parameter is NaN, and comparisons with it are false.
    static glm::vec3 ProjectPointToLineSegment(glm::vec3 a, glm::vec3 b, glm::vec3 p, float& t);
    static float ProjectPointToLineSegmentAndReturnT(glm::vec3 a, glm::vec3 b, glm::vec3 p);
    static glm::vec3 ProjectPointToLineSegmentWithoutClamping(glm::vec3 a, glm::vec3 b, glm::vec3 p);
    static glm::vec3 ProjectPointToLineSegmentIgnoringY(glm::vec3 a, glm::vec3 b, glm::vec3 p, float& t);
    static float ProjectPointToLineSegmentIgnoringYAndReturnT(glm::vec3 a, glm::vec3 b, glm::vec3 p);
    static glm::vec3 ProjectPointToLineSegmentIgnoringYWithoutClamping(glm::vec3 a, glm::vec3 b, glm::vec3 p);

    /// Signed distance, in units of the normal's length.
    static float PointPlaneDistance(glm::vec3 point, glm::vec3 planeNormal, glm::vec3 planePoint);
    static glm::vec4 PlaneEquation(glm::vec3 planeNormal, glm::vec3 planePoint);
    static glm::vec3 PointPlaneProjection(glm::vec3 point, glm::vec3 planeNormal, glm::vec3 planePoint);
    /// Reflection in a x + b y + c z + d = 0 (unit normal); row-major rows as given, stored column-major.
    static glm::mat4 CalculateReflectionMatrix(glm::vec4 plane);
    static glm::quat QuaternionFromMatrix(const glm::mat4& m);
    static CenteredBox NewBounds(glm::vec3 center, glm::vec3 size);
    /// The midpoint of a1 and b1; a2 and b2 do not enter.
    static glm::vec3 LineIntersection(glm::vec3 a1, glm::vec3 a2, glm::vec3 b1, glm::vec3 b2);
    /// Degrees from v1 to v2, signed by the side of n.
    static float AngleSigned(glm::vec3 v1, glm::vec3 v2, glm::vec3 n);
    /// `from` unchanged for a step of 0 or when it is `to` already; else turned toward `to` by at most
    /// `maxDegreesDelta` degrees.
    static glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegreesDelta);

    /// Real roots in ascending formula order; empty optional when there are none.
    static std::optional<std::vector<float>> SolveQuadratic(float a, float b, float c);
    static bool CalculateIntersection(glm::vec2 srcPos, glm::vec2 targetPos, glm::vec2 targetVelocity,
                                      float firingSpeed, glm::vec2& shootAtPosition);
    static bool CalculateIntersection(glm::vec3 srcPos, glm::vec3 targetPos, glm::vec3 targetVelocity,
                                      float firingSpeed, glm::vec3& shootAtPosition);

    static float SqrMagnitude(float dx, float dy) { return dx * dx + dy * dy; }
    static float GetMaxComponent(glm::vec3 v);
    /// Critically damped smoothing; `current` when deltaTime <= 0.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    /// The same over one step of game time.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed);
    /// The same without a speed limit.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime);

    // From the game's one random generator.
    static float RandomSign();
    /// A point inside the unit sphere, its length scaled by |dot(v, up)|; either side of up.
    static glm::vec3 InsideUnitHemisphere(glm::vec3 up = {0, 1, 0});
    /// min .. max - 1 in random order; empty when max <= min.
    static std::vector<int> RandomArrayInRange(int min, int max);
    /// Fast approximation of 1 / sqrt(x), one Newton step.
    static float InvSqrt(float x);
    /// Logs the time of 100000 square roots against as many `InvSqrt` calls.
    static void BenchmarkInvSqrt();
};
