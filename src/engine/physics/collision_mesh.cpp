/*
 * Copies a mesh's positions and usable triangles into flat arrays and builds a Bullet search tree
 * over them. The tree reads those arrays in place, so they are filled completely first and must
 * stay unchanged while it lives.
 */
#include "engine/physics/collision_mesh.h"

#include "engine/physics/physics_internal.h"
#include "engine/render/models/mesh_data.h"

CollisionMesh::CollisionMesh() : impl_(std::make_unique<Impl>()) {}
CollisionMesh::~CollisionMesh() = default;

size_t CollisionMesh::triangleCount() const { return impl_->indices.size() / 3; }
const Aabb& CollisionMesh::bounds() const { return impl_->bounds; }

std::shared_ptr<const CollisionMesh> CollisionMesh::build(const MeshData& mesh) {
    std::shared_ptr<CollisionMesh> result(new CollisionMesh());
    Impl& impl = *result->impl_;
    const size_t vertexCount = mesh.positions.size();
    impl.positions.reserve(vertexCount * 3);
    for (glm::vec3 p : mesh.positions) impl.positions.insert(impl.positions.end(), {p.x, p.y, p.z});

    impl.indices.reserve(mesh.indices.size());
    glm::vec3 lo(0), hi(0);
    bool first = true;
    // A trailing incomplete triple is left out: 7 indices give i = 0 and 3, so two triangles.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        const glm::vec3 pa = mesh.positions[a], pb = mesh.positions[b], pc = mesh.positions[c];
        const glm::vec3 n = glm::cross(pb - pa, pc - pa);
        if (!(glm::dot(n, n) > 1e-20f)) continue;  // no area, or not a number
        impl.indices.insert(impl.indices.end(), {int(a), int(b), int(c)});
        for (glm::vec3 p : {pa, pb, pc}) {
            // Only kept triangles widen the box; a stray vertex that no triangle uses does not.
            lo = first ? p : glm::min(lo, p);
            hi = first ? p : glm::max(hi, p);
            first = false;
        }
    }
    impl.bounds = {lo, hi};
    // With no triangles left, array and shape stay null and the box is zero at the origin.
    if (impl.indices.empty()) return result;

    impl.array = std::make_unique<btTriangleIndexVertexArray>(
        int(impl.indices.size() / 3), impl.indices.data(), int(3 * sizeof(int)), int(vertexCount),
        impl.positions.data(), int(3 * sizeof(float)));
    impl.shape = std::make_unique<btBvhTriangleMeshShape>(impl.array.get(), true, true);
    return result;
}
