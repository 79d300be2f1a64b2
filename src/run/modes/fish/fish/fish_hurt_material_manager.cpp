/*
 * Turns a fish template name into the material that carries its hurt colour. Entries are searched
 * in order, and all templates named in one entry share the single material made at its first
 * request.
 */
#include "run/modes/fish/fish/fish_hurt_material_manager.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

void FishHurtMaterialInfo::describe(Type<FishHurtMaterialInfo>& type) {
    type.field("color", &FishHurtMaterialInfo::color);
    type.field("fishName", &FishHurtMaterialInfo::fishName);
}
RIPPLE_TYPE(FishHurtMaterialInfo);

void FishHurtMaterialManager::describe(Type<FishHurtMaterialManager>& type) {
    type.field("materialInfo", &FishHurtMaterialManager::materialInfo);
}
RIPPLE_TYPE(FishHurtMaterialManager);

void FishHurtMaterialManager::onDestroyed() {
    if (instance_ == this) instance_.reset();
}

// Callers may come before this component has registered itself, so the scene is searched until a
// manager is found; the result can still be null.
FishHurtMaterialManager* FishHurtMaterialManager::instance() {
    if (!instance_)
        if (SceneObject* holder = SceneObject::find(kScenePath))
            instance_ = holder->getComponent<FishHurtMaterialManager>();
    return instance_.get();
}

std::shared_ptr<Material> FishHurtMaterialManager::GetHurtMaterial(std::string_view fishName) {
    for (FishHurtMaterialInfo& info : materialInfo) {
        // Names must match exactly, so callers strip any clone suffix first.
        if (std::find(info.fishName.begin(), info.fishName.end(), fishName) == info.fishName.end()) continue;
        if (!info.material) {
            info.material = std::make_shared<Material>("Lit");
            info.material->setColor("_Color", info.color);
        }
        return info.material;
    }
    return nullptr;
}
