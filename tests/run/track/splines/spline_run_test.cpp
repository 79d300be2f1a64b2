#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "road/format/records/pleb_data.h"
#include "road/format/records/trigger_data.h"
#include "road/geometry/chunks/spline.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/running.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/splines/hermite_spline.h"
#include "run/track/splines/path_run.h"
#include "run/track/splines/spline_run.h"
#include "run/track/splines/timed_spline_run.h"
#include "run/track/volumes/road_spline_trigger.h"

namespace {

/// The run on the test road, with a spline piece ahead: 100 units from the
/// player's start, dropping 4 over its last 40, then the long road again.
class SplineRunTest : public RunTest {
protected:
    SplineRunTest() {
        spline = &player->addComponent<SplineRun>();
        control->splineRun = spline;
        spline->Init();
        road = manager->curGround.get();
        piece = &makePiece("Flume", {{0, 0, 5}, {0, 0, 45}, {0, 0, 65}, {0, -4, 105}});
        path = &piece->object().addComponent<Spline>();
        path->nodes = piece->trackNodes[0].nodes;
        piece->isSpline = true;
        piece->nextGround = *road;
    }

    /// The ground manager makes the flume current: the player rides it.
    void enterFlume() {
        manager->ChangeCurGround(piece, true);
        ASSERT_TRUE(control->IsSplineRun());
    }

    Ground* road = nullptr;
    Ground* piece = nullptr;
    Spline* path = nullptr;
    SplineRun* spline = nullptr;
};

}  // namespace

TEST_F(SplineRunTest, TheRunnerRidesThePathInItsLaneAndIsHandedBackAtTheEnd) {
    enterFlume();
    EXPECT_EQ(Master::gameMode, GameMode::SplineRun);
    swipe(SwipeDirection::Right);
    play(1);
    EXPECT_EQ(character->trackId, 1);
    const glm::vec3 on = path->GetPointAtDistance(spline->curDistance).position;
    EXPECT_NEAR(x(), 3, 0.05f);  // the lane, as an offset from the path
    EXPECT_NEAR(player->position().z, on.z, 0.05f);
    EXPECT_GT(spline->curDistance, 20);

    // The end of the path hands over in the frame that reaches it.
    for (int i = 0; i < 500 && control->IsSplineRun(); ++i) world.step();
    EXPECT_TRUE(control->IsRuning());
    EXPECT_EQ(manager->curGround.get(), road);
    EXPECT_NEAR(height(), -4, 0.3f);
}

TEST_F(SplineRunTest, AStoppedRunnerStandsOnThePathInsteadOfTravellingNaN) {
    enterFlume();
    play(0.5f);
    const float at = spline->curDistance;
    control->speed = 10;
    control->StopRun();  // a target speed of 0
    play(0.5f);
    EXPECT_EQ(CharacterState::speedMultiplier, 1);
    EXPECT_TRUE(std::isfinite(spline->curDistance));
    EXPECT_FLOAT_EQ(spline->curDistance, at);
    EXPECT_TRUE(std::isfinite(player->position().z));
    EXPECT_TRUE(control->IsSplineRun());
}

TEST_F(SplineRunTest, AJumpOnThePathLandsOnItNotBelowIt) {
    enterFlume();
    play(0.2f);
    swipe(SwipeDirection::Up);
    float lowest = 0, highest = 0;
    for (int i = 0; i < 60; ++i) {
        world.step();
        const float above = height() - path->GetPointAtDistance(spline->curDistance).position.y;
        lowest = std::min(lowest, above);
        highest = std::max(highest, above);
    }
    EXPECT_GT(highest, 2);
    EXPECT_GE(lowest, -1e-4f);
    EXPECT_EQ(spline->height, 0);
    EXPECT_FALSE(character->isJump);
}

TEST_F(SplineRunTest, EnteringInMidJumpGoesOnWithTheArcFromTheEntryHeight) {
    swipe(SwipeDirection::Up);
    play(0.2f);
    const float jumpTime = character->jumpTime, above = height();
    enterFlume();
    // One frame less, and the entry's own step adds it again.
    EXPECT_NEAR(character->jumpTime, jumpTime, 1e-4f);
    EXPECT_NEAR(spline->height, above, 1);  // took off from the same height
    EXPECT_TRUE(character->isJump);
}

namespace {

/// A road guide across the road 20 units ahead: up 3 and down again over 20,
/// ten curve seconds at 5 a second, handing the player to the right lane.
class RoadGuideTest : public RunTest {
protected:
    RoadGuideTest() {
        RoadSplineData data;
        data.localPosition = {0, 0, 25};
        data.localRotation = glm::quat(1, 0, 0, 0);
        data.localScale = glm::vec3(1);
        data.colliderCenter = {0, 1.5f, 0};
        data.colliderSize = {9, 3, 1};
        data.splineNodesPos = makeDataList<glm::vec3>({{0, 0, 0}, {0, 3, 10}, {0, 0, 20}});
        data.speed = 5;
        data.trackId = 1;
        SceneObject& scheme = SceneObject::create("装饰方案1");
        SceneObject& holder = SceneObject::create("道路引导", &scheme);
        guide = &holder.addComponent<RoadSplineTrigger>();
        guide->Deserialize(data, scheme);
    }

    void untilCarried() {
        for (int i = 0; i < 100 && !control->isRoadSpline; ++i) world.step();
        ASSERT_TRUE(control->isRoadSpline);
    }

    RoadSplineTrigger* guide = nullptr;
};

}  // namespace

TEST_F(RoadGuideTest, ItCarriesThePlayerAlongItsCurveAndHandsItToItsLaneAfterTwoSeconds) {
    ASSERT_EQ(guide->mTransforms.size(), 3u);
    EXPECT_EQ(guide->Serialize()->splineNodesPos->at(1), glm::vec3(0, 3, 10));
    untilCarried();
    play(1);
    EXPECT_TRUE(control->isRoadSpline);
    EXPECT_NEAR(height(), 3, 0.3f);  // half way: the top of the curve
    EXPECT_NEAR(player->position().z, 35, 0.5f);
    play(1.02f);
    EXPECT_FALSE(control->isRoadSpline);
    EXPECT_FALSE(guide->enabled);
    EXPECT_EQ(character->trackId, 1);
    play(0.5f);
    EXPECT_NEAR(x(), 3, 0.1f);  // and runs on in it
}

TEST_F(RoadGuideTest, APausedOrDeadPlayerIsNotCarriedOn) {
    untilCarried();
    play(0.4f);
    for (GameState state : {GameState::Pause, GameState::Die}) {
        Master::SetState(state);
        const glm::vec3 at = player->position();
        const float time = guide->updateTime;
        play(1);
        EXPECT_EQ(player->position(), at);
        EXPECT_EQ(guide->updateTime, time);
        Master::SetState(GameState::Running);
    }
    play(2);
    EXPECT_FALSE(control->isRoadSpline);
}

TEST_F(RoadGuideTest, AJumpBegunBeforeTheGuideEndsWhenItsHeightFallsToZero) {
    play(0.3f);
    swipe(SwipeDirection::Up);
    untilCarried();
    EXPECT_TRUE(character->isJump);
    play(1.5f);
    EXPECT_FALSE(character->isJump);
    EXPECT_TRUE(control->isRoadSpline);
    const glm::vec3 on = guide->getPointAtTime(guide->updateTime - guide->speed * float(Time::kStep));
    EXPECT_NEAR(height(), on.y, 0.05f);  // landed on the curve
}

namespace {

/// A runner's path: over the curve of its own interpolator, as a road-runner
/// placement lays it.
class PathRunTest : public RunTest {
protected:
    PathRunTest() {
        path = &player->addComponent<PathRun>();
        control->pathRun = path;
        path->Init();
    }

    /// Starts the path with a record of `seconds` and a curve from the player 20 ahead and 3 right.
    void start(float seconds, bool isOut = false) {
        PlebData record;
        record.splineTime = seconds;
        record.isOut = isOut;
        path->Reset(record);
        SplineInterpolator& curve = path->spline->interpolator;
        const glm::vec3 at = player->position();
        curve.reset();
        curve.addPoint(at, glm::quat(1, 0, 0, 0), 0);
        curve.addPoint(at + glm::vec3(3, 0, 20), glm::quat(1, 0, 0, 0), std::max(seconds, 0.001f));
        curve.startInterpolation(false, SplineWrap::Once);
        control->SetCharacterState(CharacterStateType::PathRun);
    }

    PathRun* path = nullptr;
};

}  // namespace

TEST_F(PathRunTest, TheRunnerFollowsTheCurveForItsTimeAndThenRunsItsLanesAgain) {
    const glm::vec3 from = player->position();
    start(1);
    play(0.5f);
    EXPECT_TRUE(control->IsPathRun());
    EXPECT_NEAR(player->position().z, from.z + 10, 1.5f);
    EXPECT_GT(glm::dot(player->forward(), glm::vec3(0, 0, 1)), 0.9f);  // faces along the curve
    play(0.6f);
    EXPECT_TRUE(control->IsRuning());
}

TEST_F(PathRunTest, ACurveOfNoTimeEndsOnItsFirstFrame) {
    start(0);
    EXPECT_EQ(path->timeTotal, 0);
    world.step();
    EXPECT_TRUE(control->IsRuning());
}

TEST_F(PathRunTest, ARunnerTakenOverInMidFallStopsFalling) {
    character->isFall = true;
    start(1);
    EXPECT_FALSE(character->isFall);
}

TEST_F(RunTest, TheTimedSplineRideFollowsItsCurveAtItsPaceAndHandsBackItself) {
    auto& ride = player->addComponent<SplineRun11>();
    ride.Init();
    auto& curve = SceneObject::create("Slide").addComponent<HermiteSpline>();
    const glm::vec3 at = player->position();
    curve.interpolator.addPoint(at, glm::quat(1, 0, 0, 0), 0);
    curve.interpolator.addPoint(at + glm::vec3(0, 0, 15), glm::quat(1, 0, 0, 0), 0.5f);
    curve.interpolator.addPoint(at + glm::vec3(0, 0, 30), glm::quat(1, 0, 0, 0), 1);
    ride.Reset(curve);
    control->SetCharacterState(&ride);
    EXPECT_FALSE(ride.isInAir);
    play(0.5f);
    EXPECT_NEAR(player->position().z, at.z + 16.5f, 1.5f);  // half the curve, from 0.05 on
    swipe(SwipeDirection::Left);
    play(0.6f);
    EXPECT_EQ(character->trackId, -1);
    EXPECT_TRUE(control->IsRuning());  // its time was up
}
