// What the content check asks of the homes. The build animation: the building
// page slides back only when the role's Build clip reports the item's appearance
// (0), and may close only once it reports the end (1); a clip without them leaves
// the player on an empty page for ever. The pictures: the building page shows a
// thing by its icon stem and "1" (built), "2" (next) or "3" (waiting), and the
// new-home tip the house, each by short name through the "Home" atlas map; a name
// missing there or in the atlases shows a padlock or a star in its place.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/canvas/graphics/sprite_atlas.h"
#include "engine/core/text.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/data/table.h"
#include "engine/storage/files.h"
#include "foundation/tables/kq_tool.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/home/scene_data_manager.h"

namespace {

constexpr std::string_view kClips = "animation/runner.clips";
constexpr std::string_view kRequiredEvents[] = {"CallBuildAniEvent 0", "CallBuildAniEvent 1"};

/// The lines of clip `name`, from its header to the next clip.
std::string clipBody(const std::string& text, std::string_view name) {
    const std::string header = fmt::format("clip {} ", name);
    size_t start = text.find(header);
    if (start == std::string::npos || (start != 0 && text[start - 1] != '\n')) return {};
    size_t end = text.find("\nclip ", start + header.size());
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void checkBuildEvents(const std::string& root, ContentErrors& errors) {
    auto bytes = files::read(root + "/" + std::string(kClips));
    if (!bytes) return;  // the clip sets are checked by the role models' rule
    const std::string body = clipBody(*bytes, "Build");
    if (body.empty()) {
        errors.add(std::string(kClips), 0, "no Build clip: the building page would wait for ever");
        return;
    }
    for (std::string_view event : kRequiredEvents)
        if (body.find(std::string(event)) == std::string::npos)
            errors.add(
                std::string(kClips), 0,
                fmt::format("the Build clip never reports {}: the building page would wait for ever", event));
}

/// The full sprite names of the "Home" atlas map, by short name.
std::map<std::string, std::string> homeAtlasMap(const std::string& root) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> byShort;
    std::error_code ec;
    for (const auto& entry :
         fs::directory_iterator(fs::path(root) / "templates" / ImageUtil::AtlasPath, ec)) {
        if (entry.path().extension() != ".xml") continue;
        pugi::xml_document doc;
        if (!doc.load_file(entry.path().c_str())) continue;  // the template rule reports it
        for (const pugi::xpath_node& hit : doc.select_nodes("//AtlasMap[@mAtalsName='Home']"))
            for (std::string_view sprite : text::split(hit.node().attribute("spriteList").value(), ';'))
                if (!sprite.empty())
                    byShort[std::string(sprite.substr(sprite.rfind('/') + 1))] = std::string(sprite);
    }
    return byShort;
}

void checkHomePictures(const std::string& root, ContentErrors& errors) {
    const std::string file = "tables/" + std::string(SceneDataManager::kTable) + ".xml";
    auto bytes = files::read(root + "/" + file);
    if (!bytes) return;
    std::vector<SceneAttr> homes;
    if (!table::read(KqTool::openContainer(*bytes).value_or(*bytes), homes, file, nullptr)) return;
    const auto mapped = homeAtlasMap(root);
    const std::vector<std::string> names = SpriteAtlas::namesIn(root);
    const std::set<std::string> sprites(names.begin(), names.end());
    if (mapped.empty() && sprites.empty()) return;  // a folder without the interface's pictures
    auto need = [&](const SceneAttr& home, const std::string& name) {
        const auto it = mapped.find(name);
        if (it == mapped.end())
            errors.add(file, 0, fmt::format("home {}: {} is not in the Home atlas map", home.sceneID, name));
        else if (!sprites.count(it->second))
            errors.add(file, 0, fmt::format("home {}: no sprite {} for {}", home.sceneID, it->second, name));
    };
    for (const SceneAttr& home : homes) {
        if (!home.screenIcon.empty()) need(home, home.screenIcon);
        for (const SceneBuildData& group : home.sceneBuildList)
            for (const BuildData& build : group.buildDataList)
                if (!build._buildIcon.empty())
                    for (const char* step : {"1", "2", "3"}) need(home, build._buildIcon + step);
    }
}

}  // namespace

RIPPLE_CONTENT_RULE(homeBuildEvents, checkBuildEvents);
RIPPLE_CONTENT_RULE(homePictures, checkHomePictures);
