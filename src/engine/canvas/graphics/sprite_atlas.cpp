/*
 * Brings packed sprites into the `Sprites` library and checks that content names sprites that
 * exist. `loadAll` gathers the built indices and passes each to `load`, which validates a whole
 * index before registering any of it; `Sprites::find` triggers this on its first call. `namesIn`
 * works apart from the library, collecting names straight from a content folder's files. The
 * content rule at the end compares those names with the ones scenes and templates use and reports
 * each miss with its file and line.
 */
#include "engine/canvas/graphics/sprite_atlas.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/canvas/graphics/sprites.h"
#include "engine/core/log.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/data/nearest_name.h"
#include "engine/data/template_compiler.h"
#include "engine/data/templates.h"
#include "engine/render/backend/texture.h"
#include "engine/render/backend/ui_batch.h"

namespace fs = std::filesystem;

int SpriteAtlas::load(std::string_view path) {
    // Failures inside, from a missing JSON key to a page number out of range, arrive as exceptions
    // at the one handler below, which logs them and returns 0.
    try {
        std::string text;
        if (!content::safePath(path) || !content::readText(std::string(path), text))
            throw std::runtime_error("cannot read it");
        const auto index = nlohmann::json::parse(text);
        // Page files are named relative to the index's own folder, not to the content root.
        const fs::path folder = fs::path(content::root()) / fs::path(path).parent_path();
        std::vector<std::shared_ptr<Texture>> pages;
        for (const auto& page : index.at("pages")) {
            const std::string file = page.get<std::string>();
            if (!content::safePath(file)) throw std::runtime_error("page " + file + " leaves the folder");
            // Decoded when first drawn: a page no screen shows takes no memory.
            auto texture = Texture::fromFile((folder / file).string());
            texture->filter = TextureFilter::Linear;
            texture->wrap = TextureWrap::Clamp;
            texture->name = std::string(path) + " " + file;
            pages.push_back(std::move(texture));
        }
        // Check everything first, so a broken index adds nothing.
        std::vector<std::pair<std::string, Sprite>> sprites;
        // Sprites are held in a local list until the loop ends, because a throw halfway must leave
        // the library as it was.
        for (const auto& [name, s] : index.at("sprites").items()) {
            const size_t page = s.at("page").get<size_t>();
            const auto rect = s.at("rect").get<std::array<int, 4>>();
            // A sprite without "border" gets four zeros, in the order left, bottom, right, top.
            const auto border = s.value("border", std::array<int, 4>{0, 0, 0, 0});
            if (page >= pages.size()) throw std::runtime_error(name + " names page " + std::to_string(page));
            const glm::vec2 size = pages[page]->size();
            // Touching the far edge is allowed: on a 256 pixel page, x 200 with width 56 ends at
            // 256 and passes, while width 57 is refused.
            if (rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0 || rect[0] + rect[2] > size.x ||
                rect[1] + rect[3] > size.y)
                throw std::runtime_error(name + " lies outside its page");
            Sprite sprite;
            sprite.texture = pages[page];
            // v0 is the picture's top row: pages run top to bottom like their files.
            sprite.uv = {rect[0] / size.x, rect[1] / size.y, (rect[0] + rect[2]) / size.x,
                         (rect[1] + rect[3]) / size.y};
            sprite.border = {border[0], border[1], border[2], border[3]};
            sprite.pixelSize = {rect[2], rect[3]};
            // With rect 60 by 40 and "size" [100, 40], `cutSize` becomes 60 by 40 and `pixelSize`
            // 100 by 40. The UVs still cover only the 60 by 40 pixels the page holds.
            if (s.contains("size")) {  // the atlas cut an alike middle out of it
                const auto whole = s.at("size").get<std::array<int, 2>>();
                if (whole[0] < rect[2] || whole[1] < rect[3])
                    throw std::runtime_error(name + " is smaller than its rect");
                sprite.cutSize = sprite.pixelSize;
                sprite.pixelSize = {whole[0], whole[1]};
            }
            sprites.emplace_back(name, sprite);
        }
        // `Sprites::add` replaces a sprite of the same name, so the index loaded last wins.
        for (auto& [name, sprite] : sprites) Sprites::add(name, sprite);
        return int(sprites.size());
    } catch (const std::exception& e) {
        Console::warning("sprite atlas {}: {}", path, e.what());
        return 0;
    }
}

int SpriteAtlas::loadAll() {
    std::error_code ec;
    std::vector<std::string> indices;
    // With the error code given, a missing sprites folder makes an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(fs::path(content::root()) / "sprites", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".atlas.json")) indices.push_back("sprites/" + name);
    }
    // Directory order is unspecified. Sorting fixes which index wins when two hold the same name.
    std::sort(indices.begin(), indices.end());
    int count = 0;
    for (const auto& path : indices) count += load(path);
    return count;
}

// The result follows the order of the walk and may hold a name more than once, for example when a
// source and its built index both list it.
std::vector<std::string> SpriteAtlas::namesIn(const std::string& root) {
    std::vector<std::string> names;
    std::error_code ec;
    const fs::path folder = fs::path(root) / "sprites";
    // An error while stepping ends the walk and keeps the names found so far.
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& file = it->path();
        const std::string name = file.filename().string();
        std::ifstream in(file);
        if (name.ends_with(".atlas.json")) {
            // An index that does not parse or lacks "sprites" adds no names, and the walk goes on.
            try {
                // The document must outlive the loop: items() only views it.
                const nlohmann::json index = nlohmann::json::parse(in);
                for (const auto& [sprite, _] : index.at("sprites").items()) names.push_back(sprite);
            } catch (const std::exception&) {
            }
        } else if (name.ends_with(".atlas")) {
            for (std::string line; std::getline(in, line);) {
                // Text from '#' on is a comment; with no '#', `find` gives npos and `substr` keeps
                // the whole line. "svg ui/coin # gold" yields kind "svg" and sprite "ui/coin".
                std::istringstream words(line.substr(0, line.find('#')));
                std::string kind, sprite;
                if (words >> kind >> sprite && (kind == "svg" || kind == "emoji" || kind == "model"))
                    names.push_back(sprite);
            }
        } else if (name.ends_with(".png")) {
            // sprites/ui/coin.png becomes "ui/coin", with forward slashes on each platform, which
            // is the form `Sprites::find` takes.
            names.push_back(fs::relative(file, folder).replace_extension().generic_string());
        }
    }
    return names;
}

namespace {

int lineAt(const std::string& text, ptrdiff_t offset) {
    return 1 + int(std::count(text.begin(),
                              text.begin() + std::clamp<ptrdiff_t>(offset, 0, ptrdiff_t(text.size())), '\n'));
}

}  // namespace

// Every sprite an <Image> names in a scene or template exists (parameters are checked where they are given).
RIPPLE_CONTENT_RULE(sprites, [](const std::string& root, ContentErrors& errors) {
    const std::vector<std::string> names = SpriteAtlas::namesIn(root);
    // These views point into `names`, which must stay unchanged while they are in use.
    const std::vector<std::string_view> candidates(names.begin(), names.end());
    for (const char* top : {"templates", "scenes"}) {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(fs::path(root) / top, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().extension() != ".xml") continue;
            // Binary mode keeps the bytes as they are on disk, so the parser's offsets and the
            // newline count refer to the same text.
            std::ifstream in(it->path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            pugi::xml_document doc;
            if (!doc.load_buffer(text.data(), text.size())) continue;  // the template rule reports it
            const std::string file = fs::relative(it->path(), root).generic_string();
            for (const pugi::xpath_node& hit : doc.select_nodes("//Image[@sprite]")) {
                const std::string sprite = hit.node().attribute("sprite").value();
                // Not looked up: empty names, names with a '$' parameter still to be filled in,
                // and built-in shapes, which are made in code and have no file.
                if (sprite.empty() || sprite.find('$') != std::string::npos || sprite.starts_with("builtin/"))
                    continue;
                if (std::find(names.begin(), names.end(), sprite) != names.end()) continue;
                // `Sprites::find` also takes a whole asset path, which `namesIn` does not list, so
                // the file itself is looked for.
                if (sprite.starts_with("sprites/") && content::assetExists(sprite)) continue;
                errors.add(file, lineAt(text, hit.node().offset_debug()),
                           "no sprite named " + sprite + didYouMean(sprite, candidates));
            }
        }
    }
});
