/*
 * Covers a curve built from control points, sampled into straight pieces and then walked by
 * elapsed time, and a second kind of path paced by a speed curve. A curve gets its points either
 * directly, through the fixture's helper, which fills the fields and then calls Init, or from
 * child objects, where the holder is switched off, filled, switched on and stepped. The playing
 * flag and the gizmo marks lie outside the fixture, so the drawing test puts them back itself.
 */
#include <gtest/gtest.h>

#include "engine/math/curve.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/editing/editing.h"
#include "run/paths/animation_expend.h"
#include "run/paths/bezier_util.h"
#include "run/paths/curve_path.h"

namespace {

constexpr float kEps = 1e-3f;

class BezierUtilTest : public testing::Test {
protected:
    // The fields are filled before Init, which builds the curve from them, so a test can use the
    // result without stepping the world. lineCount counts samples, not pieces: 3 gives three
    // positions and two pieces.
    BezierUtil& curve(std::vector<glm::vec3> points, float duration, int lineCount = 50) {
        SceneObject& obj = SceneObject::create("Curve");
        BezierUtil& b = obj.addComponent<BezierUtil>();
        b.points_pos = std::move(points);
        b.duration = duration;
        b.lineCount = lineCount;
        b.Init();
        return b;
    }
    // gtest builds a new fixture for each test, so no scene object carries over from one test to
    // the next.
    World world;
};

}  // namespace

TEST_F(BezierUtilTest, TwoPointsMakeALineTravelledAtAnEvenSpeedThatFinishesOnce) {
    BezierUtil& b = curve({{0, 0, 0}, {0, 0, 20}}, 2);
    EXPECT_NEAR(b.totalDistance, 20, kEps);
    EXPECT_EQ(b.GetPointAtDistance(0), glm::vec3(0));
    // The argument is elapsed time, not a length: 0.5 s of 2 s over 20 units gives 5.
    EXPECT_NEAR(b.GetPointAtDistance(0.5f).z, 5, kEps);
    int finished = 0;
    b.OnFinished([&](BezierUtil&) { ++finished; });
    EXPECT_NEAR(b.GetPointAtDistance(1.99f).z, 19.9f, kEps);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(b.GetPointAtDistance(2), glm::vec3(0, 0, 20));
    // The second call past the end still answers with the end point but must not fire the callback
    // again.
    EXPECT_EQ(b.GetPointAtDistance(5), glm::vec3(0, 0, 20));
    EXPECT_EQ(finished, 1);
}

TEST_F(BezierUtilTest, ACurveIsOneBezierOfItsDegreeSampledIntoStraightPieces) {
    // Three samples fall at t = 0, 0.5 and 1, which gives (0, 0, 0), (5, 0, 10) and (0, 0, 20).
    BezierUtil& b = curve({{0, 0, 0}, {10, 0, 10}, {0, 0, 20}}, 1, 3);
    // Degree 2 at t = 0.5: (P0 + 2 P1 + P2) / 4.
    EXPECT_NEAR(glm::distance(b.GetPointAtTime(0.5f), glm::vec3(5, 0, 10)), 0, kEps);
    ASSERT_EQ(b.position.size(), 3u);
    // Between samples the traveller runs on the straight piece.
    const glm::vec3 quarter = b.GetPointAtDistance(0.25f);
    // Both pieces are equally long, so a quarter of the time is the middle of the first one. The
    // true curve would be at x = 3.75 there, so this tells the straight piece from the curve.
    EXPECT_NEAR(glm::distance(quarter, glm::vec3(2.5f, 0, 5)), 0, kEps);
    EXPECT_EQ(BezierUtil::Factorial(0), 1);
    // 12! is the largest factorial that fits a signed 32-bit integer.
    EXPECT_EQ(BezierUtil::Factorial(12), 479001600);
}

TEST_F(BezierUtilTest, ControlPointObjectsBecomeLocalPositionsAndACopyRebuildsTheSameCurve) {
    SceneObject& holder = SceneObject::create("Curve");
    SceneObject& a = SceneObject::create("a", &holder);
    SceneObject& c = SceneObject::create("c", &holder);
    a.setLocalPosition({1, 0, 0});
    c.setLocalPosition({1, 0, 30});
    // Switched off while the component is added, so that its points and duration are in place by
    // the time activation and the step set it up.
    holder.setActive(false);
    BezierUtil& b = holder.addComponent<BezierUtil>();
    b.points = {a, c};
    b.duration = 3;
    holder.setActive(true);
    world.run(1);
    EXPECT_FALSE(b.points[0]) << "the point objects go";
    ASSERT_EQ(b.points_pos.size(), 2u);
    EXPECT_EQ(b.points_pos[1], glm::vec3(1, 0, 30));

    SceneObject& other = SceneObject::create("Copy");
    BezierUtil& copy = other.addComponent<BezierUtil>();
    b.Clone().TransformBezierUtil(copy);
    EXPECT_NEAR(copy.totalDistance, 30, kEps);
    // An identity rotation leaves only the shift: (1, 0, 0) + (0, 5, 0).
    const std::vector<glm::vec3> moved = copy.TransformPosition({0, 5, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(moved.front(), glm::vec3(1, 5, 0));
}

TEST_F(BezierUtilTest, WhileEditingTheCurveIsDrawnFromItsPointsAsTheyStand) {
    editing::setPlaying(false);
    editing::Gizmos::clear();
    SceneObject& holder = SceneObject::create("Curve");
    // An offset holder makes world positions differ from local ones in the checks below.
    holder.setPosition({0, 0, 100});
    std::vector<Ref<SceneObject>> points;
    for (glm::vec3 at : {glm::vec3(0), glm::vec3(4, 0, 5), glm::vec3(0, 0, 10)}) {
        SceneObject& point = SceneObject::create("p", &holder);
        point.setLocalPosition(at);
        points.emplace_back(point);
    }
    holder.setActive(false);
    BezierUtil& b = holder.addComponent<BezierUtil>();
    b.points = points;
    b.lineCount = 5;
    holder.setActive(true);
    world.run(1);
    ASSERT_TRUE(b.points[0]) << "an edited curve keeps its points";
    b.DrawGizmos();
    EXPECT_TRUE(editing::Gizmos::marks().empty()) << "drawn only when asked";
    b.ShowGizmos = true;
    b.DrawGizmos();
    // Playing is switched back on before the ASSERT below, which would leave the function on
    // failure and keep the flag off for later tests.
    editing::setPlaying(true);
    const std::vector<editing::Mark> marks = editing::Gizmos::marks();
    editing::Gizmos::clear();
    ASSERT_EQ(marks.size(), 3u + 4u) << "three points, four pieces";
    const glm::vec4 colors[] = {editing::colors::red, editing::colors::green, editing::colors::blue};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(marks[i].kind, editing::Mark::Kind::Sphere);
        EXPECT_EQ(marks[i].color, colors[i]) << i;
        EXPECT_EQ(marks[i].b.x, 0.5f);
    }
    EXPECT_EQ(marks[0].a, glm::vec3(0, 0, 100)) << "points in the world";
    EXPECT_EQ(marks[3].kind, editing::Mark::Kind::Line);
    EXPECT_EQ(marks[3].color, editing::colors::yellow);
    // The last piece ends at local z 10, plus the holder's 100.
    EXPECT_EQ(marks[6].b, glm::vec3(0, 0, 110));

    // In play the built curve is drawn where its traveller carries it.
    BezierUtil& flown = curve({{0, 0, 0}, {0, 0, 10}}, 1, 3);
    flown.OnDrawGizmosSelectedInPlayingMode({1, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_EQ(editing::Gizmos::marks().size(), 2u);
    EXPECT_EQ(editing::Gizmos::marks()[1].b, glm::vec3(1, 0, 10));
    editing::Gizmos::clear();
}

TEST_F(BezierUtilTest, ACurvePathFollowsItsSpeedCurveAndEndsWhereItsEndWasMoved) {
    const std::vector<glm::vec3> pivots = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};
    Calvex::CurvePath steady(2, pivots, Curve::linear(0, 1, 1, 1));
    EXPECT_NEAR(steady.GetPositionAtTime(1).z, 10, 0.2f);
    // With speed rising from zero the distance grows with the square of time: half the time covers
    // a quarter of the way, 5 of 20.
    Calvex::CurvePath rising(2, pivots, Curve::linear(0, 0, 1, 1));
    EXPECT_LT(rising.GetPositionAtTime(1).z, 7) << "slow first, fast at the end";
    EXPECT_NEAR(rising.GetPositionAtTime(2).z, 20, kEps);
    rising.AdjustEndPoint({0, 0, 30});
    EXPECT_NEAR(rising.GetPositionAtTime(2).z, 30, kEps);
    // The path is over only after its duration, not at the very moment it is reached.
    EXPECT_FALSE(rising.IsOver(2));
    EXPECT_TRUE(rising.IsOver(2.001f));
    // A zero second field gives 0 instead of a division by zero; with 30 there, 10 / 30 of 3 is 1.
    EXPECT_FLOAT_EQ((AnimationKeyFrame{10, 0}.GetKeyFrameTime(3)), 0);
    EXPECT_FLOAT_EQ((AnimationKeyFrame{10, 30}.GetKeyFrameTime(3)), 1);
}

TEST_F(BezierUtilTest, ACurveOfNoDurationOrAPathOfNoSpeedStandsAtItsEndInsteadOfNowhere) {
    BezierUtil& instant = curve({{0, 0, 0}, {0, 0, 20}}, 0);
    EXPECT_EQ(instant.GetPointAtDistance(0.5f), glm::vec3(0, 0, 20));
    // The area under this speed curve is zero, so a share of it would be 0 / 0; the path must give
    // its end point instead of NaN.
    Calvex::CurvePath still(2, {{0, 0, 0}, {0, 0, 10}}, Curve::linear(0, 0, 1, 0));
    const glm::vec3 at = still.GetPositionAtTime(1);
    EXPECT_FALSE(glm::any(glm::isnan(at)));
    EXPECT_NEAR(at.z, 10, kEps);
}
