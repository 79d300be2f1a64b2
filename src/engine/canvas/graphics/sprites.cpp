#include "engine/canvas/graphics/sprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/canvas/graphics/sprite_atlas.h"
#include "engine/core/log.h"
#include "engine/data/template_compiler.h"
#include "engine/data/templates.h"
#include "engine/render/backend/texture.h"
#include "engine/render/backend/ui_batch.h"

namespace {

// Pages hold the few pictures the content build did not pack (builtins, loose
// files); a small page keeps them from costing a large texture twice over (it
// stays in memory beside the GPU's copy, for the next picture packed into it).
constexpr int kPageSize = 256;
constexpr int kLargest = 128;  // bigger pictures keep a texture of their own
constexpr int kPadding = 2;    // pixels around each picture, filled with its edge

/// Shelf packing into RGBA pages.
struct Page {
    std::shared_ptr<Texture> texture;
    int x = 0, y = 0, shelf = 0;

    bool place(glm::ivec2 size, glm::ivec2& at) {
        glm::ivec2 need = size + 2 * kPadding;
        if (x + need.x > kPageSize) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (y + need.y > kPageSize) return false;
        at = {x + kPadding, y + kPadding};
        x += need.x;
        shelf = std::max(shelf, need.y);
        return true;
    }
};

struct Library {
    std::map<std::string, Sprite, std::less<>> sprites;
    std::vector<Page> pages;
    bool atlasesRead = false;  ///< the content build's atlases joined
};

Library& library() {
    static Library instance;
    return instance;
}

/// Copies `picture` into a page with its edge pixels repeated into the padding,
/// so filtering at the border never reads a neighbour.
Sprite pack(const Texture& picture) {
    glm::ivec2 size = picture.size();
    Library& lib = library();
    glm::ivec2 at(0);
    Page* page = nullptr;
    for (Page& p : lib.pages)
        if (p.place(size, at)) {
            page = &p;
            break;
        }
    if (!page) {
        lib.pages.push_back({std::make_shared<Texture>(glm::ivec2(kPageSize), TextureFormat::Rgba8)});
        page = &lib.pages.back();
        page->texture->filter = TextureFilter::Linear;
        page->texture->wrap = TextureWrap::Clamp;
        page->texture->name = "sprite page " + std::to_string(lib.pages.size());
        page->place(size, at);
    }
    auto& out = page->texture->editPixels();
    const auto& in = picture.pixels();
    for (int y = -kPadding; y < size.y + kPadding; ++y)
        for (int x = -kPadding; x < size.x + kPadding; ++x) {
            int sx = std::clamp(x, 0, size.x - 1), sy = std::clamp(y, 0, size.y - 1);
            std::copy_n(&in[(size_t(sy) * size.x + sx) * 4], 4,
                        &out[(size_t(at.y + y) * kPageSize + size_t(at.x + x)) * 4]);
        }
    float s = 1.0f / kPageSize;
    Sprite sprite;
    sprite.texture = page->texture;
    // v0 is the picture's top row: atlas rows run top to bottom like the file's.
    sprite.uv = {at.x * s, at.y * s, (at.x + size.x) * s, (at.y + size.y) * s};
    sprite.pixelSize = size;
    return sprite;
}

/// A white shape with soft edges: a rounded square of `radius` pixels or a circle.
std::shared_ptr<Texture> shape(int side, float radius) {
    auto texture = std::make_shared<Texture>(glm::ivec2(side), TextureFormat::Rgba8);
    auto& px = texture->editPixels();
    float half = side * 0.5f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            glm::vec2 p(x + 0.5f - half, y + 0.5f - half);
            glm::vec2 q = glm::max(glm::abs(p) - (half - radius), glm::vec2(0));
            float distance = glm::length(q) - radius;  // below 0 inside
            float cover = glm::clamp(0.5f - distance, 0.0f, 1.0f);
            uint8_t* o = &px[(size_t(y) * side + x) * 4];
            o[0] = o[1] = o[2] = 255;
            o[3] = uint8_t(std::lround(cover * 255));
        }
    return texture;
}

const Sprite* builtin(std::string_view name) {
    Sprite sprite;
    if (name == "builtin/white") {
        sprite = pack(*Texture::solid({255, 255, 255, 255}));
        // Sample the middle only, so a stretched white never picks up the padding.
        glm::vec2 mid((sprite.uv.x + sprite.uv.z) * 0.5f, (sprite.uv.y + sprite.uv.w) * 0.5f);
        sprite.uv = {mid, mid};
    } else if (name == "builtin/round") {
        sprite = pack(*shape(64, 24));
        sprite.border = glm::vec4(24);
    } else if (name == "builtin/circle") {
        sprite = pack(*shape(128, 64));
    } else {
        return nullptr;
    }
    return &(library().sprites[std::string(name)] = sprite);
}

}  // namespace

const Sprite* Sprites::find(std::string_view name) {
    Library& lib = library();
    if (!lib.atlasesRead) {
        lib.atlasesRead = true;
        SpriteAtlas::loadAll();
    }
    if (auto it = lib.sprites.find(name); it != lib.sprites.end()) return &it->second;
    if (name.empty()) return nullptr;
    if (name.starts_with("builtin/")) {
        if (const Sprite* s = builtin(name)) return s;
    } else {
        // A whole asset path ("sprites/ui/coin.png") or a name under sprites/ ("ui/coin").
        std::string path =
            name.ends_with(".png") ? std::string(name) : "sprites/" + std::string(name) + ".png";
        if (content::safePath(path)) {
            try {
                auto picture = Texture::load(content::root() + "/" + path);
                Sprite sprite;
                if (picture->size().x > kLargest || picture->size().y > kLargest) {
                    picture->filter = TextureFilter::Linear;
                    picture->wrap = TextureWrap::Clamp;
                    picture->keepPixels = false;  // never drawn into: the GPU's copy is enough
                    sprite.texture = picture;
                    sprite.pixelSize = picture->size();
                } else {
                    sprite = pack(*picture);
                }
                return &(lib.sprites[std::string(name)] = sprite);
            } catch (const std::exception& e) {
                if (Console::once("sprite " + std::string(name)))
                    Console::warning("no sprite {}: {}", name, e.what());
                return nullptr;
            }
        }
    }
    if (Console::once("sprite " + std::string(name))) Console::warning("no sprite named {}", name);
    return nullptr;
}

void Sprites::add(std::string name, const Sprite& sprite) { library().sprites[std::move(name)] = sprite; }

void Sprites::addPicture(std::string name, std::shared_ptr<Texture> picture) {
    if (!picture) return;
    Sprite sprite;
    sprite.pixelSize = glm::vec2(picture->size());
    sprite.texture = std::move(picture);
    add(std::move(name), sprite);
}

void Sprites::clear() { library() = Library(); }

int Sprites::pages() { return int(library().pages.size()); }
