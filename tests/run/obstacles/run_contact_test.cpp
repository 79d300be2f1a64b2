#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/data/templates.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/models/mesh_data.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "obstacle_fixture.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/obstacle_helpers.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/obstacles/pickups/pickup_spawn_group.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

SceneObject& trigger(const std::string& name, float z) {
    SceneObject& o = SceneObject::create(name);
    o.setPosition({0, 1, z});
    auto& box = o.addComponent<BoxCollider>();
    box.size = {3, 3, 1};
    box.isTrigger = true;
    return o;
}

}  // namespace

// The player runs through a coin and into a rock: its trigger collects the
// one and hands itself to the other.
TEST_F(ObstacleTest, ThePlayersTriggerCollectsCoinsAndMeetsObstacles) {
    CharacterControl& me = player();
    auto& body = me.object().addComponent<CharacterController>();
    body.center = {0, 1, 0};

    SceneObject& coinObj = trigger("Coin", 3);
    PickupSpawn& coin = coinObj.addComponent<PickupSpawn>();
    coin.pickupDatas = {{PickUpType::金币, 1}};
    coin.Init(true, nullptr);

    SceneObject& rock = trigger("Rock", 6);
    rock.setTag("Obstacle");
    ObstacleComponent& obstacle = rock.addComponent<ObstacleComponent>();
    obstacle.Init();

    const int coins = GameDataManager::getVali(G_DataType::Coin_Collection);
    world.step();
    for (int i = 0; i < 3; ++i) {
        body.move({0, 0, 3});
        world.step();
    }
    EXPECT_TRUE(coin.HasHit);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Coin_Collection) - coins, 1);
    EXPECT_FALSE(coinObj.activeSelf()) << "back in the pool";
    int hurts = 0;
    for (const RaisedEvent& e : events) hurts += e.tag == CharacterGetObstacleEvent::Name && e.runner == &me;
    EXPECT_EQ(hurts, 1);
}

// A group shown by its own trigger comes when the player runs in, every time,
// and for nobody else.
TEST_F(ObstacleTest, ATriggerGroupIsShownWhenThePlayerRunsIntoIt) {
    putTemplate("Pickups/Coin", "<PickupSpawn spawnID=\"1\"/>");
    pool->pickups = {TemplateRef("Pickups/Coin")};
    CharacterControl& me = player();
    auto& body = me.object().addComponent<CharacterController>();
    body.center = {0, 1, 0};
    CharacterControl& other = rival({3, 0, 0});
    auto& otherBody = other.object().addComponent<CharacterController>();
    otherBody.center = {0, 1, 0};

    SceneObject& gateObj = trigger("Gate", 6);
    gateObj.setPosition({3, 1, 6});
    PickupSpawnGroup& byRival = gateObj.addComponent<PickupSpawnGroup>();
    byRival.spawnGroupTriggerType = SpawnGroupTriggerType::触发器激活;
    byRival.position = {{0, 0, 10}};
    SceneObject& groupObj = trigger("Coins", 6);
    PickupSpawnGroup& group = groupObj.addComponent<PickupSpawnGroup>();
    group.spawnGroupTriggerType = SpawnGroupTriggerType::触发器激活;
    group.position = {{0, 0, 10}, {0, 0, 12}};

    world.step();
    for (int i = 0; i < 3; ++i) {
        body.move({0, 0, 3});
        otherBody.move({0, 0, 3});
        world.step();
    }
    EXPECT_TRUE(group.isSpawned);
    EXPECT_TRUE(group.pickupArr[0]);
    EXPECT_FALSE(byRival.isSpawned) << "rivals show nothing";
}

// Which obstacles a runner meets as it runs through them: a plain one always,
// one to jump over unless it is jumping, one to roll under unless it is rolling.
// Each state passes only its own kind, the player and a rival alike.
TEST_F(ObstacleTest, ARunnerMeetsAnObstacleUnlessItsStatePassesItsKind) {
    enum class State { Running, Jumping, Rolling };
    struct Case {
        TriggerType kind;
        State state;
        bool hurts;
    };
    const Case cases[] = {
        {TriggerType::普通, State::Running, true},  {TriggerType::普通, State::Jumping, true},
        {TriggerType::普通, State::Rolling, true},  {TriggerType::上跳, State::Running, true},
        {TriggerType::上跳, State::Jumping, false}, {TriggerType::上跳, State::Rolling, true},
        {TriggerType::下滑, State::Running, true},  {TriggerType::下滑, State::Jumping, true},
        {TriggerType::下滑, State::Rolling, false},
    };
    CharacterControl& me = player();
    CharacterControl& other = rival({6, 0, 0});
    for (CharacterControl* runner : {&me, &other})
        runner->object().addComponent<CharacterController>().center = {0, 1, 0};
    float z = 6;
    for (const Case& c : cases) {
        for (CharacterControl* runner : {&me, &other}) {
            const float x = runner->object().position().x;
            auto& body = *runner->object().getComponent<CharacterController>();
            runner->object().setPosition({x, 0, z - 6});
            runner->character->isJump = c.state == State::Jumping;
            runner->character->isRoll = c.state == State::Rolling;
            SceneObject& log = trigger("Log", z);
            log.setPosition({x, 1, z});
            log.setTag("Obstacle");
            ObstacleComponent& obstacle = log.addComponent<ObstacleComponent>();
            obstacle.triggerType = c.kind;
            obstacle.Init();

            events.clear();
            world.step();
            for (int i = 0; i < 3; ++i) {
                body.move({0, 0, 3});
                world.step();
            }
            int hurts = 0;
            for (const RaisedEvent& e : events)
                hurts += e.tag == CharacterGetObstacleEvent::Name && e.runner == runner;
            EXPECT_EQ(hurts, c.hurts ? 1 : 0) << "kind " << int(c.kind) << ", state " << int(c.state)
                                              << (runner == &me ? ", the player" : ", a rival");
        }
        z += 20;
    }
}

// A second touch of the same obstacle within 2 s counts for nothing, even when the first was jumped
// over; after a resurrection it counts again at once.
TEST_F(ObstacleTest, TheSameObstacleCountsOnceInTwoSecondsUnlessTheRunnerIsResurrected) {
    struct Case {
        const char* what;
        bool jumpedFirst, resurrect;
        int hurts;
    };
    const Case cases[] = {
        {"hit, then touched again", false, false, 1},
        {"jumped over, then touched", true, false, 0},
        {"hit, resurrected, hit", false, true, 2},
    };
    CharacterControl& me = player();
    auto& body = me.object().addComponent<CharacterController>();
    body.center = {0, 1, 0};
    float z = 6;
    for (const Case& c : cases) {
        me.object().setPosition({0, 0, z - 6});
        SceneObject& log = trigger("Log", z);
        log.setTag("Obstacle");
        ObstacleComponent& obstacle = log.addComponent<ObstacleComponent>();
        obstacle.triggerType = TriggerType::上跳;
        obstacle.Init();
        events.clear();
        world.step();
        me.character->isJump = c.jumpedFirst;
        for (int i = 0; i < 3; ++i) {  // through it and out beyond
            body.move({0, 0, 3});
            world.step();
        }
        me.character->isJump = false;
        if (c.resurrect) me.CharacterControl::OnResurrect();
        for (int i = 0; i < 2; ++i) {  // back into it and out before it
            body.move({0, 0, -3});
            world.step();
        }
        int hurts = 0;
        for (const RaisedEvent& e : events)
            hurts += e.tag == CharacterGetObstacleEvent::Name && e.runner == &me;
        EXPECT_EQ(hurts, c.hurts) << c.what;
        z += 20;
    }
}

// The walking crab of the palm river meets the runner through a trigger in the shape of its
// pose: untouchable until the pose is first taken, then as solid as the crab that is drawn.
TEST_F(ObstacleTest, TheWalkingCrabHurtsThroughTheTriggerOfItsPose) {
    const char* shipped = std::getenv("RIPPLE_CONTENT");
    content::setRoot(shipped && *shipped ? shipped : "content");
    content::clearCache();
    CharacterControl& me = player();
    auto& body = me.object().addComponent<CharacterController>();
    body.center = {0, 1, 0};
    SceneObject& crab = TemplateRef("Obstacle/Crab").instantiate();
    crab.setPosition({0, 0, 9});
    ObstacleComponent* obstacle = crab.getComponent<ObstacleComponent>();
    ASSERT_TRUE(obstacle);
    obstacle->Init();
    SceneObject* crabBody = crab.findChild("Body");
    ASSERT_TRUE(crabBody);
    EXPECT_FALSE(crabBody->getComponent<BoxCollider>()) << "no box in its place";
    RealTimeMeshCollider* pose = crabBody->getComponent<RealTimeMeshCollider>();
    ASSERT_TRUE(pose);
    // While the run waits the crab stands still, and its pose is taken after 0.7 s.
    Master::gameState = GameState::Pause;
    world.step();
    ASSERT_TRUE(pose->collider);
    EXPECT_FALSE(pose->collider->mesh());
    for (int i = 0; i < 40; ++i) world.step();
    ASSERT_TRUE(pose->collider->mesh());
    glm::vec3 low(INFINITY), high(-INFINITY);
    for (const glm::vec3& p : pose->collider->mesh()->positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    EXPECT_GT(high.y - low.y, 0.5f) << "a crab's height";
    EXPECT_GT(high.x - low.x, 1.0f) << "and its width";
    Master::gameState = GameState::Running;
    for (int i = 0; i < 6; ++i) {
        body.move({0, 0, 3});
        world.step();
    }
    int hurts = 0;
    for (const RaisedEvent& e : events) hurts += e.tag == CharacterGetObstacleEvent::Name && e.runner == &me;
    EXPECT_EQ(hurts, 1);
}
