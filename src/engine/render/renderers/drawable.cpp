#include "engine/render/renderers/drawable.h"

#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/render/world_bend.h"

Material* Drawable::material() {
    if (sharedMaterials.empty() || !sharedMaterials[0]) return nullptr;
    if (!ownMaterial_) {
        sharedMaterials[0] = sharedMaterials[0]->clone();
        ownMaterial_ = true;
    }
    return sharedMaterials[0].get();
}

void Drawable::setSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(material));
    else
        sharedMaterials[0] = std::move(material);
    ownMaterial_ = false;
}

WorldBend Drawable::bend() const {
    if (sharedMaterials.empty() || !sharedMaterials[0]) return {};
    return sharedMaterials[0]->bend();
}

void Drawable::onEnabled() { RenderScene::add(*this); }

void Drawable::onDisabled() { RenderScene::remove(*this); }

void Drawable::onDestroyed() { RenderScene::remove(*this); }
