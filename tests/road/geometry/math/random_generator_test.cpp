/*
 * Checks a multiplicative generator whose state is multiplied by 16807 modulo M at each step, and
 * the ranges drawn from it. The value is the new state divided by M, so the extreme states decide
 * what the ranges can return.
 */
#include <gtest/gtest.h>

#include "road/geometry/math/random_generator.h"

TEST(RandomGenerator, MinimalStandardSequence) {
    RandomGenerator r;
    r.Init(1);
    EXPECT_EQ(r.NextRandom(), 16807u);
    EXPECT_EQ(r.NextRandom(), 282475249u);
    EXPECT_EQ(r.NextRandom(), 1622650073u);
    r.Reset();
    EXPECT_FLOAT_EQ(r.value(), 16807.0f / 2147483647.0f);
    r.Reset();
    r.NextRandom();
    r.NextRandom();
    r.Reset();
    EXPECT_EQ(r.NextRandom(), 16807u);
}

// Zero times the multiplier stays zero, so a zero seed returns the lower bound of both ranges.
TEST(RandomGenerator, ZeroIsAFixedPoint) {
    RandomGenerator r;
    r.Init(0);
    EXPECT_EQ(r.NextRandom(), 0u);
    EXPECT_EQ(r.Range(2.0f, 5.0f), 2.0f);
    EXPECT_EQ(r.Range(3, 9), 3);
}

TEST(RandomGenerator, IntegerRangeLeavesOutItsTopButForTheHighestStates) {
    RandomGenerator r;
    r.Init(42);
    for (int i = 0; i < 1000; ++i) {
        int v = r.Range(0, 10);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 10);
    }
    // A state s with s * 16807 mod M = M - 1 gives a value of exactly 1.
    RandomGenerator top;
    uint64_t inverse = 1;  // 16807^-1 mod M, by Fermat
    for (uint64_t e = RandomGenerator::M - 2, base = 16807; e;
         e >>= 1, base = base * base % RandomGenerator::M)
        if (e & 1) inverse = inverse * base % RandomGenerator::M;
    // Solves for the state whose successor is M - 1. Both factors are below 2^31, so the product
    // fits in 64 bits.
    top.seed = (RandomGenerator::M - 1) * inverse % RandomGenerator::M;
    EXPECT_EQ(top.Range(0, 10), 10);
}

TEST(RandomGenerator, NegativeSeedWrapsOnTheFirstStep) {
    RandomGenerator r;
    r.Init(-1);
    EXPECT_EQ(r.originalSeed, ~0ull);
    uint64_t first = r.NextRandom();
    // The product wraps at 64 bits before the modulo is taken; from the second step on the state
    // is below M.
    EXPECT_EQ(first, (~0ull * 16807ull) % RandomGenerator::M);
    EXPECT_LT(r.NextRandom(), RandomGenerator::M);
}
