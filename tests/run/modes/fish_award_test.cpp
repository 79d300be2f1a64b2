// The fishing run's award phases, stepped frame by frame without the screens: each kind starts,
// places its fish or its shark, and ends by its time or by the answer to the continue offer; the
// refusals; a pause holds every timer; and a trigger-started phase after a shark prop is not taken
// for a shark.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../obstacles/obstacle_fixture.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "run/core/game/master.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/player_control.h"
#include "run/modes/fish/awards/fish_award_level_manager.h"
#include "run/modes/fish/endless_level_manager.h"
#include "run/skills/bodies/ships_control.h"

namespace {

using State = FishAwardState;

/// An award map of one group per gap, each with an empty species table.
std::string awardMap(const std::vector<float>& gaps) {
    std::string xml = "<items>";
    for (float gap : gaps)
        xml += "<item><showGapTime>" + std::to_string(gap) +
               "</showGapTime><pos><x>0</x><y>0</y><z>20</z></pos></item>";
    return xml + "</items>";
}

/// The player's ship with its coat (so it may shoot), and the award manager started: each
/// phase kind waits 1 s before it runs and 1 s after; shoals run 3 s, the trigger's map 2 s,
/// the shark is chased 2 s and a continue rewinds it to 1 s.
class FishAwardTest : public ObstacleTest {
protected:
    FishAwardTest() {
        // In "rows" the third group waits 0.5 s, while "flat" has no gap at all. That second map
        // is the case where placing could repeat without end inside one frame.
        put("data/fishAward/rows.xml", awardMap({0, 0, 0.5f}));
        put("data/fishAward/flat.xml", awardMap({0, 0}));
        ship = &player();
        ships = &SceneObject::create("Ship", &ship->object()).addComponent<ShipsControl>();
        ships->coat = &SceneObject::create("Coat", &ships->object());
        award = &SceneObject::create("FishAwardLevelManager").addComponent<FishAwardLevelManager>();
        award->pathStr = "data/fishAward/";
        award->inLeaveTime = 1;
        award->outLeaveTime = 1;
        award->testTime = 1;
        award->probList = {{.mapName = "rows", .time = 3}};
        award->prob2List = {{.mapName = "flat", .time = 3}};
        award->goldSharkList = {{.mapName = "rows", .time = 2}};
        // The single entry has a threshold of 100, so the shark phase does not depend on the roll.
        // The catch time of 2 and the restore time of 1 leave one second to run after a paid
        // continue.
        award->sharkList = {{.fishId = 7, .catchTime = 2, .restoreTime = 1, .probability = 100}};
        world.step();
    }
    void seconds(float s) { world.run(int(s / Time::kStep + 0.5f)); }
    /// Steps until the manager is in `s`; the seconds that took.
    float reach(State s) {
        // The limit of 1000 steps turns a phase that does not arrive into a failed expectation
        // instead of an endless loop.
        int steps = 0;
        for (; award->state != s && steps < 1000; ++steps) world.step();
        EXPECT_EQ(award->state, s);
        return float(steps * Time::kStep);
    }
    // Each placed group hangs under the manager as a direct child, so the child count tells how
    // many groups are in the scene.
    int holders() const { return award->object().childCount(); }
    // Stands in for the continue screen by sending its event. The handler runs inside this call,
    // so tests can read the rewound time without a step in between.
    static void answer(bool paid) {
        GameContinueFish evt(paid);
        GameEventDispatcher::dispatcherEvent(nullptr, evt);
    }

    CharacterControl* ship = nullptr;
    ShipsControl* ships = nullptr;
    FishAwardLevelManager* award = nullptr;
};

TEST_F(FishAwardTest, EachMapPhaseWaitsRunsItsTimeAndGoesBackToChecking) {
    // For the trigger case the kind is not passed to the start call. Its length comes from
    // goldSharkList, whose entry runs 2 s.
    struct Case {
        bool trigger;
        FishRewardType kind;
        float length;
    } cases[] = {
        {false, FishRewardType::鱼群, 3}, {false, FishRewardType::鱼群2, 3}, {true, FishRewardType::鱼群, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger ? "trigger" : std::to_string(int(c.kind)));
        // The cases share one manager, so each must find it back in the checking state, or its
        // start would be refused.
        ASSERT_EQ(award->state, State::检测);
        const int count = award->awardCount;
        ASSERT_TRUE(c.trigger ? award->StartGameAward() : award->StartAward(c.kind));
        EXPECT_EQ(award->state, State::进入逃离);
        EXPECT_EQ(award->awardCount, count + 1);
        EXPECT_TRUE(award->CheckAward()) << "run time stands still from the start";
        // The entry wait is 1 s, so this stops about 0.1 s into the placing state.
        seconds(1.1f);
        EXPECT_EQ(award->state, State::生成);
        EXPECT_GE(holders(), 2) << "the map's first groups are placed at once";
        EXPECT_FALSE(award->IsRewardShark());
        // Stops 0.2 s before the end of the phase. The next 0.4 s goes 0.2 s beyond it, which
        // brackets the length from both sides.
        seconds(c.length - 0.3f);
        EXPECT_EQ(award->state, State::生成);
        seconds(0.4f);
        EXPECT_EQ(award->state, State::离开逃离);
        seconds(1.1f);
        EXPECT_EQ(award->state, State::检测);
        EXPECT_FALSE(award->CheckAward());
        // The count is read one step after the state changes, which gives the removal of the
        // holders a frame to take effect.
        world.step();
        EXPECT_EQ(holders(), 0) << "the group holders go with the phase";
    }
}

TEST_F(FishAwardTest, GroupsArePlacedByTheirGapsAndAMapWithoutGapsOncePerFrame) {
    award->StartAward(FishRewardType::鱼群);
    reach(State::生成);
    EXPECT_EQ(holders(), 2) << "two groups of gap 0 in the first frame; the third waits 0.5 s";
    seconds(0.4f);
    EXPECT_EQ(holders(), 2);
    // 0.55 s in total, past the third group's 0.5 s gap. That group makes 3 holders, and the list
    // starting again adds its two groups without a gap, hence 5.
    seconds(0.15f);
    EXPECT_EQ(holders(), 5) << "the third, then the list again from its start";
    // Ends the phase early. The extra step after it brings the holder count back to 0 before the
    // next map is counted.
    award->AwardEnd();
    reach(State::检测);
    world.step();

    award->StartAward(FishRewardType::鱼群2);
    reach(State::生成);
    EXPECT_EQ(holders(), 2);
    world.step();
    EXPECT_EQ(holders(), 4) << "a map whose gaps are all 0: one pass a frame, not without end";
}

TEST_F(FishAwardTest, AMissingMapPlacesNothingAndThePhaseStillEnds) {
    // The length comes from this list entry and not from the file, so the phase still has its 1 s
    // although the map cannot be loaded.
    award->probList = {{.mapName = "gone", .time = 1}};
    award->StartAward(FishRewardType::鱼群);
    seconds(1.1f);
    EXPECT_EQ(award->state, State::生成);
    EXPECT_EQ(holders(), 0);
    seconds(1.0f);
    EXPECT_EQ(award->state, State::离开逃离);

    // Cleared during the leaving wait. The start is still accepted afterwards, since an empty list
    // does not count as a refusal.
    award->probList.clear();
    seconds(1.1f);
    ASSERT_TRUE(award->StartAward(FishRewardType::鱼群));
    seconds(1.1f);
    EXPECT_NE(award->state, State::生成) << "no map entry at all: the phase has no length";
}

TEST_F(FishAwardTest, TheSharkIsChasedToItsCatchTimeAndTheAnswerDecidesTheRest) {
    ASSERT_TRUE(award->StartAward(FishRewardType::鲨鱼));
    seconds(1.1f);
    ASSERT_EQ(award->state, State::生成);
    EXPECT_TRUE(award->IsRewardShark());
    EXPECT_TRUE(award->IsRewardSharkRestore(false));
    // This is about 2.05 s into the chase, yet the time reads exactly 2: it is held at the catch
    // time. The wait has lasted about 0.05 s, well within testTime, so the manager has not
    // answered for itself yet.
    seconds(1.95f);
    ASSERT_FLOAT_EQ(award->awardCurrTime, 2) << "at the catch time the chase waits for the answer";

    // Paid: the chase goes back to the restore time and runs on for the difference.
    answer(true);
    EXPECT_FLOAT_EQ(award->awardCurrTime, 1);
    // Brings the chase from 1 to about 1.5, and the next 0.55 s carries it to the catch time
    // again, where it stops for another offer.
    seconds(0.5f);
    EXPECT_EQ(award->state, State::生成);
    EXPECT_LT(award->awardCurrTime, 2);
    seconds(0.55f);
    ASSERT_FLOAT_EQ(award->awardCurrTime, 2) << "the second offer";

    // Declined: the phase ends in the next frame.
    answer(false);
    // The answer only marks the phase as over. The state changes when the manager is next stepped.
    EXPECT_EQ(award->state, State::生成);
    world.step();
    EXPECT_EQ(award->state, State::离开逃离);
    seconds(1.1f);
    EXPECT_EQ(award->state, State::检测);
}

TEST_F(FishAwardTest, WithoutScreensTheSharkWaitsThenRewindsOnceAndEnds) {
    award->StartAward(FishRewardType::鲨鱼);
    reach(State::生成);
    seconds(2.1f);  // the chase to its catch time
    EXPECT_FLOAT_EQ(award->awardCurrTime, 2);
    // The wait began about 2 s into the chase and lasts 1 s, so at 3.1 s the rewind is about 0.1 s
    // old. The time then reads near 1.1, inside the tolerance.
    seconds(1.0f);  // the run's own answer after `testTime`
    EXPECT_TRUE(award->IsRewardSharkRestore(true));
    EXPECT_NEAR(award->awardCurrTime, 1, 0.15f) << "rewound to the restore time";
    // No second wait for an answer is added here, or this would take about a second longer.
    const float rest = reach(State::离开逃离);
    EXPECT_NEAR(rest, 1, 0.15f) << "from the restore time to the catch time, then the end";
}

TEST_F(FishAwardTest, AShoalIgnoresTheOffersAnswerAndAnEmptySharkListEndsAtOnce) {
    award->StartAward(FishRewardType::鱼群);
    seconds(1.1f);
    // Sent 0.1 s into the shoal. The phase must still be running a second later and end at its own
    // 3 s.
    answer(false);
    seconds(1.0f);
    EXPECT_EQ(award->state, State::生成) << "a declined offer ends a shark phase only";
    seconds(2.0f);
    ASSERT_EQ(award->state, State::离开逃离);
    seconds(1.1f);

    award->sharkList.clear();
    ASSERT_TRUE(award->StartAward(FishRewardType::鲨鱼));
    // Covers the entry wait exactly. One more step is enough to reach the leaving state, because
    // there is no chase to time.
    seconds(1.0f);
    world.step();
    EXPECT_EQ(award->state, State::离开逃离) << "no shark to chase";
}

TEST_F(FishAwardTest, APauseHoldsEveryTimer) {
    award->StartAward(FishRewardType::鱼群);
    seconds(1.1f);
    const int placed = holders();
    Master::SetState(GameState::Pause);
    // Far longer than the whole phase, so a timer that ignored the pause would have ended it or
    // placed more groups.
    seconds(10);
    EXPECT_EQ(award->state, State::生成);
    EXPECT_EQ(holders(), placed);
    Master::SetState(GameState::Running);
    // With the 0.1 s before the pause this makes 3.1 s of running time, just past the shoal's 3 s.
    seconds(3.0f);
    EXPECT_EQ(award->state, State::离开逃离);
}

TEST_F(FishAwardTest, APropIsRefusedWhileItCannotStartAPhase) {
    EndlessLevelManager& timed =
        SceneObject::create("EndlessLevelManager").addComponent<EndlessLevelManager>();
    world.step();
    // Each case sets one obstacle and then removes it, so a refusal can be put down to that
    // obstacle alone. A missing undo would let the following cases pass for the wrong reason.
    struct Case {
        const char* why;
        std::function<void()> set, undo;
    } cases[] = {
        {"a phase runs", [&] { award->StartAward(FishRewardType::鱼群); }, [&] { award->ResetCheckAward(); }},
        {"a zone forbids props", [&] { award->setCanUseProp(false); }, [&] { award->setCanUseProp(true); }},
        {"no coat", [&] { ships->coat.reset(); }, [&] { ships->coat = &ships->object(); }},
        {"the time is up", [&] { timed.isGameOver = true; }, [&] { timed.isGameOver = false; }},
        {"a push zone", [&] { PlayerControl::Instance()->pauseRunTime = true; },
         [&] { PlayerControl::Instance()->pauseRunTime = false; }},
    };
    for (const Case& c : cases) {
        c.set();
        // Read after the obstacle is set, because the first case starts a phase itself. A refused
        // call must leave both the state and the count as it finds them.
        const State before = award->state;
        const int count = award->awardCount;
        EXPECT_FALSE(award->StartAward(FishRewardType::鲨鱼)) << c.why;
        EXPECT_EQ(award->state, before) << c.why;
        EXPECT_EQ(award->awardCount, count) << c.why;
        c.undo();
    }
    // Shows that every obstacle was really removed and that nothing else in the scene was causing
    // the refusals.
    EXPECT_TRUE(award->StartAward(FishRewardType::鲨鱼));
}

TEST_F(FishAwardTest, ATriggerPhaseAfterASharkPropIsNotAShark) {
    award->StartAward(FishRewardType::鲨鱼);
    seconds(1.1f);
    // Declining works before the catch time as well, here about 0.1 s into the chase.
    answer(false);
    reach(State::检测);
    world.step();

    ASSERT_TRUE(award->StartGameAward());
    seconds(1.1f);
    EXPECT_EQ(award->rewardType, FishRewardType::鲨鱼) << "the trigger keeps the last prop kind";
    // Since rewardType still names the last prop, it cannot decide this by itself. Code that asks
    // for a shark has to go through IsRewardShark.
    EXPECT_FALSE(award->IsRewardShark());
    EXPECT_FLOAT_EQ(award->awardTotalTime, 2) << "the trigger map's time, not the shark's";
    EXPECT_GE(holders(), 2) << "its groups are placed";
    seconds(2.0f);
    EXPECT_EQ(award->state, State::离开逃离);
}

TEST_F(FishAwardTest, TheEditorsSavedLayoutLoadsBackAndAFailedSaveKeepsIt) {
    award->mapName = "rows";
    // The editor's load places all three groups at once, whatever their gaps, and without a world
    // step.
    award->LoadMapHandler();
    ASSERT_EQ(holders(), 3);
    // Moved from the z of 20 in the file to 40, so the later check can tell the edited layout from
    // the original map.
    award->object().child(2)->setPosition({1, 0, 40});
    award->mapName = "edited";
    award->SaveMapHandler();
    EXPECT_EQ(holders(), 0) << "a saved layout is cleared from the editor";
    award->LoadMapHandler();
    ASSERT_EQ(holders(), 3) << "a layout saved into the resources is the one loaded back";
    EXPECT_FLOAT_EQ(award->object().child(2)->position().z, 40);

    // A plain file with the folder's name makes it impossible to create the folder, which forces
    // the save to fail.
    put("data/fishAward/blocked", "a file where the save wants a folder");
    award->mapName = "blocked/edited";
    LogCapture log;
    award->SaveMapHandler();
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains("blocked/edited.xml"));
    EXPECT_EQ(holders(), 3) << "a failed save keeps the layout to try again";
}

}  // namespace
