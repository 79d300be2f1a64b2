// What the content check asks of the road a run scene lays: every piece its map
// sequences name has a road source, and every obstacle scheme of those pieces
// can be run through at the top speed of the scene's runner, with the runner's
// own jump, roll and lane change, or in a depth piece its vehicle's depth levels.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/text.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/storage/files.h"
#include "road/source/road_source.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/player_control.h"
#include "run/track/obstacle_groups/road_reach.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPlayerTemplate = "templates/Run/Player.xml";

/// The maps of "map_obstacle_decoration_path" entries, comma-separated.
std::vector<int> libraryMaps(const std::string& maps) {
    std::vector<int> out;
    for (std::string_view entry : text::split(maps, ','))
        if (auto map = text::parseInt(text::split(entry, '_').front())) out.push_back(*map);
    return out;
}

/// Every piece ("Road_SCENE_MAP") the map sequences under `scene` can lay.
std::set<std::string> piecesOf(const pugi::xml_node& scene) {
    std::set<std::string> pieces;
    for (pugi::xpath_node found : scene.select_nodes("//MapRandom")) {
        pugi::xml_node sequence = found.node();
        auto libraries = [&](const char* field) {
            std::vector<std::vector<int>> out;
            for (pugi::xml_node item : sequence.child(field).children("Item"))
                out.push_back(libraryMaps(item.attribute("maps").value()));
            return out;
        };
        const auto libs = libraries("mapLib"), groups = libraries("mapPackage");
        for (pugi::xml_node list : sequence.child("mapContentArrList").children("Item")) {
            const int sceneId = list.attribute("SceneID").as_int(1);
            auto add = [&](int map) { pieces.insert(fmt::format("Road_{}_{}", sceneId, map)); };
            for (pugi::xml_node entry : list.child("mapContents").children("Item")) {
                const std::string type = entry.attribute("type").as_string("指定");
                const int id = entry.attribute("mapID").as_int(1);
                const auto* from = type == "随机" ? &libs : type == "打组" ? &groups : nullptr;
                if (type == "指定") add(id);
                if (from && id >= 1 && id <= int(from->size()))
                    for (int map : (*from)[size_t(id - 1)]) add(map);
            }
        }
    }
    return pieces;
}

/// The first `PlayerControl` element under `root` that sets `field`.
std::optional<float> playerSetting(const pugi::xml_node& root, const char* field) {
    pugi::xpath_node found = root.select_node(fmt::format("//PlayerControl[@{}]", field).c_str());
    if (!found) return std::nullopt;
    return found.node().attribute(field).as_float();
}

void checkReach(const std::string& root, ContentErrors& errors) {
    const fs::path folder(root);
    if (!fs::is_directory(folder / "scenes") || !fs::is_directory(folder / "roads")) return;

    // The road sources by piece name.
    std::map<std::string, road_source::Piece> sources;
    for (const auto& file : fs::directory_iterator(folder / "roads")) {
        if (file.path().extension() != ".road") continue;
        std::optional<std::string> body = files::read(file.path().string());
        if (!body) continue;
        road_source::Errors syntax;  // the road compiler reports these
        const std::string name = "roads/" + file.path().filename().string();
        road_source::Piece piece = road_source::parse(name, *body, syntax);
        if (syntax.empty()) sources.emplace(piece.name, std::move(piece));
    }

    pugi::xml_document player;
    if (std::optional<std::string> body = files::read((folder / kPlayerTemplate).string()))
        player.load_string(body->c_str());

    for (const auto& file : fs::directory_iterator(folder / "scenes")) {
        if (file.path().extension() != ".xml") continue;
        std::optional<std::string> body = files::read(file.path().string());
        pugi::xml_document scene;
        if (!body || !scene.load_string(body->c_str())) continue;  // the scene rule reports it
        const std::set<std::string> pieces = piecesOf(scene);
        if (pieces.empty()) continue;
        const std::string sceneName = "scenes/" + file.path().filename().string();

        // The scene's settings of the runner, else its template's, else the code's own.
        auto setting = [&](const char* field, float fallback) {
            if (auto value = playerSetting(scene, field)) return *value;
            return playerSetting(player, field).value_or(fallback);
        };
        const PlayerControl defaults;
        road_reach::Reach reach;
        reach.verticalSpeed = setting("verticalSpeed", defaults.verticalSpeed);
        reach.gravity = setting("gravity", defaults.gravity);
        reach.laneSpacing = setting("roadWidth", defaults.roadWidth);
        reach.rollSeconds = Character().MaxRollTime;
        const float topSpeed = setting("newMaxSpeed", defaults.newMaxSpeed);

        for (const std::string& name : pieces) {
            auto source = sources.find(name);
            if (source == sources.end()) {
                errors.add(sceneName, 0,
                           fmt::format("a map sequence lays {}, which no road source makes", name));
                continue;
            }
            const road_source::Piece& piece = source->second;
            const auto schemes = road_reach::schemesOf(piece);
            for (size_t s = 0; s < schemes.size(); ++s) {
                auto stuck = road_reach::firstUnreachableRow(piece, schemes[s], reach, topSpeed);
                if (!stuck) continue;
                errors.add(piece.file, schemes[s][*stuck].line,
                           fmt::format("scheme {} cannot be run through at {} ({}'s top speed): no way "
                                       "reaches this row in time",
                                       s + 1, topSpeed, sceneName));
            }
        }
    }
}

}  // namespace

RIPPLE_CONTENT_RULE(roadReach, checkReach);
