/*
 * Drives a runner with swipes, touches, tilt and direct calls, steps a simulated world and checks
 * lane, height, speed and state. In the RunTest cases the player, its character, control and lane
 * runner and the ground manager all work on one run, so a change made through one shows in the
 * others. Input takes effect in the steps that follow, so a play or a world.step stands between a
 * swipe and its check. A step is 0.02 s, the lanes are 3 apart and numbered -1, 0 and 1 from the
 * left, and the run begins at speed 25. Static pointers to a test's own model or boat are cleared
 * before that test ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/dynamic_data.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/running.h"
#include "run/modes/boat/pendra_boat_control.h"
#include "run/skills/bodies/landing_splash.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/control/skill_manager.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/ground/track_run_link.h"
#include "run/track/splines/spline_run.h"

TEST_F(RunTest, SwipesChangeLaneAndTheEdgeLaneRefusesToGoFurther) {
    const float z0 = player->position().z;
    swipe(SwipeDirection::Right);
    play(0.5f);
    EXPECT_EQ(character->trackId, 1);
    EXPECT_NEAR(x(), 3, 0.01f);

    swipe(SwipeDirection::Right);  // already at the right edge
    play(0.5f);
    EXPECT_EQ(character->trackId, 1);
    EXPECT_NEAR(x(), 3, 0.01f);

    swipe(SwipeDirection::Left);
    play(0.05f);
    // The second swipe comes 0.05 s into a change that takes about 0.15 s. It must count from the
    // lane aimed at, not from where the runner is: 1 to 0, then 0 to -1.
    swipe(SwipeDirection::Left);
    play(0.6f);
    EXPECT_EQ(character->trackId, -1);
    EXPECT_NEAR(x(), -3, 0.01f);
    // The four plays add up to 1.65 s, about 41 units at speed 25, so 20 is missed only if
    // changing lanes holds up the forward run.
    EXPECT_GT(player->position().z, z0 + 20);  // ran on meanwhile
}

TEST_F(RunTest, OnTheSkateboardTheEdgeLaneTurnsTheRunnerRoundToTheFarEdge) {
    SceneObject& holder = SceneObject::create("Body", player);
    PlayerModelController& model = holder.addComponent<PlayerModelController>();
    // The skateboard state is read through this static pointer, so it has to name the model before
    // the swipes and be cleared before the model goes away with the test.
    PlayerModelController::player = &model;
    model.skateboardState = SkateboardState::Skateboard;
    swipe(SwipeDirection::Right);
    play(0.5f);
    ASSERT_EQ(character->trackId, 1);
    swipe(SwipeDirection::Right);  // at the edge: round to the far one
    play(0.1f);
    EXPECT_TRUE(character->isTurnAround);
    // The lane number jumps to the far edge at once, while the body is still on its way;
    // isTurnAround covers the time until it gets there.
    EXPECT_EQ(character->trackId, -1);
    play(1.5f);
    EXPECT_FALSE(character->isTurnAround);
    EXPECT_NEAR(x(), -3, 0.01f);
    model.skateboardState = SkateboardState::NONE;
    swipe(SwipeDirection::Left);  // off the board the edge only refuses
    play(0.5f);
    EXPECT_EQ(character->trackId, -1);
    PlayerModelController::player = nullptr;
}

TEST_F(RunTest, ALaneChangeTakesAboutASixthOfASecondAndNeverOvershoots) {
    swipe(SwipeDirection::Right);
    float most = 0;
    int steps = 0;
    // Stops just short of 3 because a float position may not reach the lane exactly; the 50 steps
    // are a one-second limit in case the runner doesn't arrive.
    for (; steps < 50 && x() < 2.999f; ++steps) {
        world.step();
        most = std::max(most, x());
    }
    // Three units at a shift speed of 20 take 0.15 s, or 7.5 steps, which the loop sees as 8
    // steps: 0.16 s.
    EXPECT_NEAR(steps * Time::kStep, 0.16, 0.03);
    play(0.5f);
    EXPECT_LE(std::max(most, x()), 3.0001f);
}

TEST_F(RunTest, AJumpRisesAboutTwoAndAHalfAndLandsWithinASecond) {
    play(0.2f);
    const float ground = height();
    swipe(SwipeDirection::Up);
    world.step();
    EXPECT_TRUE(character->isJump);
    float peak = ground;
    int airborne = 0;
    swipe(SwipeDirection::Up);  // refused while in the air
    // Runs until the jump flag drops, but not before the runner has been seen off the ground, so a
    // flag cleared too early can't pass as a landing. The limit is 100 steps, 2 s.
    for (int i = 0; i < 100 && (character->isJump || airborne == 0); ++i) {
        world.step();
        peak = std::max(peak, height());
        if (height() > ground + 0.05f) ++airborne;
    }
    EXPECT_FALSE(character->isJump);
    // Height and air time fit each other under the normal gravity of 30: a take-off at about 12
    // rises 12² / 60 = 2.4 and is back down after 2 × 12 / 30 = 0.8 s.
    EXPECT_NEAR(peak - ground, 2.4f, 0.25f);
    EXPECT_NEAR(airborne * Time::kStep, 0.8, 0.1);
    EXPECT_NEAR(height(), ground, 0.05f);
    EXPECT_TRUE(lane->isGrounded);
}

namespace {

// The runner's model as the jump rules see it: a take-off state, a jump that never plays through
// (speed 0) and one that has played through after a step (no clip).
const char* kJumpModel = R"({
 "name": "jumps", "clips": "", "defaultState": "Run", "parameters": [],
 "states": [
  {"name": "Run", "clip": "", "speed": 1}, {"name": "Jump_Start", "clip": "", "speed": 1},
  {"name": "Jump0", "clip": "", "speed": 0}, {"name": "Jump1", "clip": "", "speed": 1}],
 "transitions": []
})";

/// Gives the test's runner a model whose animator the test moves from state to state.
Animator& jumpModel(SceneObject& player) {
    // Builds the chain the jump rules go through: the static player pointer leads to the model,
    // its aniControl to the driver, and the driver to the animator returned here. The holder is a
    // child of the runner. A caller must set PlayerModelController::player back to null before its
    // test ends.
    SceneObject& holder = SceneObject::create("Body", &player);
    PlayerModelController& model = holder.addComponent<PlayerModelController>();
    Animator& body = holder.addComponent<Animator>();
    // The controller has no transitions, so a state stays until the test calls play on the
    // animator. This lets a test hold the take-off for as long as it needs.
    body.setController(AnimatorController::parse(kJumpModel, "jumps"));
    AnimatorControl& driver = holder.addComponent<AnimatorControl>();
    driver.animator = body;
    model.aniControl = driver;
    PlayerModelController::player = &model;
    return body;
}

}  // namespace

TEST_F(RunTest, WhileTheModelTakesOffTheRunnerRisesAtItsFullTakeOffSpeed) {
    Animator& body = jumpModel(*player);
    play(0.2f);
    swipe(SwipeDirection::Up);
    world.step();
    ASSERT_TRUE(character->isJump);
    // The swipe starts the jump, but this model doesn't follow it by itself; the test has to put
    // it into the take-off state. The step after that lets the state take hold before rises are
    // measured.
    body.play("Jump_Start");
    world.step();
    // Each step of the take-off rises as far as the one before: gravity waits.
    float last = height(), firstRise = 0;
    for (int i = 0; i < 5; ++i) {
        world.step();
        const float rise = height() - last;
        last = height();
        if (i == 0) firstRise = rise;
        EXPECT_NEAR(rise, firstRise, 1e-4f) << "step " << i;
    }
    // Shows that the constant rise is the full take-off speed and not merely some steady one. At a
    // speed of 12, a step would rise 0.24 and the bound would be 0.216.
    EXPECT_GT(firstRise, 0.9f * control->verticalSpeed * Time::kStep);
    body.play("Jump0");
    world.step();
    // Measuring starts one step after the change of state, so the compared rise lies wholly under
    // gravity. At gravity 30 the speed drops by 0.6 a step and the rise by 0.6 × 0.02 = 0.012,
    // well over the 0.005 asked for.
    last = height();
    world.step();
    EXPECT_LT(height() - last, firstRise - 0.005f) << "gravity is back";
    for (int i = 0; i < 100 && character->isJump; ++i) world.step();
    EXPECT_FALSE(character->isJump) << "the jump still comes down";
    PlayerModelController::player = nullptr;
}

TEST_F(RunTest, AJumpOffTheRoadTurnsIntoAFallOnlyOnceItsClipHasPlayedThrough) {
    Animator& body = jumpModel(*player);
    play(0.2f);
    swipe(SwipeDirection::Up);
    world.step();
    ASSERT_TRUE(character->isJump);
    body.play("Jump_Start");
    // With no road below, no landing can end the jump, so the model's state alone decides when
    // isFall is set. The height of 1 leaves the runner in the air.
    player->setPosition({0, 1, 5000});  // past the road's end, over nothing
    play(0.1f);
    EXPECT_FALSE(character->isFall) << "no fall while taking off";
    body.play("Jump0");
    // Jump0 has speed 0, so its progress stands still however long this lasts; a fall that went by
    // elapsed time would show here.
    play(0.3f);
    EXPECT_FALSE(character->isFall) << "nor while the jump plays";
    body.play("Jump1");
    // Two steps: Jump1 has no clip and counts as played through after the first, so the fall can
    // begin by the second.
    play(0.04f);
    EXPECT_TRUE(character->isFall);
    PlayerModelController::player = nullptr;
}

TEST_F(RunTest, ARollLastsASecondAndAJumpEndsIt) {
    swipe(SwipeDirection::Down);
    play(0.5f);
    EXPECT_TRUE(character->isRoll);
    // Brings the roll to 1.02 s, one step past its second, so that rounding in the timer can't
    // leave it a frame short.
    play(0.52f);
    EXPECT_FALSE(character->isRoll);

    swipe(SwipeDirection::Down);
    play(0.1f);
    swipe(SwipeDirection::Up);
    world.step();
    // One step after the upward swipe both flags are checked: the jump has to clear the roll in
    // the same step that starts it, at only 0.1 s of the roll's second.
    EXPECT_FALSE(character->isRoll);
    EXPECT_TRUE(character->isJump);
}

TEST_F(RunTest, ARunStartsFromAStandstillAndTheRunClocksCountTheSpeed) {
    // The multiplier is static and scales the run speed; zero makes the runner build up from rest.
    CharacterState::speedMultiplier = 0;
    const float z0 = player->position().z;
    world.step();
    // At full speed one step would cover 25 × 0.02 = 0.5, ten times this tolerance.
    EXPECT_NEAR(player->position().z, z0, 0.05f);
    play(3);
    EXPECT_GT(CharacterState::speedMultiplier, 0.9f);
    EXPECT_GT(player->position().z, z0 + 30);
    // The clock counts the single step above and the 3 s after it: 0.02 + 3 = 3.02. It runs during
    // the build-up as well.
    EXPECT_NEAR(DynamicData::RunTime(), 3.02f, 0.05f);
    // Distance is the speed in whole hundredths a frame, not the displacement.
    EXPECT_GT(DynamicData::RunDistance(), 40);
    // With no obstacle hit and no combo, score and distance are the same number, so their
    // difference elsewhere is the bonus alone.
    EXPECT_NEAR(DynamicData::RunScore(), DynamicData::RunDistance(), 0.01f);
    // What enemies pace themselves by: the last frame's distance along the road.
    EXPECT_NEAR(lane->GetDeltaDistance(), control->speed * CharacterState::speedMultiplier * Time::kStep,
                0.02f);
}

// The speed grows by 0.1 for each full ten seconds: 9.99 s holds none and stays at 25, 10 s holds
// one and gives 25.1. At 2500 s there are 250 steps, 25 + 25 = 50, which is the cap; 9000 s would
// give 115 without it.
TEST_F(RunTest, TheSpeedRampStepsEveryTenSecondsUpToTheCap) {
    EXPECT_FLOAT_EQ(control->runSpeedAt(9.99f), 25);
    EXPECT_FLOAT_EQ(control->runSpeedAt(10), 25.1f);
    EXPECT_FLOAT_EQ(control->runSpeedAt(2500), 50);
    EXPECT_FLOAT_EQ(control->runSpeedAt(9000), 50);
}

TEST_F(RunTest, TheLevelEndKeepsItsOwnSpeed) {
    // Set before the state changes, then followed by a step: in a normal run that step would bring
    // the ramp's 25 back. GlobleRunSpeed stays at 25, so the two speeds are kept apart.
    control->SetMoveSpeed(4);
    Master::SetState(GameState::LevelComplete);
    world.step();
    EXPECT_FLOAT_EQ(control->currentSpeed(), 4);
    EXPECT_FLOAT_EQ(character->GlobleRunSpeed, 25);
}

TEST_F(RunTest, AUFOHoldsTheSpeedAgainstTheRampAndNewPiecesUntilItLetsGo) {
    world.step();
    // The first step gives the ramp's speed, the value that is halved next: 25 / 2 = 12.5.
    ASSERT_FLOAT_EQ(control->currentSpeed(), 25);
    control->onHitedByUFO(nullptr);
    EXPECT_FLOAT_EQ(control->currentSpeed(), 12.5f);
    play(0.5f);
    EXPECT_FLOAT_EQ(control->currentSpeed(), 12.5f);
    EXPECT_FLOAT_EQ(character->GlobleRunSpeed, 25);  // still kept for when it lets go
    // Besides the ramp, entering a new road piece may set the speed, so the hold is also announced
    // to that code through this check.
    EXPECT_TRUE(track_run::keepsSpeedOnNewPiece());

    control->onUFOBuffOver();
    EXPECT_FALSE(track_run::keepsSpeedOnNewPiece());
    // Letting go does not have to restore the speed by itself; the next step takes it from the
    // ramp again.
    world.step();
    EXPECT_FLOAT_EQ(control->currentSpeed(), 25);
}

TEST_F(RunTest, StopAndRestResumeAtTheSpeedSetMeanwhile) {
    control->StopRun();
    EXPECT_FLOAT_EQ(control->currentSpeed(), 0);
    // While stopped, a new speed is only stored. The current speed stays 0 until RestRun, which
    // then takes up 40 and not the speed from before the stop.
    control->SetMoveSpeed(40);
    EXPECT_FLOAT_EQ(control->currentSpeed(), 0);
    control->RestRun();
    EXPECT_FLOAT_EQ(control->currentSpeed(), 40);
}

TEST_F(RunTest, AQuickSecondLaneChangeRestoresTheStatesOwnShiftSpeed) {
    control->MoveToTargetTrack(1, 15);
    play(0.1f);
    // At 15 a change of 3 units takes 0.2 s, so this call comes halfway through the first. If it
    // saved the current 15 as the speed to go back to, the state's own 20 would be lost for good.
    control->MoveToTargetTrack(-1, 15);
    play(0.5f);
    EXPECT_FLOAT_EQ(lane->shiftSpeed, 20);
    control->MoveToTargetTrack(-1, 15);  // the lane it is in: nothing starts
    EXPECT_FLOAT_EQ(lane->shiftSpeed, 20);
}

TEST_F(RunTest, AStuntDuringAStuntKeepsTheNormalGravity) {
    character->stunGravy = 10;
    control->OnStunt(1);
    // The first stunt has already put 10 in place of 30. Saving the current gravity again here
    // would make OnGround restore 10.
    control->OnStunt(2);
    EXPECT_FLOAT_EQ(control->gravity, 10);
    control->OnGround();
    EXPECT_FLOAT_EQ(control->gravity, 30);
}

TEST_F(RunTest, ChangeTrackClampsToTheBounds) {
    character->trackId = 1;
    // ChangeTrack takes a lane number, not an offset: from lane 1, an argument of 0 leads to lane
    // 0.
    character->ChangeTrack(0);
    EXPECT_EQ(character->trackId, 0);
    character->minTrackIndex = 0;
    // With the lower bound raised from -1 to 0, a request for -3 ends at 0; the request for 3
    // below ends at the upper bound of 1.
    character->ChangeTrack(-3);
    EXPECT_EQ(character->trackId, 0);
    character->ChangeTrack(3);
    EXPECT_EQ(character->trackId, 1);
}

TEST(BounceTest, TakeOffSpeedLandsOnTheTarget) {
    // At 10 forward the 20 units take 2 s, and a rise at 10 under gravity 10 is back at its
    // starting height after 2 × 10 / 10 = 2 s.
    EXPECT_FLOAT_EQ(Running::GetBounceSpeedY({0, 0, 0}, {0, 0, 20}, 10, 10), 10);
    EXPECT_FLOAT_EQ(Running::GetBounceSpeedY({0, 0, 0}, {0, 0, 20}, 5, 10), 0);
}

TEST_F(RunTest, TenSecondsOffTheGroundEndTheEndlessRunWithAFall) {
    player->setPosition({0, 0.05f, 5000});  // past the road's end, over nothing
    // Stops 0.1 s short of the limit: the runner already counts as falling, but the run goes on.
    // The next 0.2 s cross the limit, and the state is then Pause, without the longer wait in Die
    // that a death by a hit has.
    play(9.9f);
    EXPECT_EQ(Master::gameState, GameState::Running);
    EXPECT_TRUE(character->isFall);
    play(0.2f);
    EXPECT_EQ(control->deathType, DeathType::Fall);
    EXPECT_EQ(Master::gameState, GameState::Pause);
}

TEST_F(RunTest, EnteringAPieceInTheLevelEndKeepsTheSpeed) {
    Ground& next = straightPiece("Next", 200);
    next.trackNode = next.trackNodes[0].nodes;
    next.object().setPosition({0, 0, 2000});
    // The pieces form a chain, and the manager moves on along nextGround. The new piece therefore
    // needs its nodes in trackNode and this link before the query below.
    manager->curGround->nextGround = next;
    manager->roadWidth = {3};
    next.sceneID = 1;
    control->SetMoveSpeed(4);
    Master::SetState(GameState::LevelComplete);
    // The query itself moves the road on: z 2010 lies on the piece that begins at 2000, so
    // curGround changes during the call. With the level already complete, this must not set a new
    // speed.
    manager->GetMoveDirection({0, 0, 2010}, true, control);
    EXPECT_EQ(manager->curGround.get(), &next);
    EXPECT_FLOAT_EQ(control->currentSpeed(), 4);
}

TEST_F(RunTest, ABounceFliesToItsTargetAndLandsInTheNearestLane) {
    const glm::vec3 from = player->position();
    character->isCanShift = false;  // as the obstacle may ask: no slide back to the lane in flight
    CharacterBounceEvent bounce(from + glm::vec3(2, 0, 20), from, 10, 10, control, nullptr);
    // The event carries the target, the start and the two figures for the flight; dispatching it
    // starts the bounce at once, before any step.
    GameEventDispatcher::dispatcherEvent(nullptr, bounce);
    EXPECT_TRUE(character->isBounce);
    float peak = 0;
    // The flight should take 2 s, or 100 steps; 200 leave room and still end the loop if the
    // runner doesn't land.
    for (int i = 0; i < 200 && character->isBounce; ++i) {
        world.step();
        peak = std::max(peak, height() - from.y);
    }
    EXPECT_FALSE(character->isBounce);
    EXPECT_NEAR(peak, 5, 0.4f);  // 10 up under gravity 10
    EXPECT_NEAR(player->position().z, from.z + 20, 1);
    // The lane is rounded from the landing place: 2 / 3 = 0.67 is nearer to lane 1 than to lane 0.
    // Landing also gives back the shifting that was switched off for the flight.
    EXPECT_EQ(character->trackId, 1);  // 2 right of the line, lane spacing 3
    EXPECT_TRUE(character->isCanShift);
}

TEST_F(RunTest, ARunnerOnItsOwnGroundFindsThePieceBelowIt) {
    // The lane runner now looks for the piece under the runner by itself and keeps it in
    // selfGround, and the result has to match the manager's current piece.
    lane->isSelfGround = true;
    play(0.5f);
    lane->GetMoveDirection();
    EXPECT_TRUE(lane->isFindGround);
    EXPECT_EQ(lane->selfGround.get(), manager->curGround.get());
    // The nodes are 40 apart, so the whole part of z / 40 is the node last passed.
    EXPECT_EQ(lane->groundTrackInfo.id, int(player->position().z / 40));
    EXPECT_GT(player->position().z, 10);  // it ran meanwhile
    // Against the node order the same two nodes frame it, the later one first.
    const glm::vec3 ran = player->position();
    // z 60 lies between node 1 at 40 and node 2 at 80. Running forward the id would be 1; running
    // back the segment begins at node 2 and its direction points to lower z.
    player->setPosition({ran.x, ran.y, 60});
    lane->SetRunState(PlebRunState::逆向行走);
    lane->GetMoveDirection();
    EXPECT_TRUE(lane->isFindGround);
    EXPECT_EQ(lane->groundTrackInfo.id, 2);
    EXPECT_LT(lane->groundTrackInfo.direct.z, -0.9f);
    lane->SetRunState(PlebRunState::正常行走);

    player->setPosition({40, 0.05f, 100});  // off the road: stands still
    const glm::vec3 at = player->position();
    play(0.2f);
    EXPECT_FALSE(lane->isFindGround);
    // At speed 25 a runner that went on would cover 5 units in 0.2 s, so a limit of 1 tells
    // standing from running.
    EXPECT_NEAR(glm::distance(player->position(), at), 0, 1);
}

namespace {
/// Counts how often its object is shown: each show plays a splash.
class ShowCount : public Component {
public:
    int shows = 0;

protected:
    // Counts changes from off to on. An object that is already shown has to be switched off and on
    // again to be counted once more.
    void onEnabled() override { ++shows; }
};
}  // namespace

TEST_F(RunTest, EachJumpComesDownWithASplashAndOnlyThen) {
    SceneObject& splash = SceneObject::create("Splash", player);
    // Switched off before the counter is added, so that setting up the test doesn't count as a
    // show.
    splash.setActive(false);
    const ShowCount& count = splash.addComponent<ShowCount>();
    player->addComponent<LandingSplash>().splash = &splash;
    play(0.3f);
    swipe(SwipeDirection::Right);
    play(0.4f);
    EXPECT_EQ(count.shows, 0) << "running on and changing lanes are no landing";
    swipe(SwipeDirection::Up);
    play(0.4f);
    EXPECT_TRUE(character->isJump);
    EXPECT_EQ(count.shows, 0) << "not while still in the air";
    play(0.6f);
    EXPECT_FALSE(character->isJump);
    EXPECT_EQ(count.shows, 1);

    // The next landing plays it again, though it is still shown from the last.
    swipe(SwipeDirection::Up);
    play(1);
    EXPECT_EQ(count.shows, 2);
}

// A finger on a 540 × 960 window before a 60-degree camera: 0.1 units at depth 2
// is 41.6 pixels.
TEST_F(RunTest, ATouchSwipesOnceTheMomentItIsLongEnoughAndTiesGoUp) {
    RenderScene::setScreenSize({540, 960});
    SceneObject& eye = SceneObject::create("Eye");
    eye.setTag("MainCamera");
    // Half the view at depth 2 is 2 × tan 30° = 1.155 units high and fills 480 pixels, so 0.1
    // units is 0.1 × 480 / 1.155 = 41.6 pixels.
    eye.addComponent<Camera>().fieldOfView = 60;
    // Sends one input event and runs one step, so that each event is handled in a frame of its
    // own, as with a real finger.
    const auto finger = [&](InputEventKind kind, glm::vec2 at) {
        queue.push({.kind = kind, .position = at});
        play(0.02f);
    };
    finger(InputEventKind::PointerDown, {270, 600});
    finger(InputEventKind::PointerMove, {300, 600});  // 30 pixels: not yet
    // Resting the finger shows that time doesn't turn a short move into a swipe; only length does.
    play(0.3f);
    EXPECT_EQ(character->trackId, 0);
    finger(InputEventKind::PointerMove, {315, 600});  // 45: a swipe while still moving
    EXPECT_EQ(character->trackId, 1);
    // The finger goes on far past a second swipe's length in both directions. The touch is spent
    // after its first swipe and a new one needs a new press.
    for (float x = 330; x <= 500; x += 15) finger(InputEventKind::PointerMove, {x, 600});
    finger(InputEventKind::PointerMove, {100, 600});  // far back left: the same touch
    finger(InputEventKind::PointerUp, {100, 600});
    play(0.3f);
    EXPECT_EQ(character->trackId, 1) << "one touch, one swipe";

    finger(InputEventKind::PointerDown, {270, 600});
    finger(InputEventKind::PointerUp, {290, 600});  // a tap
    play(0.3f);
    EXPECT_EQ(character->trackId, 1);

    finger(InputEventKind::PointerDown, {270, 600});
    // Each axis moves 40 pixels, less than 41.6, but the straight line is √(40² + 40²) = 56.6, so
    // the length is measured along the diagonal. Window y grows downward, so 600 to 560 is up.
    finger(InputEventKind::PointerMove, {230, 560});  // as far left as up
    EXPECT_TRUE(character->isJump) << "a tie is vertical";
    EXPECT_EQ(character->trackId, 1);
    finger(InputEventKind::PointerUp, {230, 560});
    // The screen size is static and would otherwise carry over into later tests.
    RenderScene::setScreenSize({720, 1280});
}

TEST_F(RunTest, ThePlayersRoadCursorWaitsForItsOwnQueryWhenTheRoadMovesOnFirst) {
    play(0.5f);
    ASSERT_TRUE(control->hasTrackInfo);
    Ground* first = control->playerTrackInfo.curGround.get();
    ASSERT_TRUE(first);
    const int was = control->playerTrackInfo.trackPoint.curIndex;
    ASSERT_GT(was, -1);
    Ground& next = straightPiece("Next", 200);
    next.trackNode = next.trackNodes[0].nodes;
    next.object().setPosition({0, 0, 1000});
    // The road moves on before the runner's own query does: that still names a node of the first
    // piece, and the cursor does not jump to that node's number on the next one.
    manager->curGround = &next;
    control->UpdatePlayerTrackInfo();
    EXPECT_EQ(control->playerTrackInfo.curGround.get(), first);
    EXPECT_EQ(control->playerTrackInfo.trackPoint.curIndex, was);
    // Once the query is about the next piece, the cursor stands on it.
    lane->groundTrackInfo.id = 0;
    // An id of 0 alone would fit either piece. The start point at z 1000 can only be a node of the
    // next one, which shows that the query has caught up.
    lane->groundTrackInfo.start = next.trackNode[0]->position();
    lane->groundTrackInfo.percent = 0.25f;
    control->UpdatePlayerTrackInfo();
    EXPECT_EQ(control->playerTrackInfo.curGround.get(), &next);
    EXPECT_EQ(control->playerTrackInfo.trackPoint.curIndex, 0);
    EXPECT_NEAR(control->playerTrackInfo.trackPoint.deltaDistance, 10, 1e-3f) << "a quarter of 40";
}

TEST_F(RunTest, OnASplinePieceThePlayersRoadCursorFollowsTheSplineRunner) {
    play(0.5f);
    ASSERT_TRUE(control->hasTrackInfo);
    auto& path = player->addComponent<SplineRun>();
    // In the SplineRun state the cursor is taken from this path's trackInfo and not from the lane
    // runner's query, so the path has to be in place before the update.
    control->splineRun = &path;
    control->SetCharacterState(CharacterStateType::SplineRun);
    path.trackInfo.wayPointIndex = 1;
    path.trackInfo.deltaDistance = 7;
    // The lane runner's query, left behind, names another node.
    lane->groundTrackInfo.id = 0;
    control->UpdatePlayerTrackInfo();
    EXPECT_EQ(control->playerTrackInfo.trackPoint.curIndex, 1);
    EXPECT_FLOAT_EQ(control->playerTrackInfo.trackPoint.deltaDistance, 7);
}

TEST(ForwardMoveTest, AFacingWithin45DegreesOfTheWorldsForwardAxisEitherWayMovesForward) {
    struct Case {
        float yaw;  ///< degrees about the vertical
        bool forward;
    } cases[] = {{0, true},       {44.5f, true},  {45.5f, false}, {90, false},
                 {134.5f, false}, {135.5f, true}, {180, true},    {-30, true}};
    for (const Case& c : cases) {
        // Yaw 0 faces +z and 90 faces +x. Forward therefore means that z outweighs x, whatever its
        // sign: at 44.5 degrees it is 0.713 against 0.701, at 45.5 the other way round, and at
        // 135.5 z is -0.713 and still wins.
        const glm::vec3 facing{std::sin(glm::radians(c.yaw)), 0, std::cos(glm::radians(c.yaw))};
        EXPECT_EQ(Running::isForwardMove(facing), c.forward) << c.yaw << " degrees";
    }
}

TEST_F(RunTest, SteeringToTheBoatRunsGuidePointLeadsALaneAsideAndStopsThere) {
    play(0.2f);  // standing on the road
    SceneObject& boatObject = SceneObject::create("Boat");
    PendraBoatControl& boat = boatObject.addComponent<PendraBoatControl>();
    PendraBoatControl::instance = boat;
    SceneObject& point = SceneObject::create("ScenePoint__0");
    // The guide point is picked from this list by ScenePointID, so index 0 has to exist before the
    // runner steers.
    boat.GuidePoints = {point};
    boat.ScenePointID = 0;
    control->setCurrentSpeed(10);
    character->trackId = 1;
    const float dt = float(Time::delta());
    // A zero step would make the ratio below 0 / 0 and let the length check pass without any
    // movement.
    ASSERT_GT(dt, 0);

    point.setPosition(player->position());
    const glm::vec3 before = player->position();
    character->MoveToPoint();
    EXPECT_EQ(player->position(), before) << "there already";

    point.setPosition(before + glm::vec3(0, 0, 20));
    // Stands for a fall speed built up earlier; being below -5 on the ground, it has to be reset.
    // The -3 further down lies above that limit and is kept.
    character->y = -7;
    character->MoveToPoint();
    // 5 ahead (speed × look-ahead) and one lane of 3 to the right: the step goes that way, at speed.
    const glm::vec3 step = player->position() - before;
    EXPECT_NEAR(step.x / step.z, 3.0f / 5.0f, 1e-3f);
    EXPECT_NEAR(glm::length(glm::vec2(step.x, step.z)), 10 * dt, 1e-3f);
    // moveDir leaves out the lane offset: it points straight at the guide point, while the actual
    // step goes diagonally toward the lane beside it. Both have the length speed × step.
    EXPECT_NEAR(glm::distance(character->moveDir, glm::vec3(0, 0, 10 * dt)), 0, 1e-5f);
    EXPECT_EQ(character->y, 0) << "on the ground a fall below -5 is forgotten";
    character->y = -3;
    character->MoveToPoint();
    EXPECT_EQ(character->y, -3);
    PendraBoatControl::instance = nullptr;
}

// The mount's skill starts on the player's skill runner only while nothing else holds the player.
TEST_F(RunTest, TheMountsSkillIsRefusedWhileThePlayerIsHeldByAnotherMode) {
    SkillManager& skills = SceneObject::create("Skills").addComponent<SkillManager>();
    skills.canUseSkill = true;
    SkillControl& runner = player->addComponent<SkillControl>();
    // The player control starts mount skills through this pointer, so the runner watched by the
    // test has to be the one it holds.
    control->skillControl = &runner;
    struct Case {
        const char* what;
        std::function<void()> set;
        int skillID;
        bool starts;
    };
    // Each refused case differs from the free one in a single condition, so a failure names the
    // check that is missing.
    const Case cases[] = {
        {"free", [] {}, 1, true},
        {"skill id 0", [] {}, 0, false},
        {"skills barred", [&] { skills.canUseSkill = false; }, 1, false},
        {"paused", [] { Master::SetState(GameState::Pause); }, 1, false},
        {"on the tiger", [&] { character->isDriverTiger = true; }, 1, false},
        {"on a mount", [&] { character->isRide = true; }, 1, false},
        {"tilt steering", [&] { control->isBalanceShift = true; }, 1, false},
        {"snowball", [&] { character->isSnowing = true; }, 1, false},
        {"paddling", [&] { control->isPendra = true; }, 1, false},
    };
    for (const Case& c : cases) {
        // Everything a case may change is put back first; otherwise one blocker would carry over
        // and refuse the later cases for the wrong reason. The launcher is cleared as well,
        // because the free case leaves it at Driver.
        skills.canUseSkill = true;
        Master::SetState(GameState::Running);
        character->isDriverTiger = character->isRide = character->isSnowing = false;
        control->isBalanceShift = control->isPendra = false;
        runner.skillLauncher = SkillLauncher::NONE;
        c.set();
        control->UseDriverSkill(c.skillID);
        EXPECT_EQ(runner.skillLauncher == SkillLauncher::Driver, c.starts) << c.what;
    }
}

TEST_F(RunTest, AGroundWallWithinARoadWidthRefusesTheLaneChangeAtItsProbesHeight) {
    // The left probe looks 1 above the runner's feet, the right one 0.5.
    struct Case {
        float wallX, bottom, top;
        SwipeDirection swipe;
        int lane;
    };
    const float feet = player->position().y;
    // A wall from 0.8 to 1.3 stands in the way of the left probe at 1 but lies above the right one
    // at 0.5; a wall from 0.3 to 0.8 does the opposite. The last wall covers both heights but
    // stands at 4, farther than the road width of 3, so the change goes ahead.
    for (const Case& c :
         {Case{-2, 0.8f, 1.3f, SwipeDirection::Left, 0}, Case{-2, 0.3f, 0.8f, SwipeDirection::Left, -1},
          Case{2, 0.3f, 0.8f, SwipeDirection::Right, 0}, Case{2, 0.8f, 1.3f, SwipeDirection::Right, 1},
          Case{4, -1, 3, SwipeDirection::Right, 1}}) {
        SCOPED_TRACE(c.wallX + c.bottom);
        // Back to the middle lane and its line, since an accepted change in the case before has
        // moved both.
        character->trackId = 0;
        player->setPosition({0, feet, player->position().z});
        SceneObject& wall = SceneObject::create("Wall");
        // The probes look for walls on the Ground layer, so the box has to be on it to count.
        wall.setLayer(layers::index("Ground"));
        wall.setPosition({c.wallX, feet + (c.bottom + c.top) / 2, player->position().z + 5});
        // Twenty long and centred 5 ahead, the wall reaches from 5 behind the runner to 15 ahead
        // and stays beside it during the 0.05 s of the check.
        wall.addComponent<BoxCollider>().size = {0.2f, c.top - c.bottom, 20};
        swipe(c.swipe);
        play(0.05f);
        // The lane number changes as soon as the swipe is accepted, so there is no need to wait
        // for the slide to end.
        EXPECT_EQ(character->trackId, c.lane);
        destroyImmediate(wall);
    }
}

TEST_F(RunTest, TiltSteeringHoldsTheOffsetWithinItsBound) {
    control->isBalanceShift = true;
    queue.push({.kind = InputEventKind::Tilt, .tilt = 0.6f});
    play(1);
    // 2 × 0.6 = 1.2 is cut to 0.8, while 2 × -0.2 = -0.4 lies within the bound and is reached
    // unchanged.
    EXPECT_NEAR(lane->curBalanceX, 0.8f, 0.01f);  // twice the tilt, bounded
    queue.push({.kind = InputEventKind::Tilt, .tilt = -0.2f});
    play(1);
    EXPECT_NEAR(lane->curBalanceX, -0.4f, 0.01f);
}

TEST_F(RunTest, TheDistanceAlongTheRoadAddsWholeSegmentsBetweenAndAcrossAPieceBoundary) {
    // The segments have unequal lengths, 10, 20, 4 and 6 here and 5, 10 and 5 on the newer piece,
    // so counting a wrong one changes the sum.
    Ground& older = makePiece("Older", {{0, 0, 0}, {0, 0, 10}, {0, 0, 30}, {0, 0, 34}, {0, 0, 40}}, false);
    Ground& newer = makePiece("Newer", {{0, 0, 40}, {0, 0, 45}, {0, 0, 55}, {0, 0, 60}}, false);
    older.trackNode = older.trackNodes[0].nodes;
    newer.trackNode = newer.trackNodes[0].nodes;
    newer.preGround = older;
    manager->curGround = newer;
    struct Case {
        int preId;
        float prePercent;
        int curId;
        float curPercent;
        float distance;
    };
    // Case one: (0.7 - 0.2) × 10 = 5. Case two: 2.5 left of the first segment, 10 and 2.5 make 15.
    // In case three the earlier id is the larger, which marks a crossed boundary: 2 left of the 4
    // and then 6 on the older piece, 5 and 0.4 × 10 = 4 on the newer, 17 in all.
    for (const Case& c : {Case{1, 0.2f, 1, 0.7f, 5},      // within a segment
                          Case{0, 0.5f, 2, 0.5f, 15},     // later segments of the same piece
                          Case{2, 0.5f, 1, 0.4f, 17}}) {  // rest of the previous piece, start of this one
        SCOPED_TRACE(c.distance);
        lane->preTrackInfo.id = c.preId;
        lane->preTrackInfo.percent = c.prePercent;
        lane->curTrackInfo.id = c.curId;
        lane->curTrackInfo.percent = c.curPercent;
        EXPECT_NEAR(lane->GetDeltaDistance(), c.distance, 1e-4f);
    }
}
