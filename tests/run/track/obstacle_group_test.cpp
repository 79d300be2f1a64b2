/*
 * Checks how an obstacle group takes rocks from the spawn pool as the player comes near and
 * returns them afterwards. The fixture sets up the pool and the player, and each group is told to
 * show its obstacles; the objects themselves appear during later world steps. Putting a group away
 * returns its objects and clears the spawned flags, so the next visit starts afresh.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "run/track/obstacle_group.h"
#include "run/track/spawn_manager.h"
#include "track_fixture.h"

namespace {

class ObstacleGroupTest : public TrackTest {
protected:
    ObstacleGroupTest() {
        putTemplate("Obstacle/Rock");
        SceneObject& managers = SceneObject::create("Managers");
        pool = &SceneObject::create("SpawnManager", &managers).addComponent<SpawnManager>();
        pool->prefabNames = {"Rock"};
        player = &makePlayer();
    }
    /// A group of one rock `ahead` units up the road from the origin.
    ObstacleGroup& group(const std::string& name, float ahead) {
        SceneObject& holder = SceneObject::create(name);
        ObstacleGroup& g = SceneObject::create("障碍方案1", &holder).addComponent<ObstacleGroup>();
        ObstacleComponentFieldInfo rock;
        rock.obstacleID = 1;
        rock.localPosition = {0, 0, ahead};
        g.obstacleInfoList = {rock};
        g.ShowObstacles();
        return g;
    }
    SpawnManager* pool = nullptr;
    ProbeRunner* player = nullptr;
};

}  // namespace

TEST_F(ObstacleGroupTest, ObstaclesAppearCloserThanTheShowDistance) {
    ObstacleGroup& g = group("Road", 180);
    world.step();
    EXPECT_FALSE(g.obstacleObjs[0]);
    EXPECT_FALSE(g.obstacleInfoList[0].isSpawned);
    player->object().setPosition({0, 0, 0.01f});
    world.step();
    ASSERT_TRUE(g.obstacleObjs[0]);
    EXPECT_TRUE(g.obstacleObjs[0]->activeSelf());
    EXPECT_EQ(g.obstacleObjs[0]->position(), glm::vec3(0, 0, 180));
    EXPECT_TRUE(g.obstacleInfoList[0].isSpawned);

    g.PutbackObstacles();
    EXPECT_EQ(pool->idleCount("Rock"), 1);
    EXPECT_FALSE(g.obstacleObjs[0]);
    EXPECT_FALSE(g.obstacleInfoList[0].isSpawned);
}

TEST_F(ObstacleGroupTest, ByChanceObstaclesAreDecidedOncePerVisit) {
    Random::seed(3);
    ObstacleGroup& g = group("Road", 10);
    g.obstacleInfoList[0].random = true;
    g.obstacleInfoList[0].randomRate = 0;
    int shown = 0;
    for (int visit = 0; visit < 50; ++visit) {
        g.ShowObstacles();
        world.run(3);
        if (g.obstacleObjs[0]) ++shown;
        // The flag is set even when the draw shows nothing. It records that the decision was made,
        // so later steps of the same visit do not draw again.
        EXPECT_TRUE(g.obstacleInfoList[0].isSpawned);
        g.PutbackObstacles();
    }
    // With a chance of 1 in 101 per visit, 50 visits show about 0.5 rocks on average, so 3 leaves
    // room for luck.
    EXPECT_LE(shown, 3);  // rate 0 shows only for the draw 0 of 101
}

TEST_F(ObstacleGroupTest, PutAwayLeavesAnObstacleThatNowStandsInAnotherGroup) {
    ObstacleGroup& a = group("RoadA", 10);
    world.step();
    Ref<SceneObject> rock = a.obstacleObjs[0];
    ASSERT_TRUE(rock);
    // The rock goes back by itself and another group takes it.
    SpawnManager::PutbackSpawnObject(rock.get());
    ObstacleGroup& b = group("RoadB", 20);
    world.step();
    // The pool hands out the very same rock again, so group a still refers to an object that now
    // hangs under group b. Putting a away must therefore look at the rock's parent, and may only
    // drop its own reference.
    ASSERT_EQ(b.obstacleObjs[0], rock);

    a.PutbackObstacles();
    EXPECT_EQ(rock->parent(), &b.object());
    EXPECT_TRUE(rock->activeSelf());
    EXPECT_FALSE(a.obstacleObjs[0]);
    b.PutbackObstacles();
    EXPECT_EQ(rock->parent(), &pool->object());
}
