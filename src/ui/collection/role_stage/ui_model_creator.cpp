/*
 * Keeps idle role figures in lists by role id and lends them to screens. FigurePath turns an id
 * into a template path, and LoadModel instantiates that template inactive under the pool. GetModel
 * takes from the list or loads, and ResetModel files the figure again, so both need the same id.
 */
#include "ui/collection/role_stage/ui_model_creator.h"

#include <string>

#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/asset_resolver.h"
#include "foundation/logs/log.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"

void UIModelCreator::describe(Type<UIModelCreator>&) {}
RIPPLE_TYPE(UIModelCreator);

void UIModelCreator::onCreated() {
    // Only a root object asks to be kept; a pool under a parent lives as long as that parent.
    if (!object().parent()) object().keepAcrossLoads();
    InitLoad();
}

void UIModelCreator::InitLoad() {
    for (int role = kFirstRole; role < kFirstRole + kPreloadedRoles; ++role)
        if (SceneObject* figure = LoadModel(role)) roleModelLIst[role].emplace_back(figure);
}

// A missing role or blank model name gives an empty path silently; a rejected name or absent
// template is also logged.
std::string UIModelCreator::FigurePath(int roleId) {
    std::shared_ptr<RoleAttr> role = RoleManager::instance().getRoleAttr(roleId);
    if (!role || role->UIModel.empty()) return {};
    // The name comes from a table an update can replace: only a plain name inside the package loads.
    if (!AssetResolver::isValidName(role->UIModel)) {
        Log::e("UIModelCreator: role " + std::to_string(roleId) +
               " names no packaged model: " + role->UIModel);
        return {};
    }
    const std::string path = std::string(Path) + role->UIModel;
    if (!content::templateExists(path)) {
        Log::e("UIModelCreator: no template " + path);
        return {};
    }
    return path;
}

SceneObject* UIModelCreator::LoadModel(int roleId) {
    const std::string path = FigurePath(roleId);
    if (path.empty()) return nullptr;
    SceneObject& figure = content::instantiate(path, &object());
    figure.setActive(false);
    return &figure;
}

SceneObject* UIModelCreator::GetModel(int roleId) {
    // Indexing creates the list even when it is empty, which is what later lets ResetModel accept
    // this role's figure.
    std::vector<Ref<SceneObject>>& idle = roleModelLIst[roleId];
    SceneObject* figure = nullptr;
    // Entries whose figure has since been destroyed come back null and are dropped until a live
    // one turns up.
    while (!idle.empty() && !figure) {
        figure = idle.back().get();
        idle.pop_back();
    }
    if (!figure) figure = LoadModel(roleId);
    if (figure) figure->setActive(true);
    return figure;
}

void UIModelCreator::ResetModel(int itemId, SceneObject* obj) {
    auto list = roleModelLIst.find(itemId);
    if (!obj || list == roleModelLIst.end()) return;
    obj->setParent(&object(), false);
    list->second.emplace_back(obj);
    obj->setActive(false);
}
