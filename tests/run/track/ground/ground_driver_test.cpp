// The ground manager's elevator swap and the road's rider notice.
#include <functional>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/character_event_receiver.h"
#include "run/core/runner/player_flags.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/obstacle_fixture.h"
#include "run/skills/control/skill_control.h"
#include "run/track/ground/ground_driver_event.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/game_run_fish_ui.h"
#include "ui/hud/game_run_ui.h"

namespace {

// Puts one runner at the origin and a GroundManager under the managers' object, then steps once so
// that both have had a frame before a test calls them. Distances to obstacles are therefore simply
// their z.
class GroundDriverTest : public ObstacleTest {
protected:
    GroundDriverTest() {
        me = &player({0, 0, 0});
        manager = &SceneObject::create("GroundManager", SceneObject::find("Managers"))
                       .addComponent<GroundManager>();
        world.step();
    }
    // The instance pointer is static and outlives the test's world. Clearing it here also covers a
    // test that leaves early on a failed ASSERT.
    ~GroundDriverTest() override { LevelModelManager::Instance = nullptr; }

    /// An active obstacle at `z` ahead of the player.
    SceneObject& obstacleAt(float z) {
        SceneObject& o = SceneObject::create("Rock");
        o.addComponent<ObstacleComponent>();
        o.setPosition({0, 0, z});
        return o;
    }

    CharacterControl* me = nullptr;
    GroundManager* manager = nullptr;
};

}  // namespace

TEST_F(GroundDriverTest, TheElevatorNeedsAControlledRunnerOnTheNormalLanes) {
    Character& c = *me->character;
    // The check takes no runner and finds the scene's own, here the fixture's. This first call
    // shows that the untouched state passes, so each refusal below comes from the one thing its
    // case spoils.
    EXPECT_TRUE(GroundManager::CheckCanElevator());
    struct Case {
        const char* name;
        std::function<void(Character&)> spoil;
    };
    const Case cases[] = {
        {"no control", [](Character& k) { k.isCanControl = false; }},
        {"surfing", [](Character& k) { k.isSurf = true; }},
        {"in a stunt", [](Character& k) { k.isStunt = true; }},
        {"a fourth lane", [](Character& k) { k.maxTrackIndex = 2; }},
        {"lanes moved left", [](Character& k) { k.minTrackIndex = -2; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.spoil(c);
        EXPECT_FALSE(GroundManager::CheckCanElevator());
        // Everything a case may have changed is put back, with lanes from -1 to 1, so that no case
        // is refused because of the one before.
        c.isCanControl = true;
        c.isSurf = c.isStunt = false;
        c.minTrackIndex = -1;
        c.maxTrackIndex = 1;
    }
}

TEST_F(GroundDriverTest, AfterNinetySecondsTheFirstFarObstacleGivesWayToAnElevator) {
    putTemplate("Prop/Bubble");
    putTemplate("Prop/Elevator");
    // The list gets exactly kElevatorProp entries and the elevator is the last, at index
    // kElevatorProp - 1: the prop's number counts from one. A lookup one place off would not find
    // the elevator.
    pool->props.assign(GroundManager::kElevatorProp, TemplateRef("Prop/Bubble"));
    pool->props.back() = TemplateRef("Prop/Elevator");
    // With the runner at z 0, these stand just under the limit of 150, exactly on it and well
    // beyond it. The limit itself counts as far enough.
    SceneObject& near = obstacleAt(149);
    SceneObject& far = obstacleAt(150);
    SceneObject& farther = obstacleAt(300);

    manager->sceneRunTime = 89.9f;
    manager->CheckRandomElevator();
    EXPECT_TRUE(far.activeSelf());
    EXPECT_FLOAT_EQ(manager->sceneRunTime, 89.9f) << "too early: nothing changes";

    me->character->isSurf = true;
    manager->sceneRunTime = 90;
    manager->CheckRandomElevator();
    EXPECT_TRUE(far.activeSelf()) << "a surfing runner rides no elevator";
    me->character->isSurf = false;

    // The time is not set again: the refusal while surfing left it at 90, so the swap happens on
    // the first call that finds the runner fit.
    manager->CheckRandomElevator();
    EXPECT_TRUE(near.activeSelf()) << "149 units is too near";
    EXPECT_FALSE(far.activeSelf());
    EXPECT_TRUE(farther.activeSelf()) << "one swap at a time";
    // The count starts over with the swap, so another 90 seconds must pass before the next one.
    EXPECT_FLOAT_EQ(manager->sceneRunTime, 0);
    SceneObject* elevator = SceneObject::find("Elevator(Clone)");
    ASSERT_TRUE(elevator);
    EXPECT_TRUE(elevator->activeInHierarchy());
    EXPECT_EQ(elevator->position(), glm::vec3(0, 0, 150));
}

TEST_F(GroundDriverTest, ARoadThatForbidsTheMountEndsARideOrElseAFlight) {
    SceneObject::create("Flags").addComponent<PlayerFlags>();
    SceneObject::create("Receiver").addComponent<CharacterEventReceiver>();
    SkillControl& skills = me->object().addComponent<SkillControl>();
    SceneObject& level = SceneObject::create("Level");
    LevelModelManager::Instance = &level.addComponent<LevelModelManager>();
    // Gives the components just added a frame to begin before the first notice is sent.
    world.step();
    Character& c = *me->character;
    // The first fields are the notice and the state it meets; the last two tell whether the flight
    // and the magnet should survive it.
    struct Case {
        const char* name;
        bool allows;
        int level;
        bool riding;
        bool flyingAfter, magnetAfter;
    };
    const Case cases[] = {
        {"allowed", true, 2, false, true, true},
        {"forbidden in flight", false, 2, false, false, true},
        {"forbidden on a ride: every skill ends", false, 2, true, false, false},
        {"level 1 keeps them", false, 1, true, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LevelModelManager::Instance->levelID = k.level;
        // Each case starts both flying and with the magnet on, so a flag found false afterwards
        // was cleared by the notice.
        skills.StartFly(5, SkillControl::kItemFlight);
        c.isMagnet = true;
        c.isRide = k.riding;
        GroundDriverEvent notice(k.allows);
        // The results are read right after this call with no step between, so the notice must take
        // effect while it is being dispatched.
        GameEventDispatcher::dispatcherEvent(manager, notice);
        EXPECT_EQ(c.isFly, k.flyingAfter);
        EXPECT_EQ(c.isMagnet, k.magnetAfter);
        // Ends what a case left running, such as the flight on level 1, so that the next StartFly
        // begins from a runner without skills.
        skills.endAllSkill();
        c.isRide = false;
        world.step();
    }
}

// Uses the base fixture because GroundDriverTest would already have made a GroundManager before
// the fishing display exists.
TEST_F(ObstacleTest, TheGroundManagerTakesTheShipOfTheRunsFishingDisplay) {
    SceneObject& display = SceneObject::create("GameRunPanel_new");
    GameRunUI& hud = display.addComponent<GameRunUI>();
    GameRunFishUI& fishing = SceneObject::create("Fish", &display).addComponent<GameRunFishUI>();
    fishing.m_currentLevel = 4;
    hud.m_fishUI = fishing;
    // Must be set before the manager is created: its level and boat are read below without a
    // single step, so it takes them over as it is added.
    GameRunUI::instance = &hud;
    GroundManager& manager = SceneObject::create("GroundManager").addComponent<GroundManager>();
    EXPECT_EQ(manager.fishLevel, 4);
    EXPECT_EQ(manager.boatType, fishing.game_getShipID());
    // The static pointer would otherwise still lead later tests to this test's display.
    GameRunUI::instance = nullptr;
}
