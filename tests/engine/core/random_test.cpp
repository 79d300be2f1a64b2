/*
 * Checks the global random generator: the ends of its ranges, repeatable numbers from a seed, and
 * a side stream that can be drawn from without shifting the main one.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

TEST(Random, IntegerRangesLeaveOutTheTopAndFloatRangesIncludeBothEnds) {
    Random::seed(7);
    std::set<int> seen;
    // With five possible values, 2000 draws miss one with practically no chance, so the whole set
    // can be compared.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::range(5, 5), 5);
    std::set<int> down;
    // With the bounds reversed the first is still included and the second left out: 3 and 2, never
    // 1.
    for (int i = 0; i < 500; ++i) down.insert(Random::range(3, 1));
    EXPECT_EQ(down, (std::set<int>{2, 3}));
    EXPECT_EQ(Random::range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 1000; ++i) {
        float f = Random::range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // The width of this range, 4294967295, doesn't fit a signed 32-bit integer.
    EXPECT_NO_THROW(Random::range(INT32_MIN, INT32_MAX));
}

TEST(Random, TheSameSeedGivesTheSameNumbers) {
    Random::seed(42);
    std::vector<uint32_t> a;
    for (int i = 0; i < 8; ++i) a.push_back(Random::next());
    Random::seed(42);
    for (uint32_t expected : a) EXPECT_EQ(Random::next(), expected);
    Random::seed(43);
    EXPECT_NE(Random::next(), a[0]);
}

TEST(Random, SideDrawsMoveNoneOfTheGamesDrawsAndFollowTheSeed) {
    Random::seed(42);
    std::vector<uint32_t> game;
    for (int i = 0; i < 8; ++i) game.push_back(Random::next());
    Random::seed(42);
    std::vector<int> side;
    for (uint32_t expected : game) {
        side.push_back(Random::sideRange(0, 1000));
        EXPECT_EQ(Random::next(), expected) << "a side draw between two of the game's";
    }
    Random::seed(42);
    // The side numbers repeat even with no main draws between them, so neither stream depends on
    // the other.
    for (int expected : side) EXPECT_EQ(Random::sideRange(0, 1000), expected);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(Random::sideRange(0, 2));
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}
