// Date helpers of the road library: dates as local calendar times, counted
// in whole seconds from 1 January 1970.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

/// A local calendar date and time, to the millisecond.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

namespace DateUtil {

/// Ticks of 100 ns in a second.
inline constexpr int64_t SECS_TO_TICKS = 10000000;
/// 1 January 1970, 00:00.
inline constexpr DateTime refDate{std::chrono::local_days{std::chrono::year{1970} / 1 / 1}};
/// The smallest date: 1 January of year 1.
inline constexpr DateTime minDate{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

DateTime MakeDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
/// The local time now.
DateTime Now();

DateTime ConvertToDateTime(int secs);
/// Whole seconds from `refDate`, truncated.
int ConvertToInt32(DateTime date);
/// "dd/mm/yyyy" or "dd/mm/yyyy hh:mm:ss"; any other length, or parts that
/// are no numbers or no date, give `minDate`.
DateTime ConvertToDateTime(std::string_view date);
int ConvertToInt32(std::string_view date);
/// "dd/mm/yyyy".
std::string ConvertToString(DateTime date);
std::string ConvertToString(int date);
/// "dd/mm/yyyy hh:mm:ss".
std::string ConvertToStringWithSeconds(DateTime date);
std::string ConvertToStringWithSeconds(int date);
/// The first date after `from` on `dow`: a week later when `from` is one.
DateTime GetNextDateOfDayOfWeek(DateTime from, std::chrono::weekday dow);

}  // namespace DateUtil
