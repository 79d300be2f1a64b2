/*
 * Keeps a mesh, the renderer's own rectangle or one set from outside, and hands it to a pass as
 * one draw item per submesh. The visibility phase asks for the world box, which is cached against
 * the mesh's box and the transform version.
 */
#include "engine/render/renderers/mesh_renderer.h"

#include <cstring>

#include "engine/data/type.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"

void MeshRenderer::describe(Type<MeshRenderer>& type) { type.field("quad", &MeshRenderer::quad); }
RIPPLE_TYPE(MeshRenderer);

// A quad with both sides non-zero replaces any mesh already set; with either side zero, that mesh
// stays.
void MeshRenderer::onCreated() {
    if (quad.x == 0 || quad.y == 0) return;
    const glm::vec2 half = quad * 0.5f;
    MeshData d;
    // Clockwise seen from -z: bottom left, top left, top right, bottom right.
    d.positions = {{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}};
    d.normals.assign(4, glm::vec3(0, 0, -1));
    d.uv0 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    d.colors.assign(4, Color32{255, 255, 255, 255});
    d.indices = {0, 1, 2, 2, 3, 0};
    mesh = std::make_shared<Mesh>(std::move(d));
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return {object().position(), glm::vec3(0)};
    const uint32_t transform = object().transformVersion();
    const Bounds& local = mesh->bounds();
    // Comparing the box itself notices both a swapped mesh and one reshaped in place. The initial
    // kept box has a second vector of -1, so a first call computes.
    if (transform != kept_.transformVersion || std::memcmp(&local, &kept_.local, sizeof(Bounds)) != 0)
        kept_ = {local, transform, local.transformed(object().localToWorld())};
    return kept_.world;
}

void MeshRenderer::draw(DrawList& list, Pass& pass) const {
    if (!mesh || mesh->data().empty() || sharedMaterials.empty()) return;
    const glm::mat4& model = object().localToWorld();
    for (uint32_t i = 0; i < mesh->subMeshCount(); ++i) {
        // Submeshes past the last material use the last one.
        const auto& m = sharedMaterials[std::min<size_t>(i, sharedMaterials.size() - 1)];
        // A null material skips only its own submesh.
        if (m)
            pass.items.push_back(
                {.mesh = mesh.get(), .subMesh = i, .material = m.get(), .model = model, .still = isStatic});
    }
}
