/*
 * Drives one road through its visits: choosing an obstacle scheme and a decoration scheme, taking
 * dropped obstacles, hiding, and handing light maps to the road's meshes. SetObstacleID switches
 * the schemes off at once and shows the chosen one on the next world step, so the tests step the
 * world before they look at the result. Scheme numbers count from 1, while the lists that hold the
 * schemes count from 0. The road's name matters too, since the asset pool and the light map
 * records are keyed by it.
 */
#include <gtest/gtest.h>

#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "road/editing/road_baking.h"
#include "run/obstacles/obstacle_component.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/obstacle_groups/obstacles.h"
#include "run/track/scenery/build_group.h"
#include "run/track/track_fixture.h"

namespace {

/// A road object with two obstacle schemes, both off, as the road builder leaves it.
class ObstaclesTest : public TrackTest {
protected:
    // The schemes are pushed in number order, because a scheme is found by its place in the list,
    // not by its name.
    ObstaclesTest() {
        assets = &SceneObject::create("Assets").addComponent<AssetManager>();
        road = &SceneObject::create("Road_1_3");
        holder = &road->addComponent<Obstacles>();
        for (int n = 1; n <= 2; ++n) {
            SceneObject& scheme = SceneObject::create("障碍方案" + std::to_string(n), road);
            scheme.addComponent<ObstacleGroup>();
            scheme.setActive(false);
            holder->obstacle.push_back(scheme);
        }
    }
    // Takes the scheme's number from 1, as SetObstacleID does; scheme(2) is obstacle[1].
    SceneObject& scheme(int n) { return *holder->obstacle[n - 1].get(); }
    AssetManager* assets = nullptr;
    SceneObject* road = nullptr;
    Obstacles* holder = nullptr;
};

}  // namespace

TEST_F(ObstaclesTest, AVisitShowsOnlyTheChosenSchemeOneStepLater) {
    scheme(1).setActive(true);  // left on by an earlier visit
    holder->SetObstacleID(2, 0, 0);
    EXPECT_FALSE(scheme(1).activeSelf());
    EXPECT_FALSE(scheme(2).activeSelf());
    EXPECT_FALSE(holder->obstacleGroup);
    world.step();
    EXPECT_FALSE(scheme(1).activeSelf());
    EXPECT_TRUE(scheme(2).activeSelf());
    EXPECT_EQ(holder->obstacleGroup.get(), scheme(2).getComponent<ObstacleGroup>());
    EXPECT_FALSE(holder->isInDisable);
    // The name is the road object's name followed directly by that of the shown scheme.
    EXPECT_EQ(holder->GetObstacleName(), "Road_1_3障碍方案2");
}

// With two schemes, 0 and -1 lie below the range and 3 just above it. The decoration number is out
// of range as well, since the build list is empty here.
TEST_F(ObstaclesTest, SchemeNumbersOutOfRangeShowNothing) {
    for (int number : {0, 3, -1}) {
        holder->SetObstacleID(number, number, 0);
        world.step();
        EXPECT_FALSE(scheme(1).activeSelf()) << number;
        EXPECT_FALSE(scheme(2).activeSelf()) << number;
        EXPECT_FALSE(holder->obstacleGroup) << number;
        EXPECT_EQ(holder->GetObstacleName(), "Road_1_3") << number;
    }
}

TEST_F(ObstaclesTest, HidingPutsTheSchemeAwayAndTheRoadBackOnce) {
    holder->SetObstacleID(1, 0, 0);
    world.step();
    holder->OnDisableObstacle();
    EXPECT_TRUE(holder->isInDisable);
    EXPECT_FALSE(holder->obstacleGroup);
    EXPECT_FALSE(scheme(1).activeSelf());  // the group called back at once: nothing was borrowed
    EXPECT_EQ(assets->pooledCount("Road_1_3"), 1);

    // Taking the road out of the pool brings the count from 1 to 0, so a second return by the next
    // hide would show up as 1.
    ASSERT_EQ(assets->GetRoad(1, 3), road);
    holder->OnDisableObstacle();  // a second hide before the next visit
    EXPECT_EQ(assets->pooledCount("Road_1_3"), 0);
}

TEST_F(ObstaclesTest, DropsWithoutAShownGroupAreIgnored) {
    SceneObject& rock = SceneObject::create("Rock");
    ObstacleComponent& obstacle = rock.addComponent<ObstacleComponent>();
    // No scheme has been shown yet, so this drop has no group to go to. The size of 1 at the end
    // proves that it was neither kept for later nor added twice.
    holder->AddObstacles(obstacle);
    holder->SetObstacleID(1, 0, 0);
    world.step();
    holder->AddObstacles(obstacle);
    EXPECT_EQ(scheme(1).getComponent<ObstacleGroup>()->dropObsList.size(), 1u);
}

namespace {

// Makes a record with one entry for each index. The index is repeated in the z of the tiling
// offset, so entry 5 carries (0.5, 0.25, 5, 0) and a mesh given the wrong entry's offset is
// noticed.
std::shared_ptr<RoadBakingData> baked(int buildId, std::initializer_list<int> indexes) {
    auto record = std::make_shared<RoadBakingData>();
    record->buildId = buildId;
    record->roadBakingData = makeDataList<std::shared_ptr<LightmapBakingData>>();
    for (int index : indexes) {
        auto entry = std::make_shared<LightmapBakingData>();
        entry->lightmapIndex = index;
        entry->lightmapTilingOffset = glm::vec4(0.5f, 0.25f, float(index), 0);
        record->roadBakingData->push_back(entry);
    }
    return record;
}

}  // namespace

// A static show hands the decoration scheme the receiver's record of this road
// and scheme, or none; the road's meshes take it entry by entry.
TEST_F(ObstaclesTest, AStaticShowGivesTheRoadMeshesTheLightMapsBakedForItsScheme) {
    SceneObject& model = SceneObject::create("model", road);
    MeshRenderer* meshes[3] = {&SceneObject::create("a", &model).addComponent<MeshRenderer>(),
                               &SceneObject::create("b", &model).addComponent<MeshRenderer>(), nullptr};
    // This mesh sits one level deeper than the others, so the entries must reach nested meshes
    // too, in the order a, b, c.
    meshes[2] = &SceneObject::create("c", &SceneObject::create("inner", &model)).addComponent<MeshRenderer>();
    for (int n = 1; n <= 2; ++n) {
        SceneObject& scheme = SceneObject::create("装饰方案" + std::to_string(n), road);
        scheme.addComponent<BuildGroup>();
        scheme.setActive(false);
        holder->build.push_back(scheme);
    }
    // Reads the indexes afresh at each call, so it has to be called after the step that applies
    // them.
    auto lightMaps = [&] {
        std::vector<int> out;
        for (MeshRenderer* mesh : meshes) out.push_back(mesh->lightmapIndex);
        return out;
    };
    constexpr int kStatic = 1;

    // No receiver in the scene: nothing is asked, and the meshes have no light map.
    for (MeshRenderer* mesh : meshes) mesh->lightmapIndex = 9;
    holder->SetObstacleID(1, 1, kStatic);
    world.step();
    EXPECT_EQ(lightMaps(), (std::vector<int>{-1, -1, -1}));

    RoadBakingReceiver& receiver = SceneObject::create("Baking").addComponent<RoadBakingReceiver>();
    // Build ids count from 0 and scheme numbers from 1: scheme 1 takes the record with id 0,
    // scheme 2 the one with id 1.
    receiver.roadBakingDic["Road_1_3"] = {baked(0, {4, 5, 6}), baked(1, {7, 8})};
    // This record has the same build id under another road's name; indexes of 1 on the meshes
    // would mean that the name was not looked at.
    receiver.roadBakingDic["Road_1_4"] = {baked(0, {1, 1, 1})};
    holder->SetObstacleID(1, 1, kStatic);
    world.step();
    EXPECT_EQ(lightMaps(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(meshes[1]->lightmapScaleOffset, glm::vec4(0.5f, 0.25f, 5, 0));

    // The second scheme's record is told apart by its build id; it is one entry short.
    holder->SetObstacleID(1, 2, kStatic);
    world.step();
    // The third mesh finds no entry and goes to -1; keeping the 6 of the earlier show would draw
    // it with another scheme's light map.
    EXPECT_EQ(lightMaps(), (std::vector<int>{7, 8, -1}));

    // A road the receiver never harvested gets no record.
    road->setName("Road_2_1");
    holder->SetObstacleID(1, 1, kStatic);
    world.step();
    EXPECT_FALSE(holder->build[0].get()->getComponent<BuildGroup>()->roadBakingData);
    EXPECT_EQ(lightMaps(), (std::vector<int>{-1, -1, -1}));
    // The pointer is static and outlives this test, so it is cleared to keep later tests from
    // reaching this receiver.
    RoadBakingReceiver::instance = nullptr;
}
