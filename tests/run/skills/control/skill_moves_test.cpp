/*
 * Tests the timed moves of SkillControl: speed-up, growth, flight and the snow ball. Each sets a
 * flag on Character and makes the runner invincible, and its end leaves a short guard in Healthy.
 * They share that one invincible flag, so an ending effect may clear it only when no other still
 * needs it. Flight also switches the static Master::gameMode, which the fixture sets back. Tests
 * start a move, let the world step past its duration and read the flags.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/dynamic_data.h"
#include "run/core/game/master.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_flags.h"
#include "run/obstacles/obstacle_fixture.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"

namespace {

/// The player with a skill runner, a model to grow and two fish cakes.
class SkillMovesTest : public ObstacleTest {
protected:
    SkillMovesTest() {
        SceneObject::create("Flags").addComponent<PlayerFlags>();
        me = &player();
        skills = &me->object().addComponent<SkillControl>();
        model = &SceneObject::create("Model");
        model->setParent(&me->object(), false);
        DynamicData::Clear();
        // Has to follow Clear, which would otherwise wipe the two cakes.
        DynamicData::setFishCake(2);
        world.step();
    }
    // Flights change this static mode, and a failed check could leave it at Fly for the next test.
    ~SkillMovesTest() override { Master::gameMode = GameMode::NormalRun; }
    // Goes at least one step beyond the time asked for, so a clock of the same length has run out:
    // 1 s gives 51 steps, 1.02 s.
    void seconds(float s) {
        for (int i = 0; i < int(s / float(Time::kStep)) + 1; ++i) world.step();
    }
    Character& c() { return *me->character.get(); }
    Healthy& life() { return *c().healthy.get(); }

    CharacterControl* me = nullptr;
    SkillControl* skills = nullptr;
    SceneObject* model = nullptr;
};

}  // namespace

TEST_F(SkillMovesTest, ASpeedUpIsRefusedWhileSurfingInAStuntWithoutControlOrSpedUp) {
    // A flag and the value that forbids the speed-up. The value is needed because isCanControl
    // refuses when false, the others when true.
    struct Case {
        const char* name;
        bool Character::*flag;
        bool value;
    };
    const Case cases[] = {{"surfing", &Character::isSurf, true},
                          {"stunt", &Character::isStunt, true},
                          {"sped up", &Character::isSpeedUp, true},
                          {"no control", &Character::isCanControl, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const bool before = c().*k.flag;
        c().*k.flag = k.value;
        EXPECT_FALSE(skills->SpeedUp(5, false, true));
        // The refusal comes before payment: no cake is spent and no guard is left behind.
        EXPECT_EQ(DynamicData::FishCake(), 2);
        EXPECT_FALSE(c().isInvicinble);
        // Restored so that the next case is refused by its own flag alone.
        c().*k.flag = before;
    }
}

TEST_F(SkillMovesTest, ASpeedUpSpendsAFishCakeGuardsTheRunnerAndEndsOnItsClock) {
    ASSERT_TRUE(skills->SpeedUp(1, false, true));
    EXPECT_EQ(DynamicData::FishCake(), 1);
    EXPECT_TRUE(c().isSpeedUp && c().isInvicinble);
    EXPECT_FALSE(c().canChangeTrackAtSpeedUp);
    // The guard is longer than the 1 s speed-up, so it cannot run out before the effect does.
    EXPECT_FLOAT_EQ(life().time, 1.5f);
    EXPECT_FALSE(life().isFlash);
    EXPECT_FALSE(skills->SpeedUp(1, true, true));  // one at a time
    EXPECT_EQ(DynamicData::FishCake(), 1);

    seconds(1);
    EXPECT_FALSE(c().isSpeedUp);
    EXPECT_FALSE(c().isInvicinble);
    EXPECT_TRUE(life().isFlash);  // the flashing tail of 2 s
    // The tail starts at 2 s when the speed-up ends, and at most a few steps have been taken off
    // since.
    EXPECT_GT(life().time, 1.9f);
    // The flashing tail does not block a new speed-up; only a running one does.
    EXPECT_TRUE(skills->SpeedUp(1, true, false));  // a free one spends nothing
    EXPECT_EQ(DynamicData::FishCake(), 1);
}

TEST_F(SkillMovesTest, OneEffectEndingLeavesTheRunnerSafeWhileAnotherRuns) {
    skills->GrowUp(3);
    ASSERT_TRUE(skills->SpeedUp(1, true, false));
    // 1.22 s: the speed-up is over, while the 3 s growth goes on.
    seconds(1.2f);
    EXPECT_FALSE(c().isSpeedUp);
    EXPECT_TRUE(c().isInvicinble);  // still grown up
    // Brings the total to 3.24 s, past the growth as well. The last effect to end clears the flag.
    seconds(2);
    EXPECT_FALSE(c().isGrowUp);
    EXPECT_FALSE(c().isInvicinble);

    // A chain without steps: the ball ends the flight, and growth is then the last effect. If the
    // flight or the ball were still counted as running, the final end would leave the runner
    // invincible for good.
    skills->StartFly(2, SkillControl::kItemFlight);
    skills->SnowBall(0.5f);  // ends the flight
    c().isSnowing = false;   // as its model's end would
    skills->GrowUp(1);
    skills->EndGrowUp();
    EXPECT_FALSE(c().isInvicinble);
}

TEST_F(SkillMovesTest, GrowingDuringAFlightEndsTheFlightWithItsFlyerAndMode) {
    skills->StartFly(5, SkillControl::kItemFlight);
    SceneObject& flyer = SceneObject::create("Flyer");
    // Flyer, mode and isFlyUp are set by hand, to show that the flight's end clears all three.
    skills->flyerItem = flyer;
    Master::gameMode = GameMode::Fly;
    skills->isFlyUp = true;
    EXPECT_TRUE(c().isFly && c().isInvicinble);

    skills->GrowUp(2);
    world.step();
    EXPECT_FALSE(c().isFly);
    EXPECT_FALSE(skills->isFlyUp);
    EXPECT_FALSE(skills->flyerItem);
    EXPECT_EQ(Master::gameMode, GameMode::NormalRun);
    // Still invincible, now on account of the growth: the flight's end must not take the guard
    // from the effect that replaced it.
    EXPECT_TRUE(c().isGrowUp && c().isInvicinble);
}

TEST_F(SkillMovesTest, AFlightCopiesItsSpeedsAndItsEndLeavesAJumpAndAFlashingTail) {
    // Set before StartFly, because the heights and speeds are copied to the character when the
    // flight starts.
    skills->targetFlyHeight = 7;
    skills->StartFly(0.5f, SkillControl::kItemFlight);
    EXPECT_FLOAT_EQ(c().flyHeight, 7);
    EXPECT_FLOAT_EQ(c().flySpeed, skills->flySpeed);
    EXPECT_FLOAT_EQ(c().flySpeedMultiplier, skills->flySpeedMultiplier);
    Master::gameMode = GameMode::Fly;
    seconds(0.5f);
    EXPECT_FALSE(c().isFly);
    // The flight ends in the air, so the runner goes into a jump, and the flashing guard takes
    // over from invincibility.
    EXPECT_TRUE(c().isJump);
    EXPECT_FALSE(c().isInvicinble);
    EXPECT_TRUE(life().isFlash);
    EXPECT_EQ(Master::gameMode, GameMode::NormalRun);
}

// An end must first check that its effect is running. Without that, it would clear a guard set by
// something else, or start a jump and a tail from nowhere.
TEST_F(SkillMovesTest, EndsOfEffectsThatDoNotRunChangeNothing) {
    c().isInvicinble = true;  // someone else's
    skills->EndFly();
    skills->EndGrowUp();
    EXPECT_TRUE(c().isInvicinble);
    EXPECT_EQ(life().time, 0);
    EXPECT_FALSE(c().isJump);
}

TEST_F(SkillMovesTest, AGrowUpRestartsOnlyItsClockAndLeavesTheModelAtRestScale) {
    skills->GrowUp(1);
    seconds(0.6f);
    skills->GrowUp(1);
    // The clock goes back to 0 instead of the durations adding up, so the growth ends 1 s after
    // the second call.
    EXPECT_EQ(skills->growUpTime, 0);
    // A size that is clearly off, so the return to rest scale is visible.
    model->setLocalScale(glm::vec3(2));
    seconds(1);
    EXPECT_FALSE(c().isGrowUp);
    EXPECT_GT(life().time, 0);
    seconds(0.6f);                                 // the scaling back takes half a second
    EXPECT_FLOAT_EQ(model->localScale().x, 1.1f);  // the container's rest scale, not 1
}

TEST_F(SkillMovesTest, APetCarriesTheFlightFromWhereItStoodAndAnAssemblyWithoutOneUsesTheFlyer) {
    SceneObject& shipsObject = SceneObject::create("Ships", &me->object());
    ShipsControl& ships = shipsObject.addComponent<ShipsControl>();
    SceneObject& pet = SceneObject::create("PetContainer", &shipsObject);
    pet.setLocalPosition({1, 2, 3});
    ships.PetContainer = pet;

    skills->StartFly(5, SkillControl::kPetFlight);
    // The request for a pet flight falls back to the item flight, so code that needs the real kind
    // must read flyType and not what was asked for.
    EXPECT_EQ(skills->flyType, SkillControl::kItemFlight);  // no pet aboard
    EXPECT_EQ(Master::gameMode, GameMode::Fly);
    skills->EndFly();
    EXPECT_EQ(Master::gameMode, GameMode::NormalRun);

    // From here the pet can carry the runner; its place is saved before it is moved, and EndFly
    // puts it back there.
    ships.isHavePet = true;
    skills->skillLauncher = SkillLauncher::PET;
    skills->StartFly(5, SkillControl::kPetFlight);
    EXPECT_EQ(skills->flyType, SkillControl::kPetFlight);
    EXPECT_EQ(skills->petOriginalPos, glm::vec3(1, 2, 3));
    EXPECT_NE(pet.localPosition(), glm::vec3(1, 2, 3));  // carrying the runner
    skills->EndFly();
    EXPECT_EQ(pet.localPosition(), glm::vec3(1, 2, 3));

    // petOriginalPos is stored on the first pet flight only, so moving the container between
    // flights does not change where it returns.
    pet.setLocalPosition({7, 7, 7});  // a later flight keeps the first place
    skills->skillLauncher = SkillLauncher::PET;
    skills->StartFly(5, SkillControl::kPetFlight);
    skills->EndFly();
    EXPECT_EQ(pet.localPosition(), glm::vec3(1, 2, 3));
}

TEST_F(SkillMovesTest, TheSnowBallHidesTheRoleRollsItsTimeAndGivesItBackGuarded) {
    SceneObject& holder = SceneObject::create("Body", &me->object());
    SceneObject& role = SceneObject::create("Role", &holder);
    Drawable& look = role.addComponent<MeshRenderer>();
    auto& body = holder.addComponent<PlayerModelController>();
    body.charactorCtrl = me;
    body.modelTrans = role;
    // The static pointer is set by hand; it must be cleared before the body goes away with the
    // scene, as the last line does.
    PlayerModelController::player = &body;
    body.StartSnowBall(1, 2, 1);
    EXPECT_TRUE(c().isSnowing);
    EXPECT_TRUE(c().isInvicinble);
    // The renderer is switched off while the object stays active, and it has to be on again once
    // the ball is over.
    EXPECT_FALSE(look.enabled()) << "the role is inside the ball";
    // 1.22 s, just past the ball's time; invincibility is gone by then and the flashing guard has
    // begun.
    seconds(1.2f);
    EXPECT_FALSE(c().isSnowing);
    EXPECT_FALSE(c().isInvicinble);
    EXPECT_TRUE(look.enabled());
    EXPECT_TRUE(life().isFlash) << "a short guard after the ball";
    PlayerModelController::player = nullptr;
}
