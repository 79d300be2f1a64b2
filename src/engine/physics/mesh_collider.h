// A triangle-mesh collider.
#pragma once

#include <memory>

#include "engine/physics/collider.h"

template <class T>
class Type;
struct MeshData;

/// The triangles of a mesh under the object's pose (any scale). Colliders
/// given the same `MeshData` share one prepared copy of it; after changing a
/// mesh in place, give it again. Without a mesh it touches nothing. Rays meet
/// its triangles from the front only. `center` does not apply.
class MeshCollider : public Collider {
public:
    static void describe(Type<MeshCollider>& type);

    void setMesh(std::shared_ptr<const MeshData> mesh);
    /// May be empty.
    const std::shared_ptr<const MeshData>& mesh() const { return mesh_; }

protected:
    ColliderShape shape() const override;

private:
    std::shared_ptr<const MeshData> mesh_;
    std::shared_ptr<const CollisionMesh> prepared_;
};
