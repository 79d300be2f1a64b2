/*
 * Joins the meshes of a group's pieces into one mesh in the group's space and hands each used
 * piece to the caller's callback. The arrays are sized once from the first piece, then filled at
 * running vertex and index positions. A piece that no longer fits ends the loop, and neither it
 * nor those after it are handed over. Materials are left to the caller.
 */
#include "run/core/graphics/mesh_merge.h"

#include <memory>
#include <vector>

#include "engine/render/models/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"

void mergeChildMeshes(SceneObject& group, MirroredPieces mirrored,
                      const std::function<void(MeshRenderer&)>& consume) {
    MeshRenderer* own = group.getComponent<MeshRenderer>();
    if (!own) own = &group.addComponent<MeshRenderer>();
    const std::vector<MeshRenderer*> filters = group.getComponentsInChildren<MeshRenderer>();
    const glm::mat4 toLocal = group.worldToLocal();
    MeshData merged;
    bool sized = false;
    std::size_t base = 0, tri = 0;
    int lightmap = -1;  // the last piece's that has one
    for (MeshRenderer* f : filters) {
        if (f == own || !f->mesh) continue;
        const MeshData& piece = f->mesh->data();
        const std::size_t count = piece.positions.size();
        if (!sized) {
            sized = true;
            merged.positions.assign(count * filters.size(), glm::vec3(0));
            merged.uv0.assign(count * filters.size(), glm::vec2(0));
            merged.uv1.assign(count * filters.size(), glm::vec2(0));
            merged.tangents.assign(count * filters.size(), glm::vec4(0));
            // The list can also hold the group's own renderer, which leaves zeros at the end:
            // trailing triangles 0, 0, 0 have no area and draw nothing.
            merged.indices.assign(piece.indices.size() * filters.size(), 0);
        }
        // A piece unlike the first would overrun the arrays sized from it.
        if (base + count > merged.positions.size()) break;
        const glm::mat4 matrix = toLocal * f->object().localToWorld();
        if (f->lightmapIndex != -1) lightmap = f->lightmapIndex;
        // Each piece's place in its light map is baked into the merged second coordinates.
        const glm::vec2 scale{f->lightmapScaleOffset.x, f->lightmapScaleOffset.y};
        const glm::vec2 offset{f->lightmapScaleOffset.z, f->lightmapScaleOffset.w};
        for (std::size_t i = 0; i < count; ++i) {
            merged.positions[base + i] = glm::vec3(matrix * glm::vec4(piece.positions[i], 1));
            if (i < piece.uv0.size()) merged.uv0[base + i] = piece.uv0[i];
            if (i < piece.tangents.size()) merged.tangents[base + i] = piece.tangents[i];
            // With scale 0.5 and offset 0.25, a coordinate of 1 becomes 0.75.
            if (i < piece.uv1.size()) merged.uv1[base + i] = offset + scale * piece.uv1[i];
        }
        // One or three negative axes mirror the piece; two amount to a rotation and give a
        // positive product.
        const glm::vec3 size = f->object().localScale();
        // A mirrored piece turns its faces inside out unless its winding is reversed.
        const bool reverse = mirrored == MirroredPieces::Reverse && size.x * size.y * size.z < 0;
        for (std::size_t k = 0; k < piece.indices.size() && tri < merged.indices.size(); ++k, ++tri) {
            // Reading backwards turns 0, 1, 2 into 2, 1, 0, which flips each triangle.
            const std::size_t from = reverse ? piece.indices.size() - 1 - k : k;
            merged.indices[tri] = uint32_t(piece.indices[from] + base);
        }
        // The callback may destroy the renderer, so `f` and `piece` are not used after it.
        consume(*f);
        base += count;
    }
    auto mesh = std::make_shared<Mesh>(std::move(merged));
    // Normals are not copied from the pieces, so they are worked out from the merged triangles.
    mesh->recalculateNormals();
    own->mesh = std::move(mesh);
    own->lightmapIndex = lightmap;
}
