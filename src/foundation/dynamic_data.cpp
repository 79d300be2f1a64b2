/*
 * Holds the current run's counters in one shared record, created at first use. Each numeric
 * counter is stored with its own random offset subtracted; the setter subtracts it and the getter
 * adds it back, so both must use the same offset. With a score offset of 600, setting 50 stores
 * -550, and reading gives -550 + 600 = 50.
 */
#include "foundation/dynamic_data.h"

#include <cstdint>

#include "engine/core/random.h"

namespace {

// The arithmetic goes through unsigned numbers because signed overflow is undefined in C++.
// Wrapping undoes itself: with offset 400 the smallest int is stored as 2147483248, and adding 400
// wraps back to the smallest int.
int wrapSub(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int wrapAdd(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

/// Offsets drawn once per launch, and the counters as stored (value − offset).
struct Counters {
    int randomTime = Random::range(105, 666);
    int randomScore = Random::range(584, 1258);
    int randomDistance = Random::range(32, 985);
    int randomPropTime = Random::range(85, 875);
    int randomFishCake = Random::range(346, 939);
    // Each counter starts at minus its offset and so reads as 0. Members are initialised in
    // declaration order, so the offsets must stay declared above the counters that use them.
    float runTime = -static_cast<float>(randomTime);
    float runScore = -static_cast<float>(randomScore);
    float runDistance = -static_cast<float>(randomDistance);
    float usePropTime = -static_cast<float>(randomPropTime);
    int fishCake = wrapSub(0, randomFishCake);
    bool isPlayerDie = false;
};

Counters& counters() {
    static Counters c;
    return c;
}

}  // namespace

float DynamicData::RunTime() {
    Counters& c = counters();
    return c.runTime + static_cast<float>(c.randomTime);
}
void DynamicData::setRunTime(float value) {
    Counters& c = counters();
    c.runTime = value - static_cast<float>(c.randomTime);
}
float DynamicData::RunScore() {
    Counters& c = counters();
    return c.runScore + static_cast<float>(c.randomScore);
}
void DynamicData::setRunScore(float value) {
    Counters& c = counters();
    c.runScore = value - static_cast<float>(c.randomScore);
}
float DynamicData::RunDistance() {
    Counters& c = counters();
    return c.runDistance + static_cast<float>(c.randomDistance);
}
void DynamicData::setRunDistance(float value) {
    Counters& c = counters();
    c.runDistance = value - static_cast<float>(c.randomDistance);
}
float DynamicData::UsePropTime() {
    Counters& c = counters();
    return c.usePropTime + static_cast<float>(c.randomPropTime);
}
void DynamicData::setUsePropTime(float value) {
    Counters& c = counters();
    c.usePropTime = value - static_cast<float>(c.randomPropTime);
}
int DynamicData::FishCake() {
    Counters& c = counters();
    return wrapAdd(c.fishCake, c.randomFishCake);
}
void DynamicData::setFishCake(int value) {
    Counters& c = counters();
    c.fishCake = wrapSub(value, c.randomFishCake);
}
bool DynamicData::IsPlayerDie() { return counters().isPlayerDie; }
void DynamicData::setIsPlayerDie(bool value) { counters().isPlayerDie = value; }

// Goes through the setters, because writing 0 straight into the record would make each counter
// read as its offset.
void DynamicData::Clear() {
    setRunTime(0);
    setRunScore(0);
    setRunDistance(0);
    setUsePropTime(0);
    setFishCake(0);
}
