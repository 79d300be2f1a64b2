/*
 * Checks how a group of points turns into pooled pickups: which template is used, at what pace
 * they appear, what they inherit from the group and how they go back. ShowPickup lays the first
 * one within the call and world steps bring the rest, so the tests count filled slots after a
 * known number of steps. The editor's flight preview and the older coin line are covered as well.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "run/obstacles/obstacle_fixture.h"
#include "run/obstacles/pickups/absorb_coins.h"
#include "run/obstacles/pickups/gold_spawn.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/obstacles/pickups/pickup_spawn_group.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

class PickupSpawnGroupTest : public ObstacleTest {
protected:
    PickupSpawnGroupTest() {
        putTemplate("Pickups/Coin", "<PickupSpawn spawnID=\"1\"/>");
        putTemplate("Pickups/Apple", "<PickupSpawn spawnID=\"2\"/>");
        putTemplate("Pickups/Melon", "<PickupSpawn spawnID=\"3\"/>");
        // Listed in the order of their spawnID, so that kind 3 is also the third entry.
        pool->pickups = {TemplateRef("Pickups/Coin"), TemplateRef("Pickups/Apple"),
                         TemplateRef("Pickups/Melon")};
        player();
    }

    /// A line of `count` points along +z from (0, 0, 50), one every 2 units.
    PickupSpawnGroup& line(int count, int kind = 1) {
        SceneObject& obj = SceneObject::create("金币");
        // 50 ahead of the player at the origin, out of range of the pulls that would move or
        // collect pickups in the middle of a test.
        obj.setPosition({0, 0, 50});
        PickupSpawnGroup& group = obj.addComponent<PickupSpawnGroup>();
        group.spawnID = kind;
        for (int i = 0; i < count; ++i) group.position.push_back({0, 1, 2.f * i});
        return group;
    }

    // Counts slots that hold an object; a slot whose turn has not come, or whose pickup was given
    // back, is empty and does not count.
    static int filled(const PickupSpawnGroup& group) {
        int n = 0;
        for (const Ref<SceneObject>& slot : group.pickupArr) n += slot ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(PickupSpawnGroupTest, AGroupLaysOnePickupAFrameAlongItsPoints) {
    PickupSpawnGroup& group = line(4);
    EXPECT_EQ(group.StartPickupPosition(), glm::vec3(0, 1, 50));
    group.ShowPickup();
    EXPECT_TRUE(group.isSpawned);
    EXPECT_EQ(filled(group), 1) << "the first at once";
    world.step();
    EXPECT_EQ(filled(group), 2);
    world.run(5);
    ASSERT_EQ(filled(group), 4);
    for (int i = 0; i < 4; ++i) {
        SceneObject& coin = *group.pickupArr[i];
        EXPECT_EQ(coin.name(), "Coin(Clone)");
        EXPECT_EQ(coin.parent(), &group.object());
        EXPECT_EQ(coin.localPosition(), group.position[i]);
        // Yaws come back within 0 to 360, so -15 for the second coin reads as 345 and -45 for the
        // fourth as 315. The fmod turns the 360 of the first into 0.
        EXPECT_NEAR(coin.localEulerAngles().y, std::fmod(360 - 15.f * i, 360.f), 1e-3f) << "yaw steps of -15";
        EXPECT_TRUE(coin.activeSelf());
    }
}

TEST_F(PickupSpawnGroupTest, OnlyFruitKindThreeIsHonouredEveryOtherKindLaysCoins) {
    // Kind 2 has a template of its own and still yields a coin; kind 7 has none and yields a coin
    // too. Only the first element names std::pair, which gives the list its type, and the others
    // convert to it.
    for (auto [kind, expected] :
         {std::pair{1, "Coin(Clone)"}, {2, "Coin(Clone)"}, {3, "Melon(Clone)"}, {7, "Coin(Clone)"}}) {
        PickupSpawnGroup& group = line(1, kind);
        group.ShowPickup();
        ASSERT_EQ(filled(group), 1);
        EXPECT_EQ(group.pickupArr[0]->name(), expected) << "kind " << kind;
    }
}

TEST_F(PickupSpawnGroupTest, PacedGroupsSpawnOneEveryInterval) {
    PickupSpawnGroup& group = line(10);
    group.spawnGroupShowType = SpawnGroupShowType::顺序出现;
    group.interval = 0.2f;
    group.ShowPickup();
    // 50 steps a second: the last of ten comes 1.8 s (90 steps) after the first.
    world.run(88);
    // An interval of 0.2 s is 10 steps, so the ninth comes at step 80 and the tenth at step 90.
    // Checking at 88 and 91 leaves a little room for rounding on both sides.
    EXPECT_EQ(filled(group), 9);
    world.run(3);
    EXPECT_EQ(filled(group), 10);
}

TEST_F(PickupSpawnGroupTest, ReturningAGroupStopsItsLayingAndGivesItsPickupsBack) {
    PickupSpawnGroup& group = line(6);
    group.ShowPickup();
    world.run(2);
    ASSERT_EQ(filled(group), 3);
    // Runs over all six slots although three are filled, so HidePickup has to accept an empty
    // slot. It must also end the laying, or the ten steps below would fill the remaining three.
    for (int i = 0; i < int(group.pickupArr.size()); ++i) group.HidePickup(i);
    EXPECT_EQ(pool->idleCount("Coin"), 3);
    world.run(10);
    EXPECT_EQ(filled(group), 0) << "the slots not yet filled stay empty";
}

TEST_F(PickupSpawnGroupTest, PickupsTakeTheGroupsMotionAndAbsorbZone) {
    PickupSpawnGroup& group = line(2);
    // Added before ShowPickup, because the first pickup is laid inside that call and has to find
    // the zone's distance already there.
    group.object().addComponent<AbsorbCoins>().activeDis = 12;
    group.spawnGroupEffectType = SpawnGroupEffectType::抛物线;
    group.height = 3;
    group.time = 0.5f;
    group.ShowPickup();
    PickupSpawn* first = group.pickupArr[0]->getComponent<PickupSpawn>();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isShowEffect);
    EXPECT_TRUE(first->isAbsorb);
    EXPECT_FLOAT_EQ(first->absorbDis, 12);
    EXPECT_FALSE(first->isSkill);
}

TEST_F(PickupSpawnGroupTest, TheEditorViewDrawsAParabolasFlightInFiftyStepsBackToItsPoint) {
    // The marks are shared by the whole program, so they are cleared before the test and again at
    // its end.
    editing::Gizmos::clear();
    PickupSpawnGroup& group = line(2);
    group.height = 4;
    group.forward = 6;
    group.startSpeed = 5;
    group.time = 0.5f;
    group.DrawGizmosSelected();  // no parabola: nothing
    group.spawnGroupEffectType = SpawnGroupEffectType::抛物线;
    group.time = 0;
    group.DrawGizmosSelected();  // no flight time: nothing
    EXPECT_TRUE(editing::Gizmos::marks().empty());
    group.time = 0.5f;
    group.DrawGizmosSelected();
    const auto& marks = editing::Gizmos::marks();
    // The group has two points but only one flight of 50 segments is drawn, the one that belongs
    // to the first point.
    ASSERT_EQ(marks.size(), 50u);
    for (const editing::Mark& m : marks) EXPECT_EQ(m.color, editing::colors::red);
    // The point (0, 1, 50) raised by height 4 and moved on by forward 6 gives (0, 5, 56).
    EXPECT_EQ(marks.front().a, glm::vec3(0, 5, 56)) << "above and ahead of the first point";
    EXPECT_LT(glm::distance(marks.back().b, glm::vec3(0, 1, 50)), 1e-3f) << "lands on it";
    float top = 0;
    for (const editing::Mark& m : marks) top = std::max(top, m.b.y);
    // Starting at 5 with upward speed 5 and landing 4 lower after 0.5 s takes a downward
    // acceleration of 52. The flight then peaks 25 / 104, about 0.24, above its start, just over
    // the limit here.
    EXPECT_GT(top, 5.2f) << "thrown up first";
    editing::Gizmos::clear();
}

TEST_F(PickupSpawnGroupTest, AnOlderCoinLineLaysUprightCoinsOneAFrameAndTakesThemBack) {
    putTemplate("Gold/Coin", "<PickupSpawn spawnID=\"1\"/>");
    pool->prefabs.resize(size_t(SpawnType::Gold) + 1);
    pool->prefabs[size_t(SpawnType::Gold)] = TemplateRef("Gold/Coin");
    SceneObject& obj = SceneObject::create("金币");
    obj.setPosition({0, 0, 50});
    GoldSpawn& line = obj.addComponent<GoldSpawn>();
    line.goldPosition = {{0, 1, 0}, {0, 1, 2}, {0, 1, 4}};
    line.ShowCoin();
    auto laid = [&] {
        int n = 0;
        for (const Ref<SceneObject>& c : line.coins) n += c ? 1 : 0;
        return n;
    };
    EXPECT_EQ(laid(), 1);
    world.run(3);
    ASSERT_EQ(laid(), 3);
    for (int i = 0; i < 3; ++i) {
        SceneObject& coin = *line.coins[i];
        EXPECT_EQ(coin.localPosition(), line.goldPosition[i]);
        EXPECT_NEAR(coin.eulerAngles().x, 90, 1e-3f) << "upright in the world";
        EXPECT_TRUE(coin.getComponent<PickupSpawn>()->enabled());
    }
    // Taken before HideGold empties the slots. The coin is only deactivated in the pool, not
    // destroyed, so the pointer can still be used.
    SceneObject* first = line.coins[0].get();
    line.HideGold();
    EXPECT_FALSE(first->activeSelf()) << "back in the pool";
    EXPECT_EQ(laid(), 0);
    EXPECT_EQ(line.boxPosId, -1);
}
