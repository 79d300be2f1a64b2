// Distinct draws for the task tables, the number-list texts, and the list
// adapter's change flag.
#include "meta/tasks/task_system_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "ui/tasks/list_adapter.h"

// The upper bound is exclusive: [10, 20) holds ten values, so a request for 12 yields 10 and one
// for 10 yields all of them. An empty range such as [4, 4) and a negative count both yield an
// empty list.
TEST(TaskSystemUtils, DrawsAreDistinctWithinTheRangeAndShuffled) {
    Random::seed(7);
    struct Case {
        int num, min, max;
        size_t expected;
    };
    for (Case c : {Case{5, 10, 20, 5}, {10, 10, 20, 10}, {12, 10, 20, 10}, {3, 4, 4, 0}, {-1, 0, 5, 0}}) {
        std::vector<int> drawn = TaskSystemUtils::getRandomIntList(c.num, c.min, c.max);
        EXPECT_EQ(drawn.size(), c.expected) << c.num << " of [" << c.min << ", " << c.max << ")";
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size()) << "distinct";
        for (int n : drawn) {
            EXPECT_GE(n, c.min);
            EXPECT_LT(n, c.max);
        }
    }
    // The whole range drawn: every order turns up, not only the sorted one.
    std::set<std::vector<int>> orders;
    // Three values have six orders. Asking for more than three different ones also rules out a
    // list that is merely rotated, which could show three at most.
    for (int i = 0; i < 40; ++i) orders.insert(TaskSystemUtils::getRandomIntList(3, 0, 3));
    EXPECT_GT(orders.size(), 3u);
}

TEST(TaskSystemUtils, ItsDrawsLeaveTheGamesGeneratorAlone) {
    Random::seed(11);
    // The first value after seed 11 is noted and the seed set again. If any call in between drew
    // from Random, the later next() would return a different value.
    const uint32_t untouched = Random::next();
    Random::seed(11);
    std::vector<int> list{1, 2, 3, 4};
    TaskSystemUtils::randomList(list);
    EXPECT_EQ(TaskSystemUtils::getRandomIntList(4, 0, 8).size(), 4u);
    EXPECT_EQ(Random::next(), untouched) << "a seed must replay the same game";
    for (int i = 0; i < 50; ++i) {
        const int n = TaskSystemUtils::clockRange(-2, 3);
        EXPECT_GE(n, -2);
        EXPECT_LT(n, 3);
    }
    EXPECT_EQ(TaskSystemUtils::clockRange(5, 5), 5);
}

TEST(TaskSystemUtils, ARepeatedCandidateIsDrawnAgain) {
    // A static counter stands in for a capture, because only a lambda without captures converts to
    // the plain function pointer that the unary plus makes of it.
    auto next = [](int, int) {
        static int calls = 0;
        return ++calls == 1 ? 4 : 6;  // 4 is taken too, 6 is free
    };
    EXPECT_EQ(TaskSystemUtils::getRandomNum({3, 4}, 3, 0, 10, +next), 6);
    // The candidate 5 is not in the list, so the generator is not asked; it would have answered 6.
    EXPECT_EQ(TaskSystemUtils::getRandomNum({3, 4}, 5, 0, 10, +next), 5) << "a free candidate stays";
}

TEST(TaskSystemUtils, NumberListsReadAndWriteWithCommas) {
    // The second argument replaces an item that is no number, here "x", and the space before 4
    // does no harm.
    EXPECT_EQ(TaskSystemUtils::stringToIntList("3, 4,x,-1", -2), (std::vector<int>{3, 4, -2, -1}));
    EXPECT_EQ(TaskSystemUtils::intListToString({3, 4, -1}), "3,4,-1");
    EXPECT_EQ(TaskSystemUtils::intListToString({}), "");
}

TEST(ListAdapter, ANoticeMarksItDirty) {
    ListAdapter list;
    EXPECT_FALSE(list.isDirty);
    EXPECT_TRUE(list.isInitFinish());
    list.OnNotify();
    EXPECT_TRUE(list.isDirty);
}
