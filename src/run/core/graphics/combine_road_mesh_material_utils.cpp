/*
 * Sorts single-material meshes under a root into groups by name and lets each group of two or more
 * merge itself. The tool walks the hierarchy, moves pieces under new group objects, then adds the
 * combiner by type name and has it take a material while the pieces still exist. The combiner
 * merges on its start, destroys the piece objects and then itself, leaving the mesh on the group's
 * renderer. A separate merge, called on its own, switches the pieces off instead.
 */
#include "run/core/graphics/combine_road_mesh_material_utils.h"

#include <ctime>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/data/type.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/models/mesh.h"
#include "engine/render/models/mesh_combine.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "run/core/graphics/mesh_merge.h"

namespace {

bool hasSolidCollider(const SceneObject& o) {
    return o.getComponent<MeshCollider>() || o.getComponent<BoxCollider>();
}

/// The local date and time, as "12/28/2026 19:40:05".
std::string localDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

}  // namespace

void CombineMeshes::describe(Type<CombineMeshes>& type) {
    type.method("GetChildMaterial", &CombineMeshes::GetChildMaterial);
    type.method("CombineWithLightMap", &CombineMeshes::CombineWithLightMap);
    type.method("disableThis", &CombineMeshes::disableThis);
    type.method("ableThis", &CombineMeshes::ableThis);
    type.method("combineMesh", &CombineMeshes::combineMesh);
}
RIPPLE_TYPE(CombineMeshes);

void CombineMeshes::onCreated() {
    if (!object().getComponent<MeshRenderer>()) object().addComponent<MeshRenderer>();
}

void CombineMeshes::onStart() {
    if (!enabled() || isCombined) return;
    isCombined = true;
    CombineWithLightMap();
    destroy(*this);
}

void CombineMeshes::onEnabled() {
    // A group that stands as a collider shows nothing of its own.
    if (hasSolidCollider(object()))
        if (MeshRenderer* own = object().getComponent<MeshRenderer>()) own->setEnabled(false);
}

void CombineMeshes::GetChildMaterial() {
    const std::vector<MeshRenderer*> renderers = object().getComponentsInChildren<MeshRenderer>();
    MeshRenderer* own = object().getComponent<MeshRenderer>();
    if (renderers.size() > 1 && own && !renderers[1]->sharedMaterials.empty())
        own->setSharedMaterial(renderers[1]->sharedMaterials.front());
    Console::info("{}: takes the material of its first piece", object().name());
}

void CombineMeshes::CombineWithLightMap() {
    // Whole piece objects go, not just their renderers, so a piece with a collider would lose it
    // here; the sorting below keeps such pieces out of the groups.
    mergeChildMeshes(object(), MirroredPieces::Keep, [](MeshRenderer& piece) { destroy(piece.object()); });
}

void CombineMeshes::combineMesh() {
    MeshRenderer* own = object().getComponent<MeshRenderer>();
    if (!own) own = &object().addComponent<MeshRenderer>();
    const glm::mat4 toLocal = object().worldToLocal();
    std::vector<CombineInstance> parts;
    std::vector<SceneObject*> pieces;
    for (MeshRenderer* piece : object().getComponentsInChildren<MeshRenderer>()) {
        // The group's own renderer is left out, so a mesh merged earlier is not added to itself.
        if (piece == own || !piece->mesh) continue;
        // Into group space: with no rotation or scale, a piece at world x 12 in a group at x 10
        // lands at x 2.
        parts.push_back({&piece->mesh->data(), toLocal * piece->object().localToWorld()});
        pieces.push_back(&piece->object());
    }
    // Without pieces the group's present mesh stays.
    if (parts.empty()) return;
    auto merged = std::make_shared<Mesh>(combineMeshes(parts));
    merged->recalculateBounds();
    // A material already set on the group wins over the first piece's.
    if (own->sharedMaterials.empty() &&
        !pieces.front()->getComponent<MeshRenderer>()->sharedMaterials.empty())
        own->setSharedMaterial(pieces.front()->getComponent<MeshRenderer>()->sharedMaterials.front());
    own->mesh = std::move(merged);
    for (SceneObject* piece : pieces) piece->setActive(false);
}

void CombineRoadMeshMaterialUtils::describe(Type<CombineRoadMeshMaterialUtils>& type) {
    type.method("resetRoadChilds", &CombineRoadMeshMaterialUtils::resetRoadChilds);
}
RIPPLE_TYPE(CombineRoadMeshMaterialUtils);

void CombineRoadMeshMaterialUtils::resetRoadChilds() {
    rootTrans = &object();
    // The tag must be set before the walk, which builds each group name from it.
    nameTag = localDateTime();
    getAllChildName(object());
    addCombineScript();
    // Comes last, since the steps above use this component's fields.
    destroyImmediate(*this);
}

void CombineRoadMeshMaterialUtils::getAllChildName(SceneObject& p) {
    // The keys are group names, so a group is not entered and its pieces are not sorted twice.
    if (childDic.count(p.name())) return;
    // Moving a child changes the list, so walk a copy, last to first.
    const std::vector<SceneObject*> children(p.children().begin(), p.children().end());
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        SceneObject& c = **it;
        const MeshRenderer* renderer = c.getComponent<MeshRenderer>();
        if (renderer && renderer->mesh && renderer->sharedMaterials.size() == 1 && !hasSolidCollider(c)) {
            const std::string group = c.name() + "_" + nameTag;
            // A new name inserts an empty entry, so the same reference shows that the group is
            // missing and then stores it.
            Ref<SceneObject>& holder = childDic[group];
            if (!holder) {
                SceneObject& made = SceneObject::create(group, rootTrans.get());
                made.setLocalPosition(glm::vec3(0));
                holder = &made;
                Console::info("创建新组:{}", group);
            }
            c.setParent(holder.get(), true);
            Console::info("把对象'{}'放进组'{}'中", c.name(), group);
        }
        // Also done for a piece just moved: its children are sorted by their own names.
        if (c.childCount() > 0) getAllChildName(c);
    }
}

void CombineRoadMeshMaterialUtils::addCombineScript() {
    for (auto& [name, group] : childDic) {
        SceneObject* g = group.get();
        // A lone piece stays under its group unmerged.
        if (!g || g->childCount() < 2) continue;
        g->addComponent("CombineMeshes");
        g->sendMessage("GetChildMaterial");
    }
}
