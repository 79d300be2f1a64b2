#include "foundation/values/calendar_day.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/time.h"
#include "engine/storage/save_store.h"
#include "foundation/values/online_clock.h"

namespace calendar_day {

namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr int kMostDayOfYear = 366;

int firstDayOfYear(int year) {
    CalendarTime first;
    first.year = year;
    first.month = 1;
    first.day = 1;
    return dayOf(Time::toSeconds(first));
}

/// The latest day seen, after today's day has been weighed against it.
int latestDay(int now) {
    SaveStore& store = SaveStore::current();
    const int latest = store.getInt(kLatestKey, 0);
    if (now >= latest) {
        if (now > latest) store.setInt(kLatestKey, now);
        if (store.hasKey(kBehindKey)) store.deleteKey(kBehindKey);
        return now;
    }
    // Behind: believed once it has stayed so for a while of play.
    // In 64 bits: a damaged mark at the far end of an int does not wrap.
    const int64_t online = static_cast<int64_t>(std::floor(OnlineClock::now()));
    const int64_t since = store.getInt(kBehindKey, -1);
    // No mark, or one in the future or below 0 (damaged): behind since now.
    if (!store.hasKey(kBehindKey) || since > online || since < 0) {
        store.setInt(kBehindKey,
                     static_cast<int>(std::clamp<int64_t>(online, 0, std::numeric_limits<int>::max())));
        return latest;
    }
    if (online - since < kCorrectedAfter) return latest;
    store.setInt(kLatestKey, now);
    store.deleteKey(kBehindKey);
    return now;
}

}  // namespace

int dayOf(int64_t moment) {
    // Floor, not truncation: a moment before 1970 belongs to the day before.
    int64_t days = moment / kDaySeconds;
    if (moment % kDaySeconds < 0) --days;
    return static_cast<int>(days);
}

int today() { return latestDay(dayOf(Time::calendarSeconds())); }

bool isNewDay(int storedDay) {
    const int now = today();
    if (storedDay >= 1 && storedDay <= kMostDayOfYear) {
        int year = Time::fromSeconds(static_cast<int64_t>(now) * kDaySeconds).year;
        int stored = firstDayOfYear(year) + storedDay - 1;
        if (stored > now) stored = firstDayOfYear(year - 1) + storedDay - 1;
        storedDay = stored;
    }
    // A run stored past today was made before the calendar was corrected: that day is gone.
    return storedDay != now;
}

}  // namespace calendar_day
