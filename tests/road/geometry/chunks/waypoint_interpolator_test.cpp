/*
 * Runs the waypoint interpolators over short hand-made roads and checks the number, spacing and
 * distances of the points they write, then looks up places on the generated points. Generate takes
 * authored waypoints and a step length, returns the dense list and also writes running distances
 * and start indices back into its input. That dense list is what the two static lookups take, one
 * by world position and one by normalised distance. Input that can't form a road is answered with
 * an empty list.
 */
#include <gtest/gtest.h>

#include <limits>

#include "road/geometry/chunks/waypoint_interpolator.h"
#include "road/geometry/road_pieces.h"

namespace {

// Waypoints along the z axis, so the distance along the road equals the difference in z. Infinity
// and NaN pass straight through, which the refusal cases use.
std::vector<TrackWaypoint> line(std::initializer_list<float> zs) {
    std::vector<TrackWaypoint> w;
    for (float z : zs) w.push_back(sampleWaypoint({0, 0, z}));
    return w;
}

}  // namespace

TEST(WaypointInterpolator, StraightLinesSpaceThePointsEvenly) {
    auto w = line({0, 20});
    // 20 / 8 = 2.5 rounds up to 3 steps, so the spacing shrinks to 6.67 and the last point lands
    // on the end.
    auto out = WaypointInterpolatorFactory::lineal.Generate(w, 8);
    ASSERT_EQ(out.size(), 4u);
    const float expected[] = {0, 20.0f / 3, 40.0f / 3, 20};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(out[i].trackDistanceAbsolute, expected[i], 1e-4f);
        EXPECT_NEAR(out[i].trackDistanceNormalized, expected[i] / 20, 1e-5f);
        EXPECT_NEAR(out[i].position.z, expected[i], 1e-4f);
    }
    // The authored waypoints receive their distances too, which is why the input is a named,
    // mutable vector.
    EXPECT_EQ(w.back().trackDistanceAbsolute, 20);
}

TEST(WaypointInterpolator, OutputSizeCountsStepsPerPairPlusOne) {
    auto w = line({0, 8, 16.5f});
    // The pairs are 8 and 8.5 long, giving 1 and 2 steps; one closing point makes 4. The second
    // waypoint therefore starts at output index 1.
    auto out = WaypointInterpolatorFactory::lineal.Generate(w, 8);
    EXPECT_EQ(out.size(), 4u);
    EXPECT_EQ(w[0].interpolatedStartAt, 0);
    EXPECT_EQ(w[1].interpolatedStartAt, 1);
    // A coincident pair in the middle writes nothing.
    auto dup = line({0, 8, 8, 16});
    // The steps are 1 + 0 + 1, plus the closing point.
    EXPECT_EQ(WaypointInterpolatorFactory::lineal.Generate(dup, 8).size(), 3u);
}

TEST(WaypointInterpolator, EndsAreTheAuthoredWaypoints) {
    for (auto* interpolator : std::initializer_list<const WaypointInterpolator*>{
             &WaypointInterpolatorFactory::lineal, &WaypointInterpolatorFactory::cspline,
             &WaypointInterpolatorFactory::decasteljau}) {
        auto w = std::vector<TrackWaypoint>{sampleWaypoint({0, 0, 0}), sampleWaypoint({20, 0, 50}, 40)};
        // A width that differs from the first waypoint's shows that the last output point takes
        // its profile from the last authored waypoint.
        w[1].halfWidth = 9;
        auto out = interpolator->Generate(w, 8);
        ASSERT_GE(out.size(), 2u);
        EXPECT_EQ(out.front().position, w.front().position);
        EXPECT_EQ(out.back().position, w.back().position);
        EXPECT_EQ(out.back().halfWidth, 9);
        EXPECT_EQ(out.front().trackDistanceAbsolute, 0);
        EXPECT_EQ(out.back().trackDistanceNormalized, 1);
        EXPECT_GT(out.back().trackDistanceAbsolute, glm::length(w[1].position));
    }
}

TEST(WaypointInterpolator, HermiteOnAStraightLineStaysOnIt) {
    auto w = line({0, 40});
    for (const TrackWaypoint& p : WaypointInterpolatorFactory::cspline.Generate(w, 8)) {
        EXPECT_NEAR(p.position.x, 0, 1e-4f);
        EXPECT_NEAR(p.position.y, 0, 1e-4f);
        EXPECT_NEAR(glm::dot(p.forward(), glm::vec3(0, 0, 1)), 1, 1e-4f);
        EXPECT_NEAR(glm::dot(p.normal(), glm::vec3(0, 1, 0)), 1, 1e-4f);
    }
}

// The circle is fitted through three points, so another count or three points in a line gives an
// empty list instead of a fallback to another curve.
TEST(WaypointInterpolator, ArcNeedsExactlyThreePointsThatFormATriangle) {
    auto four = line({0, 10, 20, 30});
    EXPECT_TRUE(WaypointInterpolatorFactory::circle.Generate(four, 8).empty());
    auto straight = line({0, 10, 20});
    EXPECT_TRUE(WaypointInterpolatorFactory::circle.Generate(straight, 8).empty());
    // A quarter circle of radius 20 about (20, 0, 0).
    float s = 20 * std::sqrt(0.5f);
    // The middle point sits at 45 degrees, about (5.86, 0, 14.14), and splits the quarter into two
    // equal arcs of 15.7.
    std::vector<TrackWaypoint> arc{sampleWaypoint({0, 0, 0}), sampleWaypoint({20 - s, 0, s}),
                                   sampleWaypoint({20, 0, 20})};
    auto out = WaypointInterpolatorFactory::circle.Generate(arc, 8);
    ASSERT_EQ(out.size(), 5u);  // ceil(15.7 / 8) = 2 per half, plus one
    for (const TrackWaypoint& p : out) EXPECT_NEAR(glm::length(p.position - glm::vec3(20, 0, 0)), 20, 1e-3f);
    // The true arc is 31.4 long and four equal chords add up to about 31.2; the tolerance accepts
    // either measure.
    EXPECT_NEAR(out.back().trackDistanceAbsolute, 31.4f, 0.3f);
}

// Covers too few waypoints, non-finite positions, an absurd length and a step that is zero or
// negative. The circle also refuses the two-point lists by their count, so the NaN list is its
// three-point case.
TEST(WaypointInterpolator, UnusableInputGivesTheEmptyList) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (auto* interpolator : std::initializer_list<const WaypointInterpolator*>{
             &WaypointInterpolatorFactory::lineal, &WaypointInterpolatorFactory::cspline,
             &WaypointInterpolatorFactory::decasteljau, &WaypointInterpolatorFactory::circle}) {
        auto one = line({0});
        EXPECT_TRUE(interpolator->Generate(one, 8).empty());
        auto far = line({0, inf});
        EXPECT_TRUE(interpolator->Generate(far, 8).empty());
        auto broken = line({0, nan, 20});
        EXPECT_TRUE(interpolator->Generate(broken, 8).empty());
        auto damaged = line({0, 1e30f});  // finite, but far too long a road
        EXPECT_TRUE(interpolator->Generate(damaged, 8).empty());
        auto ok = line({0, 20});
        EXPECT_TRUE(interpolator->Generate(ok, 0).empty());
        EXPECT_TRUE(interpolator->Generate(ok, -3).empty());
    }
}

TEST(WaypointInterpolator, LocatingAPointScansFromTheGivenPair) {
    auto w = line({0, 24});
    auto out = WaypointInterpolatorFactory::lineal.Generate(w, 8);
    float t = 0;
    // Points lie at z 0, 8, 16 and 24. The sideways and vertical parts of the query drop out, and
    // z 12 falls midway between the second and third points.
    TrackWaypoint at = WaypointInterpolator::Interpolate(out, {3, 5, 12}, t, 0);
    EXPECT_NEAR(at.position.z, 12, 1e-4f);
    EXPECT_NEAR(at.trackDistanceAbsolute, 12, 1e-4f);
    TrackWaypoint past = WaypointInterpolator::Interpolate(out, {0, 0, 30}, t, 0);
    // t is left unclamped so that a caller can tell it ran off the end, while the returned
    // waypoint stops at the last point.
    EXPECT_GT(t, 1);
    EXPECT_EQ(past.position, out.back().position);
    // Starting at the last point leaves no pair to scan, so the result is a blank waypoint with t
    // 0.
    TrackWaypoint none =
        WaypointInterpolator::Interpolate(out, {0, 0, 10}, t, static_cast<int>(out.size()) - 1);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(none.halfWidth, 0);
    WaypointInterpolator::Interpolate(out, {0, 0, -8}, t, 0);
    // A query behind the first point is reported by a negative t.
    EXPECT_LT(t, 0);
}

// Distances here are normalised: 0.5 on a road of 24 is z 12, and values outside 0 to 1 stop at
// the ends.
TEST(WaypointInterpolator, TrackDistanceIsClampedToTheChunk) {
    auto w = line({0, 24});
    auto out = WaypointInterpolatorFactory::lineal.Generate(w, 8);
    EXPECT_EQ(WaypointInterpolator::InterpolateFromTrackDistance(out, -0.5f).position, out.front().position);
    EXPECT_EQ(WaypointInterpolator::InterpolateFromTrackDistance(out, 2).position, out.back().position);
    EXPECT_NEAR(WaypointInterpolator::InterpolateFromTrackDistance(out, 0.5f).position.z, 12, 1e-4f);
}

// The result is the reverse of what the name suggests: true means the points span a triangle.
// Points in line give false, also when they lie in opposite directions or coincide.
TEST(WaypointInterpolator, CheckPointsInSameLineIsTrueForATriangle) {
    EXPECT_TRUE(WaypointInterpolatorCircle::CheckPointsInSameLine({0, 0, 0}, {1, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(WaypointInterpolatorCircle::CheckPointsInSameLine({0, 0, 0}, {1, 0, 0}, {2, 0, 0}));
    EXPECT_FALSE(WaypointInterpolatorCircle::CheckPointsInSameLine({0, 0, 0}, {1, 0, 0}, {-2, 0, 0}));
    EXPECT_FALSE(WaypointInterpolatorCircle::CheckPointsInSameLine({0, 0, 0}, {0, 0, 0}, {0, 0, 1}));
}
