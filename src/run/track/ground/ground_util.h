// The point-in-quad test that decides which segment of a road piece a
// position lies on. Every quad is built at the height of the tested point, so
// the test is in the horizontal plane (up to the tilt of a node's right axis).
#pragma once

#include <glm/glm.hpp>

class SceneObject;

namespace GroundUtil {

/// Whether P lies in the quad with corners A, B, D, C in order around it:
/// the four triangle areas from P sum to the quad's area within 0.1 square units.
bool IsPointInRect(glm::vec3 P, glm::vec3 A, glm::vec3 B, glm::vec3 C, glm::vec3 D);
/// Heron's formula; NaN when rounding makes the product negative.
float TriangleArea(glm::vec3 A, glm::vec3 B, glm::vec3 C);
/// Segment A -> B of half-width `w`, its far end mitred towards C.
bool IsPointInQuad(glm::vec3 P, glm::vec3 A, glm::vec3 B, glm::vec3 C, float w);
/// The near end across ATR's right axis, the far end square to the segment.
bool IsPointInQuad(glm::vec3 P, const SceneObject& ATR, glm::vec3 B, float w);
/// The near end square to the segment, the far end across BTR's right axis.
bool IsPointInQuad(glm::vec3 P, glm::vec3 A, const SceneObject& BTR, float w);
/// Both ends across the nodes' right axes.
bool IsPointInQuad(glm::vec3 P, const SceneObject& ATR, const SceneObject& BTR, float w);

// The same quads' outlines in magenta on the editor's marks, at the points' own heights. Where
// the two ends' side vectors point against each other, the far one is turned round, so the
// outline does not cross itself.
void DrawQuad(glm::vec3 A, glm::vec3 B, glm::vec3 C, float w);
void DrawQuad(const SceneObject& ATR, glm::vec3 B, float w);
void DrawQuad(glm::vec3 A, const SceneObject& BTR, float w);
void DrawQuad(const SceneObject& ATR, const SceneObject& BTR, float w);

}  // namespace GroundUtil
