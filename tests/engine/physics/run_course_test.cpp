/*
 * Drives the simulated course over a long distance and checks the tallies it returns, then runs
 * two separate courses and compares their results.
 */
#include <gtest/gtest.h>

#include "engine/physics/run_course.h"

TEST(RunCourse, CapsuleRunsFiveKilometresWithoutFallingSnaggingOrMissingAGate) {
    run_course::Course course;
    const run_course::Stats stats = course.run(5000);
    EXPECT_GE(stats.distance, 5000);
    EXPECT_EQ(stats.fellThrough, 0);
    EXPECT_EQ(stats.snags, 0);
    EXPECT_EQ(stats.ungrounded, 0);
    EXPECT_GT(stats.gatesPassed, 200);
    EXPECT_EQ(stats.gatesEntered, stats.gatesPassed);
    EXPECT_EQ(stats.doubleEnters, 0);
}

TEST(RunCourse, TheSameRunTwiceEndsTheSame) {
    run_course::Course first, second;
    const run_course::Stats a = first.run(600), b = second.run(600);
    EXPECT_EQ(a.steps, b.steps);
    // Exact float equality is intended: the runs must match bit for bit, not just closely.
    EXPECT_EQ(a.distance, b.distance);
    EXPECT_EQ(a.gatesEntered, b.gatesEntered);
}
