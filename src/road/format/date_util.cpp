/*
 * Converts between calendar dates, whole seconds counted from refDate and day-first text. Text is
 * cut at fixed positions, checked and passed to MakeDate, while the other direction goes through
 * split, which breaks a date into its calendar parts. The int overloads chain the DateTime ones,
 * so both share the same rules.
 */
#include "road/format/date_util.h"

#include <charconv>
#include <ctime>

#include <fmt/core.h>

namespace DateUtil {
namespace {

using namespace std::chrono;

struct Parts {
    int year, month, day, hour, minute, second;
};

Parts split(DateTime date) {
    // Floor rounds towards the past, which keeps the time of day from going negative before 1970:
    // one second before refDate becomes 31 December 1969, 23:59:59.
    local_days day = floor<days>(date);
    year_month_day ymd(day);
    hh_mm_ss<milliseconds> time(date - day);
    return {int(ymd.year()),           int(unsigned(ymd.month())),  int(unsigned(ymd.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())};
}

bool number(std::string_view text, int& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character that is no digit, so the end check is what rejects
    // "1a". A leading minus is accepted here, which is why the caller tests for negative times.
    return ec == std::errc() && p == text.data() + text.size();
}

}  // namespace

DateTime MakeDate(int y, int m, int d, int hour, int minute, int second) {
    // The time is added as a duration, so hour 24 carries over to midnight of the next day.
    return DateTime{local_days{year{y} / month(unsigned(m)) / day(unsigned(d))}} + hours(hour) +
           minutes(minute) + seconds(second);
}

DateTime Now() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: 124 and 0 mean January 2024.
    return MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec);
}

DateTime ConvertToDateTime(int secs) { return refDate + seconds(secs); }

int ConvertToInt32(DateTime date) { return int(duration_cast<seconds>(date - refDate).count()); }

DateTime ConvertToDateTime(std::string_view text) {
    if (text.size() != 10 && text.size() != 19) return minDate;
    int d, m, y, hour = 0, minute = 0, second = 0;
    if (!number(text.substr(0, 2), d) || !number(text.substr(3, 2), m) || !number(text.substr(6, 4), y))
        return minDate;
    if (text.size() == 19 && (!number(text.substr(11, 2), hour) || !number(text.substr(14, 2), minute) ||
                              !number(text.substr(17, 2), second)))
        return minDate;
    year_month_day ymd{year{y}, month(unsigned(m)), day(unsigned(d))};
    // ok() knows month lengths and leap years: 29/02/2024 passes, 29/02/2023 gives minDate. Year 0
    // is valid to chrono, so it needs its own test.
    if (!ymd.ok() || y < 1 || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
        return minDate;
    return MakeDate(y, m, d, hour, minute, second);
}

int ConvertToInt32(std::string_view date) { return ConvertToInt32(ConvertToDateTime(date)); }

std::string ConvertToString(DateTime date) {
    Parts p = split(date);
    return fmt::format("{:02}/{:02}/{:02}", p.day, p.month, p.year);
}

std::string ConvertToString(int date) { return ConvertToString(ConvertToDateTime(date)); }

std::string ConvertToStringWithSeconds(DateTime date) {
    Parts p = split(date);
    return fmt::format("{:02}/{:02}/{:02} {:02}:{:02}:{:02}", p.day, p.month, p.year, p.hour, p.minute,
                       p.second);
}

std::string ConvertToStringWithSeconds(int date) {
    return ConvertToStringWithSeconds(ConvertToDateTime(date));
}

DateTime GetNextDateOfDayOfWeek(DateTime from, weekday dow) {
    // Starting a day ahead gives a full week when the weekday already matches. The time of day is
    // kept, and `dow` must be a valid weekday or the loop never ends.
    DateTime next = from + days(1);
    while (weekday(floor<days>(next)) != dow) next += days(1);
    return next;
}

}  // namespace DateUtil
