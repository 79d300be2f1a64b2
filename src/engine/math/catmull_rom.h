// One Catmull-Rom segment: the cubic from p1 (t = 0) to p2 (t = 1) whose
// tangents are half the chords of the neighbours, (p2 - p0) / 2 at p1 and
// (p3 - p1) / 2 at p2. Shared by the splines of this folder.
#pragma once

#include <glm/glm.hpp>

namespace math::catmull_rom {

glm::vec3 point(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t);
glm::vec3 derivative(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                     float t);
/// Arc length of the segment between parameters `from` and `to`, integrated
/// numerically (Gauss-Legendre, 20 points); negative when `to` < `from`.
float length(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float from,
             float to);

}  // namespace math::catmull_rom
