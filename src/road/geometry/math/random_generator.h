// The road library's reproducible random source: a multiplicative
// congruential generator (multiplier 16807, modulus 2^31 - 1) whose whole
// state is two integers. A state of 0 stays 0 for ever.
#pragma once

#include <cstdint>

class RandomGenerator {
public:
    static constexpr uint64_t A = 16807;
    static constexpr uint64_t M = 2147483647;

    uint64_t originalSeed = 0;
    uint64_t seed = 0;

    /// A negative seed is widened with its sign.
    void Init(int s) { originalSeed = seed = static_cast<uint64_t>(static_cast<int64_t>(s)); }
    void Reset() { seed = originalSeed; }
    /// Advances the state and returns it.
    uint64_t NextRandom() {
        seed = (seed * A) % M;  // the product wraps modulo 2^64 only after a negative seed
        return seed;
    }
    int randomSeed() { return static_cast<int>(static_cast<uint32_t>(NextRandom())); }
    int valueInt() { return randomSeed(); }
    /// In [0, 1]; the 64 highest states give exactly 1.
    float value() { return static_cast<float>(static_cast<double>(NextRandom()) / 2147483647.0); }
    float Range(float min, float max) { return (max - min) * value() + min; }
    /// min + truncate((max - min) * value): max itself only for the highest states.
    int Range(int min, int max) {
        return min + static_cast<int>(static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(max) -
                                                                              static_cast<uint32_t>(min))) *
                                      value());
    }
};
