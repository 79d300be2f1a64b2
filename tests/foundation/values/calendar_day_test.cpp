#include "foundation/values/calendar_day.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/time.h"
#include "engine/storage/save_store.h"
#include "foundation/foundation_fixture.h"
#include "foundation/values/online_clock.h"

namespace {

class CalendarDayTest : public FoundationTest {
protected:
    static constexpr int64_t kDay = 86'400;
    void playedFor(int seconds) { SaveStore::current().setInt(OnlineClock::kKey, seconds); }
};

// A damaged "behind since" mark, in the future or below 0, counts as seen now: the calendar set
// back is believed once it has stayed so for its while of play, never left out for good.
TEST_F(CalendarDayTest, ADamagedBehindMarkCountsAsSeenNow) {
    for (int mark : {std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(mark);
        SaveStore::current().deleteAll();
        playedFor(1000);
        Time::setCalendar(100 * kDay);
        ASSERT_EQ(calendar_day::today(), 100);
        Time::setCalendar(90 * kDay);
        SaveStore::current().setInt(calendar_day::kBehindKey, mark);
        EXPECT_EQ(calendar_day::today(), 100) << "behind: the latest day holds for now";
        playedFor(1000 + static_cast<int>(calendar_day::kCorrectedAfter));
        EXPECT_EQ(calendar_day::today(), 90) << "a while of play later the calendar is believed";
    }
}

}  // namespace
