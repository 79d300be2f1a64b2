/*
 * Checks how durations and moments are turned into text and back, then the balloon reward whose
 * labels use such count-downs. The tests set the game calendar by hand, so each expected text
 * follows from a known second. The balloon keeps the start of its phase in the save under
 * "ballonTime", which is why it carries on after a relaunch.
 */
#include <gtest/gtest.h>

#include "engine/canvas/graphics/text.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "meta/time_manager.h"
#include "ui/rewards/ballon_time_system.h"
#include "ui/shop/shop_fixture.h"

namespace {

using TimeTextsTest = ShopTest;

TEST_F(TimeTextsTest, CountDownsAreWrittenInTheirForms) {
    struct Case {
        int seconds;
        bool hour, day;
        const char* text;
    } cases[] = {
        {3725, true, false, "01:02:05"}, {90061, false, true, "01:01:01:01"}, {90061, true, true, "01:01:01"},
        {125, false, false, "02:05"},    {3725, false, false, "02:05"},  // whole hours are not shown
    };
    // 90061 seconds is one day, one hour, one minute and one second. The day flag alone gives four
    // fields, but with the hour flag set as well the day is left out.
    for (const Case& c : cases) EXPECT_EQ(TimeManager::GetCountDownTime(c.seconds, c.hour, c.day), c.text);
    EXPECT_EQ(TimeManager::GetTimeStr(0), "00");
    EXPECT_EQ(TimeManager::GetTimeStr(10), "10");
    EXPECT_EQ(TimeManager::GetTimeStr(100), "100");
}

TEST_F(TimeTextsTest, MomentsReadBackToTheSecond) {
    // The text form has no leading zeros, and the parser must take exactly that form back.
    const int64_t moment = Time::toSeconds({2026, 1, 5, 7, 3, 9});
    EXPECT_EQ(TimeManager::dateTimeText(moment), "2026-1-5 7:3:9");
    EXPECT_EQ(TimeManager::parseDateTime("2026-1-5 7:3:9"), moment);
    EXPECT_EQ(TimeManager::parseDateTime(TimeManager::dateTimeText(TimeManager::minDateTime())),
              TimeManager::minDateTime());
    // 2026 is not a leap year, so 29 February is refused although the text is well formed.
    for (const char* bad :
         {"", "2026-1-5", "2026-13-1 0:0:0", "2026-2-29 0:0:0", "2026-1-5 24:0:0", "x-1-1 0:0:0"})
        EXPECT_FALSE(TimeManager::parseDateTime(bad)) << bad;
    EXPECT_EQ(TimeManager::dayOfYear(Time::toSeconds({2024, 12, 31, 23, 0, 0})), 366);
    EXPECT_EQ(TimeManager::dayOfYear(Time::toSeconds({2026, 1, 1, 0, 0, 0})), 1);
}

TEST_F(TimeTextsTest, TheBalloonWaitsThenStaysReadyOnePhaseAtATime) {
    const int64_t start = Time::toSeconds({2026, 5, 1, 8, 0, 0});
    Time::setCalendar(start);
    BallonTimeSystem& balloon = BallonTimeSystem::instance();
    EXPECT_EQ(balloon.allTimeText(), "02:30");
    Time::setCalendar(start + 100);
    EXPECT_EQ(balloon.readyTimeText(), "00:50");

    relaunch();
    Time::setCalendar(start + 3600);  // an hour later, after a restart
    // The ready phase starts when the balloon is next asked, not when the 150-second wait ran out.
    // 3600 seconds is exactly eight rounds of 150 + 300, so counting in fixed rounds would show
    // "02:30" here.
    EXPECT_EQ(balloon.allTimeText(), "05:00");
    EXPECT_EQ(balloon.readyTimeText(), "可领取");
    Time::setCalendar(start + 3600 + 299);
    EXPECT_EQ(balloon.allTimeText(), "00:01");
    Time::setCalendar(start + 3600 + 300);
    EXPECT_EQ(balloon.readyTimeText(), "02:30");

    Text& label = SceneObject::create("Label").addComponent<Text>();
    balloon.showReadyTime(label);
    EXPECT_EQ(label.text, "02:30");

    SaveStore::current().setString("ballonTime", "soon");
    EXPECT_EQ(balloon.allTimeText(), "02:30") << "an unreadable start begins a new wait";
}

}  // namespace
