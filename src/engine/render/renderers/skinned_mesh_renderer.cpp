/*
 * Poses a mesh with its bones, either on the CPU or by handing matrices to a draw list. Both
 * bakeMesh and draw start from skinMatrices, which reads the bones' transforms at the time of the
 * call and caches nothing, so a result is valid only for the pose it was taken in. The matrices
 * end in this object's space, which is why draw still passes the object's own matrix as the model
 * matrix.
 */
#include "engine/render/renderers/skinned_mesh_renderer.h"

#include "engine/data/type.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"
#include "engine/render/models/mesh_data.h"

void SkinnedMeshRenderer::describe(Type<SkinnedMeshRenderer>& type) {
    type.field("bones", &SkinnedMeshRenderer::bones);
    type.field("boundsMargin", &SkinnedMeshRenderer::boundsMargin);
}
RIPPLE_TYPE(SkinnedMeshRenderer);

Bounds SkinnedMeshRenderer::worldBounds() const {
    if (!mesh) return {object().position(), glm::vec3(0)};
    Bounds b = mesh->bounds();
    // Bones can carry vertices outside the mesh's own box, so the box grows about its centre
    // before it is transformed: a margin of 0.5 turns an extent of 2 into 3.
    b.extents *= 1 + boundsMargin;
    return b.transformed(object().localToWorld());
}

std::vector<glm::mat4> SkinnedMeshRenderer::skinMatrices() const {
    // Read right to left, each product goes from the mesh to the bone at rest, to the world, then
    // back into this object's space.
    glm::mat4 toLocal = object().worldToLocal();
    std::vector<glm::mat4> out(bones.size(), glm::mat4(1));
    for (size_t i = 0; i < bones.size(); ++i) {
        SceneObject* bone = bones[i].get();
        glm::mat4 bind = i < bindPoses.size() ? bindPoses[i] : glm::mat4(1);
        // A missing bone holds the rest pose: its matrix cancels its bind pose.
        out[i] = bone ? toLocal * bone->localToWorld() * bind : glm::mat4(1);
    }
    return out;
}

MeshData SkinnedMeshRenderer::bakeMesh() const {
    if (!mesh) return {};
    MeshData baked = mesh->data();
    // The weights are taken from the copy, so the mesh keeps its own.
    const std::vector<BoneWeights> weights = std::move(baked.skin);
    baked.skin.clear();
    if (weights.size() != baked.positions.size()) return baked;
    const std::vector<glm::mat4> skin = skinMatrices();
    const bool normals = baked.normals.size() == baked.positions.size();
    for (size_t v = 0; v < baked.positions.size(); ++v) {
        glm::mat4 blend(0);
        float total = 0;
        for (int k = 0; k < 4; ++k) {
            const float w = weights[v].weights[k];
            const size_t bone = weights[v].bones[k];
            if (w <= 0 || bone >= skin.size()) continue;
            blend += skin[bone] * w;
            total += w;
        }
        if (total <= 0) continue;  // no bone holds it: it stays where the mesh has it
        // Skipped influences leave the sum short of 1. With 0.5 and 0.25 kept, dividing by 0.75
        // restores full weight; otherwise the vertex would be pulled towards the origin.
        blend /= total;
        baked.positions[v] = glm::vec3(blend * glm::vec4(baked.positions[v], 1));
        if (normals) {
            const glm::vec3 n = glm::mat3(blend) * baked.normals[v];
            const float length = glm::length(n);
            baked.normals[v] = length > 0 ? n / length : n;
        }
    }
    return baked;
}

void SkinnedMeshRenderer::draw(DrawList& list, Pass& pass) const {
    if (!mesh || mesh->data().empty() || sharedMaterials.empty()) return;
    std::vector<glm::mat4> skin = skinMatrices();
    // Read before the insert: the list's bones are one shared array, so if it already holds 40
    // matrices, this renderer's start at 40.
    uint32_t first = uint32_t(list.bones.size());
    list.bones.insert(list.bones.end(), skin.begin(), skin.end());
    const glm::mat4& model = object().localToWorld();
    for (uint32_t i = 0; i < mesh->subMeshCount(); ++i) {
        // Submeshes beyond the last material reuse it: with two materials, submeshes 0 to 3 take
        // 0, 1, 1, 1.
        const auto& m = sharedMaterials[std::min<size_t>(i, sharedMaterials.size() - 1)];
        if (m)
            pass.items.push_back({.mesh = mesh.get(),
                                  .subMesh = i,
                                  .material = m.get(),
                                  .model = model,
                                  .firstBone = first,
                                  .boneCount = uint32_t(skin.size())});
    }
}
