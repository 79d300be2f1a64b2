#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "run/obstacles/obstacle_component.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/track_fixture.h"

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
        EXPECT_TRUE(g.obstacleInfoList[0].isSpawned);
        g.PutbackObstacles();
    }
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
    ASSERT_EQ(b.obstacleObjs[0], rock);

    a.PutbackObstacles();
    EXPECT_EQ(rock->parent(), &b.object());
    EXPECT_TRUE(rock->activeSelf());
    EXPECT_FALSE(a.obstacleObjs[0]);
    b.PutbackObstacles();
    EXPECT_EQ(rock->parent(), &pool->object());
}

namespace {

/// A group with one rock beside the player. The pool holds two rocks with
/// their obstacle component: id 1 without a recycle distance of its own, id 2 with 60.
class ObstacleRecycleTest : public TrackTest {
protected:
    ObstacleRecycleTest() {
        putTemplate("Obstacle/Rock", "<ObstacleComponent obstacleID=\"1\"/>");
        putTemplate("Obstacle/Rock60",
                    "<ObstacleComponent obstacleID=\"2\"/><ObstacleRecycle distance=\"60\"/>");
        SceneObject& managers = SceneObject::create("Managers");
        pool = &SceneObject::create("SpawnManager", &managers).addComponent<SpawnManager>();
        pool->prefabNames = {"Rock", "Rock60"};
        player = &makePlayer();
        SceneObject& holder = SceneObject::create("Road");
        g = &SceneObject::create("障碍方案1", &holder).addComponent<ObstacleGroup>();
        g->obstacleInfoList.resize(1);
        g->obstacleInfoList[0].localPosition = {0, 0, 10};
    }
    /// A new visit with the rock of template `id`, shown at once.
    void visit(int id) {
        g->PutbackObstacles();
        g->obstacleInfoList[0].obstacleID = id;
        player->object().setPosition({0, 0, 0});
        g->ShowObstacles();
        world.step();
    }
    SpawnManager* pool = nullptr;
    ProbeRunner* player = nullptr;
    ObstacleGroup* g = nullptr;
};

}  // namespace

TEST_F(ObstacleRecycleTest, ObstaclesGoBackOnceTheyFallFarEnoughBehind) {
    struct Case {
        int id;            // 1: the group's 30 units; 2: its own 60
        glm::vec3 player;  // where the player stands, the rock at z = 10
        bool returned;
    };
    const Case cases[] = {
        {1, {0, 0, 40}, false},     // exactly 30 behind stays
        {1, {0, 0, 40.01f}, true},  // just beyond goes back
        {1, {170, 0, 10}, false},   // level with the player stays however far aside
        {2, {0, 0, 69.9f}, false},  // its own distance holds it longer
        {2, {0, 0, 70.1f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.player.x << " " << c.player.z);
        visit(c.id);
        Ref<SceneObject> rock = g->obstacleObjs[0];
        ASSERT_TRUE(rock);
        ASSERT_TRUE(g->obstacleComps[0]);
        player->object().setPosition(c.player);
        world.step();
        EXPECT_EQ(!g->obstacleObjs[0], c.returned);
        EXPECT_EQ(g->obstacleInfoList[0].isHide, c.returned);
        EXPECT_EQ(rock->parent() == &pool->object(), c.returned);
        // Returned or not, the rock is not shown again during this visit.
        player->object().setPosition({0, 0, 0});
        world.step();
        EXPECT_EQ(!g->obstacleObjs[0], c.returned);
    }
}

TEST_F(ObstacleRecycleTest, AMarkedObstacleGoesBackAtOnceAndPutAwayClearsTheDrops) {
    visit(1);
    ObstacleComponent* rock = g->obstacleComps[0].get();
    ASSERT_TRUE(rock);
    rock->isRecycle = true;  // ahead of the player, still it goes
    world.step();
    EXPECT_FALSE(g->obstacleObjs[0]);
    EXPECT_EQ(rock->object().parent(), &pool->object());

    // A dropped obstacle is kept until put-away, then goes back to the pool.
    SceneObject* dropped = pool->GetSpawnObject(1);
    ASSERT_TRUE(dropped);
    dropped->setActive(true);
    dropped->setParent(&g->object());
    g->AddDropObstacles(*dropped->getComponent<ObstacleComponent>());
    ASSERT_EQ(g->dropObsList.size(), 1u);
    g->PutbackObstacles();
    EXPECT_TRUE(g->dropObsList.empty());
    EXPECT_EQ(dropped->parent(), &pool->object());
    EXPECT_FALSE(g->obstacleInfoList[0].isSpawned);
}
