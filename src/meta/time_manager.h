// The local time and count-down texts. Moments are local calendar seconds
// since 1970 (`Time::calendarSeconds`), so a set calendar moves them too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/type_fwd.h"
#include "foundation/singleton.h"

class TimeManager : public DSingleton<TimeManager> {
public:
    static void describe(Type<TimeManager>& type);

    /// Now, in local calendar seconds.
    static int64_t NowTime();
    /// `time` seconds as "hh:mm:ss" (`hour`), else "dd:hh:mm:ss" (`day`), else "mm:ss".
    static std::string GetCountDownTime(int time, bool hour, bool day);
    /// The seconds from now until `moment` (negative once it has passed), as above.
    static std::string GetCountDownTime(int64_t moment, bool hour, bool day, bool untilMoment);
    /// At least two digits: 9 gives "09", 100 gives "100".
    static std::string GetTimeStr(int time);

    /// Day of the year, 1 to 366.
    static int dayOfYear(int64_t moment);
    /// "Y-M-D h:m:s", numbers without leading zeros ("2026-1-5 7:3:9").
    static std::string dateTimeText(int64_t moment);
    /// Reads `dateTimeText`'s form back; nothing for any other text or an impossible date.
    static std::optional<int64_t> parseDateTime(std::string_view text);
    /// 0001-01-01 00:00:00, the default of a moment never set.
    static int64_t minDateTime();
};
