// The worlds as shipped, the palm river first: every obstacle a piece names comes from the
// level's pool as the template of that id, and every scheme of every piece
// leaves a way through, with its rows far enough apart to react, even at
// the level's top speed; and the other worlds of the hub's run are as complete.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "engine/core/fault.h"
#include "engine/data/templates.h"
#include "engine/physics/box_collider.h"
#include "engine/render/models/model_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/format/data_serializer.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pickup_data.h"
#include "road/format/records/vehicle_data.h"
#include "road/geometry/chunks/segment.h"
#include "road/source/road_source.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/track/obstacle_groups/road_reach.h"
#include "run/track/spawn/spawn_manager.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPieces = 12;
// The least number of schemes a piece must hold in piecesRunFromEasyToDense, and the exact number
// in the test of worlds 2 to 6.
constexpr int kSchemes = 3;
// Measured between the centres of neighbouring rows, with half a unit of slack where it is
// checked, so a gap of 29.5 still passes.
constexpr float kMinRowGap = 30;  ///< road units between rows of obstacles
constexpr float kRowWidth = 7;    ///< obstacles closer than this stand in one row
// Serves both as the upper limit for a row and as the size at which the row counts as shut unless
// one obstacle in it can be passed.
constexpr size_t kLanesPerRow = 3;
constexpr int kCurveGate = 24;        ///< the unseen curve trigger, laid in every world
// Compared with the distance on the ground plane (x and z), so a coin floating above a block still
// counts as too close.
constexpr float kBlockRadius = 1.6f;  ///< no coin this close to a block's centre

using Placement = std::shared_ptr<ObstacleComponentFieldInfoData>;

fs::path contentRoot() {
    const char* env = std::getenv("RIPPLE_CONTENT");
    // A variable that is set but empty falls back like an unset one. The fallback is relative to
    // the directory the tests run in.
    return env && *env ? fs::path(env) : fs::path("content");
}

// The arguments come in the opposite order to the name: pieceName(3, 7) is "Road_7_3". Swapping
// them would quietly ask for another piece.
std::string pieceName(int map, int scene = 1) {
    return "Road_" + std::to_string(scene) + "_" + std::to_string(map);
}

std::shared_ptr<SegmentSequence> readPiece(int map, int scene = 1) {
    // Opened as binary so that no line-end translation can alter the records. A file that does not
    // open leaves the byte list empty, so callers check the returned pointer before they look
    // inside.
    std::ifstream in(contentRoot() / ("Segments/" + pieceName(map, scene) + ".bytes"), std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return DataSerializer::Deserialize<SegmentSequence>(bytes, SegmentFactory::Instance());
}

/// A list field of the level scene's pool, split at ";" (empty entries kept).
std::vector<std::string> levelPoolList(const char* field) {
    pugi::xml_document scene;
    scene.load_file((contentRoot() / "scenes/Levels.xml").c_str());
    std::string names = scene.select_node("//SpawnManager").node().attribute(field).value();
    std::vector<std::string> out;
    // The position in the list carries meaning (entry n is id n + 1), which is why empty entries
    // must stay: "a;;b" gives three entries and b keeps id 3. When no ";" is left, end becomes the
    // size of the text, the last entry is taken, and start passes the size and ends the loop.
    for (size_t start = 0, end; start <= names.size(); start = end + 1) {
        end = std::min(names.find(';', start), names.size());
        out.push_back(names.substr(start, end - start));
    }
    return out;
}

/// The run scene's sequence of a level: the `MapRandom` under "Level" + id.
pugi::xml_node levelSequence(pugi::xml_document& scene, int level) {
    // The document belongs to the caller because the returned node is only a handle into it. A
    // document local to this function would be gone before the node could be read.
    scene.load_file((contentRoot() / "scenes/Levels.xml").c_str());
    const std::string path = "//Object[@name='Level" + std::to_string(level) + "']/MapRandom";
    return scene.select_node(path.c_str()).node();
}

/// The pieces and schemes that a level lays in one world: the specified entries of that world's list
/// and the "map_scheme_decoration_path" entries of the libraries that list draws from.
std::set<std::pair<int, int>> levelSchemes(int level = 1, int world = 1) {
    pugi::xml_document scene;
    pugi::xml_node sequence = levelSequence(scene, level);
    const std::string path = "mapContentArrList/Item[@SceneID='" + std::to_string(world) + "']";
    pugi::xml_node list = sequence.select_node(path.c_str()).node();
    std::set<std::pair<int, int>> out;
    // Library numbers are gathered first and resolved after the loop, so a library named by
    // several entries is read once.
    std::set<int> libraries;
    for (pugi::xml_node entry : list.child("mapContents").children("Item")) {
        // mapID means two things here. In an entry of the first type it is a piece, paired with
        // its scheme; in one of the second type it is the number of a library.
        if (std::string(entry.attribute("type").value()) == "指定")
            out.emplace(entry.attribute("mapID").as_int(), entry.attribute("obstacleID").as_int());
        else if (std::string(entry.attribute("type").value()) == "随机")
            libraries.insert(entry.attribute("mapID").as_int());
    }
    int index = 0;
    for (pugi::xpath_node library : sequence.select_nodes("mapLib/Item")) {
        // Libraries are numbered from 1 in the order of the query's result. The increment sits
        // inside the test so that a skipped library still uses up its number.
        if (!libraries.contains(++index)) continue;
        // The added comma closes the last entry, so the loop needs no special case for it.
        // "1_2_0,3_1" becomes "1_2_0,3_1," and yields (1, 2) and (3, 1): the scan stops after two
        // numbers, and an entry with fewer than two is dropped.
        std::string maps = std::string(library.node().attribute("maps").value()) + ",";
        for (size_t start = 0, end; (end = maps.find(',', start)) != std::string::npos; start = end + 1) {
            int map = 0, scheme = 0;
            if (std::sscanf(maps.substr(start, end - start).c_str(), "%d_%d", &map, &scheme) == 2)
                out.emplace(map, scheme);
        }
    }
    // Being a set, it holds a pair once even when both a direct entry and a library name it, so
    // the checks don't repeat a scheme.
    return out;
}

/// The level's top speed, units a second: the scene's setting of the speed rule's cap.
float levelTopSpeed() {
    pugi::xml_document scene;
    scene.load_file((contentRoot() / "scenes/Levels.xml").c_str());
    // A missing node or attribute is not an error in pugixml: the chain runs on through empty
    // handles and ends at the default of 50.
    return scene.select_node("//Object[@name='Player']/PlayerControl")
        .node()
        .attribute("newMaxSpeed")
        .as_float(50);
}

// Drops the scheme from each pair, so a piece laid with several schemes is visited once, in
// ascending order.
std::set<int> levelMaps(int level = 1, int world = 1) {
    std::set<int> maps;
    for (auto [map, scheme] : levelSchemes(level, world)) maps.insert(map);
    return maps;
}

/// Obstacles of one scheme in rows: neighbours closer than a row's width.
std::vector<std::vector<Placement>> rowsOf(const ObstacleGroupData& scheme) {
    // The list is read without a null check, so callers assert that it exists first. Only the
    // pointers are copied; sorting them leaves the scheme's own order alone.
    std::vector<Placement> all(scheme.obstacleInfoList->begin(), scheme.obstacleInfoList->end());
    // Rows are built by comparing neighbours in this order, so without the sort one row could be
    // split into several.
    std::sort(all.begin(), all.end(),
              [](const Placement& a, const Placement& b) { return a->localPosition.z < b->localPosition.z; });
    std::vector<std::vector<Placement>> rows;
    for (const Placement& p : all) {
        // The distance is taken to the obstacle added last, not to the first of the row, so a row
        // can chain. In one lane, obstacles at z 0, 6 and 12 form a single row though its ends are
        // 12 apart; one at z 20 starts the next. The test for an empty list must come first, since
        // there is no last row to read yet.
        if (rows.empty() || glm::distance(rows.back().back()->localPosition, p->localPosition) > kRowWidth)
            rows.emplace_back();
        rows.back().push_back(p);
    }
    return rows;
}

// The row must not be empty because its size is the divisor. rowsOf keeps to this: it puts an
// obstacle into a new row as soon as it opens one.
glm::vec3 centre(const std::vector<Placement>& row) {
    glm::vec3 sum(0);
    for (const Placement& p : row) sum += p->localPosition;
    return sum / float(row.size());
}

/// A piece's road source.
road_source::Piece sourcePiece(int map, int world = 1) {
    // This root is separate from contentRoot: the road sources are read from the source tree, the
    // built pieces from the content directory. With no variable set, the current directory is
    // used.
    const char* source = std::getenv("RIPPLE_SOURCE");
    const fs::path file = fs::path(source ? source : ".") / "content/roads" /
                          ("road_" + std::to_string(world) + "_" + std::to_string(map) + ".road");
    std::ifstream in(file);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    road_source::Errors errors;
    return road_source::parse(file.string(), text, errors);
}

/// Scheme `scheme` (1-based) of a piece's source, as rows of what each lane asks.
std::vector<road_reach::Row> sourceRows(const road_source::Piece& piece, int scheme) {
    // A scheme number out of range gives an empty list instead of an invalid index, and the caller
    // asserts that the list is not empty. Scheme 1 is entry 0.
    auto schemes = road_reach::schemesOf(piece);
    return scheme >= 1 && scheme <= int(schemes.size()) ? schemes[size_t(scheme - 1)]
                                                        : std::vector<road_reach::Row>{};
}

/// A world as one level lays it: its pieces are "Road_<scene>_<map>".
struct RunWorld {
    const char* name;
    // Level and scene are independent numbers: the level picks the sequence in the level scene,
    // the scene picks the piece files and the list inside that sequence. Level 99 with scene 7
    // reads "Level99" and the pieces "Road_7_1" onwards.
    int level;
    int scene;
    int pieces;  ///< at least this many, each with an easy, a medium and a dense scheme
};
constexpr RunWorld kPalmRiver{"PalmRiver", 1, 1, kPieces};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RunWorld. Without it a parameter would be printed as raw bytes.
void PrintTo(const RunWorld& world, std::ostream* out) { *out << world.name; }

// Fixture for the content checks: it points the content at the tested root and expects a test to
// end with no faults counted. RunWorldTest derives from it, so the other worlds get the same
// set-up.
class PalmRiverTest : public testing::Test {
protected:
    PalmRiverTest() {
        content::setRoot(contentRoot().string());
        content::clearCache();
        // Starts the count at zero so that the check in the destructor speaks of this test alone.
        // The world member already exists at this point, since members are built before the
        // constructor's body runs.
        Faults::reset();
    }
    // An EXPECT is needed because GoogleTest's fatal assertions return from the function and
    // cannot be used in a destructor. This body runs before the world member is destroyed, so
    // faults raised by that teardown are not in the count.
    ~PalmRiverTest() override { EXPECT_EQ(Faults::count(), 0); }
    World world;
};

// The check functions take the world as an argument so that the palm river tests and the
// parameterised tests can share them. A failed ASSERT leaves only the function it stands in.
void everyObstacleIdNamesItsOwnTemplate(const RunWorld& world) {
    const std::vector<std::string> names = levelPoolList("prefabNames");
    ASSERT_GE(names.size(), 5u) << "the coin slot is obstacle id 5";
    for (int map : levelMaps(world.level, world.scene)) {
        auto piece = readPiece(map, world.scene);
        ASSERT_TRUE(piece && piece->obstacles) << pieceName(map, world.scene);
        for (const auto& scheme : *piece->obstacles) {
            if (!scheme->obstacleInfoList) continue;  // a scheme of enemies alone
            for (const Placement& p : *scheme->obstacleInfoList) {
                // Ids count from 1 and the list from 0, so this range check must come before the
                // lookup below: id 24 reads entry 23, while id 0 would wrap to a huge index.
                ASSERT_TRUE(p->obstacleID >= 1 && p->obstacleID <= int(names.size()))
                    << pieceName(map, world.scene) << " names obstacle " << p->obstacleID;
                const std::string path = "Obstacle/" + names[size_t(p->obstacleID - 1)];
                ASSERT_TRUE(content::templateExists(path)) << path;
                // A fresh copy is made for each placement, not for each id, and destroyed at the
                // end of the same pass so that copies don't pile up in the world.
                SceneObject& copy = TemplateRef(path).instantiate();
                auto* obstacle = copy.getComponent<ObstacleComponent>();
                ASSERT_TRUE(obstacle) << path;
                EXPECT_EQ(obstacle->obstacleID, p->obstacleID) << path;
                // The curve gate is met like an obstacle but stands in no runner's way.
                EXPECT_TRUE(copy.hasTag(p->obstacleID == kCurveGate ? "Obstacle_Interective" : "Obstacle"))
                    << path;
                destroyImmediate(copy);
            }
        }
    }
}

void everyPieceHasScenery(const RunWorld& world) {
    for (int map : levelMaps(world.level, world.scene)) {
        auto piece = readPiece(map, world.scene);
        ASSERT_TRUE(piece && piece->builds && !piece->builds->empty()) << pieceName(map, world.scene);
        // Names are pooled over all build schemes of the piece, so the four kinds asked for below
        // may be spread among them. The set also means each template is instantiated once per
        // piece.
        std::set<std::string> names;
        for (const auto& scheme : *piece->builds)
            for (const auto& build : *scheme->buildList) names.insert(build->buildName.value_or(""));
        EXPECT_GE(names.size(), 4u) << pieceName(map, world.scene)
                                    << ": palms, reeds, bushes and rocks at least";
        for (const std::string& name : names) {
            ASSERT_TRUE(content::templateExists("Build/" + name))
                << pieceName(map, world.scene) << " places " << name;
            SceneObject& copy = TemplateRef("Build/" + name).instantiate();
            // The search includes children because the model need not sit on the template's root
            // object.
            EXPECT_TRUE(copy.getComponentInChildren<ModelRenderer>()) << name << " shows nothing";
            destroyImmediate(copy);
        }
    }
}

void piecesRunFromEasyToDense(const RunWorld& world) {
    EXPECT_GE(levelMaps(world.level, world.scene).size(), size_t(world.pieces))
        << "the level lays its pieces";
    // Counts the pieces by number instead of asking the level, so the files must be numbered from
    // 1 without a gap.
    for (int map = 1; map <= world.pieces; ++map) {
        auto piece = readPiece(map, world.scene);
        ASSERT_TRUE(piece && piece->obstacles) << pieceName(map, world.scene);
        // Past the three, a piece may hold a scheme that one level alone lays (level 2's lesson).
        ASSERT_GE(piece->obstacles->size(), size_t(kSchemes)) << pieceName(map, world.scene);
        // Starts again for each piece; density is compared within a piece, not from one piece to
        // the next.
        size_t previousCount = 0;
        for (size_t i = 0; i < size_t(kSchemes); ++i) {
            const auto& scheme = (*piece->obstacles)[i];
            ASSERT_TRUE(scheme->obstacleInfoList) << pieceName(map, world.scene);
            // Equal counts are allowed: 4, 4, 6 passes, while 4, 6, 5 fails at the third scheme.
            // The order of the schemes in the piece therefore matters.
            EXPECT_GE(scheme->obstacleInfoList->size(), previousCount)
                << pieceName(map, world.scene) << ": easy to dense";
            previousCount = scheme->obstacleInfoList->size();
        }
    }
}

void everySchemeTheLevelLaysLeavesAWayThrough(const RunWorld& world) {
    const float topSpeed = levelTopSpeed();
    // Only the pairs this level really lays are checked, so a scheme that belongs to another level
    // alone is not held to the rules here.
    for (auto [map, s] : levelSchemes(world.level, world.scene)) {
        auto piece = readPiece(map, world.scene);
        ASSERT_TRUE(piece && piece->obstacles) << pieceName(map, world.scene);
        ASSERT_TRUE(s >= 1 && s <= int(piece->obstacles->size()))
            << pieceName(map, world.scene) << " has no scheme " << s;
        const ObstacleGroupData& scheme = *(*piece->obstacles)[size_t(s - 1)];
        const std::string name = pieceName(map, world.scene) + " scheme " + std::to_string(s);
        ASSERT_TRUE(scheme.obstacleInfoList) << name;
        // The scheme is checked in two forms: these rows come from the built piece and serve the
        // gap and lane checks, while the rows from the road source serve the search for a way
        // through.
        auto rows = rowsOf(scheme);
        // The runner's own jump, roll and lane changes (or depth levels) find a way through at the
        // top speed.
        const road_source::Piece source = sourcePiece(map, world.scene);
        const std::vector<road_reach::Row> sourceRowsOfScheme = sourceRows(source, s);
        ASSERT_FALSE(sourceRowsOfScheme.empty())
            << name << ": no source rows (is RIPPLE_SOURCE the source tree?)";
        // The empty result means that no row was found out of reach. Otherwise the failure prints
        // the row, and the speed shows under which setting it happened.
        EXPECT_EQ(road_reach::firstUnreachableRow(source, sourceRowsOfScheme, {}, topSpeed), std::nullopt)
            << name << " at " << topSpeed;
        for (size_t r = 0; r < rows.size(); ++r) {
            const auto& row = rows[r];
            const std::string where = name + " row " + std::to_string(r + 1);
            ASSERT_LE(row.size(), kLanesPerRow) << where;
            // One or two obstacles leave a lane free. With three, at least one must have its up or
            // down flag set, so that the runner can get past it without a free lane.
            bool passable =
                row.size() < kLanesPerRow ||
                std::any_of(row.begin(), row.end(), [](const Placement& p) { return p->up || p->down; });
            EXPECT_TRUE(passable) << where << ": three lanes shut";
            // The first row has nothing before it to measure from.
            if (r > 0) {
                EXPECT_GE(glm::distance(centre(rows[r - 1]), centre(row)), kMinRowGap - 0.5f) << where;
            }
        }
        ASSERT_TRUE(scheme.pickupGroups && !scheme.pickupGroups->empty()) << "coins trace the way";
        for (const auto& coins : *scheme.pickupGroups)
            for (glm::vec3 coin : *coins->position)
                for (const Placement& p : *scheme.obstacleInfoList) {
                    if (p->up || p->down) continue;  // coins go over logs and under banners
                    // Height is left out on purpose of the measure: a coin 1.5 to the side of a
                    // block fails and one 2 to the side passes, whatever their heights.
                    glm::vec2 apart(coin.x - p->localPosition.x, coin.z - p->localPosition.z);
                    EXPECT_GT(glm::length(apart), kBlockRadius) << name << ": a coin inside a block";
                }
    }
}

}  // namespace

TEST_F(PalmRiverTest, EveryObstacleIdNamesItsOwnTemplate) { everyObstacleIdNamesItsOwnTemplate(kPalmRiver); }
TEST_F(PalmRiverTest, EveryPieceHasScenery) { everyPieceHasScenery(kPalmRiver); }
TEST_F(PalmRiverTest, TwelvePiecesRunFromEasyToDense) { piecesRunFromEasyToDense(kPalmRiver); }
TEST_F(PalmRiverTest, EverySchemeTheLevelLaysLeavesAWayThrough) {
    everySchemeTheLevelLaysLeavesAWayThrough(kPalmRiver);
}

TEST_F(PalmRiverTest, EachCollectibleKindIsItsOwnTemplate) {
    const std::vector<std::string> pickups = levelPoolList("pickups");
    ASSERT_GE(pickups.size(), 2u) << "the coin and one more";
    for (size_t k = 0; k < pickups.size(); ++k) {
        // A gap in the list keeps its number, since the kind is the position plus one: in "a;;c"
        // the third entry must still report kind 3.
        if (pickups[k].empty()) continue;
        // Entries of this list are complete template paths, unlike the obstacle names, which need
        // "Obstacle/" in front.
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

// The other worlds, each started directly as its own level, hold to the same rules.
class RunWorldTest : public PalmRiverTest, public testing::WithParamInterface<RunWorld> {};

// The numbers are level, scene and least count of pieces. The reef's row is repeated as a constant
// in the reef's own depth test, so a change to one must be made in the other.
INSTANTIATE_TEST_SUITE_P(Worlds, RunWorldTest,
                         testing::Values(RunWorld{"SunsetHarbour", 96, 4, 6},
                                         RunWorld{"GlacierStream", 97, 5, 6},
                                         RunWorld{"GlowingCave", 98, 6, 6}, RunWorld{"ReefDive", 99, 7, 6}),
                         [](const testing::TestParamInfo<RunWorld>& info) {
                             // The name becomes part of the test's name, so it must be unique
                             // among the worlds and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_P(RunWorldTest, ObstaclesSceneryAndSchemesHoldToTheRules) {
    // The four calls are independent: when an ASSERT ends one of them early, the next still runs
    // and reports its own failures.
    everyObstacleIdNamesItsOwnTemplate(GetParam());
    everyPieceHasScenery(GetParam());
    piecesRunFromEasyToDense(GetParam());
    everySchemeTheLevelLaysLeavesAWayThrough(GetParam());
}

/// What an obstacle template hurts with: its boxes, in the template's own space.
struct HurtBox {
    glm::vec3 min, max;
};
std::vector<HurtBox> hurtBoxes(const std::string& path) {
    SceneObject& copy = TemplateRef(path).instantiate();
    std::vector<HurtBox> boxes;
    for (BoxCollider* box : copy.getComponentsInChildren<BoxCollider>()) {
        // The tag is read from the object that carries the box, not from the template's root, so a
        // child without it adds nothing.
        if (!box->object().hasTag("Obstacle")) continue;
        // Subtracting the copy's position makes the box relative to the template's origin. Centre
        // and size are taken as written, which requires that the boxes' objects are neither turned
        // nor scaled. A centre at y 1 with a height of 2 spans y 0 to 2.
        const glm::vec3 at = box->object().position() - copy.position() + box->center;
        boxes.push_back({at - box->size / 2.f, at + box->size / 2.f});
    }
    destroyImmediate(copy);
    return boxes;
}

/// How far a box lies from the upright segment x = z = 0, y in low..high.
float apart(const HurtBox& box, float low, float high) {
    // At most one of the two terms is positive. A box from x 1 to 3 gives 1, one from -3 to -1
    // also gives 1, and one that spans 0 gives 0.
    const float dx = std::max({box.min.x, -box.max.x, 0.f});
    // The same idea against a range: a box from y 2 to 3 and a segment from 0 to 1.5 lie 0.5
    // apart. Where they overlap both differences are negative or zero, and the gap is 0.
    const float dy = std::max({box.min.y - high, low - box.max.y, 0.f});
    const float dz = std::max({box.min.z, -box.max.z, 0.f});
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The reef is ridden in the vehicle: each obstacle hurts the runner at exactly the depth levels its
// rows say it shuts, and no coin stands inside one.
TEST_F(PalmRiverTest, TheReefsObstaclesShutTheDepthsTheirRowsSayAndNoCoinStandsInOne) {
    const RunWorld reef{"ReefDive", 99, 7, 6};
    pugi::xml_document player;
    player.load_file((contentRoot() / "templates/Run/Player.xml").c_str());
    // The runner's size is read from its own template, so the depth check follows any change made
    // to the capsule there.
    const pugi::xml_node capsule = player.select_node("//CapsuleCollider[@isTrigger='true']").node();
    ASSERT_TRUE(capsule) << "the runner's trigger";
    const float radius = capsule.attribute("radius").as_float(),
                height = capsule.attribute("height").as_float();
    glm::vec3 middle(0);
    std::sscanf(capsule.attribute("center").value(), "%f %f %f", &middle.x, &middle.y, &middle.z);
    // The number of depth levels and the height of each come from the defaults of this record.
    const VehicleData vehicle;
    const std::vector<std::string> names = levelPoolList("prefabNames");
    // Boxes by obstacle id, filled while the source legends are read and used again for the coins,
    // so each template is instantiated once.
    std::map<int, std::vector<HurtBox>> boxes;
    for (int map : levelMaps(reef.level, reef.scene)) {
        const std::string name = pieceName(map, reef.scene);
        const road_source::Piece source = sourcePiece(map, reef.scene);
        EXPECT_TRUE(source.depth) << name << " is ridden in the vehicle";
        for (const road_source::Group& group : source.groups)
            for (const auto& [symbol, legend] : group.legend) {
                if (!legend.options.contains("obstacle")) continue;
                const int id = std::stoi(legend.options.at("obstacle"));
                ASSERT_TRUE(id >= 1 && id <= int(names.size())) << name << " names obstacle " << id;
                if (!boxes.contains(id)) boxes[id] = hurtBoxes("Obstacle/" + names[size_t(id - 1)]);
                // One bit per depth level, set when the obstacle can be passed there: open at
                // levels 0 and 2 gives 1 + 4 = 5. Ways that name no depth level add no bit.
                road_reach::Depths open = 0;
                const auto pass = legend.options.find("pass");
                for (const std::string& way :
                     road_source::passWays(pass == legend.options.end() ? "" : pass->second))
                    if (auto level = road_source::depthLevel(way)) open |= road_reach::Depths(1 << *level);
                for (int level = 0; level < vehicle.maxLevel; ++level) {
                    // Holds the height of the capsule's middle at this depth, since the centre's
                    // offset is already added.
                    const float feet = vehicle.perLevelHeight * float(level) + middle.y;
                    // A capsule is a segment with a radius around it, and this is half the length
                    // of that segment. Height 2 and radius 0.5 give 0.5, so the segment runs from
                    // half a unit below the middle to half a unit above.
                    const float reach = height / 2 - radius;
                    // The runner is taken to stand on the template's own axis, x = z = 0. A box
                    // closer to the segment than the radius hurts; one that just touches does not.
                    const bool hurts = std::any_of(boxes[id].begin(), boxes[id].end(), [&](const HurtBox& b) {
                        return apart(b, feet - reach, feet + reach) < radius;
                    });
                    // Checks both directions: a shut depth must hurt and an open one must not. The
                    // shift binds before the mask, so with 5 level 1 gives 0 and must hurt, while
                    // level 2 gives 1 and must let the runner by.
                    EXPECT_EQ(hurts, !(open >> level & 1)) << source.file << ":" << legend.line << ": "
                                                           << names[size_t(id - 1)] << " at depth " << level;
                }
            }
        // The coins come after the legends because they use the boxes gathered there.
        auto piece = readPiece(map, reef.scene);
        ASSERT_TRUE(piece && piece->obstacles) << name;
        for (const auto& scheme : *piece->obstacles) {
            ASSERT_TRUE(scheme->obstacleInfoList && scheme->pickupGroups) << name;
            for (const auto& coins : *scheme->pickupGroups)
                for (glm::vec3 coin : *coins->position)
                    for (const Placement& p : *scheme->obstacleInfoList) {
                        // Takes the coin into the obstacle's own space by undoing the placement in
                        // reverse order: position, then rotation, then scale. The distance below
                        // is therefore in the template's units.
                        const glm::vec3 local =
                            glm::inverse(p->localRotation) * (coin - p->localPosition) / p->localScale;
                        // Moving the box by minus the coin puts the coin at the origin, and a
                        // segment from 0 to 0 turns apart into the distance from a point. An id
                        // with no boxes gathered gets an empty list and nothing is compared.
                        for (const HurtBox& b : boxes[p->obstacleID])
                            EXPECT_FALSE(apart({b.min - local, b.max - local}, 0, 0) < 0.3f)
                                << name << ": a coin at " << coin.x << "," << coin.y << "," << coin.z
                                << " inside " << names[size_t(p->obstacleID - 1)];
                    }
        }
    }
}

TEST_P(RunWorldTest, TheLevelKeepsItsWorldAndTheSkyColoursIt) {
    pugi::xml_document scene;
    pugi::xml_node sequence = levelSequence(scene, GetParam().level);
    ASSERT_TRUE(sequence) << "no Level" << GetParam().level;
    // A level of its own stays in its world: the ground manager leaves a debug sequence's scene as it is.
    EXPECT_TRUE(sequence.attribute("isDebug").as_bool());
    EXPECT_EQ(sequence.attribute("SceneID").as_int(), GetParam().scene);
    EXPECT_FALSE(sequence
                     .select_node(("mapContentArrList/Item[@SceneID='" + std::to_string(GetParam().scene) +
                                   "']/mapContents/Item")
                                      .c_str())
                     .node()
                     .empty());
    pugi::xml_node sky = scene.select_node("//SkyBoxSet").node();
    // Each list holds one entry per scene, split at ";", so the number of entries is the
    // separators plus one. Scene 7 needs at least six separators in every list.
    for (const char* list : {"skyTops", "horizons", "fogRanges", "banks", "waterDeeps", "waterShallows"}) {
        const std::string entries = sky.attribute(list).value();
        EXPECT_GE(std::count(entries.begin(), entries.end(), ';') + 1, GetParam().scene)
            << list << " has no entry of its own for scene " << GetParam().scene;
    }
}

// The reef's list is the seventh too: a vehicle prop dives into list 7.
TEST_P(RunWorldTest, TheHubsRunCanMoveIntoTheWorld) {
    pugi::xml_document scene;
    pugi::xml_node sequence = levelSequence(scene, 1);
    // The hub's run starts in the current home's world by list number: list N holds world N.
    std::vector<pugi::xml_node> lists;
    for (pugi::xml_node list : sequence.child("mapContentArrList").children("Item")) lists.push_back(list);
    // Must hold before the lookup below, which takes entry scene - 1 and would otherwise read past
    // the end.
    ASSERT_GE(lists.size(), size_t(GetParam().scene));
    const pugi::xml_node list = lists[size_t(GetParam().scene - 1)];
    EXPECT_EQ(list.attribute("SceneID").as_int(), GetParam().scene);
    // Asks level 1, the hub's run, and not the world's own level, which the other parameterised
    // tests cover.
    const std::set<int> maps = levelMaps(1, GetParam().scene);
    EXPECT_GE(maps.size(), size_t(GetParam().pieces)) << "the hub's run lays all of the world's pieces";
    for (int map : maps) EXPECT_TRUE(readPiece(map, GetParam().scene)) << pieceName(map, GetParam().scene);
}

// The other worlds of the hub's run: each has its six pieces of three schemes, easy to dense, built from
// its own obstacles (each the template of its id) and scenery, with the world's landmark on some piece;
// and the hub's run holds their lists in scene order.
TEST_F(PalmRiverTest, EveryWorldHasSixPiecesOfItsOwnObstaclesAndALandmark) {
    // This local type hides the engine's World inside the test, and the string named world below
    // hides the fixture's member.
    struct World {
        int scene;
        std::set<int> obstacles;
        const char* landmark;
    } worlds[] = {{2, {7, 8, 9}, "great_falls"},
                  {3, {10, 11, 12}, "stone_arch"},
                  {4, {41, 42, 43, 44}, "lighthouse"},
                  {5, {51, 52, 53, 54}, "glacier_peak"},
                  {6, {61, 62, 63, 64}, "crystal_heart"}};
    const std::vector<std::string> names = levelPoolList("prefabNames");
    pugi::xml_document scene;
    scene.load_file((contentRoot() / "scenes/Levels.xml").c_str());
    auto lists = scene.select_nodes("//Object[@name='Level1']/MapRandom/mapContentArrList/Item");
    for (const World& w : worlds) {
        const std::string world = "world " + std::to_string(w.scene);
        // Strictly greater, so scene 6 needs at least seven lists, which also covers the lookup of
        // entry scene - 1 below.
        ASSERT_GT(lists.size(), size_t(w.scene)) << world << " needs a list, and one after it";
        EXPECT_EQ(lists[size_t(w.scene - 1)].node().attribute("SceneID").as_int(), w.scene) << world;
        // Gathered over all six pieces and checked after them, so a single piece with the landmark
        // is enough for its world.
        bool landmark = false;
        for (int map = 1; map <= 6; ++map) {
            const std::string name = "Road_" + std::to_string(w.scene) + "_" + std::to_string(map);
            auto piece = readPiece(map, w.scene);
            ASSERT_TRUE(piece && piece->obstacles && piece->builds) << name;
            // Exactly three here, where piecesRunFromEasyToDense lets a piece hold more.
            ASSERT_EQ(piece->obstacles->size(), size_t(kSchemes)) << name;
            size_t previousCount = 0;
            for (const auto& scheme : *piece->obstacles) {
                ASSERT_TRUE(scheme->obstacleInfoList) << name;
                EXPECT_GE(scheme->obstacleInfoList->size(), previousCount) << name << ": easy to dense";
                previousCount = scheme->obstacleInfoList->size();
                for (const Placement& p : *scheme->obstacleInfoList) {
                    // The curve gate is the one obstacle that worlds share; any other id must come
                    // from the world's own set.
                    ASSERT_TRUE(w.obstacles.contains(p->obstacleID) || p->obstacleID == kCurveGate)
                        << name << " borrows obstacle " << p->obstacleID;
                    const std::string path = "Obstacle/" + names[size_t(p->obstacleID - 1)];
                    SceneObject& copy = TemplateRef(path).instantiate();
                    auto* obstacle = copy.getComponent<ObstacleComponent>();
                    ASSERT_TRUE(obstacle) << path;
                    EXPECT_EQ(obstacle->obstacleID, p->obstacleID) << path;
                    destroyImmediate(copy);
                }
                // Measures each scheme in the piece, including those that no level's list is asked
                // about here.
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
