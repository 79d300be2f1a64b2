#include "engine/core/random.h"

#include <cmath>

namespace {
// xoshiro128** seeded by splitmix64: small, fast and the same everywhere.
uint32_t state[4] = {0x9e3779b9u, 0x243f6a88u, 0xb7e15162u, 0x85a308d3u};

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
}

uint32_t Random::next() {
    const uint32_t result = rotl(state[1] * 5, 7) * 9;
    const uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = rotl(state[3], 11);
    return result;
}

int Random::range(int min, int max) {
    if (min == max) return min;
    // Span below 2^32, so a 64-bit multiply maps 32 bits onto it without bias worth noting.
    const bool down = max < min;
    const uint64_t span = down ? uint64_t(int64_t(min) - max) : uint64_t(int64_t(max) - min);
    const int64_t offset = int64_t((uint64_t(next()) * span) >> 32);
    return static_cast<int>(down ? int64_t(min) - offset : int64_t(min) + offset);
}

float Random::value() {
    // 24 bits over [0, 2^24] inclusive, so both ends can come out.
    return float(next() % 16777217u) / 16777216.0f;
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

uint32_t RandomSequence::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float RandomSequence::range(float min, float max) {
    return min + (max - min) * float(next() >> 8) / float((1u << 24) - 1);
}

int RandomSequence::range(int min, int max) {
    if (min == max) return min;
    const bool down = max < min;
    const uint64_t span = down ? uint64_t(int64_t(min) - max) : uint64_t(int64_t(max) - min);
    const int64_t offset = int64_t((uint64_t(next()) * span) >> 32);
    return static_cast<int>(down ? int64_t(min) - offset : int64_t(min) + offset);
}
