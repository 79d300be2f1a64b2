/*
 * Answers clock readings from the current Clocks and converts between calendar fields and seconds.
 * With no Clocks current, the readings fall back to 0, and the scale to 1. The calendar follows
 * system local time until a base is set, then becomes that base plus the steps run since.
 */
#include "engine/core/time.h"

#include <chrono>
#include <ctime>

#include "engine/core/clocks.h"

namespace {
Clocks* clocks() { return Clocks::current; }
}  // namespace

double Time::now() { return clocks() ? clocks()->gameTime : 0; }
float Time::delta() {
    Clocks* c = clocks();
    if (!c) return 0;
    return c->inFixed ? static_cast<float>(kStep) : c->delta;
}
double Time::realNow() { return clocks() ? clocks()->realTime() : 0; }
uint64_t Time::steps() { return clocks() ? clocks()->steps : 0; }
float Time::scale() { return clocks() ? clocks()->scale : 1; }
void Time::setScale(float scale) {
    // Zero, negative and NaN scales all become 0, so game time can stop but not run backwards.
    if (Clocks* c = clocks()) c->scale = scale > 0 ? scale : 0;
}

int64_t Time::calendarSeconds() {
    Clocks* c = clocks();
    // The cast drops the fraction: 125 steps after the base are 2.5 s and add 2.
    if (c && c->calendarSet) return c->calendarBase + int64_t(double(c->steps - c->calendarBaseStep) * kStep);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return int64_t(now) + local.tm_gmtoff;
}

CalendarTime Time::calendar() { return fromSeconds(calendarSeconds()); }

void Time::setCalendar(int64_t localSeconds) {
    if (Clocks* c = clocks()) {
        c->calendarSet = true;
        c->calendarBase = localSeconds;
        c->calendarBaseStep = c->steps;
    }
}

void Time::setCalendar(const CalendarTime& when) { setCalendar(toSeconds(when)); }

int64_t Time::toSeconds(const CalendarTime& when) {
    using namespace std::chrono;
    sys_days day =
        year_month_day{year{when.year}, month{unsigned(when.month)}, std::chrono::day{unsigned(when.day)}};
    return int64_t(day.time_since_epoch().count()) * 86400 + when.hour * 3600 + when.minute * 60 +
           when.second;
}

CalendarTime Time::fromSeconds(int64_t seconds) {
    using namespace std::chrono;
    // Rounds down before 1970, where plain division would leave a negative rest: -1 gives day -1
    // and rest 86399, which is 23:59:59.
    int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    int64_t rest = seconds - days * 86400;
    sys_days day{std::chrono::days{days}};
    year_month_day ymd{day};
    CalendarTime t;
    t.year = int(ymd.year());
    t.month = int(unsigned(ymd.month()));
    t.day = int(unsigned(ymd.day()));
    t.hour = int(rest / 3600);
    t.minute = int(rest / 60 % 60);
    t.second = int(rest % 60);
    t.weekday = int(weekday{day}.c_encoding());
    return t;
}
