/*
 * Turns a home's build progress into what its room shows. RefreshModel hands each group the room's
 * two material lists and its build index; the group then derives a state per item, switches item
 * and placeholder, and swaps materials by name. The camera and role lookups go through a
 * bounds-checked item accessor and end at points that are found on demand and remembered in the
 * item.
 */
#include "ui/home/build_room_model.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/render/material.h"
#include "engine/render/renderers/drawable.h"
#include "engine/scene/scene_object.h"
#include "ui/fish/fish_model_control.h"
#include "ui/home/scene_data_manager.h"

void BuildMaterial::describe(Type<BuildMaterial>& type) {
    type.field("name", &BuildMaterial::name);
    type.field("shader", &BuildMaterial::shader);
    type.field("color", &BuildMaterial::color);
}
RIPPLE_TYPE(BuildMaterial);

// The material is built on the first call, so later changes to name, shader or color do not reach
// it. It takes the entry's own name, which lets a later refresh match it again and swap it for the
// other look.
const std::shared_ptr<Material>& BuildMaterial::material() const {
    if (!made_) {
        made_ = std::make_shared<Material>(shader);
        made_->name = name;
        made_->setColor("_Color", color);
    }
    return made_;
}

void BuildItemUI::describe(Type<BuildItemUI>& type) {
    type.field("buildItem", &BuildItemUI::buildItem);
    type.field("shadeObj", &BuildItemUI::shadeObj);
    type.field("roleModelPos", &BuildItemUI::roleModelPos);
    type.field("cameraPos", &BuildItemUI::cameraPos);
}
RIPPLE_TYPE(BuildItemUI);

namespace {
// Writes the child it finds back into the caller's field, so later calls return it directly. With
// too few children the field stays empty and the next call searches again; index 1 needs at least
// two children.
SceneObject* childPoint(Ref<SceneObject>& point, const Ref<SceneObject>& item, int index) {
    if (!point)
        if (SceneObject* thing = item.get(); thing && thing->childCount() > index)
            point = thing->child(index);
    return point.get();
}
}  // namespace

SceneObject* BuildItemUI::rolePoint() { return childPoint(roleModelPos, buildItem, 0); }
SceneObject* BuildItemUI::cameraPoint() { return childPoint(cameraPos, buildItem, 1); }

void BuildRoomUI::describe(Type<BuildRoomUI>& type) {
    type.field("buildInfoList", &BuildRoomUI::buildInfoList);
    type.field("unlockMaterial", &BuildRoomUI::unlockMaterial);
    type.field("lockMaterial", &BuildRoomUI::lockMaterial);
}
RIPPLE_TYPE(BuildRoomUI);

// Without a blank, find gives npos and substr returns the whole name.
std::string BuildRoomUI::baseName(const std::string& materialName) {
    return materialName.substr(0, materialName.find(' '));
}

void BuildRoomUI::SetMetaral(const std::vector<BuildMaterial>& unlock,
                             const std::vector<BuildMaterial>& lock) {
    unlockMaterial = unlock;
    lockMaterial = lock;
}

namespace {
// Inactive children are included, so parts hidden at the moment also change their look. Materials
// with no entry of the same base name are left as they are.
void wear(SceneObject& thing, const std::vector<BuildMaterial>& list) {
    for (Drawable* renderer : thing.getComponentsInChildren<Drawable>(Inactive::Include))
        for (std::shared_ptr<Material>& worn : renderer->sharedMaterials) {
            if (!worn) continue;
            const std::string base = BuildRoomUI::baseName(worn->name);
            auto same = std::find_if(list.begin(), list.end(),
                                     [&](const BuildMaterial& m) { return m.name == base; });
            if (same != list.end()) worn = same->material();
        }
}
}  // namespace

// With four items and buildIndex 2 the states are 2, 2, 1, 0: two items in normal materials, one
// in the lock look, and the last hidden with its placeholder shown. An index of 4 or more shows
// all four as built.
void BuildRoomUI::Refresh(int buildIndex) {
    for (size_t n = 0; n < buildInfoList.size(); ++n) {
        const BuildItemUI& item = buildInfoList[n];
        const int state = itemState(static_cast<int>(n), buildIndex);
        if (SceneObject* o = item.buildItem.get()) {
            o->setActive(state != 0);
            // A hidden item keeps its old materials; it gets the right ones in the refresh that
            // first shows it.
            if (state != 0) wear(*o, state == 2 ? unlockMaterial : lockMaterial);
        }
        if (SceneObject* o = item.shadeObj.get()) o->setActive(state == 0);
    }
}

void BuildRoomModel::describe(Type<BuildRoomModel>& type) {
    type.field("unlockMaterial", &BuildRoomModel::unlockMaterial);
    type.field("lockMaterial", &BuildRoomModel::lockMaterial);
    type.field("buildShowList", &BuildRoomModel::buildShowList);
    type.field("_fishModelControl", &BuildRoomModel::_fishModelControl);
}
RIPPLE_TYPE(BuildRoomModel);

void BuildRoomModel::onCreated() {
    if (!_fishModelControl)
        _fishModelControl = object().getComponentInChildren<FishModelControl>(Inactive::Include);
    if (FishModelControl* fish = _fishModelControl.get()) fish->SetInit(object().position());
}

void BuildRoomModel::RefreshModel(const SceneAttr* attr) {
    if (!attr) return;
    // Only groups present in both lists are refreshed; surplus room groups keep their current
    // look.
    const size_t groups = std::min(attr->sceneBuildList.size(), buildShowList.size());
    for (size_t g = 0; g < groups; ++g) {
        // The lists must be set before Refresh, which reads the group's own copies.
        buildShowList[g].SetMetaral(unlockMaterial, lockMaterial);
        buildShowList[g].Refresh(attr->sceneBuildList[g].buildIndex);
    }
}

// The pointer leads into the group's vector, so it is valid only until buildShowList or that
// group's buildInfoList is resized or replaced. Both lookups below rely on it to store the point
// they find in the real item, not in a copy.
BuildItemUI* BuildRoomModel::item(int index, int itemIndex) {
    if (index < 0 || index >= static_cast<int>(buildShowList.size())) return nullptr;
    auto& items = buildShowList[static_cast<size_t>(index)].buildInfoList;
    if (itemIndex < 0 || itemIndex >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<size_t>(itemIndex)];
}

// Null means either an index outside the lists or an item without a camera point.
SceneObject* BuildRoomModel::GetBuildCamera(int index, int itemIndex) {
    BuildItemUI* thing = item(index, itemIndex);
    return thing ? thing->cameraPoint() : nullptr;
}

SceneObject* BuildRoomModel::GetBuildRolePos(int index, int itemIndex) {
    BuildItemUI* thing = item(index, itemIndex);
    return thing ? thing->rolePoint() : nullptr;
}
