/*
 * Tests for a boss that runs ahead of the player: when one may appear, what it throws, and how the
 * robot fight riding on it is paced and ended. Two setups share the fixture. The scheduler tests
 * get their boss from the pool through CreateBoss, while the robot tests build boss and robot by
 * hand and need no pool. Time moves only through play(), so each expectation holds for the sum of
 * the play() calls before it in its test.
 */
#include "run/enemies/bosses/boss_ctrl.h"

#include <gtest/gtest.h>

#include "../core/run_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/game/master.h"
#include "run/core/runner/character.h"
#include "run/enemies/bosses/boss_manager.h"
#include "run/enemies/bosses/robot_boss_ctrl.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

// The chasing boss's road: the scheduler and a pool that holds boss 1.
struct ChasingBossTest : RunTest {
    // The template is registered and the content cache cleared before the pool refers to it, and
    // the pool is filled before the scheduler's Init. The Managers object must already exist,
    // since the lookup is dereferenced unchecked.
    ChasingBossTest() {
        putTemplate("Boss/Steamer", "<BossCtrl/>");
        content::clearCache();
        SceneObject& managers = *SceneObject::find("Managers");
        pool = &SceneObject::create("SpawnManager", &managers).addComponent<SpawnManager>();
        pool->bossPrefabs = {TemplateRef("Boss/Steamer")};
        scheduler = &SceneObject::create("BossManager", &managers).addComponent<BossManager>();
        scheduler->Init();
    }
    /// A robot fight of `health`, its boss standing `ahead` of the player.
    RobotBossCtrl& robotFight(int health, float ahead = 30) {
        SceneObject& boss = SceneObject::create("Steamer");
        boss.setPosition(player->position() + glm::vec3(0, 0, ahead));
        BossCtrl& ctrl = boss.addComponent<BossCtrl>();
        // Set before Init, because the fight takes its starting health from the boss: with 2 here,
        // two strikes bring Health to 0.
        ctrl.Phase2health = float(health);
        // The robot is a child of the boss object, so destroying the boss takes the robot with it.
        SceneObject& robot = SceneObject::create("RobotBoss", &boss);
        RobotBossCtrl& fight = robot.addComponent<RobotBossCtrl>();
        fight.Init(ctrl);
        return fight;
    }
    /// A bomb robot sent back at `fight` from just before the player.
    ChildRobotCtrl& bombRobot(RobotBossCtrl& fight) {
        // Created without a parent, so it outlives the boss; the tests look it up by this name to
        // see whether it is gone.
        SceneObject& small = SceneObject::create("MiniRobotBomb");
        small.setPosition(player->position() + glm::vec3(0, 0, 2));
        small.addComponent<BoxCollider>().isTrigger = true;
        ChildRobotCtrl& child = small.addComponent<ChildRobotCtrl>();
        child.isBomb = true;
        child.robotBossCtrl = fight;
        return child;
    }
    SpawnManager* pool = nullptr;
    BossManager* scheduler = nullptr;
};

}  // namespace

TEST_F(ChasingBossTest, OneBossAtATimeAndNoneUntilTheCoolDownHasPassed) {
    SceneObject* first = scheduler->CreateBoss(1);
    ASSERT_TRUE(first) << "the reset at the run's start leaves no cool-down";
    EXPECT_FALSE(scheduler->CreateBoss(1));
    GameDataManager::setVal(G_DataType::Kill_NPC, 0);
    scheduler->EndBossRoad();
    // Stops 0.1 s short of the cool-down; the 0.2 s played afterwards ends 0.1 s past it, so the
    // two checks bracket the limit.
    play(float(scheduler->BossCD) - 0.1f);
    EXPECT_FALSE(scheduler->CreateBoss(1));
    play(0.2f);
    EXPECT_TRUE(scheduler->CreateBoss(1));
}

TEST_F(ChasingBossTest, EarlyThrowsPutTheBombInTheMirrorLaneAndCoinsInTheOtherTwo) {
    putTemplate("Boss/Mine", "<BossBomb/>");
    putTemplate("Pickups/Coin", "<PickupSpawn/>");
    content::clearCache();
    pool->pickups.assign(4, TemplateRef("Pickups/Coin"));  // a fruit now and then: all coins here
    SceneObject& boss = *scheduler->CreateBoss(1);
    BossCtrl& ctrl = *boss.getComponent<BossCtrl>();
    ctrl.bomb = TemplateRef("Boss/Mine");
    ctrl.roadWidth = 3;
    boss.setPosition(player->position() + glm::vec3(0, 0, 40));
    character->trackId = -1;
    ctrl.Throw();
    const SceneObject* mine = SceneObject::find("Mine(Clone)");
    ASSERT_TRUE(mine);
    EXPECT_NEAR(mine->position().x, 3, 1e-3f) << "the mirror of lane -1";
    ASSERT_EQ(ctrl.coinList.size(), 2u);
    // The sum identifies the pair whatever the list order: with lanes at -3, 0 and 3, lanes -1 and
    // 0 give -3, lanes -1 and 1 give 0, and lanes 0 and 1 give 3.
    float lanes = 0;
    for (const Ref<SceneObject>& coin : ctrl.coinList) lanes += coin->position().x;
    EXPECT_NEAR(lanes, -3, 1e-3f) << "lanes -1 and 0";
}

TEST_F(ChasingBossTest, ItsCoinsGoBackWithTheBossButATakenCoinIsNoLongerItsOwn) {
    putTemplate("Pickups/Coin", "<PickupSpawn/>");
    content::clearCache();
    pool->pickups.assign(4, TemplateRef("Pickups/Coin"));  // a fruit now and then: all coins here
    SceneObject& boss = *scheduler->CreateBoss(1);
    BossCtrl& ctrl = *boss.getComponent<BossCtrl>();
    boss.setPosition(player->position() + glm::vec3(0, 0, 40));
    ctrl.Throw();
    ASSERT_EQ(ctrl.coinList.size(), 2u);
    // Kept as a plain pointer because the coin leaves coinList when it is taken, and its identity
    // is compared later.
    SceneObject* taken = ctrl.coinList.front().get();
    taken->getComponent<PickupSpawn>()->DestroySelf();  // as when the player takes it
    EXPECT_EQ(ctrl.coinList.size(), 1u);
    SceneObject* reused = pool->GetSpawnObject(SpawnType::收集物, 1);
    // The last check depends on this: only if the pool hands back the very object the boss once
    // listed can the boss's end wrongly remove it.
    EXPECT_EQ(reused, taken) << "a coin line ahead takes it from the pool";
    reused->setActive(true);
    ctrl.Die();
    play(3.5f);
    EXPECT_TRUE(reused->activeSelf()) << "the boss's end leaves it where it is";
}

TEST_F(ChasingBossTest, EveryReturnedBombStrikesOnceAndTheLastEndsTheFightAfterAWait) {
    RobotBossCtrl& fight = robotFight(2);
    for (int strike = 0; strike < 2; ++strike) {
        ChildRobotCtrl& child = bombRobot(fight);
        child.isMove = true;
        child.fly2Boss = true;
        child.flySpeed = 50;  // far past the robot in one frame: it strikes there and is gone
        child.p0 = child.p1 = child.object().position();
        play(0.1f);
        EXPECT_FALSE(SceneObject::find("MiniRobotBomb"));
    }
    EXPECT_EQ(fight.Health, 0);
    EXPECT_EQ(fight.state, RobotBossState::Die);
    BossCtrl& boss = *fight.bossCtrl;
    // Health is already 0, but the boss must not leave until kDieWait has passed.
    EXPECT_NE(boss.state, BossCtrlState::Exit);
    play(float(RobotBossCtrl::kDieWait) + 0.2f);
    // Either state will do, as the boss may have gone on from Exit to Die within the extra 0.2 s.
    EXPECT_TRUE(boss.state == BossCtrlState::Exit || boss.state == BossCtrlState::Die);
}

TEST_F(ChasingBossTest, AThrownRobotWhoseRobotIsGoneLeavesTheRoad) {
    RobotBossCtrl& fight = robotFight(6);
    ChildRobotCtrl& child = bombRobot(fight);
    child.EnableMove(0, false);
    // The robot goes with its parent, so fight is dangling from here on and must not be used
    // again.
    destroyImmediate(fight.bossCtrl->object());
    play(0.1f);
    EXPECT_FALSE(SceneObject::find("MiniRobotBomb"));
}

// The deck robot's pace while its animator idles: the slots refill after more than half the attack
// interval, the first attack comes after more than 2 s, and each attack shortens the interval by
// the recover speed down to its floor.
TEST_F(ChasingBossTest, TheRobotRefillsItsSlotsThenAttacksAtAQuickeningPaceDownToItsFloor) {
    putTemplate("Boss/Mini", "<ChildRobotCtrl/>");
    content::clearCache();
    RobotBossCtrl& fight = robotFight(30);
    Animator& body = fight.object().addComponent<Animator>();
    // With no transitions the animator stays in idle even when an attack sets its trigger, so the
    // pace depends on the timers alone.
    body.setController(AnimatorController::parse(R"({"name": "robot", "clips": "", "defaultState": "idle",
 "parameters": [{"name": "attackID", "type": "int"}, {"name": "attackTrigger", "type": "trigger"}],
 "states": [{"name": "idle", "clip": "", "speed": 1}], "transitions": []})",
                                                 "robot"));
    fight.animator = body;
    // One pose for each slot, placed under the boss beside the robot; all three slots are expected
    // to fill together.
    for (const char* name : {"SlotL", "SlotM", "SlotR"})
        fight.childPoses.emplace_back(&SceneObject::create(name, fight.object().parent()));
    fight.ChildPrefabs = {TemplateRef("Boss/Mini")};
    ASSERT_FLOAT_EQ(fight.attackCD, 2);
    play(0.9f);
    EXPECT_FALSE(fight.isReady);
    EXPECT_FALSE(fight.childRobots[0]);
    play(0.2f);
    EXPECT_TRUE(fight.isReady) << "refilled after more than 1 s";
    for (const Ref<SceneObject>& slot : fight.childRobots) EXPECT_TRUE(slot);
    // 1.9 s in total, just short of the first attack; the next step reaches 2.1 s.
    play(0.8f);
    EXPECT_EQ(fight.attackNum, 0);
    play(0.2f);
    EXPECT_EQ(fight.attackNum, 1) << "the first attack after more than 2 s";
    EXPECT_NEAR(fight.attackCD, 1.95f, 1e-4f);
    EXPECT_GE(fight.attackID, 1);
    EXPECT_LE(fight.attackID, 4) << "attacks 1 to 4 in the first 20 s";
    // Ends at 18.1 s. The nine intervals after the first attack, 1.95 down to 1.55, add up to
    // 15.75 s, so the tenth attack falls just inside and leaves the interval at 1.5, below the
    // 1.55 checked.
    play(16);
    EXPECT_GT(fight.attackNum, 9);
    EXPECT_LT(fight.attackCD, 1.95f - 0.05f * 8);
    // From 2 to 0.8 in steps of 0.05 takes 24 attacks, about 34 s; at 48.1 s the floor has long
    // been reached, and the latest attack was chosen after the first 20 s.
    play(30);
    EXPECT_FLOAT_EQ(fight.attackCD, 0.8f) << "the floor";
    EXPECT_GE(fight.attackID, 3) << "attacks 3 and 4 once the first 20 s are over";
    EXPECT_LE(fight.attackID, 4) << "at full health no attack 5";
}
