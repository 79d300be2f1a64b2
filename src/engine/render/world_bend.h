// The curved world: far things slide sideways and down, as if the road ran
// over a bent surface. The shaders do the same sum in view space, so culling
// and picking agree with what is drawn.
#pragma once

#include <glm/glm.hpp>

struct Bounds;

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

private:
    glm::mat4 view_;
    glm::vec3 absAxes_[3];  // |view_|'s columns, which stretch a box's half size into view space
    glm::vec4 planes_[6];   // view space, normals inward
    glm::vec3 absNormals_[6];
    WorldBend bend_;
};
