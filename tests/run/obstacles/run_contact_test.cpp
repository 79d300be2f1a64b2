#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene_object.h"
#include "foundation/game_data_manager.h"
#include "obstacle_fixture.h"
#include "run/core/character_control.h"
#include "run/core/run_events.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/pickup_spawn.h"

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
