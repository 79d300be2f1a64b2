// The power-up stretch as shipped: each prop it lays is a template of the
// level scene's prop pool, of the kind its place on the road promises, and
// every prop kind the pool holds is a road prop.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "engine/core/fault.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/format/data_serializer.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/pickup_data.h"
#include "road/format/records/vehicle_data.h"
#include "road/geometry/chunks/segment.h"
#include "run/track/spawn/elevator_item.h"
#include "run/track/spawn/prop_spawn.h"

namespace fs = std::filesystem;

namespace {

fs::path contentRoot() {
    const char* env = std::getenv("RIPPLE_CONTENT");
    return env && *env ? fs::path(env) : fs::path("content");
}

/// The level scene's prop pool, in id order.
std::vector<std::string> propPool() {
    pugi::xml_document scene;
    scene.load_file((contentRoot() / "scenes/Levels.xml").c_str());
    std::string names;
    for (const pugi::xpath_node& n : scene.select_nodes("//SpawnManager[@props]"))
        names = n.node().attribute("props").value();
    std::vector<std::string> out;
    for (size_t start = 0, end; start < names.size(); start = end + 1) {
        end = std::min(names.find(';', start), names.size());
        out.push_back(names.substr(start, end - start));
    }
    return out;
}

class PowerUpRoadTest : public testing::Test {
protected:
    PowerUpRoadTest() {
        content::setRoot(contentRoot().string());
        content::clearCache();
        Faults::reset();
    }
    ~PowerUpRoadTest() override { EXPECT_EQ(Faults::count(), 0); }
    /// The kind of prop template `path`, which must know its own number `id` in the pool.
    PropSpawnType kindOf(const std::string& path, int id) {
        SceneObject& copy = TemplateRef(path).instantiate();
        const PropSpawn* prop = copy.getComponent<PropSpawn>();
        EXPECT_TRUE(prop) << path;
        EXPECT_TRUE(copy.hasTag("Prop")) << path << " is not found by the runner's trigger";
        if (prop) {
            EXPECT_EQ(prop->spawnID, id) << path << ": levels count props by this number";
        }
        return prop ? prop->propType : PropSpawnType::PetItem;
    }
    World world;
};

}  // namespace

TEST_F(PowerUpRoadTest, ThePoolHoldsTheMagnetTheShieldDoubleCoinsThePistolAndTheDivingBells) {
    const std::vector<std::string> pool = propPool();
    // Numbers 1 to 3 for the roads, 10 to 12 for the coin lines' drop slots: the
    // same three props, counted by their kinds' numbers; 13 the enemy levels' pistol;
    // 14 and 15 the diving bells, vehicles whose elevators ride down and back up.
    ASSERT_EQ(pool.size(), 15u);
    EXPECT_EQ(kindOf(pool[12], 13), PropSpawnType::手枪);
    for (int id : {14, 15}) {
        EXPECT_EQ(kindOf(pool[size_t(id - 1)], id), PropSpawnType::载具);
        SceneObject& bell = content::instantiate(pool[size_t(id - 1)]);
        const ElevatorItem* elevator = bell.getComponent<ElevatorItem>();
        ASSERT_TRUE(elevator && elevator->data) << pool[size_t(id - 1)];
        EXPECT_EQ(elevator->data->type, VehicleType::电梯);
        EXPECT_EQ(elevator->data->start, id == 14) << "down at the harbour, up in the reef";
    }
    for (size_t first : {0u, 9u}) {
        EXPECT_EQ(kindOf(pool[first], 1), PropSpawnType::Magnet);
        EXPECT_EQ(kindOf(pool[first + 1], 2), PropSpawnType::Shield);
        EXPECT_EQ(kindOf(pool[first + 2], 3), PropSpawnType::双倍金币);
    }
}

TEST_F(PowerUpRoadTest, ThePowerUpStretchLaysEachPropOnce) {
    std::ifstream in(contentRoot() / "Segments/Road_1_20.bytes", std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto piece = DataSerializer::Deserialize<SegmentSequence>(bytes, SegmentFactory::Instance());
    ASSERT_TRUE(piece && piece->obstacles && !piece->obstacles->empty());
    const auto& props = (*piece->obstacles)[0]->propSpawnInfos;
    ASSERT_TRUE(props);
    std::vector<int> ids;
    for (const auto& p : *props) {
        ids.push_back(p->spawnID);
        EXPECT_EQ(p->showRate, 1);
        EXPECT_TRUE(p->isShow);
    }
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 3}));  // shield, magnet, double coins, up the road
}
