// The game's one random generator. Seeded once (`--seed`), it makes the same
// numbers on every machine, so a seed, date, save and input replay a game.
#pragma once

#include <cstdint>

class Random {
public:
    static void seed(uint64_t seed);
    /// An integer in [min, max): the top is left out; equal bounds give `min`.
    /// With max < min the result lies in (max, min].
    static int range(int min, int max);
    /// A float in [min, max], both ends included.
    static float range(float min, float max);
    /// A float in [0, 1], both ends included.
    static float value();
    /// 32 random bits.
    static uint32_t next();
    /// Like `range`, from a side stream of its own (seeded with the game's): for a
    /// choice that only shows or sounds (which voice a role greets with), so that
    /// it moves none of the game's draws, whatever the sound settings.
    static int sideRange(int min, int max);
};

/// A sequence of numbers of its own, for what is only looked at (a decoration's wanderings, a
/// particle's spread): drawing from it leaves the game's generator, and so everything a seed
/// replays, as it was. A sequence starts the same every time, from its start state.
class RandomSequence {
public:
    explicit RandomSequence(uint32_t start = 2463534242u) : state_(start ? start : 1) {}
    /// 32 random bits (xorshift).
    uint32_t next();
    /// A float in [min, max], both ends included.
    float range(float min, float max);
    /// An integer in [min, max): the top is left out; equal bounds give `min`.
    int range(int min, int max);

private:
    uint32_t state_;
};
