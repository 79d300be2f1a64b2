/*
 * Turns a material's XML into a `Material` with its colours, floats and textures set. `load` reads
 * and parses the file, then walks the root's children and hands each value to a helper: `colour`
 * for hex strings, `picture` for textures. `picture` loads a file or, through `cutOut`, copies a
 * sprite's pixels out of its page. A file that cannot be read or parsed gives null, while a
 * picture that cannot be had only leaves its property unset.
 */
#include "engine/canvas/graphics/material_assets.h"

#include <cstdio>
#include <string>

#include <pugixml.hpp>

#include "engine/canvas/graphics/sprites.h"
#include "engine/core/log.h"
#include "engine/data/template_compiler.h"
#include "engine/data/templates.h"
#include "engine/render/backend/texture.h"
#include "engine/render/backend/ui_batch.h"
#include "engine/render/material.h"
#include "engine/storage/files.h"

namespace {

/// "#RRGGBB" or "#RRGGBBAA"; white when it reads as neither.
glm::vec4 colour(std::string_view hex) {
    unsigned r = 255, g = 255, b = 255, a = 255;
    const std::string s(hex);
    // Six digits fill three fields and leave `a` at 255. The length test below is still needed:
    // "#FF00FF0" reads as four fields, since %02x accepts a single digit.
    const int read = std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a);
    if (read < 3 || (s.size() != 7 && s.size() != 9)) return glm::vec4(1);
    return glm::vec4(r, g, b, read == 4 ? a : 255) / 255.0f;
}

/// The sprite's own pixels as a picture of their own; null when its page keeps none.
std::shared_ptr<Texture> cutOut(const Sprite& sprite) {
    if (!sprite.texture) return nullptr;
    Texture page = *sprite.texture;  // a copy reads its file again when the original let its pixels go
    const std::vector<uint8_t>& pixels = page.editPixels();
    const glm::ivec2 size = page.size();
    if (pixels.empty() || page.format() != TextureFormat::Rgba8) return nullptr;
    // An atlas sprite's v0 is its top row, and a page's rows run from the top, as the file's.
    const glm::ivec2 from(int(sprite.uv.x * float(size.x) + 0.5f), int(sprite.uv.y * float(size.y) + 0.5f));
    // Adding 0.5 before truncating rounds to the nearest pixel: an edge at 33 that comes back from
    // its UV as 32.9999 still lands on 33.
    const glm::ivec2 to(int(sprite.uv.z * float(size.x) + 0.5f), int(sprite.uv.w * float(size.y) + 0.5f));
    const glm::ivec2 cut = glm::clamp(to, glm::ivec2(0), size) - glm::clamp(from, glm::ivec2(0), size);
    // Also the way out for a sprite whose UVs are a single point, such as "builtin/white".
    if (cut.x <= 0 || cut.y <= 0) return nullptr;
    auto out = std::make_shared<Texture>(cut, TextureFormat::Rgba8);
    std::vector<uint8_t>& into = out->editPixels();
    for (int y = 0; y < cut.y; ++y)
        std::copy_n(&pixels[size_t(((from.y + y) * size.x + from.x) * 4)], size_t(cut.x) * 4,
                    &into[size_t(y * cut.x * 4)]);
    out->filter = TextureFilter::Linear;
    out->wrap = TextureWrap::Clamp;
    return out;
}

std::shared_ptr<Texture> picture(const pugi::xml_node& node) {
    // A `sprite` attribute decides the matter: when no such sprite is found, `path` is not tried.
    if (const char* sprite = node.attribute("sprite").as_string(nullptr)) {
        const Sprite* found = Sprites::find(sprite);
        return found ? cutOut(*found) : nullptr;
    }
    const std::string path = node.attribute("path").as_string();
    if (path.empty() || !content::safePath(path)) return nullptr;
    try {
        return Texture::load(content::root() + "/" + path);
    } catch (const std::exception& e) {
        Console::warning("material picture {}: {}", path, e.what());
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<Material> material_assets::load(std::string_view name) {
    const std::string path = "materials/" + std::string(name) + ".xml";
    if (!content::safePath(path)) return nullptr;
    const std::optional<std::string> text = files::read(content::root() + "/" + path);
    if (!text) return nullptr;
    pugi::xml_document doc;
    if (!doc.load_buffer(text->data(), text->size())) return nullptr;
    const pugi::xml_node root = doc.child("Material");
    if (!root) return nullptr;
    auto material = std::make_shared<Material>(root.attribute("shader").as_string("Lit"));
    material->name = root.attribute("name").as_string(std::string(name).c_str());
    // Set only when the file gives one, so that otherwise the material keeps the queue it was made
    // with.
    if (pugi::xml_attribute queue = root.attribute("queue")) material->setQueue(queue.as_int());
    // Children with no name or of another kind are skipped, and a later child of the same kind and
    // name is set after the earlier one.
    for (const pugi::xml_node& property : root.children()) {
        const std::string kind = property.name(), key = property.attribute("name").as_string();
        if (key.empty()) continue;
        if (kind == "Color")
            material->setColor(key, colour(property.attribute("value").as_string()));
        else if (kind == "Float")
            material->setFloat(key, property.attribute("value").as_float());
        else if (kind == "Texture")
            if (std::shared_ptr<Texture> t = picture(property)) material->setTexture(key, std::move(t));
    }
    return material;
}
