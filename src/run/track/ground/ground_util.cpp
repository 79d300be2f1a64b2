/*
 * Tests whether a point lies in the quad of a road segment, and draws such quads for the editor.
 * Each IsPointInQuad overload chooses a side vector for both ends, from the segment's heading or
 * from a node's right axis, and inQuad turns these into four corners for the area comparison in
 * IsPointInRect. The DrawQuad overloads choose their sides the same way and pass them to
 * `outline`. The functions keep no state of their own; drawing sets the shared Gizmos matrix and
 * colour.
 */
#include "run/track/ground/ground_util.h"

#include <cmath>

#include "engine/math/math.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"

namespace GroundUtil {
namespace {

constexpr float kAreaTolerance = 0.1f;  ///< square units, absolute

/// The left of a flattened direction: cross(direction, up), normalised.
glm::vec3 leftOf(glm::vec3 from, glm::vec3 to) {
    // Height is dropped so that a slope does not tilt the side vector. Heading along +z gives (-1,
    // 0, 0).
    glm::vec3 d = to - from;
    d.y = 0;
    return math::normalize(glm::cross(d, glm::vec3(0, 1, 0)));
}

glm::vec3 atHeight(glm::vec3 p, float y) { return {p.x, y, p.z}; }

/// Corners left near, right near, left far, right far.
bool inQuad(glm::vec3 P, glm::vec3 near, glm::vec3 nearSide, glm::vec3 far, glm::vec3 farSide, float w) {
    // Both ends move to P's height; a height difference would enlarge the triangles and make a
    // point over the road look outside.
    near = atHeight(near, P.y);
    far = atHeight(far, P.y);
    return IsPointInRect(P, near + nearSide * w, near - nearSide * w, far + farSide * w, far - farSide * w);
}

/// The outline of the quad near ± nearSide × w, far ± farSide × w.
void outline(glm::vec3 near, glm::vec3 nearSide, glm::vec3 far, glm::vec3 farSide, float w, bool turnRound) {
    if (turnRound && glm::dot(nearSide, farSide) < 0) farSide = -farSide;
    const glm::vec3 a = near + nearSide * w, b = near - nearSide * w, c = far + farSide * w,
                    d = far - farSide * w;
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = editing::colors::magenta;
    editing::Gizmos::DrawLine(a, b);
    // b joins d, not c, because c lies on a's side; the order a, b, d, c follows the border.
    editing::Gizmos::DrawLine(b, d);
    editing::Gizmos::DrawLine(d, c);
    editing::Gizmos::DrawLine(c, a);
}

}  // namespace

bool IsPointInRect(glm::vec3 P, glm::vec3 A, glm::vec3 B, glm::vec3 C, glm::vec3 D) {
    // B-C is the diagonal shared by the quad's two halves. For a 2 × 2 square the area is 4: the
    // centre gives 1 + 1 + 1 + 1 = 4, while a point 2 units beyond one side gives 8.
    const float quad = TriangleArea(A, B, C) + TriangleArea(B, C, D);
    const float point =
        TriangleArea(A, P, C) + TriangleArea(A, P, B) + TriangleArea(B, P, D) + TriangleArea(C, P, D);
    return std::fabs(point - quad) < kAreaTolerance;
}

float TriangleArea(glm::vec3 A, glm::vec3 B, glm::vec3 C) {
    const float a = glm::length(A - B), b = glm::length(B - C), c = glm::length(C - A);
    // Half the perimeter: sides 3, 4, 5 give 6, and the area is sqrt(6 × 3 × 2 × 1) = 6.
    const float s = (a + b + c) / 2;
    return std::sqrt(s * (s - a) * (s - b) * (s - c));
}

bool IsPointInQuad(glm::vec3 P, glm::vec3 A, glm::vec3 B, glm::vec3 C, float w) {
    // The far side uses the heading from B to C, which is also the near side of the following
    // segment, so both share one edge at B.
    return inQuad(P, A, leftOf(A, B), B, leftOf(B, C), w);
}

bool IsPointInQuad(glm::vec3 P, const SceneObject& ATR, glm::vec3 B, float w) {
    const glm::vec3 A = ATR.position();
    return inQuad(P, A, -ATR.right(), B, leftOf(A, B), w);
}

bool IsPointInQuad(glm::vec3 P, glm::vec3 A, const SceneObject& BTR, float w) {
    return inQuad(P, A, leftOf(A, BTR.position()), BTR.position(), -BTR.right(), w);
}

bool IsPointInQuad(glm::vec3 P, const SceneObject& ATR, const SceneObject& BTR, float w) {
    return inQuad(P, ATR.position(), -ATR.right(), BTR.position(), -BTR.right(), w);
}

void DrawQuad(glm::vec3 A, glm::vec3 B, glm::vec3 C, float w) {
    outline(A, leftOf(A, B), B, leftOf(B, C), w, true);
}

void DrawQuad(const SceneObject& ATR, glm::vec3 B, float w) {
    outline(ATR.position(), -ATR.right(), B, leftOf(ATR.position(), B), w, true);
}

void DrawQuad(glm::vec3 A, const SceneObject& BTR, float w) {
    outline(A, leftOf(A, BTR.position()), BTR.position(), -BTR.right(), w, true);
}

void DrawQuad(const SceneObject& ATR, const SceneObject& BTR, float w) {
    outline(ATR.position(), -ATR.right(), BTR.position(), -BTR.right(), w, false);
}

}  // namespace GroundUtil
