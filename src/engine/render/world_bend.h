// The curved world: far things slide sideways and down, as if the road ran
// over a bent surface. The shaders do the same sum in view space, so culling
// and picking agree with what is drawn.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/bounds.h"

/// Material values "_Offset" (x, y: shift in units at depth `distance`; z, w unused)
/// and "_Distance" (units, 100 when flat).
struct WorldBend {
    glm::vec2 offset{0};
    float distance = 100;

    bool flat() const { return offset == glm::vec2(0); }
    /// A view-space point as drawn.
    glm::vec3 apply(glm::vec3 viewPoint) const;
};

/// Which view-space boxes a camera can see, with the bend allowed for.
class Frustum {
public:
    Frustum(const glm::mat4& view, const glm::mat4& projection, WorldBend bend = {});
    /// `worldBounds` in world space.
    bool visible(const Bounds& worldBounds) const;
    /// The same answer as `visible`, with how far the box could move, in view units,
    /// before that answer might change: its least distance inside every plane when seen,
    /// else how far it lies outside the plane that leaves it out the most. Zero when
    /// the box's numbers are not finite.
    bool visible(const Bounds& worldBounds, float& clearance) const;
    const glm::mat4& view() const { return view_; }

private:
    /// The box in view space, grown by the bend between its near and far faces.
    Bounds viewBox(const Bounds& worldBounds) const;
    /// Positive inside plane `i`: the box is left out when any is below zero.
    float planeDistance(int i, const Bounds& box) const {
        const glm::vec4& p = planes_[i];
        return glm::dot(glm::vec3(p), box.center) + p.w + glm::dot(absNormals_[i], box.extents);
    }

    glm::mat4 view_;
    glm::vec3 absAxes_[3];  // |view_|'s columns, which stretch a box's half size into view space
    glm::vec4 planes_[6];   // view space, normals inward
    glm::vec3 absNormals_[6];
    WorldBend bend_;
};
