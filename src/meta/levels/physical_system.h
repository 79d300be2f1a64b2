// Stamina: item 240. One point comes back every 300 s up to 100; stamina is
// permanent (always full, shown as "无限") once bought so or with any VIP
// level (item 803). Nothing spends it yet: level entry only compares.
//
// The count is the inventory's. The timer is kept here and stored through
// `PlayerUtils` (scrambled): "Physical_RemainTime" (s to the next point),
// "Physical_LastChangeTime" (the moment counted up to, in ticks of 100 ns
// since 0001-01-01, local) and "Physucal_isPermanent" (1 or 0).
//
// Every read of the count or the timer first credits the time passed. A
// clock set back credits nothing and counting restarts from the new time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PhysicalSystem {
public:
    static constexpr int Recover_Interval = 300;  ///< s per point
    static constexpr int Physical_Limit = 100;
    static constexpr int kItem = 240;
    static constexpr int kVipItem = 803;
    static constexpr std::string_view Save_Remain = "Physical_RemainTime";
    static constexpr std::string_view Save_LastChange = "Physical_LastChangeTime";
    static constexpr std::string_view Permanent_Physical = "Physucal_isPermanent";

    /// Made and read on first use.
    static PhysicalSystem& instance();
    /// Forgets the instance, so the next use reads the save again (a new launch).
    static void forgetInstance();

    bool isPermanent() const;
    /// The count after crediting the time passed.
    int getPhysicalPoint();
    int getPhysicalLimit() const { return Physical_Limit; }
    int getPhysicalLimitUpdate() const { return 0; }
    /// Seconds to the next point after crediting the time passed.
    int getPhysicalRecoverRemainTime();
    void addPhysicalNumber(int value);
    /// False when permanent; else adds `value`.
    bool buyPhysicalByPoint(int value);
    /// False when permanent already; else permanent, full and saved.
    bool buyPermanent();
    /// True without spending when permanent; false when short; else spends and saves.
    bool costPhysicalPoint(int value);
    /// Gives back `value` unless permanent stamina was bought.
    void returnPhysicalForFailed(int value);
    /// Exactly 100 points, a full timer, counted from now.
    void physicalFull();

    void Save();
    void Read();
    /// Credits the time since `Last_Change_Time`.
    void changeThePhysicalMessage();

    /// "5:00", "0:07": minutes and two-digit seconds.
    static std::string timeText(int seconds);
    /// Local calendar seconds as ticks of 100 ns since 0001-01-01, and back;
    /// nothing for a text that is no tick count.
    static int64_t ticksOf(int64_t seconds);
    static std::optional<int64_t> secondsOfTicks(std::string_view ticks);

    int remainTime = 0;            ///< s to the next point
    int64_t Last_Change_Time = 0;  ///< local calendar seconds counted up to
    bool isPermanentPhysical = false;

private:
    PhysicalSystem() = default;
    static int count(int itemId);
    static void add(int itemId, int value);

    static inline std::unique_ptr<PhysicalSystem> _instance;
};
