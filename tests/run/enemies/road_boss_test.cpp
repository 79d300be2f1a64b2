/*
 * Checks the road boss from entry to departure, along with its drops, its placement on the road,
 * its weapon and the finale in which the player attacks it. The fixture registers small text
 * templates and fills one BossData, and the tests then make a boss from that data or let a
 * placement do it. Some tests call the boss's step and hurt methods directly for exact counts,
 * while others let the game run for some seconds with play. One boss is alive at a time through
 * BossControl::instance, so tests that need several destroy the earlier one first.
 */
#include "run/enemies/bosses/boss_control.h"

#include <gtest/gtest.h>

#include "../core/run_fixture.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bosses/weapon_control.h"
#include "run/track/finish/player_attack_boss_control.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

/// Drop items of `times` seconds in one stage that starts again at `round`.
std::shared_ptr<BossDataDropVO> stage(std::vector<float> times, int round, float lifeMin = 0) {
    // A stage lasts until the boss's life falls below lifeMin, and roundInd is the item at which
    // its list starts over. With the default lifeMin of 0, life cannot fall below the limit.
    auto s = std::make_shared<BossDataDropVO>();
    s->lifeMin = lifeMin;
    s->roundInd = round;
    for (float t : times) {
        auto item = std::make_shared<BossDataDropItemVO>();
        item->time = t;
        s->itemList->push_back(item);
    }
    return s;
}

// A road boss 30 ahead of a running player on a long straight road.
struct RoadBossTest : RunTest {
    // The cache is cleared after the template is registered, so that a Boss1 loaded earlier is not
    // used in its place. The short times of 1 second keep the runs brief.
    RoadBossTest() {
        putTemplate("Boss/Boss1", R"(<BossControl bossStartTime="1" bossEndTime="1" bossNoneTime="1"/>)");
        content::clearCache();
        data.activeDistance = 30;
        data.bossLifeTotal = 10;
    }
    // Makes the boss straight from the data, without a placement that waits for the player to come
    // near.
    BossControl& boss() {
        BossControl* made = BossObstacle::AddBoss(data);
        EXPECT_TRUE(made);
        return *made;
    }
    /// The items the boss goes through in `count` drops.
    std::vector<int> items(BossControl& b, int count) {
        // The current item is noted before the step. Passing exactly the time still left makes
        // each DropStep finish one item, whatever its length.
        std::vector<int> seen;
        for (int i = 0; i < count; ++i) {
            seen.push_back(b.dropItemInd);
            b.DropStep(b.dropTimeCurr);
        }
        return seen;
    }
    BossData data;
};

}  // namespace

// Three seconds are well past the entry time of 1 second. The player has kept running meanwhile,
// so a distance still near 30 shows that the boss moves along with them.
TEST_F(RoadBossTest, ItEntersAheadOfThePlayerAndKeepsItsDistanceOnTheMiddleLine) {
    data.itemList->push_back(stage({1}, 0));
    BossControl& b = boss();
    EXPECT_NEAR(b.object().position().z - player->position().z, 30, 0.5f);
    play(3);
    EXPECT_EQ(b.bossState, BossState::正常);
    EXPECT_NEAR(glm::distance(b.object().position(), player->position()), 30, 0.5f);
    EXPECT_NEAR(b.object().position().x, 0, 1e-3f);
}

// With three items and a restart at 2, the order is 0, 1, 2 and then 2 again and again, while a
// restart at 0 repeats the whole list. An index of 7 is outside the list and must not be used to
// read from it.
TEST_F(RoadBossTest, AStageRunsToItsEndAndStartsAgainAtItsRestartPoint) {
    struct Case {
        int round;
        std::vector<int> order;
    } cases[] = {
        {0, {0, 1, 2, 0, 1, 2}},
        {2, {0, 1, 2, 2, 2, 2}},
        {7, {0, 1, 2, 0, 1, 2}},  // a restart outside the stage counts as its first item
    };
    for (const Case& c : cases) {
        data.itemList->clear();
        data.itemList->push_back(stage({1, 2, 3}, c.round));
        BossControl& b = boss();
        EXPECT_EQ(items(b, 6), c.order) << "restart at " << c.round;
        // Destroyed at once and not at a later step, so the next case begins with no boss alive.
        destroyImmediate(b.object());
    }
}

// Two different kinds of nothing are covered: no stages at all, and one stage with an empty item
// list. Neither may index into its list, and damage still counts, from 10 down to 6.
TEST_F(RoadBossTest, ABossWithoutStagesOrWithAnEmptyStageDropsNothingAndGoesOn) {
    BossControl& bare = boss();
    bare.DropStep(5);
    bare.SetHurt(4);
    EXPECT_EQ(bare.bossLifeCurr, 6);
    destroyImmediate(bare.object());
    data.itemList->push_back(std::make_shared<BossDataDropVO>());
    BossControl& empty = boss();
    empty.DropStep(5);
    play(2);
    EXPECT_EQ(empty.bossState, BossState::正常);
}

// The first hit leaves 40 life, below both limits, yet moves on by one stage. The next hit, at 39,
// passes the second limit. At 38 the last stage is already reached, so the index stays at 2
// instead of running past the list.
TEST_F(RoadBossTest, AHitAdvancesOneStageAtMostAndTheLastStageStays) {
    data.bossLifeTotal = 100;
    data.itemList->push_back(stage({1}, 0, 90));
    data.itemList->push_back(stage({1}, 0, 50));
    data.itemList->push_back(stage({1}, 0, 0));
    BossControl& b = boss();
    b.SetHurt(60);  // below both 90 and 50
    EXPECT_EQ(b.dropInd, 1);
    b.SetHurt(1);
    EXPECT_EQ(b.dropInd, 2);
    b.SetHurt(1);
    EXPECT_EQ(b.dropInd, 2);
}

TEST_F(RoadBossTest, ItsLastLifeEndsItAtOnceOutsideTheFinaleAndOnlyAfterItWithin) {
    data.bossLifeTotal = 3;
    data.itemList->push_back(stage({1}, 0));
    BossControl& outside = boss();
    // A hit of 4 on 3 life stops at 0 and does not go negative.
    outside.SetHurt(4);
    EXPECT_EQ(outside.bossLifeCurr, 0);
    EXPECT_EQ(outside.bossState, BossState::离开);
    destroyImmediate(outside.object());

    BossControl& inside = boss();
    // While the player's attack is on, reaching 0 does not send the boss away. SetHurtEnd does so
    // afterwards, which is why the attack is switched off before it is called.
    inside.SetPlayerAttack(true);
    inside.SetHurt(4);
    EXPECT_NE(inside.bossState, BossState::离开);
    inside.SetPlayerAttack(false);
    inside.SetHurtEnd();
    EXPECT_EQ(inside.bossState, BossState::离开);
    // It leaves, then is gone, and the placement may bring the next one.
    play(2.5f);
    EXPECT_FALSE(BossControl::instance);
}

TEST_F(RoadBossTest, APlacementWakesOneBossAndStandsAsideWhileOneIsAlive) {
    data.itemList->push_back(stage({1}, 0));
    SceneObject& first = SceneObject::create("Boss");
    BossObstacle& placement = first.addComponent<BossObstacle>();
    // 20 ahead is within the active distance of 30, so the placement acts almost at once.
    data.localPosition = player->position() + glm::vec3(0, 0, 20);
    placement.SetData(data);
    play(0.1f);
    ASSERT_TRUE(BossControl::instance);
    EXPECT_FALSE(placement.enabled());
    SceneObject& second = SceneObject::create("Boss");
    BossObstacle& other = second.addComponent<BossObstacle>();
    // The second placement uses the same data and is just as near. It must switch itself off as
    // well, but without making a boss.
    other.SetData(data);
    play(0.1f);
    EXPECT_FALSE(other.enabled());
    EXPECT_EQ(SceneObject::find("Boss1(Clone)"), &BossControl::instance->object());
}

TEST_F(RoadBossTest, TheFinaleTakesFourATapAndTheBossLeavesWhenThePlayerIsBack) {
    putTemplate(
        "Boss/Boss1",
        R"(<BossControl/><PlayerAttackBossControl playerAttackTime="1" playerAttackMoveTime="0.2"/>)");
    content::clearCache();
    // At 4 a tap, two taps use up the 8 life. The third checks that a further hit at 0 neither
    // goes below it nor sends the boss away early.
    data.bossLifeTotal = 8;
    data.itemList->push_back(stage({1}, 0));
    BossControl& b = boss();
    PlayerAttackBossControl* finale = b.getComponent<PlayerAttackBossControl>();
    ASSERT_TRUE(finale);
    finale->PlayerAttackBoss();
    // Lets the 0.2 second move finish before the first tap.
    play(0.3f);
    for (int tap = 0; tap < 3; ++tap) {
        // Press and release are pushed separately with time between them, so they arrive as
        // distinct taps. Three taps take about 0.36 seconds and stay within the attack time of 1
        // second.
        queue.push({.kind = InputEventKind::PointerDown});
        play(0.06f);
        queue.push({.kind = InputEventKind::PointerUp});
        play(0.06f);
    }
    EXPECT_EQ(b.bossLifeCurr, 0);
    EXPECT_EQ(b.bossState, BossState::进入) << "at 0 life it waits for the player's return";
    play(1.5f);
    EXPECT_EQ(Master::gameState, GameState::Running);
    EXPECT_EQ(b.bossState, BossState::离开);
}

TEST_F(RoadBossTest, TheWeaponFiresFromItsMuzzleAndReusesItsBullets) {
    putTemplate("Weapon/Weapon1", R"(<Object name="weaponStart" at="0 0 1"/>)");
    putTemplate("Bullet/Bullet1", "<WeaponBulletControl/>");
    content::clearCache();
    WeaponControl& weapon = SceneObject::create("WeaponControl").addComponent<WeaponControl>();
    weapon.bulletGap = 1;
    weapon.bulletTime = 4;
    play(0.1f);
    weapon.Init();
    weapon.Init();  // a second arming shows the weapon it has
    // At one shot a second and 4 seconds of flight, about 4 bullets are in the air at a time. Over
    // 12 seconds, far more than 5 shots are due, so a list of at most 5 shows that spent bullets
    // are used again.
    play(12);
    ASSERT_TRUE(weapon.weaponObj);
    EXPECT_LE(weapon.bulletDic[0].size(), 5u);
    int flying = 0;
    for (const Ref<SceneObject>& bullet : weapon.bulletDic[0])
        if (bullet && bullet->activeSelf()) ++flying;
    EXPECT_GE(flying, 3);
    EXPECT_LE(flying, 5);
}

TEST_F(RoadBossTest, ABulletThatCannotFlyIsRememberedAndNothingIsFired) {
    // An empty template loads but has no WeaponBulletControl, so an object made from it cannot be
    // fired.
    putTemplate("Bullet/Bullet1", "");
    content::clearCache();
    WeaponControl& weapon = SceneObject::create("WeaponControl").addComponent<WeaponControl>();
    play(0.1f);
    weapon.SetBullet(0);
    weapon.SetHasBullet(true);
    play(5);
    // The entry must exist and be empty: at() would throw if the failed bullet had not been
    // recorded.
    EXPECT_FALSE(weapon.bulletPrefabDic.at(0));
    int alive = 0;
    for (const Ref<SceneObject>& bullet : weapon.bulletDic[0])
        if (bullet) ++alive;
    EXPECT_EQ(alive, 0) << "the one made to look at it went again";
}

TEST_F(RoadBossTest, ADropTheBossCannotMakeTakesNothingFromThePool) {
    putTemplate("Obstacle/Log");
    putTemplate("Obstacle/Rock");
    content::clearCache();
    SpawnManager& pool = SceneObject::create("SpawnManager").addComponent<SpawnManager>();
    // The pool knows both obstacles, so when obstacle 2 is refused below, the reason is the boss's
    // missing start entry and not a missing prefab.
    pool.prefabs = {TemplateRef("Obstacle/Log"), TemplateRef("Obstacle/Rock")};
    data.itemList->push_back(stage({1}, 0));
    BossControl& b = boss();
    BossDropAnimStartVO log;
    log.obsId = 1;
    b.animStartList = {log};
    // Counted after the boss is made, so the comparisons cover the two drops alone.
    const int made = pool.copiesOnDemand;
    // Obstacle 2 has no entry: nothing is taken.
    b.DropItem(BossDataDropItemObsType::障碍物, 2, 0);
    EXPECT_EQ(pool.copiesOnDemand, made);
    b.DropItem(BossDataDropItemObsType::障碍物, 1, 1);
    EXPECT_EQ(pool.copiesOnDemand, made + 1);
}

TEST_F(RoadBossTest, TheEditorViewMarksAPlacementWithARedUnitCubeHalfAUnitUp) {
    SceneObject& holder = SceneObject::create("Boss");
    BossObstacle& placement = holder.addComponent<BossObstacle>();
    data.localPosition = glm::vec3(2, 1, 40);
    placement.SetData(data);
    editing::Gizmos::clear();
    placement.DrawGizmos();
    const std::vector<editing::Mark> marks = editing::Gizmos::marks();
    editing::Gizmos::clear();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].kind, editing::Mark::Kind::Box);
    EXPECT_EQ(marks[0].color, editing::colors::red);
    // The placement's point (2, 1, 40) raised by half the cube's height gives y 1.5, so the cube
    // stands on the point. For a box, b holds the size, not an end point as it does for a line.
    EXPECT_EQ(marks[0].a, glm::vec3(2, 1.5f, 40));
    EXPECT_EQ(marks[0].b, glm::vec3(1));
}
