/*
 * Follows a single pickup from setup to its return to the pool: what it credits, how it flies in,
 * when it is pulled and what ends it. The helper creates and initialises a pickup; the tests then
 * set its special state, call its methods or step the world, and compare coin and score totals
 * with the values read beforehand. HasHit marks a collected pickup, which tells it apart from one
 * that was merely returned.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/obstacles/obstacle_fixture.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/framework/panels/ui_manager.h"

namespace {

class PickupSpawnTest : public ObstacleTest {
protected:
    // Resets the run's own score, so that RunScore can be compared with an absolute value below.
    PickupSpawnTest() { DynamicData::Clear(); }

    /// A pickup of `kind` on the road at `at`, taken and set up as a spawner does.
    PickupSpawn& pickup(int kind, std::vector<PickupData> contents = {}, glm::vec3 at = glm::vec3(0)) {
        // The name matters: the pool counts returned objects under it, and the tests ask for
        // idleCount("Pickup").
        SceneObject& obj = SceneObject::create("Pickup");
        obj.addComponent<BoxCollider>().isTrigger = true;
        PickupSpawn& p = obj.addComponent<PickupSpawn>();
        p.spawnID = kind;
        p.pickupDatas = std::move(contents);
        obj.setPosition(at);
        // Called once kind, contents and position are set. Tests that need a skill, absorb or
        // flight state apply it after this call.
        p.Init(true, nullptr);
        return p;
    }
};

// Running totals that the fixture does not reset, so tests compare differences and not absolute
// values.
int coins() { return GameDataManager::getVali(G_DataType::Coin_Collection); }
int score() { return GameDataManager::getVali(G_DataType::Score_Game); }

}  // namespace

TEST_F(PickupSpawnTest, ACoinCreditsItsContentsAndGoesBackToThePool) {
    player();
    PickupSpawn& coin = pickup(PickupSpawn::kCoin, {{PickUpType::金币, 3}, {PickUpType::积分, 10}});
    coin.isDoubleCoin = true;
    int cleared = 0;
    coin.SetClearFare([&](PickupSpawn& p) {
        // Called after the pickup is back in the pool.
        EXPECT_FALSE(p.object().activeSelf());
        ++cleared;
    });
    const int coins0 = coins(), score0 = score();

    coin.OnContackPlayer();
    // The second contact must change nothing: without the HasHit guard the coins would rise by 12,
    // not 6, and the callback would run twice.
    coin.OnContackPlayer();  // collected once

    EXPECT_EQ(coins() - coins0, 6) << "double coin doubles coins";
    EXPECT_EQ(score() - score0, 10) << "but never a score entry";
    EXPECT_FLOAT_EQ(DynamicData::RunScore(), 10);
    EXPECT_TRUE(coin.HasHit);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(pool->idleCount("Pickup"), 1);
}

TEST_F(PickupSpawnTest, FruitAndTheOtherShownKindsSkipTheirFirstEntry) {
    player();
    {
        // Without the screens every entry is paid.
        PickupSpawn& p = pickup(2, {{PickUpType::金币, 5}, {PickUpType::金币, 7}});
        const int before = coins();
        p.AddPickupData();
        EXPECT_EQ(coins() - before, 12);
    }
    SceneObject& screens = SceneObject::create("Screens");
    // The instance is global, and its presence changes what AddPickupData pays, so it is reset at
    // the end for the tests that follow.
    UIManager::instance = &screens.addComponent<UIManager>();
    struct Case {
        int kind;
        // 7 means the first entry was skipped, 12 that both were paid.
        int paid;  ///< coins credited from [5, 7]
    } cases[] = {{2, 7}, {3, 7}, {4, 7}, {7, 7}, {1, 12}, {5, 12}, {9, 12}};
    for (const Case& c : cases) {
        PickupSpawn& p = pickup(c.kind, {{PickUpType::金币, 5}, {PickUpType::金币, 7}});
        const int before = coins();
        p.AddPickupData();
        EXPECT_EQ(coins() - before, c.paid) << "kind " << c.kind;
    }
    UIManager::instance.reset();
}

TEST_F(PickupSpawnTest, SpawnMotionsEndExactlyAtThePlacedPoint) {
    player();
    struct Case {
        SpawnGroupEffectType effect;
        // 0.33 s is not a whole number of 0.02 s steps, so the last step passes the end of the
        // flight; the pickup has to be set on its point and not left where the formula puts it.
        float startSpeed, height, time, shift, forward;
    } cases[] = {
        {SpawnGroupEffectType::匀速下落, 0, 4, 0.5f, 0, 0},
        {SpawnGroupEffectType::抛物线, 6, 3, 0.7f, 2, -4},
        {SpawnGroupEffectType::抛物线, 0, 1, 0.33f, -1, 5},
    };
    for (const Case& c : cases) {
        PickupSpawn& p = pickup(PickupSpawn::kCoin, {}, {1, 2, 30});
        p.object().setLocalEulerAngles({0, 30, 0});
        // The position at the time of this call is the landing point; the call itself already
        // moves the pickup to the start of its flight.
        p.SetParabolaAttribute(c.effect, c.startSpeed, c.height, c.time, c.shift, c.forward);
        EXPECT_TRUE(p.isShowEffect);
        EXPECT_GT(glm::distance(p.object().position(), glm::vec3(1, 2, 30)), 0.5f) << "starts off its point";
        // 60 steps are 1.2 s, well over the longest flight of 0.7 s, so a motion that never ends
        // fails the test instead of hanging it.
        for (int i = 0; i < 60 && p.isShowEffect; ++i) world.step();
        EXPECT_FALSE(p.isShowEffect);
        const glm::vec3 at = p.object().position();
        EXPECT_NEAR(at.x, 1, 1e-3f);
        EXPECT_NEAR(at.y, 2, 1e-3f);
        EXPECT_NEAR(at.z, 30, 1e-3f);
    }
    PickupSpawn& still = pickup(PickupSpawn::kCoin, {}, {0, 0, 40});
    // This effect ignores the speed and all offsets, so the pickup stays put from the start.
    still.SetParabolaAttribute(SpawnGroupEffectType::原地生成, 1, 1, 1, 1, 1);
    EXPECT_FALSE(still.isShowEffect);
    EXPECT_EQ(still.object().position(), glm::vec3(0, 0, 40));
}

TEST_F(PickupSpawnTest, PickupsArePulledByTheMagnetASkillOrTheirGroupsAbsorbZone) {
    CharacterControl& me = player();
    auto PlayerControlOf = [&] { return &me; };
    PickupSpawn& far = pickup(PickupSpawn::kCoin, {}, {0, 0, 40});
    far.isSkill = true;
    EXPECT_FALSE(far.canMagnet()) << "40 ahead";
    far.object().setPosition({0, 0, 14});
    EXPECT_TRUE(far.canMagnet()) << "less than 15 ahead";
    far.object().setPosition({0, 0, -50});
    EXPECT_TRUE(far.canMagnet()) << "behind the player too";

    PickupSpawn& absorbed = pickup(PickupSpawn::kCoin, {}, {0, 0, 20});
    absorbed.SetAbsorbDis(10);
    EXPECT_FALSE(absorbed.canMagnet());
    absorbed.object().setPosition({0, 0, 8});
    EXPECT_TRUE(absorbed.canMagnet());
    // Still 8 ahead and so inside the zone's 10, but about 31 from the player. The answer turns
    // false again, so a pull by an absorb zone does not latch.
    absorbed.object().setPosition({30, 0, 8});
    EXPECT_FALSE(absorbed.canMagnet()) << "only within 25 of the player";

    PickupSpawn& plain = pickup(PickupSpawn::kCoin, {}, {0, 0, 20});
    EXPECT_FALSE(plain.canMagnet()) << "no magnet";
    Character& c = *PlayerControlOf()->character;
    c.isMagnet = true;
    // More than a query: a true answer through the magnet is remembered, which is why the check
    // after isMagnet is cleared depends on this call.
    EXPECT_TRUE(plain.canMagnet()) << "within the magnet's 25";
    c.isMagnet = false;
    EXPECT_TRUE(plain.canMagnet()) << "a started pull latches until collection";
}

TEST_F(PickupSpawnTest, APulledPickupFliesToThePlayerAndIsCollectedThere) {
    player().speed = 25;  // the pull keeps pace with the runner
    PickupSpawn& p = pickup(PickupSpawn::kCoin, {{PickUpType::金币, 1}}, {0, 0, 10});
    p.isSkill = true;
    const int before = coins();
    // Stops at collection, or after 4 s if the pickup never arrives.
    for (int i = 0; i < 200 && !p.HasHit; ++i) world.step();
    EXPECT_TRUE(p.HasHit);
    EXPECT_EQ(coins() - before, 1);
    EXPECT_FALSE(p.object().activeSelf());
}

TEST_F(PickupSpawnTest, ACoinLeftBehindTheRunnerGoesBackToThePoolUntaken) {
    player();  // at the origin, running towards +z
    // Coins of an arc that the runner did not jump: they would sweep past the camera behind it.
    PickupSpawn& near = pickup(PickupSpawn::kCoin, {{PickUpType::金币, 1}}, {0, 2.5f, -1});
    PickupSpawn& passed = pickup(PickupSpawn::kCoin, {{PickUpType::金币, 1}}, {0, 2.5f, -3});
    PickupSpawn& pulled = pickup(PickupSpawn::kCoin, {{PickUpType::金币, 1}}, {0, 0, -3});
    pulled.isSkill = true;
    PickupSpawn& other = pickup(2, {}, {0, 0, -3});
    const int before = coins();
    world.step();
    EXPECT_TRUE(near.object().activeSelf()) << "still within reach";
    EXPECT_FALSE(passed.object().activeSelf());
    EXPECT_FALSE(passed.HasHit);
    EXPECT_TRUE(pulled.object().activeSelf()) << "a pull fetches coins from behind";
    EXPECT_TRUE(other.object().activeSelf()) << "only coins";
    EXPECT_EQ(coins(), before) << "nothing is credited";
    // One idle object confirms that `passed` alone was returned.
    EXPECT_EQ(pool->idleCount("Pickup"), 1);
}

TEST_F(PickupSpawnTest, APooledPickupForgetsItWasASkillOrAbsorbedPickup) {
    player();
    PickupSpawn& p = pickup(PickupSpawn::kCoin, {}, {0, 0, 60});
    p.isSkill = true;
    p.SetAbsorbDis(100);
    p.DestroySelf();
    // Reused by another spawner far ahead: it must wait for the player.
    p.object().setActive(true);
    p.Init(true, nullptr);
    EXPECT_FALSE(p.isSkill);
    EXPECT_FALSE(p.isAbsorb);
    EXPECT_FALSE(p.canMagnet());
}

TEST_F(PickupSpawnTest, TheCoinArcRisesAndHomesOntoThePlayer) {
    player();
    PickupSpawn& p = pickup(PickupSpawn::kCoin, {{PickUpType::金币, 2}}, {0, 1, 0});
    p.coinFlyEffect.ShowCoinEffect({0, 1, 0});
    EXPECT_TRUE(p.coinFlyEffect.ShowEffect());
    float highest = 0;
    const int before = coins();
    for (int i = 0; i < 400 && !p.HasHit; ++i) {
        world.step();
        highest = std::max(highest, p.object().position().y);
    }
    // The arc starts at y = 1, so its peak has to lie between 1 plus the smallest and 1 plus the
    // largest height offset. The 0.2 allows for the peak falling between two steps.
    EXPECT_GE(highest, 1 + p.coinFlyEffect.minHeightOffset - 0.2f);
    EXPECT_LE(highest, 1 + p.coinFlyEffect.maxHeightOffset + 0.2f);
    EXPECT_TRUE(p.HasHit);
    EXPECT_EQ(coins() - before, 2);
}
