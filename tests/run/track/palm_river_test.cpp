// The palm river as shipped: every obstacle a piece names comes from the
// level's pool as the template of that id, and every scheme of every piece
// leaves a way through, with its rows far enough apart to react, even at
// the level's top speed; and the other worlds of the hub's run are as complete.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "engine/core/fault.h"
#include "engine/data/templates.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/format/data_serializer.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pickup_data.h"
#include "road/geometry/segment.h"
#include "road/source/road_source.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/pickup_spawn.h"
#include "run/track/road_reach.h"
#include "run/track/spawn_manager.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPieces = 12;
constexpr int kSchemes = 3;
constexpr float kMinRowGap = 30;  ///< road units between rows of obstacles
constexpr float kRowWidth = 7;    ///< obstacles closer than this stand in one row
constexpr size_t kLanesPerRow = 3;
constexpr float kBlockRadius = 1.6f;  ///< no coin this close to a block's centre

using Placement = std::shared_ptr<ObstacleComponentFieldInfoData>;

fs::path contentRoot() {
    const char* env = std::getenv("RIPPLE_CONTENT");
    return env && *env ? fs::path(env) : fs::path("content");
}

std::shared_ptr<SegmentSequence> readPiece(int map, int world = 1) {
    std::ifstream in(
        contentRoot() / ("Segments/Road_" + std::to_string(world) + "_" + std::to_string(map) + ".bytes"),
        std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return DataSerializer::Deserialize<SegmentSequence>(bytes, SegmentFactory::Instance());
}

/// A list field of the level scene's pool, split at ";" (empty entries kept).
std::vector<std::string> levelPoolList(const char* field) {
    pugi::xml_document scene;
    scene.load_file((contentRoot() / "scenes/Levels.xml").c_str());
    std::string names = scene.select_node("//SpawnManager").node().attribute(field).value();
    std::vector<std::string> out;
    for (size_t start = 0, end; start <= names.size(); start = end + 1) {
        end = std::min(names.find(';', start), names.size());
        out.push_back(names.substr(start, end - start));
    }
    return out;
}

/// The pieces and schemes that level 1 lays on the palm river: the specified entries of its scene-1 list
/// and the "map_scheme_decoration_path" entries of the libraries that list draws from.
std::set<std::pair<int, int>> levelSchemes() {
    pugi::xml_document scene;
    scene.load_file((contentRoot() / "scenes/Levels.xml").c_str());
    pugi::xml_node sequence = scene.select_node("//Object[@name='Level1']/MapRandom").node();
    pugi::xml_node list = sequence.select_node("mapContentArrList/Item[@SceneID='1']").node();
    std::set<std::pair<int, int>> out;
    std::set<int> libraries;
    for (pugi::xml_node entry : list.child("mapContents").children("Item")) {
        if (std::string(entry.attribute("type").value()) == "指定")
            out.emplace(entry.attribute("mapID").as_int(), entry.attribute("obstacleID").as_int());
        else if (std::string(entry.attribute("type").value()) == "随机")
            libraries.insert(entry.attribute("mapID").as_int());
    }
    int index = 0;
    for (pugi::xpath_node library : sequence.select_nodes("mapLib/Item")) {
        if (!libraries.contains(++index)) continue;
        std::string maps = std::string(library.node().attribute("maps").value()) + ",";
        for (size_t start = 0, end; (end = maps.find(',', start)) != std::string::npos; start = end + 1) {
            int map = 0, scheme = 0;
            if (std::sscanf(maps.substr(start, end - start).c_str(), "%d_%d", &map, &scheme) == 2)
                out.emplace(map, scheme);
        }
    }
    return out;
}

/// The level's top speed, units a second: the scene's setting of the speed rule's cap.
float levelTopSpeed() {
    pugi::xml_document scene;
    scene.load_file((contentRoot() / "scenes/Levels.xml").c_str());
    return scene.select_node("//Object[@name='Player']/PlayerControl")
        .node()
        .attribute("newMaxSpeed")
        .as_float(50);
}

std::set<int> levelMaps() {
    std::set<int> maps;
    for (auto [map, scheme] : levelSchemes()) maps.insert(map);
    return maps;
}

/// Obstacles of one scheme in rows: neighbours closer than a row's width.
std::vector<std::vector<Placement>> rowsOf(const ObstacleGroupData& scheme) {
    std::vector<Placement> all(scheme.obstacleInfoList->begin(), scheme.obstacleInfoList->end());
    std::sort(all.begin(), all.end(),
              [](const Placement& a, const Placement& b) { return a->localPosition.z < b->localPosition.z; });
    std::vector<std::vector<Placement>> rows;
    for (const Placement& p : all) {
        if (rows.empty() || glm::distance(rows.back().back()->localPosition, p->localPosition) > kRowWidth)
            rows.emplace_back();
        rows.back().push_back(p);
    }
    return rows;
}

glm::vec3 centre(const std::vector<Placement>& row) {
    glm::vec3 sum(0);
    for (const Placement& p : row) sum += p->localPosition;
    return sum / float(row.size());
}

/// Scheme `scheme` (1-based) of a palm river piece's source, as rows of what each lane asks.
std::vector<road_reach::Row> sourceRows(int map, int scheme) {
    const char* source = std::getenv("RIPPLE_SOURCE");
    const fs::path file =
        fs::path(source ? source : ".") / "content/roads" / ("road_1_" + std::to_string(map) + ".road");
    std::ifstream in(file);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    road_source::Errors errors;
    auto schemes = road_reach::schemesOf(road_source::parse(file.string(), text, errors));
    return scheme >= 1 && scheme <= int(schemes.size()) ? schemes[size_t(scheme - 1)]
                                                        : std::vector<road_reach::Row>{};
}

class PalmRiverTest : public testing::Test {
protected:
    PalmRiverTest() {
        content::setRoot(contentRoot().string());
        content::clearCache();
        Faults::reset();
    }
    ~PalmRiverTest() override { EXPECT_EQ(Faults::count(), 0); }
    World world;
};

}  // namespace

TEST_F(PalmRiverTest, EveryObstacleIdNamesItsOwnTemplate) {
    const std::vector<std::string> names = levelPoolList("prefabNames");
    ASSERT_GE(names.size(), 5u) << "the coin slot is obstacle id 5";
    for (int map : levelMaps()) {
        auto piece = readPiece(map);
        ASSERT_TRUE(piece && piece->obstacles) << "Road_1_" << map;
        for (const auto& scheme : *piece->obstacles)
            for (const Placement& p : *scheme->obstacleInfoList) {
                ASSERT_TRUE(p->obstacleID >= 1 && p->obstacleID <= int(names.size()))
                    << "Road_1_" << map << " names obstacle " << p->obstacleID;
                const std::string path = "Obstacle/" + names[size_t(p->obstacleID - 1)];
                ASSERT_TRUE(content::templateExists(path)) << path;
                SceneObject& copy = TemplateRef(path).instantiate();
                auto* obstacle = copy.getComponent<ObstacleComponent>();
                ASSERT_TRUE(obstacle) << path;
                EXPECT_EQ(obstacle->obstacleID, p->obstacleID) << path;
                EXPECT_TRUE(copy.hasTag("Obstacle")) << path;
                destroyImmediate(copy);
            }
    }
}

TEST_F(PalmRiverTest, EveryPieceHasScenery) {
    for (int map : levelMaps()) {
        auto piece = readPiece(map);
        ASSERT_TRUE(piece && piece->builds && !piece->builds->empty()) << "Road_1_" << map;
        std::set<std::string> names;
        for (const auto& scheme : *piece->builds)
            for (const auto& build : *scheme->buildList) names.insert(build->buildName.value_or(""));
        EXPECT_GE(names.size(), 4u) << "Road_1_" << map << ": palms, reeds, bushes and rocks at least";
        for (const std::string& name : names) {
            ASSERT_TRUE(content::templateExists("Build/" + name)) << "Road_1_" << map << " places " << name;
            SceneObject& copy = TemplateRef("Build/" + name).instantiate();
            EXPECT_TRUE(copy.getComponentInChildren<ModelRenderer>()) << name << " shows nothing";
            destroyImmediate(copy);
        }
    }
}

TEST_F(PalmRiverTest, EachCollectibleKindIsItsOwnTemplate) {
    const std::vector<std::string> pickups = levelPoolList("pickups");
    ASSERT_GE(pickups.size(), 2u) << "the coin and one more";
    for (size_t k = 0; k < pickups.size(); ++k) {
        if (pickups[k].empty()) continue;
        SceneObject& copy = TemplateRef(pickups[k]).instantiate();
        auto* pickup = copy.getComponent<PickupSpawn>();
        ASSERT_TRUE(pickup) << pickups[k];
        EXPECT_EQ(pickup->spawnID, int(k + 1)) << pickups[k] << " is collectible kind " << k + 1;
        if (pickup->spawnID == PickupSpawn::kCoin) {
            EXPECT_TRUE(copy.findChild("Normal") && copy.findChild("Double")) << "a coin shows double coins";
        }
        destroyImmediate(copy);
    }
}

TEST_F(PalmRiverTest, TwelvePiecesRunFromEasyToDense) {
    EXPECT_GE(levelMaps().size(), size_t(kPieces)) << "level 1 lays at least twelve pieces";
    for (int map = 1; map <= kPieces; ++map) {
        auto piece = readPiece(map);
        ASSERT_TRUE(piece && piece->obstacles) << "Road_1_" << map;
        ASSERT_EQ(piece->obstacles->size(), size_t(kSchemes)) << "Road_1_" << map;
        size_t previousCount = 0;
        for (const auto& scheme : *piece->obstacles) {
            ASSERT_TRUE(scheme->obstacleInfoList) << "Road_1_" << map;
            EXPECT_GE(scheme->obstacleInfoList->size(), previousCount)
                << "Road_1_" << map << ": easy to dense";
            previousCount = scheme->obstacleInfoList->size();
        }
    }
}

TEST_F(PalmRiverTest, EverySchemeTheLevelLaysLeavesAWayThrough) {
    const float topSpeed = levelTopSpeed();
    for (auto [map, s] : levelSchemes()) {
        auto piece = readPiece(map);
        ASSERT_TRUE(piece && piece->obstacles) << "Road_1_" << map;
        ASSERT_TRUE(s >= 1 && s <= int(piece->obstacles->size()))
            << "Road_1_" << map << " has no scheme " << s;
        const ObstacleGroupData& scheme = *(*piece->obstacles)[size_t(s - 1)];
        const std::string name = "Road_1_" + std::to_string(map) + " scheme " + std::to_string(s);
        ASSERT_TRUE(scheme.obstacleInfoList) << name;
        auto rows = rowsOf(scheme);
        // The runner's own jump, roll and lane changes find a way through at the top speed.
        EXPECT_EQ(road_reach::firstUnreachableRow(sourceRows(map, s), {}, topSpeed), std::nullopt)
            << name << " at " << topSpeed;
        for (size_t r = 0; r < rows.size(); ++r) {
            const auto& row = rows[r];
            const std::string where = name + " row " + std::to_string(r + 1);
            ASSERT_LE(row.size(), kLanesPerRow) << where;
            bool passable =
                row.size() < kLanesPerRow ||
                std::any_of(row.begin(), row.end(), [](const Placement& p) { return p->up || p->down; });
            EXPECT_TRUE(passable) << where << ": three lanes shut";
            if (r > 0) {
                EXPECT_GE(glm::distance(centre(rows[r - 1]), centre(row)), kMinRowGap - 0.5f) << where;
            }
        }
        ASSERT_TRUE(scheme.pickupGroups && !scheme.pickupGroups->empty()) << "coins trace the way";
        for (const auto& coins : *scheme.pickupGroups)
            for (glm::vec3 coin : *coins->position)
                for (const Placement& p : *scheme.obstacleInfoList) {
                    if (p->up || p->down) continue;  // coins go over logs and under banners
                    glm::vec2 apart(coin.x - p->localPosition.x, coin.z - p->localPosition.z);
                    EXPECT_GT(glm::length(apart), kBlockRadius) << name << ": a coin inside a block";
                }
    }
}

// The other worlds of the hub's run: each has its six pieces of three schemes, easy to dense, built from
// its own obstacles (each the template of its id) and scenery, with the world's landmark on some piece;
// and the hub's run holds their lists in scene order.
TEST_F(PalmRiverTest, EveryWorldHasSixPiecesOfItsOwnObstaclesAndALandmark) {
    struct World {
        int scene;
        std::set<int> obstacles;
        const char* landmark;
    } worlds[] = {{2, {7, 8, 9}, "great_falls"}, {3, {10, 11, 12}, "stone_arch"}};
    const std::vector<std::string> names = levelPoolList("prefabNames");
    pugi::xml_document scene;
    scene.load_file((contentRoot() / "scenes/Levels.xml").c_str());
    auto lists = scene.select_nodes("//Object[@name='Level1']/MapRandom/mapContentArrList/Item");
    for (const World& w : worlds) {
        const std::string world = "world " + std::to_string(w.scene);
        ASSERT_GT(lists.size(), size_t(w.scene)) << world << " needs a list, and one after it";
        EXPECT_EQ(lists[size_t(w.scene - 1)].node().attribute("SceneID").as_int(), w.scene) << world;
        bool landmark = false;
        for (int map = 1; map <= 6; ++map) {
            const std::string name = "Road_" + std::to_string(w.scene) + "_" + std::to_string(map);
            auto piece = readPiece(map, w.scene);
            ASSERT_TRUE(piece && piece->obstacles && piece->builds) << name;
            ASSERT_EQ(piece->obstacles->size(), size_t(kSchemes)) << name;
            size_t previousCount = 0;
            for (const auto& scheme : *piece->obstacles) {
                ASSERT_TRUE(scheme->obstacleInfoList) << name;
                EXPECT_GE(scheme->obstacleInfoList->size(), previousCount) << name << ": easy to dense";
                previousCount = scheme->obstacleInfoList->size();
                for (const Placement& p : *scheme->obstacleInfoList) {
                    ASSERT_TRUE(w.obstacles.contains(p->obstacleID))
                        << name << " borrows obstacle " << p->obstacleID;
                    const std::string path = "Obstacle/" + names[size_t(p->obstacleID - 1)];
                    SceneObject& copy = TemplateRef(path).instantiate();
                    auto* obstacle = copy.getComponent<ObstacleComponent>();
                    ASSERT_TRUE(obstacle) << path;
                    EXPECT_EQ(obstacle->obstacleID, p->obstacleID) << path;
                    destroyImmediate(copy);
                }
                auto rows = rowsOf(*scheme);
                for (size_t r = 1; r < rows.size(); ++r)
                    EXPECT_GE(glm::distance(centre(rows[r - 1]), centre(rows[r])), kMinRowGap - 0.5f) << name;
            }
            for (const auto& group : *piece->builds)
                for (const auto& build : *group->buildList) {
                    const std::string placed = build->buildName.value_or("");
                    landmark = landmark || placed == w.landmark;
                    EXPECT_TRUE(content::templateExists("Build/" + placed)) << name << " places " << placed;
                }
        }
        EXPECT_TRUE(landmark) << world << " shows its " << w.landmark;
    }
}
