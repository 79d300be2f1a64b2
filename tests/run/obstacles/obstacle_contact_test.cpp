/*
 * Checks what happens when a runner touches an obstacle, by calling GetObstacle and ExitObstacle
 * directly instead of moving bodies into each other. The outcome is read from the events the
 * fixture has collected, from the runner's state and from the obstacle, which may be marked as
 * triggered, switched off or returned to the pool. Some results take effect within the call and
 * others on a later frame, so those tests step the world before looking. The events pile up, so
 * tests that need a fresh start clear them.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "obstacle_fixture.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/pickups/pickup_spawn_group.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

class ObstacleContactTest : public ObstacleTest {
protected:
    // The type is set before Init because Init treats movers differently from standing obstacles.
    // Fields that a test changes afterwards are not seen by Init, only by the contact.
    ObstacleComponent& obstacle(TriggerResult result, ObstacleType kind = ObstacleType::静态障碍) {
        SceneObject& obj = SceneObject::create("Block");
        obj.setTag("Obstacle");
        obj.setPosition({0, 0, 20});
        ObstacleComponent& o = obj.addComponent<ObstacleComponent>();
        o.triggerResult = result;
        o.type = kind;
        o.Init();
        return o;
    }
    static int life(CharacterControl& runner) { return runner.character->healthy->HealthyValue(); }
};

}  // namespace

// The kind follows the trigger result: 1 for an obstacle that stays, 2 for one cleared at the
// resurrection, 0 for the others here. The death type separates causes: 21 for the two-point
// mover, 11 for instant death, otherwise 0. The floating obstacle in the fourth row shows that not
// every type other than the standing one changes it.
TEST_F(ObstacleContactTest, HurtingResultsRaiseTheObstacleEventWithTheirKindAndDeath) {
    CharacterControl& me = player();
    struct Case {
        TriggerResult result;
        ObstacleType type;
        int kind, death;
    } cases[] = {
        {TriggerResult::角色受伤, ObstacleType::静态障碍, 0, 0},
        {TriggerResult::角色受伤, ObstacleType::两点移动, 0, 21},
        {TriggerResult::不销毁加角色受伤, ObstacleType::静态障碍, 1, 0},
        {TriggerResult::复活销毁加角色受伤, ObstacleType::原地漂浮, 2, 0},
        {TriggerResult::立即死亡, ObstacleType::静态障碍, 0, 11},
    };
    for (const Case& c : cases) {
        events.clear();
        ObstacleComponent& o = obstacle(c.result, c.type);
        o.GetObstacle(me);
        // This has to be an ASSERT, since the lines below index the first event and would read
        // past the end of an empty list.
        ASSERT_EQ(events.size(), 1u) << int(c.result);
        EXPECT_EQ(events[0].tag, CharacterGetObstacleEvent::Name);
        EXPECT_EQ(events[0].sender, &o) << "sent by the obstacle";
        EXPECT_EQ(events[0].runner, &me);
        EXPECT_EQ(events[0].kind, c.kind) << int(c.result);
        EXPECT_EQ(events[0].deathType, c.death) << int(c.result);
        // The obstacle remembers which runner touched it last.
        EXPECT_EQ(o.characterCtrl.get(), &me);
    }
    // These results do something other than hurt, so the obstacle event must not be raised for
    // them.
    for (TriggerResult harmless : {TriggerResult::点击击飞, TriggerResult::打击BOSS, TriggerResult::收集}) {
        events.clear();
        obstacle(harmless).GetObstacle(me);
        EXPECT_TRUE(events.empty()) << int(harmless);
    }
}

// The contact itself brings three lives down to one, not to zero. The last life is left for the
// hit that the event announces, so that death goes through the same path as an ordinary hit.
TEST_F(ObstacleContactTest, InstantDeathLeavesOneLifeForTheHitToTake) {
    CharacterControl& me = player();
    ASSERT_EQ(life(me), 3);
    obstacle(TriggerResult::立即死亡).GetObstacle(me);
    EXPECT_EQ(life(me), 1);
}

// Since this obstacle stays in the scene, the runner can touch it again. The second contact must
// be swallowed or one obstacle would hurt twice.
TEST_F(ObstacleContactTest, AnObstacleThatStaysIsMetOnce) {
    CharacterControl& me = player();
    ObstacleComponent& o = obstacle(TriggerResult::不销毁加角色受伤);
    o.GetObstacle(me);
    o.GetObstacle(me);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(o.object().activeSelf());
}

TEST_F(ObstacleContactTest, ContactsAreIgnoredWhileTheRunnerIsTurnedAround) {
    CharacterControl& me = player();
    me.character->isTurnAround = true;
    ObstacleComponent& o = obstacle(TriggerResult::角色受伤);
    // The contact particle would normally mark the obstacle as triggered. That the mark stays off
    // shows the turned-around check comes before this step too, so the obstacle can still be met
    // later.
    o.particleType = ParticleType::碰撞触发;
    o.GetObstacle(me);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(o.isTriggered);
}

TEST_F(ObstacleContactTest, AContactParticleMarksAnyObstacleTriggered) {
    CharacterControl& me = player();
    // This result raises no obstacle event, so the triggered mark can only come from the contact
    // particle.
    ObstacleComponent& o = obstacle(TriggerResult::打击BOSS);
    o.particleType = ParticleType::碰撞触发;
    SceneObject& splash = SceneObject::create("Splash", &o.object());
    splash.setActive(false);
    o.particle = splash;
    o.GetObstacle(me);
    EXPECT_TRUE(o.isTriggered);
    EXPECT_TRUE(splash.activeSelf());
    events.clear();
    // Switching to a hurting result makes the silence meaningful: an obstacle not yet triggered
    // would raise an event here.
    o.triggerResult = TriggerResult::角色受伤;
    o.GetObstacle(me);
    EXPECT_TRUE(events.empty()) << "later contacts are ignored";
}

// Two flags describe a zone event: isAcc tells entering from leaving, and speedUp tells an
// accelerating zone from a slowing one. Leaving the first zone therefore gives isAcc false with
// speedUp still true.
TEST_F(ObstacleContactTest, SpeedZonesStartAndEndAndAreRefusedWhileSpeedingUp) {
    CharacterControl& me = player();
    ObstacleComponent& up = obstacle(TriggerResult::加速);
    up.triggerData.accTime = 1.25f;
    up.GetObstacle(me);
    up.ExitObstacle(me);
    ObstacleComponent& slow = obstacle(TriggerResult::减速);
    slow.GetObstacle(me);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(events[0].isAcc && events[0].speedUp);
    EXPECT_FLOAT_EQ(events[0].accTime, 1.25f);
    EXPECT_FALSE(events[1].isAcc);
    EXPECT_TRUE(events[1].speedUp);
    EXPECT_TRUE(events[2].isAcc);
    EXPECT_FALSE(events[2].speedUp);

    events.clear();
    me.character->isSpeedUp = true;
    up.GetObstacle(me);
    EXPECT_TRUE(events.empty()) << "refused";
    // The exit is not refused along with the entry. If it were, a runner already speeding up could
    // leave the zone without its end being reported.
    up.ExitObstacle(me);
    ASSERT_EQ(events.size(), 1u) << "leaving still ends it";
    EXPECT_FALSE(events[0].isAcc);
}

// The pad stands at z 20 and its target 15 further on, so the landing point is reported in world
// space as z 35.
TEST_F(ObstacleContactTest, ABouncePadThrowsTheRunnerToItsTarget) {
    CharacterControl& me = player();
    CharacterControl& other = rival();
    ObstacleComponent& pad = obstacle(TriggerResult::弹跳);
    pad.triggerData.bounceTarget = SceneObject::create("Target", &pad.object());
    pad.triggerData.bounceTarget->setLocalPosition({0, 0, 15});
    // The pad's permission to change lanes is handed to the runner it throws, which is why the
    // rival's own flag is checked below.
    pad.triggerData.isCanShift = false;
    pad.GetObstacle(other);
    EXPECT_FALSE(pad.isTriggered) << "a rival leaves it for the next";
    EXPECT_FALSE(other.character->isCanShift);
    pad.GetObstacle(me);
    EXPECT_TRUE(pad.isTriggered);
    // Both runners were thrown: the first event is the rival's and the second the player's.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].tag, CharacterBounceEvent::Name);
    EXPECT_EQ(events[1].target, glm::vec3(0, 0, 35));

    events.clear();
    // A new pad is needed because the player has used up the first one, and its silence would
    // prove nothing about the ride.
    ObstacleComponent& second = obstacle(TriggerResult::弹跳);
    other.character->isRide = true;
    other.driverId = 0;
    second.GetObstacle(other);
    EXPECT_TRUE(events.empty()) << "a ride without a driver does not bounce";
}

TEST_F(ObstacleContactTest, ACollectedObstacleGoesBackToThePoolOnTheNextFrame) {
    CharacterControl& me = player();
    ObstacleComponent& o = obstacle(TriggerResult::收集);
    o.GetObstacle(me);
    // The contact merely schedules the release, so the obstacle stays active until the world takes
    // its next step.
    EXPECT_TRUE(o.object().activeSelf());
    world.step();
    EXPECT_FALSE(o.object().activeSelf());
    EXPECT_EQ(pool->idleCount("Block"), 1);
}

// Both groups are listed on the obstacle, but being listed is not enough: the group's own
// isTriggerCreate flag decides whether it appears.
TEST_F(ObstacleContactTest, AReleasingObstacleShowsItsTriggerCreatedPickupGroups) {
    CharacterControl& me = player();
    ObstacleComponent& o = obstacle(TriggerResult::生成收集物组);
    PickupSpawnGroup& released = SceneObject::create("Released").addComponent<PickupSpawnGroup>();
    released.isTriggerCreate = true;
    PickupSpawnGroup& plain = SceneObject::create("Plain").addComponent<PickupSpawnGroup>();
    o.triggerData.pickupTrigger = {released.object(), plain.object()};
    o.GetObstacle(me);
    world.step();
    EXPECT_FALSE(o.object().activeSelf());
    EXPECT_TRUE(released.isSpawned);
    EXPECT_FALSE(plain.isSpawned) << "only groups made to be released";
}

TEST_F(ObstacleContactTest, AKilledPlayerClearsTheObstacleAtTheResurrection) {
    CharacterControl& me = player();
    ObstacleComponent& o = obstacle(TriggerResult::复活销毁加角色受伤);
    o.GetObstacle(rival());
    // This must be a reference: a copy taken now would stay empty when the player's contact
    // registers the callback later. The cast relies on player() building a PlayerControl.
    auto& resurrect = static_cast<PlayerControl&>(me).resurrectClearObstcleEvent;
    EXPECT_FALSE(resurrect) << "only the player's death registers it";
    // The rival's contact has used the obstacle up, so the mark is taken off by hand to let the
    // player's contact through.
    o.isTriggered = false;
    o.GetObstacle(me);
    ASSERT_TRUE(resurrect);
    resurrect(100);
    EXPECT_FALSE(o.object().activeSelf());
}

// A rival does the hitting, yet the flight follows the player's direction, so a player must be in
// the scene. The model is what flies: after 50 frames, one second, it is more than 10 units past
// its start at z 20.
TEST_F(ObstacleContactTest, ACollisionKnockAwayFliesAlongThePlayerAndComesToRest) {
    player();
    ObstacleComponent& o = obstacle(TriggerResult::碰撞击飞);
    SceneObject& model = SceneObject::create("Model", &o.object());
    o.obstacleTrans = model;
    o.GetObstacle(rival());
    EXPECT_TRUE(o.isTriggered);
    world.run(50);
    EXPECT_GT(model.position().z, 30) << "flies forward along the player";
    // In all 102 frames, or 2.04 s, have passed. The obstacle is off and the model is back at its
    // local origin, ready for reuse.
    world.run(52);
    EXPECT_FALSE(o.object().activeSelf());
    EXPECT_EQ(model.localPosition(), glm::vec3(0));
}

TEST_F(ObstacleContactTest, PlayerOnlyResultsLeaveOtherRunnersAlone) {
    CharacterControl& me = player();
    CharacterControl& other = rival();
    // Both runners start from 0, so the player's new range of -1 to 1 is visible as a change and
    // the rival's untouched value can be told apart.
    me.character->minTrackIndex = other.character->minTrackIndex = 0;
    ObstacleComponent& change = obstacle(TriggerResult::切换场景);
    change.GetObstacle(other);
    EXPECT_EQ(me.character->minTrackIndex, 0);
    change.GetObstacle(me);
    EXPECT_EQ(me.character->minTrackIndex, -1);
    EXPECT_EQ(me.character->maxTrackIndex, 1);
    EXPECT_EQ(other.character->minTrackIndex, 0);
}

TEST_F(ObstacleContactTest, ASpawningObstacleLeavesItsReplacementWhereItStood) {
    putTemplate("Effects/Splash");
    CharacterControl& me = player();
    ObstacleComponent& empty = obstacle(TriggerResult::生成物体);
    empty.GetObstacle(me);
    EXPECT_TRUE(empty.object().activeSelf()) << "nothing to put in its place";

    ObstacleComponent& crate = obstacle(TriggerResult::生成物体);
    // The crate is moved after Init, so the replacement has to take the position at the moment of
    // contact, not the one at set-up.
    crate.object().setPosition({2, 0, 44});
    crate.triggerData.newPrefab = TemplateRef("Effects/Splash");
    crate.GetObstacle(me);
    EXPECT_FALSE(crate.object().activeSelf());
    // The copy is found by the last part of the template's path plus the "(Clone)" suffix.
    SceneObject* splash = SceneObject::find("Splash(Clone)");
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->position(), glm::vec3(2, 0, 44));
    EXPECT_TRUE(events.empty());
}
