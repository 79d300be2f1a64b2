// Signed distance fields of the blended shapes of a model. Distances are in model units (metres);
// negative inside.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace assetc {

enum class ShapeKind { Ellipsoid, Capsule, Box, Torus };

/// One primitive, placed by a rigid transform and a uniform scale.
struct Shape {
    ShapeKind kind = ShapeKind::Ellipsoid;
    glm::mat4 toLocal{1};        ///< Model space to the shape's own space (scale included).
    float scale = 1;             ///< Uniform scale of the placement; local distances are multiplied by it.
    glm::vec3 size{0.1f};        ///< Ellipsoid radii, or box half extents.
    glm::vec3 a{0}, b{0};        ///< Capsule ends, in local space.
    float ra = 0.1f, rb = 0.1f;  ///< Capsule radii at a and b.
    float round = 0;             ///< Box corner radius.
    float major = 0.2f, minor = 0.05f;  ///< Torus ring and tube radii; the ring lies in local xz.
    int surface = 0;                    ///< Index of the colour surface it belongs to.
    float blend = 0;  ///< Smooth-minimum radius with what came before, metres; 0 is a hard union.
    bool subtract = false;
    int bone = 0;
    int line = 0;  ///< Source line, for messages.

    float localDistance(glm::vec3 p) const;  ///< Distance in model units at model-space p.
};

/// Shapes grouped into colour surfaces. Each surface is one closed blended body.
class Field {
public:
    std::vector<Shape> shapes;  ///< In source order; order matters for smooth blends and subtraction.
    int surfaceCount = 0;

    /// Groups the shapes by surface; call once the shapes are in, before evaluating (from any thread).
    void prepare();
    /// Distance to surface s at p; a large positive value when s has no shapes.
    float surface(int s, glm::vec3 p) const;
    /// Distance to the union of every surface.
    float all(glm::vec3 p) const;
    /// Unit outward normal of surface s at p (central differences).
    glm::vec3 normal(int s, glm::vec3 p) const;
    /// Bounds of surface s, grown by `margin`; empty (min > max) when it has no shapes.
    void bounds(int s, glm::vec3& lo, glm::vec3& hi, float margin) const;
    /// Distance to the shapes of one bone, over every surface (subtractions ignored).
    float boneDistance(int bone, glm::vec3 p) const;

private:
    std::vector<std::vector<int>> bySurface_;
    const std::vector<int>& of(int s) const { return bySurface_[s]; }
};

float smoothMin(float a, float b, float k);

}  // namespace assetc
