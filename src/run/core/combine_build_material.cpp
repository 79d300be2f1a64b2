/*
 * Merges the meshes of an object's children into one mesh on the object itself, and can give the
 * children their own renderers back. Merging takes a child's material first, then copies the
 * vertices piece by piece into arrays sized from the first piece, and removes the renderer of each
 * copied piece. The child objects themselves remain, and ResetChildMaterial relies on that: it
 * looks up a template by the first child's name and shares its mesh and material among all of
 * them.
 */
#include "run/core/combine_build_material.h"

#include <algorithm>
#include <memory>

#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "run/track/spawn_manager.h"

void CombineBuildMaterial::describe(Type<CombineBuildMaterial>& type) {
    type.field("combinePrefab", &CombineBuildMaterial::combinePrefab);
    type.method("CombineWithLightMap", &CombineBuildMaterial::CombineWithLightMap);
    type.method("ResetChildMaterial", &CombineBuildMaterial::ResetChildMaterial);
}
RIPPLE_TYPE(CombineBuildMaterial);

void CombineBuildMaterial::GetChildMaterial() {
    const std::vector<MeshRenderer*> renderers = object().getComponentsInChildren<MeshRenderer>();
    MeshRenderer* own = object().getComponent<MeshRenderer>();
    // Entry 0 is taken to be the object's own renderer and entry 1 the first child's, so fewer
    // than two means there is no child to take a material from.
    if (renderers.size() < 2 || !own || renderers[1]->sharedMaterials.empty()) return;
    own->setSharedMaterial(renderers[1]->sharedMaterials.front());
}

void CombineBuildMaterial::CombineWithLightMap() {
    // Has to come before the loop, which destroys the child renderers the material is read from.
    GetChildMaterial();
    SceneObject& self = object();
    MeshRenderer* own = self.getComponent<MeshRenderer>();
    if (!own) own = &self.addComponent<MeshRenderer>();
    const std::vector<MeshRenderer*> filters = self.getComponentsInChildren<MeshRenderer>();
    // Vertices go from the piece's space to the world and from there into this object's space, so
    // the merged mesh stays in place when drawn with this object's transform.
    const glm::mat4 toLocal = self.worldToLocal();
    MeshData merged;
    bool sized = false;
    std::size_t base = 0, tri = 0;
    for (MeshRenderer* f : filters) {
        if (f == own || !f->mesh) continue;
        const MeshData& piece = f->mesh->data();
        const std::size_t count = piece.positions.size();
        // Sizes the arrays once for as many pieces as there are renderers. The object's own
        // renderer is counted too: with three children of 24 vertices there is room for 96, and
        // the 24 left over stay zero. The unused indices are all 0 and form triangles without
        // area, which draw nothing.
        if (!sized) {
            sized = true;
            merged.positions.assign(count * filters.size(), glm::vec3(0));
            merged.uv0.assign(count * filters.size(), glm::vec2(0));
            merged.uv1.assign(count * filters.size(), glm::vec2(0));
            merged.tangents.assign(count * filters.size(), glm::vec4(0));
            merged.indices.assign(piece.indices.size() * filters.size(), 0);
        }
        // A piece unlike the first would overrun the arrays sized from it.
        if (base + count > merged.positions.size()) break;
        const glm::mat4 matrix = toLocal * f->object().localToWorld();
        for (std::size_t i = 0; i < count; ++i) {
            merged.positions[base + i] = glm::vec3(matrix * glm::vec4(piece.positions[i], 1));
            // A channel that is missing or shorter than the positions leaves its zeros in place.
            if (i < piece.uv0.size()) merged.uv0[base + i] = piece.uv0[i];
            if (i < piece.tangents.size()) merged.tangents[base + i] = piece.tangents[i];
            if (i < piece.uv1.size()) merged.uv1[base + i] = piece.uv1[i];
        }
        const glm::vec3 scale = f->object().localScale();
        // One or three negative axes mirror the piece, two cancel out: (-1, 1, 1) gives -1, (-1,
        // -1, 1) gives 1.
        const bool mirrored = scale.x * scale.y * scale.z < 0;
        // A mirrored piece turns its faces inside out unless its winding is reversed.
        for (std::size_t k = 0; k < piece.indices.size() && tri < merged.indices.size(); ++k, ++tri) {
            // Reading the list from its end turns 0 1 2 into 2 1 0, which flips each triangle.
            const std::size_t from = mirrored ? piece.indices.size() - 1 - k : k;
            // Indices count from the piece's own first vertex: with 24 vertices already merged,
            // index 5 becomes 29.
            merged.indices[tri] = uint32_t(piece.indices[from] + base);
        }
        // Comes after the copying because `piece` refers to data held through this renderer.
        // Pieces after an early break keep their renderers and go on drawing by themselves.
        destroyImmediate(*f);
        base += count;
    }
    auto mesh = std::make_shared<Mesh>(std::move(merged));
    // Normals are not copied but rebuilt from the triangles, so they depend on the winding set
    // above.
    mesh->recalculateNormals();
    own->mesh = std::move(mesh);
}

void CombineBuildMaterial::ResetChildMaterial() {
    SceneObject& self = object();
    // Guards the read of child 0 below.
    if (self.childCount() == 0) return;
    SpawnManager* spawn = SpawnManager::Instance();
    const TemplateRef prefab = spawn ? spawn->GetBuildPrefab(self.child(0)->name()) : TemplateRef{};
    if (!prefab) return;
    // The template's mesh and material, read from one copy.
    SceneObject& copy = prefab.instantiate();
    MeshRenderer* model = copy.getComponentInChildren<MeshRenderer>();
    // The shared pointers keep mesh and material alive after the copy is destroyed.
    std::shared_ptr<Mesh> mesh = model ? model->mesh : nullptr;
    std::shared_ptr<Material> material =
        model && !model->sharedMaterials.empty() ? model->sharedMaterials.front() : nullptr;
    destroyImmediate(copy);
    for (SceneObject* child : self.children()) {
        // Adds a new renderer to each direct child, so it is meant for children whose renderers a
        // merge has removed.
        auto& renderer = child->addComponent<MeshRenderer>();
        renderer.mesh = mesh;
        if (material) renderer.setSharedMaterial(material);
    }
}
