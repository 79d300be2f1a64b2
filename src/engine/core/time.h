// The three clocks of the running world. One step is `Time::kStep` seconds of
// unscaled time; game time moves by that times the time scale.
#pragma once

#include <cstdint>

/// A moment of the local calendar.
struct CalendarTime {
    int year = 1970, month = 1, day = 1;  ///< month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;  ///< 0 = Sunday
};

class Time {
public:
    static constexpr double kStep = 0.02;  ///< seconds: 50 steps a second on any display
    static constexpr int kMaxCatchUp = 3;  ///< steps run at most per drawn frame

    /// Game seconds since the world began (scaled).
    static double now();
    /// Game seconds of this step: kStep × scale (kStep inside fixed updates).
    static float delta();
    /// Unscaled seconds since the world began; always steps() × kStep.
    static double realNow();
    static float realDelta() { return static_cast<float>(kStep); }
    /// Steps run so far; the current step's number while it runs.
    static uint64_t steps();

    /// Default 1. At 0 updates still run but game time and fixed updates stop.
    static float scale();
    static void setScale(float scale);

    /// Local calendar seconds since 1970-01-01 00:00 (local time). Follows the
    /// system clock until `setCalendar`, then advances with the steps.
    static int64_t calendarSeconds();
    static CalendarTime calendar();
    static void setCalendar(int64_t localSeconds);
    static void setCalendar(const CalendarTime& when);
    /// Seconds since 1970 of a calendar moment (no time zone: local stays local).
    static int64_t toSeconds(const CalendarTime& when);
    static CalendarTime fromSeconds(int64_t seconds);
};
