/*
 * Shows a pet, or the gift, as a picture, either by setting a sprite on an interface image or by
 * building a textured quad for a mesh renderer. Both versions store the id through the base
 * `BindPet` first and return early when something they need is missing, so `petId` is right even
 * if nothing is drawn. `onCreated` takes `rlLogo` from the object that carries the logo.
 */
#include "ui/collection/pets/default_pet_model.h"

#include <fmt/format.h>

#include "engine/canvas/graphics/sprites.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/data/type.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"

void BasicDefaultPetModel::describe(Type<BasicDefaultPetModel>& type) {
    type.field("petId", &BasicDefaultPetModel::petId);
    type.method("BindPet", &BasicDefaultPetModel::BindPet);
}
RIPPLE_TYPE(BasicDefaultPetModel);

void DefaultPetUIModel::describe(Type<DefaultPetUIModel>& type) {
    type.base<BasicDefaultPetModel>();
    type.field("spLogo", &DefaultPetUIModel::spLogo);
}
RIPPLE_TYPE(DefaultPetUIModel);

void DefaultPetUIModel::onCreated() {
    if (UiImage* logo = spLogo.get()) rlLogo = logo->object();
}

void DefaultPetUIModel::BindPet(int id) {
    BasicDefaultPetModel::BindPet(id);
    UiImage* logo = spLogo.get();
    if (!logo) return;
    std::string sprite = kGiftSprite;
    // The limit belongs to the gifts: 30 keeps the gift sprite, 31 is the first id looked up.
    // Without an item manager the gift sprite stays.
    if (id > kLastGiftId)
        if (ItemManager* items = ItemManager::instance.get()) sprite = items->GetItem(id).spriteName;
    logo->setSprite(sprite);
    const Sprite* picture = Sprites::find(sprite);
    RectTransform* rect = logo->object().getComponent<RectTransform>();
    // A sprite that is not found leaves the old size in place.
    if (picture && rect) rect->size = picture->pixelSize;
}

void DefaultPetGameModel::describe(Type<DefaultPetGameModel>& type) {
    type.base<BasicDefaultPetModel>();
    type.field("spLogo", &DefaultPetGameModel::spLogo);
}
RIPPLE_TYPE(DefaultPetGameModel);

void DefaultPetGameModel::onCreated() {
    if (MeshRenderer* logo = spLogo.get()) rlLogo = logo->object();
}

std::string DefaultPetGameModel::pictureOf(int id) {
    if (id <= kLastGiftId) return "petegg/petGift";
    // Id 31 gives "petegg/pet_1" and 45 gives "petegg/pet_15".
    return fmt::format("petegg/pet_{}", id - kLastGiftId);
}

void DefaultPetGameModel::BindPet(int id) {
    BasicDefaultPetModel::BindPet(id);
    MeshRenderer* logo = spLogo.get();
    const Sprite* picture = Sprites::find(pictureOf(id));
    if (!logo || !picture) return;
    // The whole picture, pivot in its middle: corners at ± half its size.
    const glm::vec2 half = picture->pixelSize / (2 * kPixelsPerUnit);
    const glm::vec4 uv = picture->uv;
    MeshData quad;
    // A 200 by 100 pixel picture has a half size of (1, 0.5), so the quad is 2 by 1 units. Corners
    // and `uv0` share one order, lower left first and then upper left, or the picture would be
    // twisted.
    quad.positions = {{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}};
    quad.normals.assign(4, glm::vec3(0, 0, -1));
    quad.uv0 = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    quad.indices = {0, 1, 2, 0, 2, 3};  // clockwise seen from the front (−z)
    quad.subMeshes = {{0, 6}};
    logo->mesh = std::make_shared<Mesh>(std::move(quad));
    auto material = std::make_shared<Material>("Unlit Transparent");
    material->setTexture("_MainTex", picture->texture);
    logo->setSharedMaterial(std::move(material));
}
