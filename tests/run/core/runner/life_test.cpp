/*
 * Puts obstacles and death volumes in a runner's way, or sets its life directly, and follows the
 * life count, the game state and the resurrection. A block reports a contact as an event; the
 * listeners take the life, switch the block off and move the game from Running to Die, and about
 * 1.5 s later to Pause or, with a free retry, back to Running. The cases on the fixture begin with
 * 3 lives. At speed 25 a block 20 ahead is met within 0.8 s, which is why a play of 1 s follows
 * it.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/skills/bodies/driver_manager.h"

namespace {

/// An obstacle's contact as the obstacles raise it: the result kind on touch.
class HittingBlock : public Component {
public:
    int kind = CharacterGetObstacleEvent::kHurtAndRemove;

protected:
    // Reacts only to objects with a CharacterControl. The block doesn't change anything itself: it
    // names itself, the runner and the kind of hit in the event, so whether it disappears is up to
    // the code that handles the event.
    void onTriggerEnter(Collider& other) override {
        auto* runner = other.object().getComponent<CharacterControl>();
        if (!runner) return;
        CharacterGetObstacleEvent hit(this, runner, kind, 0, DeathType::Normal);
        GameEventDispatcher::dispatcherEvent(this, hit);
    }
};

class LifeTest : public RunTest {
public:
    // Stands at height 1 on the middle line, where a runner in lane 0 runs into it. The kind is
    // set after the component is added and before any step can bring a contact.
    SceneObject& block(float z, int kind = CharacterGetObstacleEvent::kHurtAndRemove) {
        SceneObject& box = trigger("Obstacle", {0, 1, z});
        box.addComponent<HittingBlock>().kind = kind;
        return box;
    }

    int dieEvents = 0;
    void countDie(const EventSender&, GameEvent&) { ++dieEvents; }
};

}  // namespace

TEST_F(LifeTest, HitsCostLifeUntilDeathThenTheRunWaitsAndResurrects) {
    life->Init(2);
    SceneObject& first = block(20);
    play(1);
    EXPECT_EQ(life->HealthyValue(), 1);
    EXPECT_FALSE(first.activeSelf());  // a hurting obstacle goes
    EXPECT_TRUE(life->IsGod());
    // The score holds the distance and the bonuses, so taking the distance away leaves the bonus
    // for this hit.
    const float comboScore = DynamicData::RunScore() - DynamicData::RunDistance();
    EXPECT_NEAR(comboScore, 100, 0.1f);

    // Still invincible 2 s after the first hit: the next block passes harmlessly but is removed.
    SceneObject& second = block(player->position().z + 10);
    play(0.6f);
    EXPECT_EQ(life->HealthyValue(), 1);
    EXPECT_FALSE(second.activeSelf());

    // Lets the invincibility from the first hit run out; otherwise the third block would cost
    // nothing, like the second.
    play(1.5f);
    block(player->position().z + 10);
    play(0.6f);
    EXPECT_EQ(life->HealthyValue(), 0);
    EXPECT_EQ(Master::gameState, GameState::Die);
    EXPECT_TRUE(control->IfDie);
    EXPECT_TRUE(DynamicData::IsPlayerDie());
    const float deadAt = player->position().z;

    // Nothing moves while dead; after 1.5 s the decision pauses (no offer without the screens).
    play(1.6f);
    EXPECT_EQ(Master::gameState, GameState::Pause);
    EXPECT_NEAR(player->position().z, deadAt, 0.01f);

    // The back input stands in for a choice on a screen. It resurrects the runner with its own
    // life count, makes it invincible again and is counted.
    back();  // the developer resurrection
    play(0.1f);
    EXPECT_EQ(Master::gameState, GameState::Running);
    EXPECT_EQ(life->HealthyValue(), Healthy::kResurrectLife);
    EXPECT_TRUE(life->IsGod());
    EXPECT_FALSE(DynamicData::IsPlayerDie());
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Resurrect_Count), 1);
    play(0.5f);
    EXPECT_GT(player->position().z, deadAt + 5);  // running again
}

TEST_F(LifeTest, AResumeOverADeathDoesNotLeaveTheDeadRunnerRiding) {
    life->Init(1);
    block(20);
    play(1);
    ASSERT_EQ(Master::gameState, GameState::Die);
    const float deadAt = player->position().z;
    // A screen's resume sets Running whatever the state was.
    Master::SetState(GameState::Running);
    // With no life left, Running does not last: within these steps the runner is found dead again
    // and the state returns to Die, from where the usual wait begins.
    play(0.1f);
    EXPECT_EQ(Master::gameState, GameState::Die);
    play(1.6f);
    EXPECT_EQ(Master::gameState, GameState::Pause);  // the death goes on to its decision
    // Half a unit is one step at speed 25, which leaves room for the frame before the state falls
    // back.
    EXPECT_NEAR(player->position().z, deadAt, 0.5f);
}

TEST_F(LifeTest, AKillIgnoresInvincibilityAndAShieldOrSkillSavesTheRunner) {
    // Five seconds cover both blocks, which are met within 1.6 s. Since the second one still
    // kills, it was the shield that saved the runner from the first.
    life->SetInvincible(5, true);
    character->isShield = true;
    SceneObject& shielded = block(20, CharacterGetObstacleEvent::kDeath);
    play(1);
    EXPECT_EQ(life->HealthyValue(), 3);
    EXPECT_FALSE(shielded.activeSelf());

    character->isShield = false;
    block(player->position().z + 10, CharacterGetObstacleEvent::kDeath);
    play(0.6f);
    EXPECT_EQ(life->HealthyValue(), 0);
    EXPECT_EQ(Master::gameState, GameState::Die);
}

TEST_F(LifeTest, ARideCostsTheMountAndNotLife) {
    character->isRide = true;
    block(20);
    play(1);
    EXPECT_EQ(life->HealthyValue(), 3);
    EXPECT_TRUE(life->IsGod());
    // The mount takes the hit and the runner gets a short invincibility of at most 1.5 s.
    EXPECT_LE(life->time, 1.5f);
}

TEST_F(LifeTest, ContactsOutsideRunningAreIgnored) {
    SceneObject& box = block(20);
    Master::SetState(GameState::LevelComplete);
    play(1);
    EXPECT_EQ(life->HealthyValue(), 3);
    // An ignored contact leaves the obstacle in place too, so the state is checked before anything
    // is removed.
    EXPECT_TRUE(box.activeSelf());
}

TEST_F(LifeTest, ARivalsDeathVolumesBombsAndDeathLeaveThePlayerAlone) {
    GameEventDispatcher::addListener(gameEventTag<CharacterDieEvent>(),
                                     OnGameEvent(this, &LifeTest::countDie));
    SceneObject& rival = SceneObject::create("Rival");
    // At x 6 the rival is outside the player's lanes, so the two volumes there can only be touched
    // by the rival.
    rival.setPosition({6, 0.05f, 10});
    auto& rivalMover = rival.addComponent<CharacterController>();
    rivalMover.center = {0, 1, 0};
    rival.addComponent<Character>();
    rival.addComponent<CharacterControl>();
    Healthy& rivalLife = SceneObject::create("Ship", &rival).addComponent<Healthy>();
    rivalLife.characterCtrl = rival.getComponent<CharacterControl>();
    trigger("DeathCollider", {6, 1, 14});
    trigger("Bomb", {6, 1, 18});
    world.step();
    // Nothing drives the rival, so it is moved by hand from z 10 to 20, through the volumes at 14
    // and 18. The step after each unit lets physics report the contacts.
    for (int i = 0; i < 10; ++i) {
        rivalMover.move({0, 0, 1});
        world.step();
    }
    // Even a rival that really dies only sets its own ifDie: no die event is sent and the game
    // keeps running.
    rivalLife.setHealthyValue(0);
    world.step();
    EXPECT_EQ(life->HealthyValue(), 3);
    EXPECT_EQ(Master::gameState, GameState::Running);
    EXPECT_EQ(dieEvents, 0);
    EXPECT_TRUE(rivalLife.ifDie);

    // The player's own touch of a death volume kills it.
    trigger("DeathCollider", {0, 1, player->position().z + 8});
    play(0.6f);
    EXPECT_EQ(life->HealthyValue(), 0);
    EXPECT_EQ(dieEvents, 1);
    EXPECT_EQ(control->deathType, DeathType::Fall);
    // The listener holds a pointer to this test object and has to be removed before the object is
    // gone.
    GameEventDispatcher::removeListener(gameEventTag<CharacterDieEvent>(),
                                        OnGameEvent(this, &LifeTest::countDie));
}

TEST_F(LifeTest, AFallResurrectionTakesTheLaneNearestWhereThePlayerLands) {
    player->setPosition({1.8f, 0.05f, 100});
    control->deathType = DeathType::Fall;
    control->resurrectResetPosition();
    // The lane is rounded from the sideways position with lanes 3 apart: 1.8 / 3 = 0.6 gives lane
    // 1, and -0.2 / 3 gives lane 0.
    EXPECT_EQ(character->trackId, 1);
    EXPECT_NEAR(player->position().z, 130, 0.5f);  // 30 ahead, on the ground
    player->setPosition({-0.2f, 0.05f, 100});
    control->resurrectResetPosition();
    EXPECT_EQ(character->trackId, 0);
}

TEST_F(LifeTest, InvincibilityRunsOutWithinTheFrame) {
    life->time = 0.3f;
    // 14 steps use 0.28 of the 0.3 s. The two steps after them make 0.32, past the end even if
    // rounding leaves a little at 0.30.
    play(0.28f);
    EXPECT_TRUE(life->IsGod());
    world.step();
    world.step();
    EXPECT_FALSE(life->IsGod());
    EXPECT_TRUE(life->isFlash);
}

TEST(HealthyInit, WithoutTheScreensLifeFallsBackToFive) {
    World world;
    Healthy& life = SceneObject::create("Ship").addComponent<Healthy>();
    // Zero means that no life count was given, not a dead runner: it becomes 5, while 4 is taken
    // as it is.
    life.Init(0);
    EXPECT_EQ(life.HealthyValue(), 5);
    life.Init(4);
    EXPECT_EQ(life.HealthyValue(), 4);
}

// The delayed flash: half a second on, the runner has the rest of its time less that half second.
TEST_F(LifeTest, AHitFlashLeavesTheTimeLessItsDelay) {
    life->time = 0;
    // The flash runs along with the world's steps. For its first 0.5 s it leaves the time alone,
    // and then sets 2 - 0.5 = 1.5.
    life->start(life->doHitFlash(2));
    play(0.4f);
    EXPECT_FLOAT_EQ(life->time, 0);
    play(0.2f);
    EXPECT_NEAR(life->time, 1.4f, 0.05f) << "1.5 s at 0.5 s, then counting down";
}

TEST_F(LifeTest, AMountCarriesThePlayerOnOnceAndATutorialRetriesForFree) {
    // 1.7 s is enough for the 1.5 s between a death and its decision, so the state read afterwards
    // is the outcome.
    const auto dieAndWait = [&] {
        life->setHealthyValue(0);
        play(1.7f);
    };
    auto mount = std::make_shared<DriverConfigInfo>();
    mount->driverSkillType = DriverConfigInfo::kCarryOn;
    control->characterData.driverInfo = mount;
    dieAndWait();
    EXPECT_EQ(Master::gameState, GameState::Running);
    // Carrying on uses up the mount's skill. The test shares the mount with the runner and so sees
    // the flag change.
    EXPECT_FALSE(mount->isCanUseSkill);

    play(3.5f);
    dieAndWait();
    EXPECT_EQ(Master::gameState, GameState::Pause);  // the carry-on is spent
    back();                                          // the developer resurrection, counted
    play(0.1f);
    ASSERT_EQ(Master::gameState, GameState::Running);

    // Creating the manager is enough, nothing has to hand it to the runner. With the mount's skill
    // already spent, the tutorial alone explains why the next death leads back to Running.
    SceneObject::create("Tutorial").addComponent<TutorialManager>().isTutorial = true;
    play(3.5f);
    dieAndWait();
    EXPECT_EQ(Master::gameState, GameState::Running);
    // Neither the mount nor the tutorial counts a resurrection.
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Resurrect_Count), 1);
}
