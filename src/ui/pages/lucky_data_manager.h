// The lucky turntable's slots, spin prices and counters. Each day some spins
// are free, advert spins are used first, and later spins cost an amount that
// grows with the spins made that day. The slot is drawn by weights that
// depend on today's spin count; a player's very first spin lands on slot 6.
//
// Counters are scrambled keys: "CurLuckyTimes", "FreeLuckyTimes",
// "TURNTABLE_FREE_TIMES" (advert spins left), "BeFirstLucky" (1 until the
// first spin ever) and "SaveLuckyDay" (the `calendar_day` of the last reset;
// a calendar set back starts no new day).
#pragma once

#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "meta/collection/item_data.h"

/// One slot; its position is `index` × 45 degrees.
struct LuckyData {
    static void describe(Type<LuckyData>& type);
    int index = 0;  ///< 0..7
    int itemID = 0;
    int itemNum = 0;
    /// Weight by today's spin count: entry k for the k-th spin, the last for every later one.
    std::vector<int> rateList;
};

/// One price step.
struct LuckyCostData {
    static void describe(Type<LuckyCostData>& type);
    int time = 0;
    ItemData costData;
};

class LuckyDataManager : public Component {
public:
    static inline Ref<LuckyDataManager> Instance;  ///< The first created; kept across scene loads.
    /// The instance, made on a new object when none exists.
    static LuckyDataManager& Get();
    static void describe(Type<LuckyDataManager>& type);
    static constexpr int kFirstPrizeSlot = 6;
    static constexpr int kSlotDegrees = 45;

    int MaxLuckyTimesDaily = 20;  ///< spins a day shown to the player; none are refused
    int MaxFreeLuckyTimes = 1;
    std::vector<LuckyCostData> luckyCostData;  ///< The default steps when empty.
    std::vector<LuckyData> LuckyDataList;      ///< The default eight slots when empty.

    static std::vector<LuckyData> defaultSlots();
    static std::vector<LuckyCostData> defaultCosts();

    int CurLuckyTimes() const;
    void setCurLuckyTimes(int value);
    int FreeLuckyTimes() const;
    void setFreeLuckyTimes(int value);
    int VideoFreeTimes() const;
    void setVideoFreeTimes(int value);
    bool BeFirstLucky() const;
    void setBeFirstLucky(bool value);
    int SaveLuckyDay() const;
    void setSaveLuckyDay(int value);

    void ReadData();
    void ClearDaily();
    /// Free spins left today; below 1 means none.
    int GetFreeTimes() const;
    ItemData GetLuckyCostData() const;
    /// The slot numbered `index`, else the first slot.
    const LuckyData& GetLuckyData(int index) const;
    static int GetLuckyDataRate(const LuckyData& data, int time);
    /// Counts a spin and answers the slot it lands on.
    int StartLucky();
    /// The weighted draw over `slots` for spin `time` with the drawn number `r` (0 ≤ r < total).
    static int pick(const std::vector<LuckyData>& slots, int time, int r);

private:
    void onCreated() override;
    void onDestroyed() override;
};
