/*
 * Checks the helpers that turn table text into lists and look values up in them. Text is first
 * split into numbers or stages, then read by index or by level, where a read outside the data
 * gives a fallback. Rows are keyed last, with repeated keys dropped and logged.
 */
#include "foundation/items/collectible_table.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "foundation/foundation_fixture.h"

namespace {

using collectible::at;
using collectible::bonusAt;
using collectible::clamped;
using collectible::parseInts;
using collectible::stageBonusAt;

TEST(CollectibleTable, ListsLeaveOutWhatDoesNotReadAndReportIt) {
    std::vector<std::string> bad;
    auto note = [&](std::string_view part) { bad.emplace_back(part); };
    EXPECT_EQ(parseInts("3,x,5,,7", note), (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(bad, (std::vector<std::string>{"x", ""}));
    EXPECT_TRUE(parseInts("", note).empty());
    // Spaces around a number are ignored, and the callback for bad parts may be left out.
    EXPECT_EQ(collectible::parseFloats("1.5, 2 ,y"), (std::vector<float>{1.5f, 2.0f}));
}

TEST(CollectibleTable, ReadsOutsideAListAnswerTheFallback) {
    const std::vector<int> upgrades{7, 8, 9};
    EXPECT_EQ(at(upgrades, 2, -1), 9);
    EXPECT_EQ(at(upgrades, 3, -1), -1);
    EXPECT_EQ(at(upgrades, -1, 0), 0);
    // Indexes 3 and 40 stop at the last entry, 9, and -5 at the first, 7. Only an empty list gives
    // the fallback.
    for (auto [index, expected] : {std::pair{0, 7}, {2, 9}, {3, 9}, {40, 9}, {-5, 7}})
        EXPECT_EQ(clamped(upgrades, index, 0), expected) << index;
    EXPECT_EQ(clamped({}, 2, 0), 0);
}

TEST(CollectibleTable, BonusBlocksAndStages) {
    // Two bonuses over five levels: block 0 is 10..14, block 1 is 20..24.
    const std::vector<int> bonuses{10, 11, 12, 13, 14, 20, 21, 22, 23, 24};
    struct Case {
        int level, index, expected;
    };
    // Levels count from 1. Level 5 of bonus 1 is place 1 * 5 + 4 = 9, which holds 24. Levels 0 and
    // 6 lie outside the block, and bonus 2 would start at place 10, past the end.
    for (Case c : {Case{1, 0, 10}, {5, 0, 14}, {1, 1, 20}, {5, 1, 24}, {0, 0, -1}, {6, 0, -1}, {3, 2, -1}})
        EXPECT_EQ(bonusAt(bonuses, c.level, c.index, 5, -1), c.expected) << c.level << "/" << c.index;

    // Two stages of three levels, one bonus each: "1,2,3#4,5,6".
    auto stages = collectible::parseStages("1,2,3#4,5,6");
    // Level 4 is the first level of the second stage and reads 4. Level 7 would need a third
    // stage, and bonus 1 a second block of three within its stage.
    for (Case c : {Case{1, 0, 1}, {3, 0, 3}, {4, 0, 4}, {6, 0, 6}, {7, 0, -1}, {2, 1, -1}})
        EXPECT_EQ(stageBonusAt(stages, c.level, c.index, 3, -1), c.expected) << c.level << "/" << c.index;
}

using CollectibleTableLog = FoundationTest;

// Uses the fixture because it switches the log on, and the repeat is checked through the log.
TEST_F(CollectibleTableLog, OfTwoRowsWithOneKeyTheFirstStays) {
    struct Row {
        int id;
        std::string name;
    };
    std::vector<Row> rows{{3, "a"}, {4, "b"}, {3, "c"}};
    LogCapture log;
    auto keyed = collectible::byKey(
        rows, [](const Row& r) { return r.id; }, "things");
    ASSERT_EQ(keyed.size(), 2u);
    EXPECT_EQ((*keyed.find(3))->name, "a");
    EXPECT_TRUE(log.contains("things: 3 repeated"));
}

TEST_F(CollectibleTableLog, PagedRowsDropARepeatedItemBeforeTheyTakeAPage) {
    struct Row {
        int item, page;
        std::string name;
    };
    // "c" repeats item 3, so page 2 is left to "d"; "b" comes second on page 1.
    std::vector<Row> rows{{3, 1, "a"}, {4, 1, "b"}, {3, 2, "c"}, {5, 2, "d"}};
    LogCapture log;
    // Items are checked before pages. If pages went first, "c" would hold page 2 and "d" would be
    // lost. "b" is a new item but finds page 1 taken, hence the second message, which names the
    // page.
    auto paged = collectible::byItemThenPage(
        rows, [](const Row& r) { return r.item; }, [](const Row& r) { return r.page; }, "things");
    ASSERT_EQ(paged.size(), 2u);
    EXPECT_EQ((*paged.find(1))->name, "a");
    EXPECT_EQ((*paged.find(2))->name, "d");
    EXPECT_TRUE(log.contains("things: 3 repeated"));
    EXPECT_TRUE(log.contains("things: 1 repeated"));
}

}  // namespace
