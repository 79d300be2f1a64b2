/*
 * Boxes a transformed box: moves its centre, then sums absolute axis columns times extents.
 */
#include "engine/render/bounds.h"

Bounds Bounds::transformed(const glm::mat4& transform) const {
    glm::vec3 c = glm::vec3(transform * glm::vec4(center, 1));
    glm::mat3 a = glm::mat3(transform);
    glm::vec3 e{0};
    for (int i = 0; i < 3; ++i) e += glm::abs(a[i]) * extents[i];
    return {c, e};
}
