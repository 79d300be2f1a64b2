/*
 * Keeps a shader name and a map of typed properties, with a version that moves on each shader or
 * property change. The cached world bend is compared with that version, so a new way to write
 * properties must go through set() or bump it too.
 */
#include "engine/render/material.h"

Material::Material(std::string shader) : shader_(std::move(shader)) {}

void Material::setShader(std::string shader) {
    shader_ = std::move(shader);
    ++version_;
}

// An explicit queue wins; otherwise a case-sensitive search of the shader name decides.
// "Particles/Alpha" gives Transparent, while "Unlit Cutout" matches nothing and gives Geometry.
int Material::queue() const {
    if (queue_ >= 0) return queue_;
    std::string_view s = shader_;
    for (std::string_view see : {"Transparent", "Particles", "Shadow", "Text", "Additive"})
        if (s.find(see) != std::string_view::npos) return RenderQueue::Transparent;
    return RenderQueue::Geometry;
}

void Material::set(const std::string& name, MaterialProperty value) {
    properties_[name] = std::move(value);
    ++version_;
}

float Material::getFloat(const std::string& name, float fallback) const {
    auto it = properties_.find(name);
    if (it == properties_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    if (auto* v = std::get_if<glm::vec4>(&it->second)) return v->x;
    return fallback;
}

glm::vec4 Material::getVector(const std::string& name, glm::vec4 fallback) const {
    auto it = properties_.find(name);
    if (it == properties_.end()) return fallback;
    if (auto* v = std::get_if<glm::vec4>(&it->second)) return *v;
    if (auto* f = std::get_if<float>(&it->second)) return glm::vec4(*f, 0, 0, 0);
    return fallback;
}

std::shared_ptr<Texture> Material::getTexture(const std::string& name) const {
    auto it = properties_.find(name);
    if (it == properties_.end()) return nullptr;
    if (auto* t = std::get_if<std::shared_ptr<Texture>>(&it->second)) return *t;
    return nullptr;
}

// bendVersion_ starts at 0 and version_ at 1, so the first bend() call reads the properties.
WorldBend Material::readBend() const {
    bend_ = {glm::vec2(getVector("_Offset")), getFloat("_Distance", 100)};
    bendVersion_ = version_;
    return bend_;
}
