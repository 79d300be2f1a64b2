// Every level of the shipped level table wins on what its card says: the goal
// text a new player reads names the number that the run's goal compares, the
// distance to the end line or the time limit, never a star mark the run
// passes on its way to a different one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "engine/storage/files.h"
#include "levels_fixture.h"

namespace {

// The goal kinds the table uses.
constexpr int kKillBoss = 6, kRunDistance = 4, kCatch = 7, kRace = 9, kBossWar = 10;
constexpr int kTimedByMinNumber = 1;

/// The first whole number in `text` followed by `after`, if any.
std::optional<int> numberBefore(const std::string& text, const std::string& after) {
    std::smatch match;
    if (!std::regex_search(text, match, std::regex("([0-9]+)" + after))) return std::nullopt;
    return std::stoi(match[1]);
}

class ShippedLevelGoalsTest : public LevelsTest {
protected:
    ShippedLevelGoalsTest() {
        const char* source = std::getenv("RIPPLE_SOURCE");
        std::optional<std::string> shipped =
            files::read(std::string(source ? source : ".") + "/content/tables/ModelLevelData.xml");
        EXPECT_TRUE(shipped);
        start(shipped.value_or(""));
    }
};

TEST_F(ShippedLevelGoalsTest, TheCardOfAFreshLevelNamesWhatWinsIt) {
    ASSERT_EQ(levels->messages().size(), 48u);
    for (const auto& [id, level] : levels->messages()) {
        SCOPED_TRACE("level " + std::to_string(id));
        const std::string card = level->getTargetDescription(0);
        const std::vector<int>& stars = level->getStarCondition();
        ASSERT_EQ(stars.size(), 3u);
        const int timeLimit =
            level->completeType == kTimedByMinNumber ? level->minNumber : level->getLimitTime();
        // A time the card gives ("…秒内…") is the run's time limit.
        if (std::optional<int> seconds = numberBefore(card, "秒内")) {
            EXPECT_EQ(*seconds, timeLimit) << card;
        }
        // The number the card puts in place of the goal text's X.
        const std::optional<int> named = level->targetDescription.find('X') != std::string::npos
                                             ? std::optional<int>(stars[0])
                                             : std::nullopt;
        switch (level->levelType) {
            case kRunDistance:
                // Won at the end line, which lies at the level's length; every star is won there.
                ASSERT_TRUE(named) << card;
                EXPECT_EQ(*named, level->minNumber) << card;
                EXPECT_EQ(level->getResultStarNum(level->minNumber), 3) << card;
                break;
            case kCatch:
                // Won by the catch alone: the card's seconds are the limit that fails it.
                EXPECT_GT(timeLimit, 0) << card;
                EXPECT_EQ(level->getResultStarNum(timeLimit), 1) << card;
                break;
            case kRace:
                // Won with at least the card's rank.
                ASSERT_TRUE(named) << card;
                EXPECT_EQ(level->getResultStarNum(*named), 1) << card;
                EXPECT_EQ(level->getResultStarNum(*named + 1), 0) << card;
                break;
            case kKillBoss:
            case kBossWar:
                if (named) {
                    EXPECT_EQ(*named, level->getFinishGameNumber()) << card;
                }
                break;
            default:
                // Counted to the end line and compared with the goal count.
                ASSERT_TRUE(named || level->getFinishGameNumber() == 1) << card;
                if (named) {
                    EXPECT_EQ(*named, level->getFinishGameNumber()) << card;
                }
                EXPECT_GE(level->getResultStarNum(level->getFinishGameNumber()), 1) << card;
        }
    }
}

}  // namespace
