/*
 * Keeps one process-wide index from short sprite names to full ones and answers the screens'
 * lookups from it. Loading reads the atlas templates into plain lists, then registers each list
 * through AddSprite, so when two atlases share a short name the one registered later wins. A
 * lookup that misses runs LoadAll, which returns at once when a finished load has left entries
 * behind. Nothing here takes a lock, so callers must not use the cache from several threads at
 * once.
 */
#include "ui/framework/sprites/image_util.h"

#include <filesystem>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/canvas/graphics/sprites.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "foundation/logs/log.h"
#include "ui/framework/sprites/atlas_map.h"

namespace {

// The map holds positions in `entries`, not pointers, so growth of the vector does no harm.
// Entries must not be removed or reordered singly, or the positions would point at the wrong
// sprite.
struct Cache {
    std::vector<LoadedAtlas> atlasMapCache;
    bool hasLoaded = false;
    std::vector<__ImageCache> entries;  ///< In the order names were first added.
    std::unordered_map<std::string, size_t> byName;
};

Cache& cache() {
    static Cache c;
    return c;
}

/// Every atlas template under the atlas folder, in name order.
std::vector<LoadedAtlas> readAtlases() {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    fs::path folder = fs::path(content::root()) / "templates" / ImageUtil::AtlasPath;
    std::error_code error;
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
         it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".xml")
            paths.push_back(std::string(ImageUtil::AtlasPath) + it->path().stem().string());
    // Directory iteration has no fixed order. Sorting makes the winner among equal short names the
    // same on every run: "a/coin" from atlas A, then "b/coin" from atlas B, leaves "b/coin".
    std::sort(paths.begin(), paths.end());

    std::vector<LoadedAtlas> atlases;
    if (paths.empty()) return atlases;
    // Built under an inactive holder so no hook runs, read, then dropped.
    SceneObject& holder = SceneObject::create("AtlasLoading");
    holder.setActive(false);
    for (const std::string& path : paths) {
        SceneObject& copy = content::instantiate(path, &holder);
        if (auto* map = copy.getComponent<AtlasMap>()) atlases.push_back({map->mAtalsName, map->spriteList});
    }
    destroyImmediate(holder);
    return atlases;
}

// Both halves matter: sprites added by hand before any load do not count as loaded, and a load
// that found no sprites is tried again.
bool loadedAndFilled() { return cache().hasLoaded && !cache().entries.empty(); }

void registerAtlas(const LoadedAtlas& atlas) {
    cache().atlasMapCache.push_back(atlas);
    for (const std::string& sprite : atlas.spriteList)
        if (!sprite.empty()) ImageUtil::AddSprite(std::string(spriteShortName(sprite)), sprite);
}

void logLoaded(double startedAt) {
    Log::d(fmt::format("加载图片资源，使用了 {:.3f}s", Time::realNow() - startedAt));
    cache().hasLoaded = true;
}

constexpr std::string_view kNoAtlas = "在Images下面没有找到图片资源";

}  // namespace

void ImageUtil::LoadAll() {
    if (loadedAndFilled()) return;
    double startedAt = Time::realNow();
    std::vector<LoadedAtlas> atlases = readAtlases();
    if (atlases.empty()) {
        Log::w(kNoAtlas);
        return;
    }
    // Only the atlas list starts afresh; entries added earlier through AddSprite stay unless an
    // atlas brings the same short name.
    cache().atlasMapCache.clear();
    for (const LoadedAtlas& atlas : atlases) registerAtlas(atlas);
    logLoaded(startedAt);
}

Routine ImageUtil::LoadAllAync() {
    if (loadedAndFilled()) co_return;
    double startedAt = Time::realNow();
    // All templates are read in this one step; only the registering below is spread over frames.
    std::vector<LoadedAtlas> atlases = readAtlases();
    co_await nextFrame();
    if (atlases.empty()) {
        Log::w(kNoAtlas);
        co_return;
    }
    cache().atlasMapCache.clear();
    for (const LoadedAtlas& atlas : atlases) {
        registerAtlas(atlas);
        co_await nextFrame();
    }
    logLoaded(startedAt);
    co_await nextFrame();
}

std::string ImageUtil::GetSprite(std::string_view imageName) {
    auto find = [&]() -> std::string {
        auto it = cache().byName.find(std::string(imageName));
        return it == cache().byName.end() ? std::string() : cache().entries[it->second].sprite;
    };
    std::string found = find();
    // The first miss may just mean that nothing is loaded yet, so the search runs a second time
    // after loading.
    if (found.empty()) {
        LoadAll();
        found = find();
    }
    // A full sprite name, as the item rows give, names itself when an atlas
    // map lists it or the packed sprites hold it (pictures of roles and gear
    // need no short name).
    if (found.empty() && imageName.find('/') != std::string_view::npos) {
        for (const LoadedAtlas& atlas : cache().atlasMapCache)
            for (const std::string& sprite : atlas.spriteList)
                if (sprite == imageName) return sprite;
        if (Sprites::find(imageName)) return std::string(imageName);
    }
    return found;
}

void ImageUtil::SetSprite(UiImage& image, std::string_view spriteName) {
    std::string sprite = GetSprite(spriteName);
    if (sprite.empty()) {
        Log::w(fmt::format("在Images文件夹下面没有找到:{}的图片资源,尝试更新图片资源或者检查是否资源丢失",
                           spriteName));
        return;
    }
    image.setSprite(std::move(sprite));
}

std::vector<std::string> ImageUtil::GetSpriteWithPrefix(std::string_view prefix) {
    LoadAll();
    std::vector<std::string> found;
    for (const __ImageCache& entry : cache().entries)
        if (entry.spriteName.starts_with(prefix)) found.push_back(entry.sprite);
    return found;
}

// The pointer leads into the cache itself, so it must not be kept across Clear or a new load,
// which empty the atlas list.
const std::vector<std::string>* ImageUtil::GetSpritesAt(std::string_view folderName) {
    LoadAll();
    for (const LoadedAtlas& atlas : cache().atlasMapCache)
        if (atlas.mAtalsName == folderName) return &atlas.spriteList;
    return nullptr;
}

void ImageUtil::AddSprite(const std::string& spriteName, const std::string& sprite) {
    Cache& c = cache();
    if (auto it = c.byName.find(spriteName); it != c.byName.end()) {
        // Replacing in place keeps the entry's position, and with it the order GetSpriteWithPrefix
        // returns.
        c.entries[it->second].sprite = sprite;
        return;
    }
    // The size is taken before the push, so it is the new entry's position: with three entries,
    // the fourth gets 3.
    c.byName.emplace(spriteName, c.entries.size());
    c.entries.push_back({sprite, spriteName});
}

bool ImageUtil::HasLoaded() { return cache().hasLoaded; }

// This resets `hasLoaded` too, so the next miss loads the atlases again.
void ImageUtil::Clear() { cache() = Cache{}; }
