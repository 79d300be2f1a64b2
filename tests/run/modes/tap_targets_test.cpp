// The boat run's tap targets and balloon bombs: a creature pays its 50 points once per appearance
// however often its spot is tapped, and a bomb bursts only with an explosion to leave.
#include <gtest/gtest.h>

#include "../obstacles/obstacle_fixture.h"
#include "engine/animation/animation.h"
#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/input.h"
#include "engine/platform/input_queue.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/dynamic_data.h"
#include "run/modes/boat/balloon_bomb.h"
#include "run/modes/boat/pendra_boat_control.h"
#include "run/modes/boat/tap_attack.h"

namespace {

/// A camera looking down +z at a creature 20 ahead, and a boat far behind it.
class TapTargetTest : public ObstacleTest {
protected:
    TapTargetTest() {
        // Input is reset and then read from the queue at the start of each step, so an event
        // pushed before world.step() is seen in that step.
        world.addSystem(StepPhase::Input, "input", [this] { Input::reset(), Input::beginStep(queue); });
        // The run score is static and would otherwise carry over from an earlier test; the checks
        // below compare whole scores, not differences.
        DynamicData::Clear();
        eye = &SceneObject::create("Eye").addComponent<Camera>();
        boat = &SceneObject::create("Boat").addComponent<PendraBoatControl>();
        boat->object().setPosition({0, 0, -200});
        SceneObject& creature = SceneObject::create("Creature");
        creature.setPosition({0, 0, 20});
        creature.addComponent<BoxCollider>().size = {4, 4, 4};
        creature.addComponent<Animation>();
        model = &SceneObject::create("Model", &creature);
        target = &creature.addComponent<TapAttack>();
        target->Cam = eye;
        target->child = model;
        // With the boat at -200 the creature is 220 away, far outside 30; moved to 0 the boat is
        // 20 away and the creature comes out.
        target->gap = 30;
        world.step();
    }
    // One tap costs two steps, because the press and the release are each given a step of their
    // own. The screen point is worked out from the creature's resting place, so the tap hits the
    // same spot whether or not the creature is there.
    void tap() {
        const glm::vec3 screen = eye->worldToScreenPoint({0, 0, 20});
        queue.push({.kind = InputEventKind::PointerDown,
                    .position = {screen.x, float(Canvas::screenPixels().y) - screen.y}});
        world.step();
        queue.push({.kind = InputEventKind::PointerUp, .position = {screen.x, screen.y}});
        world.step();
    }
    void seconds(float s) {
        for (int i = 0; i < int(s / float(Time::kStep) + 0.5f); ++i) world.step();
    }
    int score() { return static_cast<int>(DynamicData::RunScore()); }
    InputQueue queue;
    Camera* eye = nullptr;
    PendraBoatControl* boat = nullptr;
    SceneObject* model = nullptr;
    TapAttack* target = nullptr;
};

// Walks through one appearance: a tap while hidden pays nothing, the first tap after the jump pays
// and starts the flight, and five taps after the flight add nothing. Disabling and enabling the
// target starts a new appearance, which pays once more.
TEST_F(TapTargetTest, ACreaturePaysOncePerAppearanceHoweverOftenItsSpotIsTapped) {
    tap();
    EXPECT_EQ(score(), 0) << "still hidden: the boat is far";
    boat->object().setPosition({0, 0, 0});
    world.step();
    ASSERT_TRUE(target->isJump);
    tap();
    EXPECT_EQ(score(), TapAttack::kScore);
    EXPECT_TRUE(target->fly);
    // Long enough for the flight to finish, so the taps that follow meet a target that is no
    // longer flying but has already paid.
    seconds(2.2f);
    EXPECT_FALSE(target->fly);
    for (int i = 0; i < 5; ++i) tap();
    EXPECT_EQ(score(), TapAttack::kScore) << "the empty spot farms nothing";
    target->setEnabled(false);
    target->setEnabled(true);  // off screen and back: a new appearance
    world.step();
    tap();
    EXPECT_EQ(score(), 2 * TapAttack::kScore);
}

// The hit is set by hand and no explosion template is given, so the bomb must stay active and keep
// HasHit set instead of vanishing without a burst.
TEST_F(TapTargetTest, ABombBurstsOnlyWithAnExplosionToLeave) {
    SceneObject& raft = SceneObject::create("Raft");
    SceneObject& point = SceneObject::create("explorePos", &raft);
    point.setPosition({5, 0, 0});
    SceneObject& bombObject = SceneObject::create("Bomb", &raft);
    BalloonBomb& bomb = bombObject.addComponent<BalloonBomb>();
    world.step();
    bomb.HasHit = true;
    world.step();
    EXPECT_TRUE(bombObject.activeSelf());
    EXPECT_TRUE(bomb.HasHit) << "no explosion template: it waits";
    // While it waits it bobs by at most half of kBob to either side of its rest height; the small
    // extra covers rounding.
    EXPECT_LE(std::abs(bombObject.localPosition().y), BalloonBomb::kBob * 0.5f + 1e-4f);
}

}  // namespace
