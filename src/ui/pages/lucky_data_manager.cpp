/*
 * Keeps the turntable's daily counters in saved settings and draws the slot for each spin.
 * Creation fills empty lists with the defaults and runs ReadData, which zeroes the counters on a
 * new day. StartLucky counts a spin and draws through pick, and GetLuckyData turns the answered
 * slot number into its prize. The class holds no copy of the counters, so each getter reads the
 * stored value anew.
 */
#include "ui/pages/lucky_data_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/calendar_day.h"
#include "foundation/values/player_utils.h"

namespace {
constexpr std::string_view kCurKey = "CurLuckyTimes";
constexpr std::string_view kFreeKey = "FreeLuckyTimes";
constexpr std::string_view kVideoKey = "TURNTABLE_FREE_TIMES";
constexpr std::string_view kFirstKey = "BeFirstLucky";
constexpr std::string_view kDayKey = "SaveLuckyDay";
}  // namespace

void LuckyData::describe(Type<LuckyData>& type) {
    type.field("index", &LuckyData::index);
    type.field("itemID", &LuckyData::itemID);
    type.field("itemNum", &LuckyData::itemNum);
    type.field("rateList", &LuckyData::rateList);
}

void LuckyCostData::describe(Type<LuckyCostData>& type) {
    type.field("time", &LuckyCostData::time);
    type.field("costData", &LuckyCostData::costData);
}

void LuckyDataManager::describe(Type<LuckyDataManager>& type) {
    type.field("MaxLuckyTimesDaily", &LuckyDataManager::MaxLuckyTimesDaily);
    type.field("MaxFreeLuckyTimes", &LuckyDataManager::MaxFreeLuckyTimes);
    type.field("luckyCostData", &LuckyDataManager::luckyCostData);
    type.field("LuckyDataList", &LuckyDataManager::LuckyDataList);
    type.method("ReadData", &LuckyDataManager::ReadData);
}
RIPPLE_TYPE(LuckyDataManager);

std::vector<LuckyData> LuckyDataManager::defaultSlots() {
    // Slot 0 is the jackpot, labelled on the wheel itself; slot 6 is everyone's first prize.
    // The draw gives the first slot one chance more and the last one less, so the last weighs 2 or more.
    return {
        {0, 1, 100, {1, 1, 1}},  {1, 2, 500, {20, 20, 25}},  {2, 3, 1, {15, 15, 15}},
        {3, 1, 10, {10, 10, 8}}, {4, 2, 1000, {15, 15, 12}}, {5, 20, 2, {15, 15, 15}},
        {6, 2, 2000, {8, 8, 6}}, {7, 4, 2, {16, 16, 18}},
    };
}

std::vector<LuckyCostData> LuckyDataManager::defaultCosts() {
    return {{0, {1, 10}}, {1, {1, 20}}, {2, {1, 30}}};
}

LuckyDataManager& LuckyDataManager::Get() {
    if (LuckyDataManager* found = Instance.get()) return *found;
    return SceneObject::create("LuckyDataManager").addComponent<LuckyDataManager>();
}

// A second manager destroys its own object and leaves Instance alone. onDestroyed compares for the
// same reason: the duplicate's end must not clear the kept one.
void LuckyDataManager::onCreated() {
    if (Instance && Instance.get() != this) {
        destroy(object());
        return;
    }
    Instance = this;
    object().keepAcrossLoads();
    if (LuckyDataList.empty()) LuckyDataList = defaultSlots();
    if (luckyCostData.empty()) luckyCostData = defaultCosts();
    ReadData();
}

void LuckyDataManager::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

int LuckyDataManager::CurLuckyTimes() const { return PlayerUtils::GetInt(kCurKey, 0); }
void LuckyDataManager::setCurLuckyTimes(int value) { PlayerUtils::Save(kCurKey, value); }
int LuckyDataManager::FreeLuckyTimes() const { return PlayerUtils::GetInt(kFreeKey, 0); }
void LuckyDataManager::setFreeLuckyTimes(int value) { PlayerUtils::Save(kFreeKey, value); }
int LuckyDataManager::VideoFreeTimes() const { return PlayerUtils::GetInt(kVideoKey, 0); }
void LuckyDataManager::setVideoFreeTimes(int value) { PlayerUtils::Save(kVideoKey, value); }
bool LuckyDataManager::BeFirstLucky() const { return PlayerUtils::GetInt(kFirstKey, 1) == 1; }
void LuckyDataManager::setBeFirstLucky(bool value) { PlayerUtils::Save(kFirstKey, value ? 1 : 0); }
int LuckyDataManager::SaveLuckyDay() const { return PlayerUtils::GetInt(kDayKey, 0); }
void LuckyDataManager::setSaveLuckyDay(int value) { PlayerUtils::Save(kDayKey, value); }

void LuckyDataManager::ReadData() {
    if (!calendar_day::isNewDay(SaveLuckyDay())) return;
    ClearDaily();
    setSaveLuckyDay(calendar_day::today());
}

// BeFirstLucky is left alone, since it holds for the whole save and not for a day. Unused advert
// spins end here.
void LuckyDataManager::ClearDaily() {
    setVideoFreeTimes(0);
    setFreeLuckyTimes(0);
    setCurLuckyTimes(0);
}

// StartLucky adds to this counter on each spin, paid ones too, so the result goes below zero: with
// 1 free spin, three spins leave 1 - 3 = -2.
int LuckyDataManager::GetFreeTimes() const { return MaxFreeLuckyTimes - FreeLuckyTimes(); }

// The position in the list picks the price, not the `time` field. With the default steps, 0 spins
// made gives 10, 1 gives 20, and 2 or more give 30. Ask before StartLucky, which moves the count
// on.
ItemData LuckyDataManager::GetLuckyCostData() const {
    if (luckyCostData.empty()) return {};
    const int spins = CurLuckyTimes();
    const int steps = static_cast<int>(luckyCostData.size());
    return spins < steps - 1 ? luckyCostData[spins].costData : luckyCostData.back().costData;
}

const LuckyData& LuckyDataManager::GetLuckyData(int index) const {
    static const LuckyData none;
    if (LuckyDataList.empty()) return none;
    for (const LuckyData& slot : LuckyDataList)
        if (slot.index == index) return slot;
    return LuckyDataList.front();
}

// A negative `time` is raised to 0 before the unsigned comparison, where it would become a huge
// number. For {20, 20, 25}, spin 1 reads 20 and later spins read 25.
int LuckyDataManager::GetLuckyDataRate(const LuckyData& data, int time) {
    if (data.rateList.empty()) return 0;
    return data.rateList[std::min<size_t>(std::max(time, 0), data.rateList.size() - 1)];
}

// Adds up weights until the sum reaches `r`. For spin 1 the default weights total 100: r of 0 or 1
// gives slot 0, 2 to 21 gives slot 1, and 85 to 99 gives slot 7.
int LuckyDataManager::pick(const std::vector<LuckyData>& slots, int time, int r) {
    int total = 0;
    int last = slots.empty() ? 0 : slots.front().index;
    for (const LuckyData& slot : slots) {
        const int weight = GetLuckyDataRate(slot, time);
        // Without this skip a first slot of weight 0 would win at r = 0, as 0 >= 0.
        if (weight < 1) continue;
        total += weight;
        last = slot.index;
        if (total >= r) return slot.index;
    }
    // Reached when `r` exceeds the total or no slot has a weight; the second case answers the
    // first slot, or 0 for an empty list.
    return last;
}

int LuckyDataManager::StartLucky() {
    setCurLuckyTimes(CurLuckyTimes() + 1);
    setFreeLuckyTimes(FreeLuckyTimes() + 1);
    if (BeFirstLucky()) {
        setBeFirstLucky(false);
        return kFirstPrizeSlot;
    }
    const int time = CurLuckyTimes();  // this spin included: a day's first spin reads entry 1
    int total = 0;
    for (const LuckyData& slot : LuckyDataList)
        if (const int weight = GetLuckyDataRate(slot, time); weight >= 1) total += weight;
    return pick(LuckyDataList, time, Random::range(0, std::max(total, 1)));
}
