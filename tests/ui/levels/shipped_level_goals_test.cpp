// Every level of the shipped level table wins on what its card says: the goal
// text a new player reads names the number that the run's goal compares, the
// distance to the end line or the time limit, never a star mark the run
// passes on its way to a different one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "engine/storage/files.h"
#include "levels_fixture.h"
#include "ui/pages/activity/ui_activity.h"

namespace {

// The goal kinds the table uses.
constexpr int kKillBoss = 6, kRunDistance = 4, kCatch = 7, kRace = 9, kBossWar = 10, kFish = 14;
constexpr int kTimedByMinNumber = 1;

std::string sourceContent() {
    const char* source = std::getenv("RIPPLE_SOURCE");
    return std::string(source ? source : ".") + "/content";
}

/// The first whole number in `text` followed by `after`, if any.
std::optional<int> numberBefore(const std::string& text, const std::string& after) {
    std::smatch match;
    if (!std::regex_search(text, match, std::regex("([0-9]+)" + after))) return std::nullopt;
    return std::stoi(match[1]);
}

class ShippedLevelGoalsTest : public LevelsTest {
protected:
    ShippedLevelGoalsTest() {
        std::optional<std::string> shipped = files::read(sourceContent() + "/tables/ModelLevelData.xml");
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
                // Counted to the end line and compared with the goal count; a map level's card
                // says that only the end line completes it (the hub's run has none, the fishing
                // level plays off the road, and the test and activity levels show no card).
                if (id > 1 && id < 88 && level->levelType != kFish) {
                    EXPECT_NE(card.find("到终点"), std::string::npos) << card;
                }
                ASSERT_TRUE(named || level->getFinishGameNumber() == 1) << card;
                if (named) {
                    EXPECT_EQ(*named, level->getFinishGameNumber()) << card;
                }
                EXPECT_GE(level->getResultStarNum(level->getFinishGameNumber()), 1) << card;
        }
    }
}

// Every row's star marks run the way its goal's result runs, so that a try pays
// only the stars it reached: up for what a run gathers, down for a place or the
// seconds a catch takes. A goal won by its kills (its death carries no count)
// names the kill count in every mark, so that its win pays them all at once.
TEST_F(ShippedLevelGoalsTest, StarMarksFollowTheirGoalsDirectionAndCount) {
    constexpr int kCatchRide = 8;
    for (const auto& [id, level] : levels->messages()) {
        SCOPED_TRACE("level " + std::to_string(id) + " marks " + level->Star_Condition_Str);
        const std::vector<int>& marks = level->getStarCondition();
        ASSERT_EQ(marks.size(), 3u);
        const int type = level->levelType;
        const bool lowerIsBetter =
            type == kRace || (type == kCatch && level->completeType == kTimedByMinNumber);
        const bool byKills = type == kKillBoss || type == kCatchRide;
        for (size_t i = 1; i < marks.size(); ++i) {
            if (lowerIsBetter) {
                EXPECT_LT(marks[i], marks[i - 1]);
            } else if (byKills) {
                EXPECT_EQ(marks[i], marks[0]);
            } else {
                EXPECT_GE(marks[i], marks[i - 1]);
            }
        }
        EXPECT_GT(marks.back(), 0);
        if (byKills) {
            // The run counts kills up to the first mark; the card names the boss it beats.
            EXPECT_EQ(level->getFinishGameNumber(), 1);
        }
        // What a try that fell carries: nothing for a goal of kills, a catch or a race; the
        // metres still to run for a distance, which pay no star short of the end line.
        if (byKills || type == kCatch || type == kRace || type == kBossWar) {
            EXPECT_EQ(level->getResultStarNum(-1), 0);
        } else if (type == kRunDistance) {
            EXPECT_EQ(level->getResultStarNum(level->minNumber - 1), 0);
        }
        // No star is paid on an empty result.
        EXPECT_EQ(level->getResultStarNum(0), 0);
    }
}

// Every race, the map's and the running activity's alike, puts three rivals on its road whatever
// role the player wears: its level object in the run scene holds rival settings enough that three
// remain once the one wearing the player's role is left out. (A race row over a level object with
// no settings runs a plain road with nobody to race.)
TEST_F(ShippedLevelGoalsTest, EveryRaceFieldsThreeRivalsWhateverRoleThePlayerWears) {
    constexpr int kRivals = 3, kFirstRole = 100;
    pugi::xml_document roles, scene;
    ASSERT_TRUE(roles.load_file((sourceContent() + "/tables/roleAttrs.xml").c_str()));
    ASSERT_TRUE(scene.load_file((sourceContent() + "/scenes/Levels.xml").c_str()));
    std::set<int> races;
    for (const auto& [id, level] : levels->messages())
        if (level->levelType == kRace) races.insert(id);
    EXPECT_TRUE(races.contains(UIActivity::kRunLevel)) << "the running activity is a race";
    for (int id : races) {
        SCOPED_TRACE("level " + std::to_string(id));
        const std::string path = "//Object[@name='Level" + std::to_string(id) + "']//NpcLevelInfo";
        std::vector<int> numbers;
        for (pugi::xpath_node info : scene.select_nodes(path.c_str())) {
            const std::string name = info.node().attribute("npcName").value();
            ASSERT_TRUE(name.starts_with("NPC小人")) << name;
            numbers.push_back(std::stoi(name.substr(std::string("NPC小人").size())));
        }
        for (pugi::xpath_node role : roles.select_nodes("//RoleAttr/itemID")) {
            const int wears = role.node().text().as_int() - kFirstRole + 1;
            EXPECT_GE(std::count_if(numbers.begin(), numbers.end(), [&](int n) { return n != wears; }),
                      kRivals)
                << "role " << role.node().text().as_int();
        }
    }
}

}  // namespace
