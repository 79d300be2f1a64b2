// A shader by name plus named properties ("_Color", "_Offset", "_MainTex"...).
// One material may be shared by many renderers; a renderer that changes its
// own copy clones it first. Property names match the shader's uniforms.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include <glm/glm.hpp>

#include "engine/render/world_bend.h"

class Texture;

/// Draw order groups: lower first. Transparent and overlay groups sort back to front.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

using MaterialProperty = std::variant<float, glm::vec4, std::shared_ptr<Texture>>;

class Material {
public:
    /// Shaders: "Lit" (default), "Lit Textured", "Lit Transparent", "Unlit", "Unlit Cutout", "Unlit
    /// Transparent", "Water", "Shadow", "Particles/Additive", "Particles/Alpha", "Text", and "Sky" for
    /// `Environment::skyMaterial` only. Longer names resolve
    /// by their last parts ("Game/Curved/Unlit" draws with "Unlit").
    explicit Material(std::string shader = "Lit");

    const std::string& shader() const { return shader_; }
    void setShader(std::string shader);
    /// -1 means the shader's own queue.
    int queue() const;
    void setQueue(int queue) { queue_ = queue; }

    void setFloat(const std::string& name, float value) { set(name, value); }
    void setVector(const std::string& name, glm::vec4 value) { set(name, value); }
    void setColor(const std::string& name, glm::vec4 rgba) { set(name, rgba); }
    void setTexture(const std::string& name, std::shared_ptr<Texture> texture) {
        set(name, std::move(texture));
    }

    bool has(const std::string& name) const { return properties_.count(name) != 0; }
    float getFloat(const std::string& name, float fallback = 0) const;
    glm::vec4 getVector(const std::string& name, glm::vec4 fallback = glm::vec4(0)) const;
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    const std::map<std::string, MaterialProperty>& properties() const { return properties_; }

    /// Moves on every change; the renderer re-sends properties when it does.
    uint64_t version() const { return version_; }
    /// The world bend of "_Offset" and "_Distance", read again only after a change.
    WorldBend bend() const { return bendVersion_ == version_ ? bend_ : readBend(); }
    /// A copy with its own properties, for one renderer.
    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

    std::string name;

private:
    WorldBend readBend() const;
    void set(const std::string& name, MaterialProperty value);

    std::string shader_;
    int queue_ = -1;
    std::map<std::string, MaterialProperty> properties_;
    uint64_t version_ = 1;
    mutable WorldBend bend_;
    mutable uint64_t bendVersion_ = 0;
};
