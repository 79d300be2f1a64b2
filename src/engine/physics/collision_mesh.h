// Triangles prepared for collision queries, shared by every collider that uses them.
#pragma once

#include <memory>

#include "engine/physics/collider_shape.h"

struct MeshData;

/// A copy of a mesh's positions and triangles with a search tree over them.
/// Immutable once built; share it through `shared_ptr` (road pieces of one kind
/// all use one). Front faces are clockwise: a ray meets a triangle only from
/// the front.
class CollisionMesh {
public:
    /// Takes every submesh. Degenerate triangles and bad indices are dropped.
    static std::shared_ptr<const CollisionMesh> build(const MeshData& mesh);
    ~CollisionMesh();

    size_t triangleCount() const;
    /// In the mesh's own space; all zero when empty.
    const Aabb& bounds() const;
    bool empty() const { return triangleCount() == 0; }

    struct Impl;
    const Impl& impl() const { return *impl_; }

private:
    CollisionMesh();
    std::unique_ptr<Impl> impl_;
};
