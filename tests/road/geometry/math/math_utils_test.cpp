/*
 * Pins the results of the maths helpers on small inputs, including degenerate ones such as a
 * vanishing quadratic, a zero-length segment and an empty range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "road/geometry/math/math_utils.h"

TEST(MathUtils, SolveQuadratic) {
    struct Case {
        float a, b, c;
        std::optional<std::vector<float>> roots;
    };
    // Roots come in ascending order, and a linear equation reports its single root twice: 2x - 4
    // gives {2, 2}. With all coefficients zero the answer is {0, 0}, not an absent value.
    for (const Case& k : {Case{0, 0, 0, std::vector<float>{0, 0}}, Case{0, 0, 5, std::nullopt},
                          Case{0, 2, -4, std::vector<float>{2, 2}}, Case{1, 0, -4, std::vector<float>{-2, 2}},
                          Case{1, 0, 4, std::nullopt}}) {
        EXPECT_EQ(MathUtils::SolveQuadratic(k.a, k.b, k.c), k.roots) << k.a << " " << k.b << " " << k.c;
    }
}

TEST(MathUtils, AimsAtAMovingTarget) {
    // The starting value 7 makes writes visible: the failing call also overwrites the output, with
    // zero.
    glm::vec2 at(7);
    EXPECT_TRUE(MathUtils::CalculateIntersection(glm::vec2(0), glm::vec2(10, 0), glm::vec2(0), 5, at));
    EXPECT_EQ(at, glm::vec2(10, 0));
    EXPECT_FALSE(MathUtils::CalculateIntersection(glm::vec2(0), glm::vec2(0), glm::vec2(0), 5, at));
    EXPECT_EQ(at, glm::vec2(0));
}

TEST(MathUtils, ProjectionsAndSmallOperations) {
    float t = 0;
    EXPECT_EQ(MathUtils::ProjectPointToLineSegment({0, 0, 0}, {10, 0, 0}, {15, 3, 0}, t),
              glm::vec3(10, 0, 0));
    // The point is clamped to the segment's end, but t keeps the raw ratio 15 / 10.
    EXPECT_EQ(t, 1.5f);
    // A zero-length segment gives NaN, and comparisons with it are false.
    float nan = MathUtils::ProjectPointToLineSegmentIgnoringYAndReturnT({1, 0, 1}, {1, 5, 1}, {3, 0, 3});
    EXPECT_TRUE(std::isnan(nan));
    EXPECT_NEAR(MathUtils::AngleSigned({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90, 1e-4f);
    // The midpoint 127.5 is truncated, not rounded.
    EXPECT_EQ(MathUtils::Lerp(Color32{0, 0, 0, 0}, Color32{255, 255, 255, 255}, 0.5f),
              (Color32{127, 127, 127, 127}));
    EXPECT_EQ(MathUtils::GetMaxComponent({1, 1, 0}), 1);
    // The expected values are those of an approximation, about 0.17 percent below the exact 0.5
    // and 1.
    EXPECT_NEAR(MathUtils::InvSqrt(4), 0.49915358f, 1e-7f);
    EXPECT_NEAR(MathUtils::InvSqrt(1), 0.99830717f, 1e-7f);
    EXPECT_EQ(MathUtils::NewBounds(glm::vec3(0), {-2, 4, -6}).size, glm::vec3(2, 4, 6));
    EXPECT_NEAR(MathUtils::PointPlaneDistance({0, 5, 0}, {0, 1, 0}, {0, 2, 0}), 3, 1e-6f);
}

TEST(MathUtils, RandomArrayIsAPermutation) {
    EXPECT_TRUE(MathUtils::RandomArrayInRange(3, 3).empty());
    // The upper bound is exclusive: 20 values, 5 to 24, each present once after sorting.
    std::vector<int> v = MathUtils::RandomArrayInRange(5, 25);
    std::sort(v.begin(), v.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(v[i], 5 + i);
    for (int i = 0; i < 50; ++i) EXPECT_LE(glm::length(MathUtils::InsideUnitHemisphere()), 1.0f + 1e-5f);
}
