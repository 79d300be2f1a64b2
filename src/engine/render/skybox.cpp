#include "engine/render/skybox.h"

#include "engine/data/type.h"
#include "engine/render/backend/texture.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

void Skybox::describe(Type<Skybox>& type) {
    type.field("picture", &Skybox::picture);
    type.field("tint", &Skybox::tint);
    type.field("radius", &Skybox::radius);
    type.field("tiles", &Skybox::tiles);
}
RIPPLE_TYPE(Skybox);

const std::shared_ptr<Material>& Skybox::material() {
    if (!material_) {
        material_ = std::make_shared<Material>("Sky Dome");
        if (auto texture = loadPicture(picture)) material_->setTexture("_MainTex", texture);
        material_->setColor("_Tint", tint);
        material_->setFloat("_Tiles", tiles);
    }
    return material_;
}

std::shared_ptr<Texture> Skybox::loadPicture(const AssetPath& path) {
    if (path.path.empty()) return nullptr;
    auto texture = Texture::fromFile(content::root() + "/" + path.path);
    // Without smaller copies: the dome's picture is spread large over the sky and fades
    // out towards the horizon, where it would be drawn smaller, so they change nothing
    // a player sees, and a software driver pays for reading between two of them at
    // every pixel of the sky.
    texture->filter = TextureFilter::Linear;
    texture->wrap = TextureWrap::Repeat;
    return texture;
}

Skybox* Skybox::current() {
    Skybox* sky = World::current().service<RenderScene>().sky.get();
    return sky && sky->activeAndEnabled() ? sky : nullptr;
}

void Skybox::onEnabled() { World::current().service<RenderScene>().sky = this; }
