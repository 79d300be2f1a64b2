// What a collider looks like in its own space, and where it stands.
#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class CollisionMesh;

/// A world transform as physics sees it: no shear. Scale may be negative or zero.
struct PhysicsPose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
};

/// An axis-aligned box in world units, by its corners.
struct Aabb {
    glm::vec3 min{0};
    glm::vec3 max{0};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

enum class ShapeType : uint8_t { Box, Sphere, Capsule, Mesh };

/// A collider's shape in local units, before the pose's scale.
/// A sphere scales its radius by the largest axis; a capsule its radius by the
/// larger of the two cross axes and its height by its own axis.
struct ColliderShape {
    ShapeType type = ShapeType::Box;
    glm::vec3 center{0};  ///< Offset from the pose's origin.
    glm::vec3 size{1};    ///< Box: full edge lengths.
    float radius = 0.5f;  ///< Sphere and capsule.
    float height = 2;     ///< Capsule: end to end, caps included; never less than 2 × radius.
    int axis = 1;         ///< Capsule: 0 x, 1 y, 2 z.
    /// Mesh: shared triangles; may be empty (a mesh collider that touches nothing).
    std::shared_ptr<const CollisionMesh> mesh;

    static ColliderShape box(glm::vec3 size, glm::vec3 center = glm::vec3(0));
    static ColliderShape sphere(float radius, glm::vec3 center = glm::vec3(0));
    static ColliderShape capsule(float radius, float height, int axis = 1, glm::vec3 center = glm::vec3(0));
    static ColliderShape triangles(std::shared_ptr<const CollisionMesh> mesh);
};

inline ColliderShape ColliderShape::box(glm::vec3 size, glm::vec3 center) {
    ColliderShape s;
    s.type = ShapeType::Box;
    s.size = size;
    s.center = center;
    return s;
}

inline ColliderShape ColliderShape::sphere(float radius, glm::vec3 center) {
    ColliderShape s;
    s.type = ShapeType::Sphere;
    s.radius = radius;
    s.center = center;
    return s;
}

inline ColliderShape ColliderShape::capsule(float radius, float height, int axis, glm::vec3 center) {
    ColliderShape s;
    s.type = ShapeType::Capsule;
    s.radius = radius;
    s.height = height;
    s.axis = axis;
    s.center = center;
    return s;
}

inline ColliderShape ColliderShape::triangles(std::shared_ptr<const CollisionMesh> mesh) {
    ColliderShape s;
    s.type = ShapeType::Mesh;
    s.mesh = std::move(mesh);
    return s;
}
