/*
 * Builds short splines from timed points and samples them by time. The order of calls is: add the
 * points, close the loop if wanted, start the interpolation, then sample; re-timing by arc length
 * comes after the start. The started spline keeps a guard node at either end, so the first point
 * added is node 1.
 */
#include "engine/math/spline_interpolator.h"

#include <gtest/gtest.h>

#include "engine/math/math.h"
#include "engine/math/rotation.h"

using math::approx;

namespace {

const glm::quat kIdentity(1, 0, 0, 0);

// Spaces the points evenly over `duration`. An open run of n points has n - 1 segments; a closed
// one has n, the extra one leading back to the first point. Four points in 8 seconds, closed, are
// therefore 2 seconds apart, with `close` given the time at which the loop is complete.
SplineInterpolator through(const std::vector<glm::vec3>& points, float duration, bool closed = false,
                           SplineWrap wrap = SplineWrap::Once) {
    SplineInterpolator spline;
    float step = duration / (points.size() - 1 + (closed ? 1 : 0));
    for (size_t i = 0; i < points.size(); ++i) spline.addPoint(points[i], kIdentity, step * i);
    if (closed) spline.close(duration);
    spline.startInterpolation(true, wrap);
    return spline;
}

}  // namespace

TEST(SplineInterpolator, PassesThroughItsNodesAndHoldsItsEnds) {
    std::vector<glm::vec3> points = {{0, 0, 0}, {2, 0, 3}, {4, 1, 3}, {6, 0, 0}};
    SplineInterpolator spline = through(points, 10);
    EXPECT_FLOAT_EQ(spline.duration(), 10);
    EXPECT_EQ(spline.nodes().size(), 6u);  // two guards
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_TRUE(approx(spline.getHermiteAtTime(10.0f / 3 * i), points[i], 1e-4f)) << i;
    // Outside its time range an open spline returns the end point itself, so these compare
    // exactly.
    EXPECT_EQ(spline.getHermiteAtTime(-1), points.front());
    EXPECT_EQ(spline.getHermiteAtTime(10), points.back());
    EXPECT_EQ(spline.getHermiteAtTime(99), points.back());
    // Between nodes it is a smooth curve, not the chord.
    glm::vec3 middle = spline.getHermiteAtTime(5);
    // Time 5 falls between the second and third points, at 3.33 and 6.67. Both have z = 3, so a
    // straight chord would give exactly 3 and only a bulging curve gives more.
    EXPECT_GT(middle.z, 3.0f);

    // With no nodes the result is the zero vector; with one node it is that point.
    SplineInterpolator empty;
    EXPECT_EQ(empty.getHermiteAtTime(1), glm::vec3(0));
    SplineInterpolator single = through({{1, 2, 3}}, 1);
    EXPECT_EQ(single.getHermiteAtTime(0.5f), glm::vec3(1, 2, 3));
}

TEST(SplineInterpolator, AClosedLoopComesBackRound) {
    std::vector<glm::vec3> square = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    SplineInterpolator spline = through(square, 8, true, SplineWrap::Loop);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(approx(spline.getHermiteAtTime(2.0f * i), square[i], 1e-4f)) << i;
    EXPECT_TRUE(approx(spline.getHermiteAtTime(8 + 2), square[1], 1e-4f));  // wraps
    // Negative times wrap too: -2 in a loop of 8 is 6, the time of the last corner.
    EXPECT_TRUE(approx(spline.getHermiteAtTime(-2), square[3], 1e-4f));
    // Smooth through the seam: equal steps either side of the first point.
    glm::vec3 before = spline.getHermiteAtTime(7.9f), after = spline.getHermiteAtTime(8.1f);
    EXPECT_NEAR(glm::length(before - square[0]), glm::length(after - square[0]), 1e-3f);
}

TEST(SplineInterpolator, IsometricPartitioningTimesNodesByArcLength) {
    // The gaps are 1, 1 and 8 but the times start out even, so re-timing has to shift the inner
    // nodes.
    std::vector<glm::vec3> points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {10, 0, 0}};
    SplineInterpolator spline = through(points, 10);
    float measured = 0;  // the curve's length, as a fine polyline
    // 4000 pieces of 1/400 second cover the 10 seconds. This is measured with the old times,
    // before the re-timing below.
    for (int i = 0; i < 4000; ++i)
        measured +=
            glm::length(spline.getHermiteAtTime((i + 1) / 400.0f) - spline.getHermiteAtTime(i / 400.0f));
    spline.isometricPartitioning();
    const std::vector<SplineNode>& nodes = spline.nodes();
    float total = 0;
    // A node's `length` is that of the segment ending at it, so nodes 2 to 4 hold the three real
    // segments.
    for (size_t i = 2; i <= 4; ++i) total += nodes[i].length;
    EXPECT_NEAR(total, measured, 1e-3f);
    EXPECT_FLOAT_EQ(nodes[1].time, 0);
    EXPECT_NEAR(nodes[2].time, 10 * nodes[2].length / total, 1e-4f);
    EXPECT_NEAR(nodes[3].time, 10 * (nodes[2].length + nodes[3].length) / total, 1e-4f);
    EXPECT_FLOAT_EQ(nodes[4].time, 10);
    // Here the index names the node where the segment starts, so segment 1 has its length stored
    // in node 2.
    EXPECT_NEAR(spline.getHermiteDistance(1, 1), nodes[2].length, 1e-5f);
    // On a straight line the length to a parameter is the distance to its point.
    float halfway = nodes[1].time + 0.5f * (nodes[2].time - nodes[1].time);
    EXPECT_NEAR(spline.getHermiteDistance(1, 0.5f), glm::length(spline.getHermiteAtTime(halfway)), 1e-4f);
    EXPECT_EQ(spline.getHermiteDistance(0, 1), 0.0f);  // a guard starts no segment

    // A moved end: the curve now ends there, and re-timing follows the new lengths.
    spline.adjustEndPoint({20, 0, 0});
    spline.isometricPartitioning();
    EXPECT_EQ(spline.getHermiteAtTime(10), glm::vec3(20, 0, 0));
    // By chords alone node 3 would fall at 10 * 2 / 20 = 1 second. The curve's lengths aren't the
    // chords, so only a bound is set.
    EXPECT_LT(spline.nodes()[3].time, 2.5f);
}

TEST(SplineInterpolator, RotationsTurnSmoothlyBetweenNodes) {
    SplineInterpolator spline;
    spline.addPoint({0, 0, 0}, kIdentity, 0);
    spline.addPoint({0, 0, 5}, math::euler(0, 90, 0), 1);
    spline.addPoint({0, 0, 10}, math::euler(0, 180, 0), 2);
    spline.startInterpolation(true, SplineWrap::Once);
    EXPECT_TRUE(math::approx(spline.getQuaternionAtTime(0), kIdentity));
    EXPECT_TRUE(math::approx(spline.getQuaternionAtTime(1), math::euler(0, 90, 0), 0.01f));
    EXPECT_TRUE(math::approx(spline.getQuaternionAtTime(2), math::euler(0, 180, 0), 0.01f));
    float previous = 0;
    // Yaw must rise at each sample; a turn that stalled or swung back at the middle node would
    // fail here.
    for (float t = 0.1f; t < 2; t += 0.1f) {
        float yaw = math::eulerAngles(spline.getQuaternionAtTime(t)).y;
        EXPECT_GT(yaw, previous) << t;
        previous = yaw;
    }
    // An even turn would be at 135 here; the bounds leave room for smoothing but rule out a jump
    // to either node.
    float late = math::eulerAngles(spline.getQuaternionAtTime(1.5f)).y;
    EXPECT_GT(late, 100);
    EXPECT_LT(late, 170);

    // Equal rotations stay put, with no NaN from the logarithms.
    SplineInterpolator still = through({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 2);
    EXPECT_TRUE(math::approx(still.getQuaternionAtTime(0.7f), kIdentity));
}

TEST(SplineInterpolator, EaseKeepsTheEndsAndSlowsTheStart) {
    SplineInterpolator even, eased;
    for (SplineInterpolator* s : {&even, &eased}) {
        // An ease of (0, 1) stands for plain timing, the yardstick for the eased spline. Both run
        // 10 units along x in one second, so x shows the progress directly.
        glm::vec2 ease = s == &even ? glm::vec2(0, 1) : glm::vec2(0.5f, 0.5f);
        s->addPoint({0, 0, 0}, kIdentity, 0, ease);
        s->addPoint({10, 0, 0}, kIdentity, 1, ease);
        s->startInterpolation(false, SplineWrap::Once);
    }
    EXPECT_LT(eased.getHermiteAtTime(0.1f).x, even.getHermiteAtTime(0.1f).x * 0.5f);
    // The ease is symmetric, so half the time still means half the way.
    EXPECT_NEAR(eased.getHermiteAtTime(0.5f).x, 5.0f, 1e-3f);
    // Sampled just short of the end, because at the end itself the last point is returned whatever
    // the ease does.
    EXPECT_NEAR(eased.getHermiteAtTime(0.999f).x, 10.0f, 0.01f);
}
