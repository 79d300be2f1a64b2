/*
 * Formats moments and durations as text, reads date texts back and derives calendar values. The
 * moment form of the count-down reduces its moment to a difference from now and hands that to the
 * plain seconds form. `dateTimeText` and `parseDateTime` are a pair, so their layouts must change
 * together.
 */
#include "meta/time_manager.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/type.h"

void TimeManager::describe(Type<TimeManager>&) {}
RIPPLE_TYPE(TimeManager);

int64_t TimeManager::NowTime() { return Time::calendarSeconds(); }

std::string TimeManager::GetTimeStr(int time) { return fmt::format("{:02}", time); }

std::string TimeManager::GetCountDownTime(int time, bool hour, bool day) {
    // Each unit is what remains within the next larger one: 93784 seconds are 1 day, 2 hours, 3
    // minutes and 4 seconds, "01:02:03:04" in the day form.
    const int days = time / 86400, hours = time / 3600 % 24, minutes = time / 60 % 60, seconds = time % 60;
    // Tested first, so `hour` wins when both flags are set.
    if (hour)
        return fmt::format("{}:{}:{}", GetTimeStr(time / 3600 % 24), GetTimeStr(minutes),
                           GetTimeStr(seconds));
    if (day)
        return fmt::format("{}:{}:{}:{}", GetTimeStr(days), GetTimeStr(hours), GetTimeStr(minutes),
                           GetTimeStr(seconds));
    return fmt::format("{}:{}", GetTimeStr(minutes), GetTimeStr(seconds));
}

std::string TimeManager::GetCountDownTime(int64_t moment, bool hour, bool day, bool untilMoment) {
    const int64_t seconds = untilMoment ? moment - NowTime() : NowTime() - moment;
    // Narrowed to int, so the difference must stay within about 68 years either way.
    return GetCountDownTime(static_cast<int>(seconds), hour, day);
}

int TimeManager::dayOfYear(int64_t moment) {
    CalendarTime when = Time::fromSeconds(moment);
    CalendarTime first = when;
    first.month = 1;
    first.day = 1;
    first.hour = first.minute = first.second = 0;
    // Whole days since 1 January, plus one: 5 January 07:03 lies 4 full days after the year's
    // first midnight, so it is day 5.
    return static_cast<int>((moment - Time::toSeconds(first)) / 86400) + 1;
}

std::string TimeManager::dateTimeText(int64_t moment) {
    CalendarTime t = Time::fromSeconds(moment);
    return fmt::format("{}-{}-{} {}:{}:{}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::optional<int64_t> TimeManager::parseDateTime(std::string_view text) {
    auto halves = text::split(text::trim(text), ' ');
    if (halves.size() != 2) return std::nullopt;
    auto date = text::parseInts(halves[0], '-');
    auto clock = text::parseInts(halves[1], ':');
    // The null checks come first because the sizes are read through the optionals.
    if (!date || !clock || date->size() != 3 || clock->size() != 3) return std::nullopt;
    const int y = (*date)[0], mo = (*date)[1], d = (*date)[2], h = (*clock)[0], mi = (*clock)[1],
              s = (*clock)[2];
    using namespace std::chrono;
    // The calendar check knows month lengths and leap years: 2026-2-29 is refused, 2028-2-29
    // passes.
    if (y < 1 || y > 9999 ||
        !year_month_day{year{y}, month{unsigned(mo)}, std::chrono::day{unsigned(d)}}.ok())
        return std::nullopt;
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    return Time::toSeconds(CalendarTime{y, mo, d, h, mi, s, 0});
}

int64_t TimeManager::minDateTime() { return Time::toSeconds(CalendarTime{1, 1, 1, 0, 0, 0, 1}); }
