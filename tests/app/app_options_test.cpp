/*
 * Checks the command line parser through its returned options and error text, and the calendar
 * parser through the differences between times. An empty error stands for success, and refused
 * input is compared with its whole message.
 */
#include "app/app_options.h"

#include <gtest/gtest.h>

#include "app/game_app.h"

TEST(AppOptions, ReadsEveryOption) {
    // `--developer` takes no value, so the `--seed` right after it must still be read as an
    // option.
    auto parsed = parseOptions({"--data-dir", "/tmp/x", "--size", "540x960", "--scene", "3", "--level", "11",
                                "--developer", "--seed", "42", "--date", "2027-01-05T10:00"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.dataDir, "/tmp/x");
    EXPECT_EQ(parsed.options.size, glm::ivec2(540, 960));
    EXPECT_EQ(parsed.options.scene, 3);
    EXPECT_EQ(parsed.options.level, 11);
    EXPECT_TRUE(parsed.options.developer);
    EXPECT_EQ(parsed.options.seed, 42u);
    EXPECT_EQ(parsed.options.date, "2027-01-05T10:00");
}

TEST(AppOptions, RefusesWhatItCannotUse) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The cases sit at the edges: a size lacking its height or with a zero side, a number with
    // trailing text, level 0, a negative seed, a missing value. Without the second argument a bare
    // word counts as an unknown option.
    for (const Case& c : std::vector<Case>{{{"--size", "540"}, "--size takes WxH, not '540'"},
                                           {{"--size", "0x960"}, "--size takes WxH, not '0x960'"},
                                           {{"--scene", "3x"}, "--scene takes a scene number, not '3x'"},
                                           {{"--level", "0"}, "--level takes a level number, not '0'"},
                                           {{"--seed", "-1"}, "--seed takes a whole number, not '-1'"},
                                           {{"--data-dir"}, "--data-dir needs a value"},
                                           {{"--fly"}, "unknown option --fly"},
                                           {{"script.play"}, "unknown option script.play"}}) {
        EXPECT_EQ(parseOptions(c.args).error, c.error) << c.args[0];
    }
    // With `true`, bare words and a lone "-" are collected in order, while the 2 belongs to
    // `--seed` and stays out of `rest`.
    auto withFiles = parseOptions({"a.play", "-", "--seed", "2"}, true);
    EXPECT_EQ(withFiles.error, "");
    EXPECT_EQ(withFiles.rest, (std::vector<std::string>{"a.play", "-"}));
}

TEST(AppOptions, CalendarTimes) {
    EXPECT_TRUE(parseCalendar("2027-01-05T10:00"));
    // Results count in seconds, and left-out seconds mean zero: one day gives 24 * 60 * 60 =
    // 86400.
    EXPECT_EQ(*parseCalendar("2027-01-05T10:00:30") - *parseCalendar("2027-01-05T10:00"), 30);
    EXPECT_EQ(*parseCalendar("2027-01-06T00:00") - *parseCalendar("2027-01-05T00:00"), 86400);
    // No time, month 13, hour 25, no minutes, and letters for the date.
    for (const char* bad :
         {"2027-01-05", "2027-13-01T10:00", "2027-01-05T25:00", "2027-01-05T10", "x-y-zT1:2"}) {
        EXPECT_FALSE(parseCalendar(bad)) << bad;
    }
}
