/*
 * Checks the text, Base64 and date helpers with fixed inputs and exact results. Number formatting
 * takes its separators from the shared ConfigParams instance, so the test that changes them also
 * resets that instance. The filter builds its answer in one static list, which is why the list's
 * address is compared across calls. Text that can't be parsed as a date gives DateUtil::minDate
 * rather than an exception.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/save_store.h"
#include "engine/storage/temp_folder.h"
#include "road/format/config_params.h"
#include "road/format/date_util.h"
#include "road/format/string_util.h"

TEST(StringUtil, ComparesAndFormats) {
    TempFolder folder;
    std::unique_ptr<SaveStore> save = SaveStore::open({.folder = folder.path()});
    EXPECT_EQ(StringUtil::Compare("Road", "road"), 0);
    // By byte value 'R' (82) sorts before 'r' (114), which would give a negative answer, so the
    // expected 1 pins an order that isn't plain byte order.
    EXPECT_EQ(StringUtil::Compare("Road", "road", false), 1);
    struct Row {
        int n;
        const char* text;
    };
    // Grouping starts at four digits, and a negative number is expected without separators: 1005
    // gives "1,005" but -4000 stays "-4000".
    for (Row r : {Row{999, "999"}, Row{1005, "1,005"}, Row{12345678, "12,345,678"}, Row{-4000, "-4000"}})
        EXPECT_EQ(StringUtil::FormatNumbers(r.n), r.text);
    EXPECT_EQ(StringUtil::FormatNumbers(2.5f), "2.50");
    EXPECT_EQ(StringUtil::FormatNumbers(3.075f), "3.07");  // truncated, not rounded
    EXPECT_EQ(StringUtil::FormatNumbers(-2.5f), "-2.50");
    // The separators are the settings object's.
    ConfigParams::Instance().thousandsSeparator = ".";
    ConfigParams::Instance().decimalSeparator = ",";
    EXPECT_EQ(StringUtil::FormatNumbers(1234567), "1.234.567");
    EXPECT_EQ(StringUtil::FormatNumbers(2.5f), "2,50");
    // The separators live in shared state, so without this reset "." and "," would still apply to
    // number formatting in later tests.
    ConfigParams::ResetInstance();
    EXPECT_EQ(StringUtil::FilterStringArray({"a", "b", "a"}, {"a"}), (std::vector<std::string>{"a", "a"}));
    // The answer is built in the one shared list, emptied first, within its 32 slots.
    const std::string* room = StringUtil::stringFilterHelper.data();
    EXPECT_GE(StringUtil::stringFilterHelper.capacity(), 32u);
    StringUtil::FilterStringArray({"x", "y"}, {"y"});
    EXPECT_EQ(StringUtil::stringFilterHelper, (std::vector<std::string>{"y"}));
    EXPECT_EQ(StringUtil::stringFilterHelper.data(), room);
    std::vector<std::string> names{"b", "A", "c"};
    StringUtil::SortStringArray(names);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_EQ(StringUtil::ToString(glm::vec3(1, 2.5f, -3)), "(1, 2.5, -3)");
}

TEST(StringUtil, Base64RoundTrips) {
    std::vector<uint8_t> bytes{0x01, 0x10, 0x00, 0x00, 0xE7, 0x03, 0xFF};
    std::string text = StringUtil::EncodeTo64(bytes);
    // Seven bytes make two full groups of three and one byte left over, 0xFF, which becomes "/w"
    // plus two padding signs.
    EXPECT_EQ(text, "ARAAAOcD/w==");
    EXPECT_EQ(StringUtil::DecodeFrom64ToByteArray(text), bytes);
    EXPECT_FALSE(StringUtil::DecodeFrom64ToByteArray(std::nullopt));
    EXPECT_FALSE(StringUtil::DecodeFrom64ToByteArray(std::string("not*base64")));
    EXPECT_EQ(StringUtil::DecodeFrom64(StringUtil::EncodeTo64("road")), "road");
    EXPECT_EQ(StringUtil::EncodeTo64(std::vector<uint8_t>{}), "");
}

TEST(DateUtil, ConvertsDatesAndSeconds) {
    EXPECT_EQ(StringUtil::FromStringToDate("5/3/2026"), DateUtil::MakeDate(2026, 3, 5));
    // The order is day, month, year, and the parts need no leading zeros; with the year missing
    // the whole text is rejected.
    EXPECT_EQ(StringUtil::FromStringToDate("5/3"), DateUtil::minDate);
    EXPECT_EQ(StringUtil::FromStringToDate("x/3/2026"), DateUtil::minDate);
    EXPECT_EQ(DateUtil::ConvertToDateTime("05/03/2026"), DateUtil::MakeDate(2026, 3, 5));
    EXPECT_EQ(DateUtil::ConvertToDateTime("05/03/2026 07:08:09"), DateUtil::MakeDate(2026, 3, 5, 7, 8, 9));
    // One digit too many for the year: trailing text must not be dropped silently.
    EXPECT_EQ(DateUtil::ConvertToDateTime("05/03/20260"), DateUtil::minDate);
    // Whole seconds count from 1 January 1970, so 86400 = 24 * 60 * 60 lands exactly one day
    // later.
    EXPECT_EQ(DateUtil::ConvertToDateTime(86400), DateUtil::MakeDate(1970, 1, 2));
    EXPECT_EQ(DateUtil::ConvertToInt32(DateUtil::MakeDate(1970, 1, 2)), 86400);
    EXPECT_EQ(DateUtil::ConvertToStringWithSeconds(DateUtil::MakeDate(2026, 3, 5, 7, 8, 9)),
              "05/03/2026 07:08:09");
    EXPECT_EQ(StringUtil::FromDateToString(DateUtil::MakeDate(2026, 3, 5)), "5/3/2026");

    DateTime monday = DateUtil::MakeDate(2026, 12, 28);  // a Monday
    // Asking for the weekday the date already has moves on a full week, 28 December to 4 January,
    // and also crosses the year end.
    EXPECT_EQ(DateUtil::GetNextDateOfDayOfWeek(monday, std::chrono::Monday), DateUtil::MakeDate(2027, 1, 4));
    EXPECT_EQ(DateUtil::GetNextDateOfDayOfWeek(monday, std::chrono::Tuesday),
              DateUtil::MakeDate(2026, 12, 29));
}
