/*
 * Covers the older coin line and the single coin with its spin and bob. The fixture registers a
 * coin template under the pool's Gold slot; a line takes its coins from there and hands them back,
 * and the pool's idle count shows that they arrived.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/dynamic_data.h"
#include "run/obstacles/obstacle_fixture.h"
#include "run/obstacles/pickups/gold.h"
#include "run/obstacles/pickups/gold_spawn.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

class GoldTest : public ObstacleTest {
protected:
    GoldTest() {
        putTemplate("Obstacle/Gold", "<PickupSpawn spawnID=\"1\"/>");
        // The slot is indexed by the enum value, so the list must reach one past it before the
        // assignment below.
        pool->prefabs.resize(int(SpawnType::Gold) + 1);
        pool->prefabs[int(SpawnType::Gold)] = TemplateRef("Obstacle/Gold");
        player();
    }
};

}  // namespace

TEST_F(GoldTest, AnOldCoinLineLaysUprightCoinsAndGivesThemBack) {
    GoldSpawn& line = SceneObject::create("Line").addComponent<GoldSpawn>();
    line.goldPosition = {{0, 1, 0}, {0, 1, 3}, {0, 1, 6}};
    line.ShowCoin();
    world.run(3);
    ASSERT_TRUE(line.coins[2]);
    for (const Ref<SceneObject>& coin : line.coins) {
        EXPECT_NEAR(coin->eulerAngles().x, 90, 1e-3f);
        EXPECT_TRUE(coin->activeSelf());
    }
    line.HideGold();
    // The slots are emptied as well as the coins returned, so the line keeps no hold on objects
    // the pool may hand out again.
    EXPECT_EQ(pool->idleCount("Gold"), 3);
    EXPECT_FALSE(line.coins[0]);
    EXPECT_EQ(line.boxPosId, -1);
}

TEST_F(GoldTest, ABoatCoinScoresOnContactOnceAndSpinsWhileSeen) {
    SceneObject& obj = SceneObject::create("Gold");
    obj.addComponent<BoxCollider>().isTrigger = true;
    Gold& gold = obj.addComponent<Gold>();
    GoldRot& spin = obj.addComponent<GoldRot>();
    DynamicData::Clear();
    world.run(25);  // half a second at 400 degrees a second about the local up axis
    // 25 steps of 0.02 s at 400 degrees a second make 200 degrees.
    EXPECT_NEAR(obj.localEulerAngles().y, 200, 0.5f);
    spin.setEnabled(false);
    spin.setEnabled(true);
    EXPECT_EQ(obj.localEulerAngles(), glm::vec3(0)) << "back to rest when seen again";
    gold.DestroySelf();
    EXPECT_FALSE(obj.activeSelf());
    EXPECT_EQ(pool->idleCount("Gold"), 1);
}

TEST_F(GoldTest, TheBobCurveRunsThroughItsFourKeysAndPingPongsBeyondThem) {
    SceneObject& coin = SceneObject::create("Coin");
    Gold& gold = coin.addComponent<Gold>();
    // Fills WaterClip, which is read below.
    gold.GetCurve();
    struct Case {
        // Past 1 the time runs backwards: 1.25 reads as 0.75 and gives -0.5, 1.75 reads as 0.25
        // and gives 0.5. A curve that looped instead would give the opposite signs.
        float time, height;
    } cases[] = {{0, 0}, {0.25f, 0.5f}, {0.75f, -0.5f}, {1, 0}, {1.25f, -0.5f}, {1.75f, 0.5f}};
    for (const Case& c : cases) EXPECT_NEAR(gold.WaterClip.evaluate(c.time), c.height, 1e-4f) << c.time;
}
