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
    /// Like the float `range`, from the side stream.
    static float sideRange(float min, float max);
};
