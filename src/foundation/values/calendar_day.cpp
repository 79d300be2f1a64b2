#include "foundation/values/calendar_day.h"

#include "engine/core/time.h"
#include "engine/storage/save_store.h"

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

}  // namespace

int dayOf(int64_t moment) {
    // Floor, not truncation: a moment before 1970 belongs to the day before.
    int64_t days = moment / kDaySeconds;
    if (moment % kDaySeconds < 0) --days;
    return static_cast<int>(days);
}

int today() {
    SaveStore& store = SaveStore::current();
    const int now = dayOf(Time::calendarSeconds());
    const int latest = store.getInt(kLatestKey, 0);
    if (now <= latest) return latest;
    store.setInt(kLatestKey, now);
    return now;
}

bool isNewDay(int storedDay) {
    const int now = today();
    if (storedDay >= 1 && storedDay <= kMostDayOfYear) {
        int year = Time::fromSeconds(static_cast<int64_t>(now) * kDaySeconds).year;
        int stored = firstDayOfYear(year) + storedDay - 1;
        if (stored > now) stored = firstDayOfYear(year - 1) + storedDay - 1;
        storedDay = stored;
    }
    return storedDay < now;
}

}  // namespace calendar_day
