/*
 * Swaps a build group between two states: one merged mesh on its own renderer, or one renderer per
 * child. Merging takes the material before the shared merge routine destroys the child renderers,
 * while the child objects stay. Going back relies on those objects: the first child's name finds
 * the template from which new renderers are filled.
 */
#include "run/core/graphics/combine_build_material.h"

#include <algorithm>
#include <memory>

#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/render/models/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "run/core/graphics/mesh_merge.h"
#include "run/track/spawn/spawn_manager.h"

void CombineBuildMaterial::describe(Type<CombineBuildMaterial>& type) {
    type.field("combinePrefab", &CombineBuildMaterial::combinePrefab);
    type.method("CombineWithLightMap", &CombineBuildMaterial::CombineWithLightMap);
    type.method("ResetChildMaterial", &CombineBuildMaterial::ResetChildMaterial);
}
RIPPLE_TYPE(CombineBuildMaterial);

void CombineBuildMaterial::GetChildMaterial() {
    const std::vector<MeshRenderer*> renderers = object().getComponentsInChildren<MeshRenderer>();
    MeshRenderer* own = object().getComponent<MeshRenderer>();
    // The list is expected to start with the object's own renderer, so index 1 is the first piece;
    // with fewer than two entries nothing changes.
    if (renderers.size() < 2 || !own || renderers[1]->sharedMaterials.empty()) return;
    own->setSharedMaterial(renderers[1]->sharedMaterials.front());
}

void CombineBuildMaterial::CombineWithLightMap() {
    GetChildMaterial();
    mergeChildMeshes(object(), MirroredPieces::Reverse, [](MeshRenderer& piece) { destroyImmediate(piece); });
}

void CombineBuildMaterial::ResetChildMaterial() {
    SceneObject& self = object();
    if (self.childCount() == 0) return;
    SpawnManager* spawn = SpawnManager::Instance();
    // One lookup serves the whole group, so the children must share the template of the first.
    const TemplateRef prefab = spawn ? spawn->GetBuildPrefab(self.child(0)->name()) : TemplateRef{};
    if (!prefab) return;
    // The template's mesh and material, read from one copy.
    SceneObject& copy = prefab.instantiate();
    MeshRenderer* model = copy.getComponentInChildren<MeshRenderer>();
    std::shared_ptr<Mesh> mesh = model ? model->mesh : nullptr;
    std::shared_ptr<Material> material =
        model && !model->sharedMaterials.empty() ? model->sharedMaterials.front() : nullptr;
    const int lightmapIndex = model ? model->lightmapIndex : -1;
    const glm::vec4 lightmapScaleOffset = model ? model->lightmapScaleOffset : glm::vec4(1, 1, 0, 0);
    // The shared pointers and copied values outlive the copy, while `model` must not be used after
    // this.
    destroyImmediate(copy);
    for (SceneObject* child : self.children()) {
        auto& renderer = child->addComponent<MeshRenderer>();
        renderer.mesh = mesh;
        if (material) renderer.setSharedMaterial(material);
        renderer.lightmapIndex = lightmapIndex;
        renderer.lightmapScaleOffset = lightmapScaleOffset;
    }
}
