// The calendar day of the daily rules (the sign-in, the daily video limits,
// the lucky wheel's day, the online-time steps), proof against a clock set
// back: the latest day seen is stored, a day before it is never new, and
// whole dates are compared, so a year later to the day is a new day too.
//
// Days are counted from 1970-01-01 of the local calendar. Works on
// `SaveStore::current()`, which must be open.
#pragma once

#include <cstdint>
#include <string_view>

namespace calendar_day {

inline constexpr std::string_view kLatestKey = "Calendar_LatestDay";

/// The whole local date of `moment` (local calendar seconds), as days since 1970.
int dayOf(int64_t moment);
/// Today, or the latest day seen when the calendar says earlier; the latest is stored.
int today();
/// Whether a daily rule that last ran on `storedDay` runs again today. A
/// stored day from older saves (a day of the year, 1 to 366) counts as that
/// day of the present year, or of the last one when it lies ahead.
bool isNewDay(int storedDay);

}  // namespace calendar_day
