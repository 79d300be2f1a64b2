/*
 * Exercises the static table of game values through its public calls: how one slot holds int,
 * float and text, how run values feed their records, how sub values sum up, and which writes raise
 * events. The fixture clears the table before a test and records the events it hears, so a test
 * listens, writes, and then compares the recorded list. Some tests relaunch with restart to see
 * which values were also put into the settings.
 */
#include "foundation/values/game_data_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/foundation_fixture.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/player_utils.h"

namespace {

using T = G_DataType;

class GameDataTest : public FoundationTest {
protected:
    // The table is static and would carry one test's values into the next, so it is cleared here,
    // with the first 35 slots reset one by one as well.
    GameDataTest() {
        GameDataManager::Initialize();
        GameDataManager::Reset();
        for (int i = 0; i < 35; ++i) GameDataManager::resetVal(static_cast<T>(i));
    }
    // The listeners are bound to this fixture while the dispatcher outlives it, so they have to go
    // before the fixture does.
    ~GameDataTest() override {
        for (auto& [tag, listener] : listening) GameEventDispatcher::removeListener(tag, listener);
    }
    // Keeps the listener next to its tag because removing it later takes both.
    void listen(std::string_view tag) {
        listening.emplace_back(std::string(tag), OnGameEvent(this, &GameDataTest::note));
        GameEventDispatcher::addListener(tag, listening.back().second);
    }
    void note(const EventSender& sender, GameEvent& evt) {
        // A sender's text is appended after "<" with no closing bracket, as in
        // "G_StartGameEvent<G_StartGameEvent".
        heard.push_back(evt._TAG + (sender.text.empty() ? "" : "<" + std::string(sender.text)));
        // Runs after the event is recorded, so events that the callback raises land behind the one
        // that caused them.
        if (onHeard) onHeard(evt);
    }

    std::vector<std::pair<std::string, OnGameEvent<>>> listening;
    std::vector<std::string> heard;
    std::function<void(GameEvent&)> onHeard;
};

TEST_F(GameDataTest, CellsAreSeparateAndHeldWithAnOffset) {
    G_Data fresh;
    EXPECT_EQ(fresh.getVali(), 0);
    EXPECT_EQ(fresh.getValf(), 0);
    EXPECT_EQ(fresh.getValstr(), "");
    EXPECT_GE(fresh.FLAG, 124);
    EXPECT_LE(fresh.FLAG, 878);
    // Zero is held as the bare offset, so with a FLAG of 200 the int cell of an untouched value
    // reads 200.
    EXPECT_EQ(fresh.iVal, fresh.FLAG);

    GameDataManager::setVal(T::Coin_Collection, 5);
    // With false the read looks at the float cell alone, which the int write left at 0; with true
    // it converts from the kind last written.
    EXPECT_EQ(GameDataManager::getValf(T::Coin_Collection, false), 0);
    EXPECT_EQ(GameDataManager::getValf(T::Coin_Collection, true), 5);
    EXPECT_EQ(GameDataManager::getValstr(T::Coin_Collection, true), "5");
    EXPECT_NE(GameDataManager::getData(T::Coin_Collection).iVal, 5);

    GameDataManager::setVal(T::Game_Star, "abc");
    EXPECT_EQ(GameDataManager::getVali(T::Game_Star, true), 0);
    GameDataManager::setVal(T::Game_Star, "12");
    EXPECT_EQ(GameDataManager::getVali(T::Game_Star, true), 12);
    GameDataManager::setVal(T::Game_Star, -2.75f);
    // The fraction is cut off toward zero: -2.75 reads as -2, not -3.
    EXPECT_EQ(GameDataManager::getVali(T::Game_Star, true), -2);
    EXPECT_EQ(GameDataManager::getValstr(T::Game_Star, true), "-2.75");
    GameDataManager::addVal(T::Game_Star, 0.5f);
    EXPECT_FLOAT_EQ(GameDataManager::getValf(T::Game_Star), -2.25f);
}

TEST_F(GameDataTest, RunValuesRaiseTheirBest) {
    GameDataManager::setVal(T::Distance_Highest, 300);
    // A run value replaces its record only when it is higher: 500 beats 300 here, while 600 later
    // leaves 800 alone.
    GameDataManager::setVal(T::Distance_Game, 500);
    EXPECT_EQ(GameDataManager::getVali(T::Distance_Highest), 500);
    GameDataManager::setVal(T::Distance_Highest, 800);
    GameDataManager::setVal(T::Distance_Game, 600);
    EXPECT_EQ(GameDataManager::getVali(T::Distance_Highest), 800);
    GameDataManager::addVal(T::Score_Game, 40);
    EXPECT_EQ(GameDataManager::getVali(T::Score_Highest), 40);
    GameDataManager::setVal(T::Score_Game, 12.5f);
    EXPECT_FLOAT_EQ(GameDataManager::getValf(T::Score_Highest), 12.5f);
}

TEST_F(GameDataTest, TheLevelIsMirroredIntoTheSettings) {
    GameDataManager::setVal(T::Game_Level, 3);
    // Only setVal copies the level to the settings, so the table goes on to 4 while the stored
    // level stays at 3.
    GameDataManager::addVal(T::Game_Level, 1);
    EXPECT_EQ(GameDataManager::getVali(T::Game_Level), 4);
    restart();
    EXPECT_EQ(PlayerUtils::GetInt("last_game_level__", 0), 3) << "an add is not mirrored";
}

TEST_F(GameDataTest, SubValuesGrowAndSumIntoTheMainValue) {
    // Writing index 4 of an empty list grows it to five entries, the first four at 0, and the main
    // value becomes their sum.
    GameDataManager::setVal(T::红包, 4, 10);
    G_Data& money = GameDataManager::getData(T::红包);
    ASSERT_EQ(money.list.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(GameDataManager::getVali(T::红包, i), 0);
    EXPECT_EQ(GameDataManager::getVali(T::红包, 4), 10);
    EXPECT_EQ(GameDataManager::getVali(T::红包), 10);
    GameDataManager::addVal(T::红包, 4, 10);
    GameDataManager::addVal(T::红包, 1, 5);
    EXPECT_EQ(GameDataManager::getVali(T::红包, 4), 20);
    EXPECT_EQ(GameDataManager::getVali(T::红包), 25);
    // Index -1 stands for the main value: 20 at index 4 plus 5 at index 1.
    EXPECT_EQ(GameDataManager::getVali(T::红包, -1), 25);
    EXPECT_EQ(GameDataManager::getVali(T::Skin_Index, 7), 0);
    EXPECT_TRUE(GameDataManager::getData(T::Skin_Index).list.size() < 8) << "a read does not grow the list";
    GameDataManager::resetVal(T::红包);
    EXPECT_EQ(GameDataManager::getVali(T::红包, 4), 0);
    // A reset zeroes the entries but keeps the list's length.
    EXPECT_EQ(money.list.size(), 5u);
}

TEST_F(GameDataTest, WritesOfEventValuesRaiseEventsInOrderNestedOnesToo) {
    listen(G_CollectionCoinEvent::Tag);
    listen(G_KillNpcEvent::Tag);
    listen(G_HealthEvent::Tag);
    onHeard = [](GameEvent& evt) {
        // Writes from inside a listener, so the kill event is nested in the coin event and is
        // expected before the health event of the later write.
        if (evt._TAG == G_CollectionCoinEvent::Tag) GameDataManager::addVal(T::Kill_NPC, 1);
    };
    GameDataManager::setVal(T::Coin_Collection, 5);
    GameDataManager::setVal(T::Health, 3.0f);
    GameDataManager::setVal(T::Game_Mode, 2);  // no event
    EXPECT_EQ(heard, (std::vector<std::string>{"G_CollectionCoinEvent", "G_KillNpcEvent", "G_HealthEvent"}));
    EXPECT_EQ(GameDataManager::getVali(T::Kill_NPC), 1);
    EXPECT_TRUE(GameDataManager::hasEvent(T::Task_Progress));
    EXPECT_FALSE(GameDataManager::hasEvent(T::Game_Mode));
}

TEST_F(GameDataTest, EachEventValueSetsItsSlotsBitModulo64) {
    uint64_t expected = 0;
    // Slots from 64 up wrap around: 104 sets bit 40, 114 bit 50 and 115 bit 51.
    for (int bit : {2, 39, 42, 48, 104 - 64, 114 - 64, 115 - 64}) expected |= uint64_t(1) << bit;
    EXPECT_EQ(GameDataManager::eventFlags, expected);
}

TEST_F(GameDataTest, ResetInGameClearsTheRunQuietlyAndAnnouncesTheStart) {
    listen(G_CollectionCoinEvent::Tag);
    listen(G_StartGameEvent::EVT_TAG);
    int levelSeen = 0;
    onHeard = [&](GameEvent& evt) {
        if (auto* start = dynamic_cast<G_StartGameEvent*>(&evt)) levelSeen = start->curLevelId;
    };
    GameDataManager::setVal(T::Coin_Collection, 9);
    GameDataManager::setVal(T::Role_Id, 3);
    GameDataManager::setVal(T::Game_Level, -1);
    DynamicData::setRunScore(120.5f);
    // Drops the event of the coin write above, so that what follows comes from ResetInGame alone.
    // Clearing the coins there must raise no coin event, though the test listens for it.
    heard.clear();
    GameDataManager::ResetInGame();
    EXPECT_EQ(heard, std::vector<std::string>{"G_StartGameEvent<G_StartGameEvent"});
    EXPECT_EQ(levelSeen, -1);
    EXPECT_EQ(GameDataManager::getVali(T::Coin_Collection), 0);
    EXPECT_EQ(GameDataManager::getVali(T::Role_Id), 3);
    EXPECT_EQ(DynamicData::RunScore(), 0);
    EXPECT_TRUE(GameDataManager::CurrentGaming());
    // A level of -1 starts a run without entering level mode; the run with level 12 below turns it
    // on.
    EXPECT_FALSE(GameDataManager::HasEnterLevelMode());
    GameDataManager::setVal(T::Game_Level, 12);
    GameDataManager::ResetInGame();
    EXPECT_EQ(levelSeen, 12);
    EXPECT_TRUE(GameDataManager::HasEnterLevelMode());
    restart();
    EXPECT_TRUE(GameDataManager::HasEnterLevelMode()) << "stored, so it outlives the launch";
    EXPECT_EQ(PlayerUtils::GetInt("last_game_level__", 0), 12);
}

TEST_F(GameDataTest, LoadoutIdsAreNormalised) {
    struct Case {
        T slot;
        int value;
        int (*read)();
        int expected;
    };
    // Short indices and full ids are both accepted in a slot. Roles differ by 100 (3 and 103),
    // pets by 31 (2 and 33), riders by 930 and snowboards by 960; negative values all come out as
    // -1.
    const Case cases[] = {
        {T::Role_Id, 3, &GameDataManager::getCurrentRoleId, 103},
        {T::Role_Id, 104, &GameDataManager::getCurrentRoleId, 104},
        {T::Role_Id, 104, &GameDataManager::getCurrentRoleIndex, 4},
        {T::Pet_ID, -1, &GameDataManager::getCurrentPetId, -1},
        {T::Pet_ID, -1, &GameDataManager::getCurrentPetIndex, -1},
        {T::Pet_ID, 2, &GameDataManager::getCurrentPetId, 33},
        {T::Pet_ID, 33, &GameDataManager::getCurrentPetIndex, 2},
        {T::Rider_ID, 1, &GameDataManager::getCurrentRiderId, 931},
        {T::Rider_ID, 931, &GameDataManager::getCurrentRiderIndex, 1},
        {T::Snow_Board_Index, 961, &GameDataManager::getCurrentSnowboardIndex, 1},
        {T::Snow_Board_Index, -5, &GameDataManager::getCurrentSnowboardId, -1},
    };
    for (const Case& c : cases) {
        GameDataManager::setVal(c.slot, c.value);
        EXPECT_EQ(c.read(), c.expected) << static_cast<int>(c.slot) << " = " << c.value;
    }
}

TEST_F(GameDataTest, ActivitiesFollowTheCalendar) {
    auto on = [](int month, int day) {
        CalendarTime when;
        when.year = 2026;
        when.month = month;
        when.day = day;
        Time::setCalendar(when);
        return GameDataManager::getActivityId();
    };
    EXPECT_EQ(on(12, 25), ActivityIdD::Activity_Christmas);
    EXPECT_EQ(on(12, 18), ActivityIdD::Normal);
    EXPECT_EQ(on(10, 31), ActivityIdD::Activity_Wanshengji);
    // The period runs across the month's end: 6 November still belongs to it and 7 November does
    // not.
    EXPECT_EQ(on(11, 6), ActivityIdD::Activity_Wanshengji);
    EXPECT_EQ(on(11, 7), ActivityIdD::Normal);
}

TEST_F(GameDataTest, RunCountersReadBackThroughTheirOffsets) {
    DynamicData::setRunScore(120.5f);
    DynamicData::setFishCake(-3);
    DynamicData::setIsPlayerDie(true);
    // Adding an offset to a float and taking it off again can round, hence a tolerance here and
    // exact checks for the ints.
    EXPECT_NEAR(DynamicData::RunScore(), 120.5f, 1e-3f);
    EXPECT_EQ(DynamicData::FishCake(), -3);
    DynamicData::Clear();
    EXPECT_EQ(DynamicData::RunScore(), 0);
    EXPECT_EQ(DynamicData::FishCake(), 0);
    EXPECT_TRUE(DynamicData::IsPlayerDie()) << "the run clears the flag itself";
    // Clear leaves this static flag standing, so it is put back by hand for the tests that follow.
    DynamicData::setIsPlayerDie(false);
}

}  // namespace
