#include "engine/core/random.h"

#include <cmath>

namespace {
// xoshiro128** seeded by splitmix64: small, fast and the same everywhere.
uint32_t state[4] = {0x9e3779b9u, 0x243f6a88u, 0xb7e15162u, 0x85a308d3u};
// The side stream: the same generator on a state of its own.
uint32_t sideState[4] = {0x3c6ef372u, 0xa54ff53au, 0x510e527fu, 0x9b05688cu};

uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::seed(uint64_t seed) {
    uint64_t a = splitmix(seed), b = splitmix(seed);
    state[0] = static_cast<uint32_t>(a);
    state[1] = static_cast<uint32_t>(a >> 32);
    state[2] = static_cast<uint32_t>(b);
    state[3] = static_cast<uint32_t>(b >> 32);
    uint64_t c = splitmix(seed), d = splitmix(seed);
    sideState[0] = static_cast<uint32_t>(c);
    sideState[1] = static_cast<uint32_t>(c >> 32);
    sideState[2] = static_cast<uint32_t>(d);
    sideState[3] = static_cast<uint32_t>(d >> 32);
}

namespace {
uint32_t step(uint32_t (&s)[4]) {
    const uint32_t result = rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return result;
}

int rangeOf(uint32_t (&s)[4], int min, int max) {
    if (min == max) return min;
    // Span below 2^32, so a 64-bit multiply maps 32 bits onto it without bias worth noting.
    const bool down = max < min;
    const uint64_t span = down ? uint64_t(int64_t(min) - max) : uint64_t(int64_t(max) - min);
    const int64_t offset = int64_t((uint64_t(step(s)) * span) >> 32);
    return static_cast<int>(down ? int64_t(min) - offset : int64_t(min) + offset);
}
}  // namespace

uint32_t Random::next() { return step(state); }

int Random::range(int min, int max) { return rangeOf(state, min, max); }

int Random::sideRange(int min, int max) { return rangeOf(sideState, min, max); }

float Random::value() {
    // 24 bits over [0, 2^24] inclusive, so both ends can come out.
    return float(next() % 16777217u) / 16777216.0f;
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

float Random::sideRange(float min, float max) {
    return min + (max - min) * (float(step(sideState) % 16777217u) / 16777216.0f);
}
