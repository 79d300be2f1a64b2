#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "run/obstacles/obstacle_component.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/obstacle_groups/obstacles.h"
#include "run/track/track_fixture.h"

namespace {

/// A road object with two obstacle schemes, both off, as the road builder leaves it.
class ObstaclesTest : public TrackTest {
protected:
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
    EXPECT_EQ(holder->GetObstacleName(), "Road_1_3障碍方案2");
}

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

    ASSERT_EQ(assets->GetRoad(1, 3), road);
    holder->OnDisableObstacle();  // a second hide before the next visit
    EXPECT_EQ(assets->pooledCount("Road_1_3"), 0);
}

TEST_F(ObstaclesTest, DropsWithoutAShownGroupAreIgnored) {
    SceneObject& rock = SceneObject::create("Rock");
    ObstacleComponent& obstacle = rock.addComponent<ObstacleComponent>();
    holder->AddObstacles(obstacle);
    holder->SetObstacleID(1, 0, 0);
    world.step();
    holder->AddObstacles(obstacle);
    EXPECT_EQ(scheme(1).getComponent<ObstacleGroup>()->dropObsList.size(), 1u);
}
