/*
 * Pins both sides of every threshold in choose: a memory size below 600, zero included, gives the
 * low level 0, while -1 leaves the decision to the width, which changes level at 500 and above
 * 1000.
 */
#include <gtest/gtest.h>

#include "run/core/graphics/quality_manager.h"

TEST(QualityManagerTest, MemoryOrElseTheScreenWidthPicksTheLevel) {
    struct Case {
        int memory, width, level;
        bool low;
    };
    for (const Case& c :
         {Case{599, 720, 0, true}, Case{600, 720, 2, false}, Case{0, 2000, 0, true}, Case{-1, 499, 1, true},
          Case{-1, 500, 2, false}, Case{-1, 1000, 2, false}, Case{-1, 1001, 3, false}}) {
        const QualityManager::Choice choice = QualityManager::choose(c.memory, c.width);
        EXPECT_EQ(choice.level, c.level) << c.memory << " MB, " << c.width << " px";
        EXPECT_EQ(choice.isLow, c.low) << c.memory << " MB, " << c.width << " px";
    }
}
