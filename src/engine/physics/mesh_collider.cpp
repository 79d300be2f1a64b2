/*
 * Hands the triangles of a mesh to the collider base, using the copy that Physics prepares.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/data/type.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

void MeshCollider::describe(Type<MeshCollider>& type) { type.field("isTrigger", &MeshCollider::isTrigger); }

RIPPLE_TYPE(MeshCollider);

void MeshCollider::setMesh(std::shared_ptr<const MeshData> mesh) {
    mesh_ = std::move(mesh);
    prepared_ = mesh_ ? World::current().service<Physics>().collisionMesh(mesh_) : nullptr;
    // Does nothing while detached; attaching reads shape() afresh.
    sync(Motion::Teleport);
}

ColliderShape MeshCollider::shape() const { return ColliderShape::triangles(prepared_); }
