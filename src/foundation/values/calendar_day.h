// The calendar day of the daily rules (the sign-in, the daily video limits,
// the lucky wheel's day, the online-time steps). Whole dates are compared, so
// a year later to the day is a new day too.
//
// A calendar set back stays on the latest day seen, so setting it back pays
// nothing twice. But a calendar that stays behind the latest day seen for
// `kCorrectedAfter` of online time is a corrected one: its day becomes the
// latest, and a rule last run on a day past it runs again. So a calendar once
// far ahead stops the daily rules for about a day of play, not until that date.
//
// Days are counted from 1970-01-01 of the local calendar. Settings (plain
// ints): "Calendar_LatestDay" the latest day seen, "Calendar_BehindSince" the
// online clock when the calendar was first seen behind it. Works on
// `SaveStore::current()`, which must be open.
#pragma once

#include <cstdint>
#include <string_view>

namespace calendar_day {

inline constexpr std::string_view kLatestKey = "Calendar_LatestDay";
inline constexpr std::string_view kBehindKey = "Calendar_BehindSince";
/// Seconds of online time (`OnlineClock`) after which a calendar behind the latest day is believed.
inline constexpr double kCorrectedAfter = 20 * 3600.0;

/// The whole local date of `moment` (local calendar seconds), as days since 1970.
int dayOf(int64_t moment);
/// The day the daily rules stand on: the calendar's, or the latest day seen
/// while the calendar lies behind it and is not yet believed. Keeps the latest.
int today();
/// Whether a daily rule that last ran on `storedDay` runs again today: on any
/// other day than `today()` (a later one, or one left when the calendar was
/// corrected, since every run stores `today()`).
/// A stored day from older saves (a day of the year, 1 to 366) counts as that
/// day of the present year, or of the last one when it lies ahead.
bool isNewDay(int storedDay);

}  // namespace calendar_day
