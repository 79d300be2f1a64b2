// An axis-aligned box by centre and half size.
#pragma once

#include <glm/glm.hpp>

struct Bounds {
    glm::vec3 center{0};
    glm::vec3 extents{0};  ///< Half the size on each axis; never negative.

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    static Bounds fromMinMax(glm::vec3 lo, glm::vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    /// The box around this one after `transform` (which may rotate and scale).
    Bounds transformed(const glm::mat4& transform) const;
};
