/*
 * Checks the scalar and vector helpers, above all at their edges: NaN, zero length, equal bounds,
 * overflow and angles that cross 360. Expected values are exact where the helper clamps or returns
 * a fixed result, and approximate where rounding can enter.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include <limits>

using namespace math;

TEST(Math, ApproxIsRelativeForLargeValues) {
    EXPECT_TRUE(approx(1.0f, 1.0f + 1e-6f));
    EXPECT_FALSE(approx(1.0f, 1.001f));
    // Half a unit passes at 100000, while 0.001 fails near 1, because the tolerance grows with the
    // values.
    EXPECT_TRUE(approx(100000.0f, 100000.5f));
    EXPECT_FALSE(approx(0.0f, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(approx(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3.000001f)));
}

TEST(Math, AddSaturatedHoldsAtIntsBounds) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    // The second number is a long long, so the last two rows test its own limits too: -1 plus the
    // least long long would overflow even in that wider type.
    struct Case {
        int a;
        long long b;
        int sum;
    } cases[] = {{5, -7, -2},
                 {kMost - 1, 1, kMost},
                 {kMost, 1, kMost},
                 {kMost, -1, kMost - 1},
                 {kLeast, -1, kLeast},
                 {0, std::numeric_limits<long long>::max(), kMost},
                 {-1, std::numeric_limits<long long>::min(), kLeast}};
    for (const Case& c : cases) EXPECT_EQ(math::addSaturated(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(Math, LerpsClamp) {
    EXPECT_EQ(lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(lerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(lerp(glm::vec3(0), glm::vec3(2), 3.0f), glm::vec3(2));
    // The raw result is 1.5, clamped to 1. With equal bounds, as in the next check, there is no
    // range to divide by and the result is 0.
    EXPECT_EQ(inverseLerp(2, 4, 5), 1.0f);
    EXPECT_EQ(inverseLerp(2, 2, 5), 0.0f);
    // Takes the short way, 20 degrees up from 350, and does not wrap the result: halfway is 360,
    // not 0.
    EXPECT_FLOAT_EQ(lerpAngle(350, 10, 0.5f), 360.0f);
    // A NaN factor gives the start value, so it does not spread.
    EXPECT_EQ(lerp(0.0f, 1.0f, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(Math, NormalisingZeroGivesZero) {
    EXPECT_EQ(normalize(glm::vec3(0)), glm::vec3(0));
    EXPECT_EQ(normalize(glm::vec3(std::numeric_limits<float>::quiet_NaN())), glm::vec3(0));
    EXPECT_EQ(normalize(glm::vec2(0)), glm::vec2(0));
    EXPECT_TRUE(approx(normalize(glm::vec3(0, 3, 4)), glm::vec3(0, 0.6f, 0.8f)));
    // A zero vector has no direction, so the angle to it and the projection onto it are both zero.
    EXPECT_EQ(angle(glm::vec3(0), glm::vec3(1, 0, 0)), 0.0f);
    EXPECT_EQ(project(glm::vec3(1), glm::vec3(0)), glm::vec3(0));
}

TEST(Math, WrapsAndSteps) {
    // The signed rows show direction: from 350 to 10 is +20, and back is -20. A step that would
    // pass its target lands on it, so 9 moving 3 towards 10 gives 10.
    struct Row {
        float got, want;
    } rows[] = {
        {repeat(370, 360), 10},
        {repeat(-10, 360), 350},
        {pingPong(3, 2), 1},
        {pingPong(5, 2), 1},
        {pingPong(0.5f, 2), 0.5f},
        {deltaAngle(350, 10), 20},
        {deltaAngle(10, 350), -20},
        {moveTowards(0, 10, 3), 3},
        {moveTowards(9, 10, 3), 10},
        {moveTowards(0, -10, 3), -3},
        {moveTowardsAngle(350, 10, 5), 355},
        {signedAngle(glm::vec3(1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)), -90},
    };
    for (const Row& r : rows) EXPECT_NEAR(r.got, r.want, 1e-4f);
    EXPECT_TRUE(approx(moveTowards(glm::vec3(0), glm::vec3(10, 0, 0), 4), glm::vec3(4, 0, 0)));
    EXPECT_EQ(moveTowards(glm::vec3(0), glm::vec3(1, 0, 0), 4), glm::vec3(1, 0, 0));
}

TEST(Math, SmoothDampSettlesWithoutOvershoot) {
    // smoothDamp keeps its speed in velocity between calls, so the same variable has to be passed
    // at every step.
    float value = 0, velocity = 0;
    float highest = 0;
    for (int step = 0; step < 200; ++step) {
        value = smoothDamp(value, 10, velocity, 0.3f, 0.02f);
        highest = std::max(highest, value);
    }
    EXPECT_LE(highest, 10.0f);
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    float limited = 0;
    // Cleared so that the speed left from the first run does not carry into this one.
    velocity = 0;
    limited = smoothDamp(limited, 100, velocity, 1.0f, 0.02f, 5.0f);
    // At a speed of 5, a step of 0.02 covers at most 0.1.
    EXPECT_LE(limited, 5.0f * 0.02f + 1e-4f);  // never faster than maxSpeed

    glm::vec3 position(0), velocity3(0);
    for (int step = 0; step < 200; ++step)
        position = smoothDamp(position, glm::vec3(1, 2, 3), velocity3, 0.3f, 0.02f);
    EXPECT_TRUE(approx(position, glm::vec3(1, 2, 3), 1e-3f));
}
