// The rescue road: when one may come next, and how long a run waits for the first and between two.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/scene_object.h"
#include "foundation/values/dynamic_data.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"

namespace {

// Sets up a state in which a rescue road may branch, so that a test changes only what it is about.
// The runner, control and road pieces come from RunTest.
class RescueRoadTest : public RunTest {
protected:
    RescueRoadTest() {
        piece = manager->curGround.get();
        piece->object().setName("Road_1_6004");
        // The same piece in both places means that nothing has been laid after the one under the
        // runner.
        manager->nextMapGround = piece;
        body = &SceneObject::create("Body", player).addComponent<PlayerModelController>();
        control->characterModelCtrl = body;
    }
    Ground* piece = nullptr;
    PlayerModelController* body = nullptr;
};

TEST_F(RescueRoadTest, OnlyARescuePieceLaidLastWithTheRunnerOnFootInThreeLanesMayBranch) {
    struct Case {
        const char* what;
        // Takes one step away from the allowed state; it runs in the loop below, after the reset.
        std::function<void()> set;
        bool can;
    } cases[] = {
        {"a piece of the kind 6004", [] {}, true},
        {"a piece of the kind 6000", [this] { piece->object().setName("Road_1_6000"); }, true},
        {"another piece", [this] { piece->object().setName("Road_1_21"); }, false},
        {"on the skateboard", [this] { body->skateboardState = SkateboardState::Skateboard; }, false},
        {"on skis", [this] { body->skateboardState = SkateboardState::Ski; }, true},
        {"surfing", [this] { character->isSurf = true; }, false},
        {"in a stunt", [this] { character->isStunt = true; }, false},
        {"five lanes", [this] { character->minTrackIndex = -2; }, false},
        {"a piece laid after it", [this] { manager->nextMapGround = nullptr; }, false},
        {"no piece under the runner", [this] { manager->curGround = nullptr; }, false},
    };
    for (const Case& c : cases) {
        // Each row starts from the allowed state again. Otherwise a change such as isSurf would
        // carry over, and later rows would be refused for the wrong reason.
        piece->object().setName("Road_1_6004");
        manager->curGround = manager->nextMapGround = piece;
        body->skateboardState = SkateboardState::NONE;
        character->isSurf = character->isStunt = false;
        // The lowest lane index: -1 stands for three lanes (-1, 0, 1), -2 for five.
        character->minTrackIndex = -1;
        c.set();
        EXPECT_EQ(control->CheckCanRescue(), c.can) << c.what;
    }
}

TEST_F(RescueRoadTest, TheFirstRescueWaitsThreeMinutesAndEachNextFiveAfterTheLast) {
    struct Step {
        float runTime;
        int rescues;  ///< taken once the run time is reached
    } steps[] = {{180, 0}, {180.5f, 1}, {480, 1}, {480.5f, 2}, {700, 2}, {780.5f, 3}};
    // The steps build on each other, so their order matters. At 180 s the first rescue is not yet
    // due, at 180.5 s it is taken. 480 s is 299.5 s after that and too early; 480.5 s is 300 s
    // after it and brings the second, as 780.5 s brings the third.
    for (const Step& s : steps) {
        DynamicData::setRunTime(s.runTime);
        control->CheckRescue();
        EXPECT_EQ(control->rescueCount, s.rescues) << "at " << s.runTime << " s";
    }
    EXPECT_FLOAT_EQ(control->lastRescueTime, 780.5f);
    EXPECT_TRUE(manager->isTempGround) << "the rescue road comes next";

    character->isSurf = true;
    // This is 1219.5 s after the last rescue, far past the wait, so surfing alone keeps the count
    // at 3.
    DynamicData::setRunTime(2000);
    control->CheckRescue();
    EXPECT_EQ(control->rescueCount, 3) << "no rescue road while surfing";
}

}  // namespace
