/*
 * Holds the figures of the current run in one set of masked counters that lives until the program
 * ends. Each getter and setter reaches that set through counters(), which builds it on the first
 * call, and passes through the matching mask, so callers see plain values. Clear puts the five
 * figures back to zero through the same setters.
 */
#include "foundation/values/dynamic_data.h"

#include <cstdint>

#include "engine/core/random.h"

namespace {

// Subtracts as unsigned numbers, because signed overflow is undefined. What wraps here is undone
// by wrapAdd, so every int comes back exactly.
int wrapSub(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int wrapAdd(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

/// A run figure kept as (value − offset), so the figure itself never stands
/// in memory.
struct MaskedFloat {
    // Starts at the masked form of 0: with offset 300, 0 stands as -300 and 12.5 as -287.5.
    explicit MaskedFloat(int offset) : offset(offset), stored(-static_cast<float>(offset)) {}
    float get() const { return stored + static_cast<float>(offset); }
    void set(float value) { stored = value - static_cast<float>(offset); }
    int offset;
    float stored;
};

/// The same for a count; the sums wrap rather than overflow.
struct MaskedInt {
    explicit MaskedInt(int offset) : offset(offset), stored(wrapSub(0, offset)) {}
    int get() const { return wrapAdd(stored, offset); }
    void set(int value) { stored = wrapSub(value, offset); }
    int offset;
    int stored;
};

/// The counters. The offsets are drawn once, in this order, on first use.
struct Counters {
    int RandomTime = Random::range(105, 666);
    int RandomScore = Random::range(584, 1258);
    int RandomDistance = Random::range(32, 985);
    int RandomPropTime = Random::range(85, 875);
    int RandomFishCake = Random::range(346, 939);
    // Members are built in the order declared, so the offsets must stay above the masks that take
    // them.
    MaskedFloat runTime{RandomTime};
    MaskedFloat runScore{RandomScore};
    MaskedFloat runDistance{RandomDistance};
    MaskedFloat usePropTime{RandomPropTime};
    MaskedInt fishCake{RandomFishCake};
    bool isPlayerDie = false;
};

Counters& counters() {
    static Counters c;
    return c;
}

}  // namespace

float DynamicData::RunTime() { return counters().runTime.get(); }
void DynamicData::setRunTime(float value) { counters().runTime.set(value); }
float DynamicData::RunScore() { return counters().runScore.get(); }
void DynamicData::setRunScore(float value) { counters().runScore.set(value); }
float DynamicData::RunDistance() { return counters().runDistance.get(); }
void DynamicData::setRunDistance(float value) { counters().runDistance.set(value); }
float DynamicData::UsePropTime() { return counters().usePropTime.get(); }
void DynamicData::setUsePropTime(float value) { counters().usePropTime.set(value); }
int DynamicData::FishCake() { return counters().fishCake.get(); }
void DynamicData::setFishCake(int value) { counters().fishCake.set(value); }
bool DynamicData::IsPlayerDie() { return counters().isPlayerDie; }
void DynamicData::setIsPlayerDie(bool value) { counters().isPlayerDie = value; }

// Goes through the setters, since a raw 0 in a cell would read back as its offset.
void DynamicData::Clear() {
    setRunTime(0);
    setRunScore(0);
    setRunDistance(0);
    setUsePropTime(0);
    setFishCake(0);
}
