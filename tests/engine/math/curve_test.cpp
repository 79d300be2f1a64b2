/*
 * Checks curves, which give a value for a time, and splines, which give a point along a path. The
 * curve tests cover tangents, steps, key order and what happens outside the keys; the spline tests
 * cover even speed, the ends and closed loops.
 */
#include "engine/math/curve.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/math/math.h"
#include "engine/math/spline.h"

TEST(Curve, EvaluatesKeysTangentsAndSteps) {
    // A curve without keys gives 0 instead of failing.
    EXPECT_EQ(Curve().evaluate(1), 0.0f);
    EXPECT_EQ(Curve::constant(3).evaluate(-5), 3.0f);

    Curve line = Curve::linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.evaluate(1.5f), 3.0f);

    Curve ease = Curve::easeInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.evaluate(0.1f), 0.1f);  // slow start
    EXPECT_GT(ease.evaluate(0.9f), 0.9f);  // slow end

    const float inf = std::numeric_limits<float>::infinity();
    // Infinite tangents hold the first value until the next key's time, with no blend between
    // them.
    Curve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(step.evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.evaluate(1.0f), 5.0f);

    // Keys are given out of order; the curve has to sort them before it can evaluate.
    Curve unsorted({{2, 20, 0, 0}, {0, 0, 0, 0}, {1, 10, 0, 0}});
    EXPECT_FLOAT_EQ(unsorted.evaluate(1), 10.0f);
    // A key at time 1 exists already, so it is replaced: the index returned is 1 and the count
    // stays at 3.
    EXPECT_EQ(unsorted.addKey({1, 11, 0, 0}), 1);
    EXPECT_EQ(unsorted.keys().size(), 3u);
    EXPECT_FLOAT_EQ(unsorted.evaluate(1), 11.0f);
}

TEST(Curve, WrapModes) {
    Curve c = Curve::linear(1, 0, 3, 2);  // value = time - 1 on 1..3
    // The range is 2 long. Loop at 3.5 is 2.5 past the start, which wraps to 0.5. PingPong at 3.5
    // runs back instead, to 4 - 2.5 = 1.5.
    struct Row {
        CurveWrap mode;
        float time, want;
    } rows[] = {
        {CurveWrap::Clamp, 10, 2},         {CurveWrap::Clamp, -10, 0},
        {CurveWrap::Loop, 3.5f, 0.5f},     {CurveWrap::Loop, 0.5f, 1.5f},
        {CurveWrap::PingPong, 3.5f, 1.5f}, {CurveWrap::PingPong, 5.5f, 0.5f},
        {CurveWrap::PingPong, 0.5f, 0.5f},
    };
    for (const Row& r : rows) {
        c.before = c.after = r.mode;
        EXPECT_NEAR(c.evaluate(r.time), r.want, 1e-5f) << int(r.mode) << " at " << r.time;
    }
}

TEST(Spline, ArcLengthTimingIsEvenAcrossUnevenPoints) {
    // Points bunched at the start: parameter timing would crawl there.
    CatmullRomSpline curve({{0, 0, 0}, {1, 0, 0.5f}, {2, 0, 1.5f}, {6, 0, 4}, {12, 0, 4}});
    const int steps = 200;
    float step = curve.length() / steps;
    for (int i = 0; i < steps; ++i) {
        // Equal distances along the path should give nearly equal straight gaps; the 2% allows for
        // a chord being shorter than its arc.
        float chord = glm::length(curve.pointAtDistance((i + 1) * step) - curve.pointAtDistance(i * step));
        EXPECT_NEAR(chord, step, step * 0.02f) << "step " << i;
    }
    // Distances outside an open spline stop at its ends.
    EXPECT_EQ(curve.pointAtDistance(-3), glm::vec3(0));
    EXPECT_TRUE(math::approx(curve.pointAtDistance(999), glm::vec3(12, 0, 4), 1e-4f));

    CatmullRomSpline line({{0, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(line.length(), 10.0f, 1e-4f);
    EXPECT_NEAR(line.pointAt(0.3f).x, 3.0f, 1e-3f);
    EXPECT_TRUE(math::approx(line.tangentAtDistance(5), glm::vec3(1, 0, 0)));
}

TEST(Spline, PassesThroughPointsAndWrapsWhenClosed) {
    std::vector<glm::vec3> square = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    CatmullRomSpline loop(square, true);
    EXPECT_EQ(loop.pointAtDistance(0), square[0]);
    EXPECT_NEAR(glm::length(loop.pointAtDistance(loop.length()) - square[0]), 0.0f, 1e-3f);
    // A closed spline wraps: 1.25 lengths is a quarter of the second lap, which on a square is the
    // second corner.
    EXPECT_NEAR(glm::length(loop.pointAtDistance(loop.length() * 1.25f) - square[1]), 0.0f, 0.05f);
    // One point gives that point everywhere, and no points give the origin.
    EXPECT_EQ(CatmullRomSpline({{1, 2, 3}}).pointAt(0.5f), glm::vec3(1, 2, 3));
    EXPECT_EQ(CatmullRomSpline().pointAt(0.5f), glm::vec3(0));
}
