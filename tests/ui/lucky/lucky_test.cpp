// The lucky wheel and the guess game: what a spin or a press keeps at once,
// the guards of their tables, and what a refresh chooses.
#include <gtest/gtest.h>

#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/data/templates.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "foundation/events/game_event.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/player_utils.h"
#include "ui/lucky/lucky_common.h"
#include "ui/lucky/ui_big_wheel_effects.h"
#include "ui/lucky/ui_big_wheel_main_panel.h"
#include "ui/lucky/ui_big_wheel_manager.h"
#include "ui/lucky/ui_guess_main_panel.h"
#include "ui/lucky/ui_guess_manager.h"
#include "ui/shop/shop_fixture.h"

namespace {

constexpr int kPrize = 3;  // shields
// A second prize, distinct from kPrize, so that wheels can be told apart by what they give.
constexpr int kOther = 20;

// Builds one table row. `version` is what init selects by, `results` the star change of each
// segment, and `chancesid` the chance record for each star level, so "0,0,0" makes a three-star
// wheel. `fromserver` "Y" makes the wheel wait for a grant, and `single` "Y" withholds a prize
// already owned.
std::string wheel(int id, int version, int prize, const std::string& results, const std::string& chancesid,
                  const std::string& fromserver = "N", const std::string& single = "N") {
    return "<BigWheelConfig><id>" + std::to_string(id) + "</id><rewarditem_id>" + std::to_string(prize) +
           "</rewarditem_id><competition_version>" + std::to_string(version) +
           "</competition_version><results>" + results + "</results><chancesid>" + chancesid +
           "</chancesid><fromserver>" + fromserver + "</fromserver><ifsingle>" + single +
           "</ifsingle></BigWheelConfig>";
}

/// The count changes in the order they happen, as "ITEM:CHANGE".
struct Ledger {
    // The listener is bound to this object's address, so the destructor must take it out again
    // with a delegate built the same way, or later events would reach a dead ledger. For the same
    // reason a Ledger must stay where it was made.
    Ledger() { GameEventDispatcher::addListener(OnGameEvent(this, &Ledger::heard)); }
    ~Ledger() { GameEventDispatcher::removeListener(OnGameEvent(this, &Ledger::heard)); }
    void heard(const EventSender&, const ItemCountChangeEvent& change) {
        // The change is signed: spending 20 of item 1 is written "1:-20", gaining 2 of item 3
        // "3:2".
        changes.push_back(std::to_string(change.itemId) + ":" + std::to_string(change.nums));
    }
    std::vector<std::string> changes;
};

// Tests pack their tables first, then create the manager that reads them, then the screen that
// works on the manager's choice. Managers and screens are plain scene objects, stepped by hand
// through the world.
class LuckyTest : public ShopTest {
protected:
    void wheels(const std::string& rows) {
        packTable("BigWheelConfigList", "<ArrayOfBigWheelConfig>" + rows + "</ArrayOfBigWheelConfig>");
    }
    void competitions(const std::string& rows) {
        packTable("CompetitionConfigList",
                  "<ArrayOfCompetitionConfig>" + rows + "</ArrayOfCompetitionConfig>");
    }
    // The chance table gets a single record, number 0. A wheel whose chancesid names 0 has odds,
    // while one that names 4 or 5 points at nothing, which the tests for missing odds use.
    UIBigWheelManager& makeWheelManager() {
        packTable(
            "BigWheelChanceConfigList",
            "<ArrayOfBigWheelChanceConfig><BigWheelChanceConfig><chances>100</chances></BigWheelChanceConfig>"
            "</ArrayOfBigWheelChanceConfig>");
        return SceneObject::create("Wheel").addComponent<UIBigWheelManager>();
    }
    /// A wheel screen on the manager's chosen wheel, started.
    UIBigWheelMainPanel& openWheel() {
        auto& screen = SceneObject::create("Screen").addComponent<UIBigWheelMainPanel>();
        // Settings under which a spin comes to an end. The content check at the end of this file
        // reports that other pairs, such as 40 with 0.1, never do.
        screen.RotMaxSpeed = 80;
        screen.deltaTime = 0.25f;
        // One step lets the screen start and take over the manager's wheel before a test taps it.
        world.step();
        return screen;
    }
    // The default -1 tells a wheel that has stored nothing from one that has stored 0 stars.
    int stars(int wheelId) { return PlayerUtils::GetInt("BigWheelManager." + std::to_string(wheelId), -1); }

    void guesses(const std::string& rows) {
        packTable("GuessConfigList", "<ArrayOfGuessConfig>" + rows + "</ArrayOfGuessConfig>");
    }
    // A play costs 10 of item 2, wins item 3, and going on after a loss costs 5 of item 1.
    // `chances` holds one threshold per star: "99" is a one-star game won by the first press, and
    // "-1,99" a two-star game whose first press loses.
    static std::string guess(int id, int version, const std::string& chances,
                             const std::string& saves = "Y") {
        return "<GuessConfig><id>" + std::to_string(id) +
               "</id><use_itemid>2</use_itemid><use_itemnum>10</use_itemnum>"
               "<rewarditem_id>3</rewarditem_id><competition_version>" +
               std::to_string(version) + "</competition_version><chances>" + chances +
               "</chances><ifsavestars>" + saves +
               "</ifsavestars><continue_itemid>1</continue_itemid><coutinue_itemnum>5</coutinue_itemnum>"
               "<ifsingle>N</ifsingle></GuessConfig>";
    }
    UIGuessMainPanel& openGuess(int version) {
        auto& manager = SceneObject::create("Guess").addComponent<UIGuessManager>();
        // The manager must have chosen its configuration before the step below starts the screen.
        manager.init(version);
        auto& screen = SceneObject::create("GuessScreen").addComponent<UIGuessMainPanel>();
        items().AddItem(2, 1000);  // the stakes
        world.step();
        return screen;
    }
    // A step is 0.02 s of game time, so runFor(20) plays 0.4 s.
    void runFor(int steps) {
        for (int i = 0; i < steps; ++i) world.step();
    }
};

TEST(LuckyNumbers, ListsParseWholeOrNotAtAll) {
    struct Case {
        const char* text;
        bool parses;
        std::vector<int> numbers;
    } cases[] = {
        {"1,-2,0", true, {1, -2, 0}}, {"7", true, {7}},          {"", false, {}},  {"1,,2", false, {}},
        {"1, 2", false, {}},          {"3000000000", false, {}}, {"1,", false, {}}};
    for (const Case& c : cases) {
        // The 42 shows that a refused text leaves the output alone. "1,,2", "1, 2" and "1," are
        // refused whole, though each starts with a good number, and 3000000000 because it does not
        // fit an int.
        std::vector<int> out{42};
        EXPECT_EQ(lucky::parseNumbers(c.text, out), c.parses) << c.text;
        EXPECT_EQ(out, c.parses ? c.numbers : std::vector<int>{42}) << c.text;
    }
}

TEST_F(LuckyTest, AWheelIsChosenAmongPrizesNotOwnedOrRepeatableAndByPrizeTheFirst) {
    // All three wheels belong to version 2. Wheel 0 gives its prize a single time, and wheels 1
    // and 2 share a repeatable one.
    wheels(wheel(0, 2, kPrize, "1", "0", "N", "Y") + wheel(1, 2, kOther, "1", "0") +
           wheel(2, 2, kOther, "1", "0"));
    UIBigWheelManager& m = makeWheelManager();
    EXPECT_EQ(PlayerUtils::GetInt("BigWheel.rewarditemid_0", 0), kPrize)
        << "the table's element stores the prize";
    items().AddItem(kPrize, 1);
    // Repeated because two other wheels qualify: a single choice that misses wheel 0 would prove
    // little.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(m.init(2, 1, false));
        EXPECT_NE(m.bigWheelCfgId, 0) << "an owned single prize is not offered";
    }
    // The third argument's type picks the overload. With a bool, the second argument is the number
    // of prizes; with an int, the second is the prize item and the third its number. Wheels 1 and
    // 2 both offer kOther, and the first in the table is taken.
    EXPECT_TRUE(m.init(2, kOther, 3));
    EXPECT_EQ(m.bigWheelCfgId, 1);
    EXPECT_EQ(m.RewardNums, 3);
    m.init(2, 999, 1);
    EXPECT_EQ(m.bigWheelCfgId, 0) << "a prize no wheel offers falls back to wheel 0";
    // A value no call here would choose, so that a failed init can be seen to leave the choice
    // untouched.
    m.bigWheelCfgId = 5;
    EXPECT_FALSE(m.init(7, 1, false)) << "a version without wheels chooses none";
    EXPECT_EQ(m.bigWheelCfgId, 5);
}

TEST_F(LuckyTest, AWheelIsLookedUpByIdAndARepeatedIdKeepsItsFirstRecord) {
    // The ids differ from the rows' positions, with id 9 in the second row, so a lookup by index
    // would fail. Id 4 stands twice with versions 2 and 5 to show which record is kept.
    wheels(wheel(4, 2, kPrize, "1", "0") + wheel(9, 3, kOther, "1", "0") + wheel(4, 5, kOther, "1", "0"));
    UIBigWheelManager& m = makeWheelManager();
    ASSERT_NE(m.wheel(9), nullptr);
    EXPECT_EQ(m.wheel(9)->competition_version, 3);
    ASSERT_NE(m.wheel(4), nullptr);
    EXPECT_EQ(m.wheel(4)->competition_version, 2) << "the first record of id 4";
    EXPECT_EQ(m.wheel(5), nullptr);
}

TEST_F(LuckyTest, FreeItemsComeFromTheVersionsRecordAndNoListHintsNothing) {
    // Versions 0 and 1 both have a wheel, but only competition 0 has a record of free items.
    // Starting with version 1 shows the state before any list was read.
    wheels(wheel(0, 0, kPrize, "1", "0") + wheel(1, 1, kPrize, "1", "0"));
    competitions(
        "<CompetitionConfig><competition_id>0</competition_id><freeitem_ids>20,4</freeitem_ids>"
        "<freeitem_needNums>1,1</freeitem_needNums></CompetitionConfig>");
    UIBigWheelManager& m = makeWheelManager();
    m.init(1, 1, false);
    EXPECT_TRUE(m.freeitemidList.empty()) << "before any record there is no list";
    UIBigWheelMainPanel& screen = openWheel();
    screen.TweenFinished();  // reads the last free item: none, and must not read past the list
    m.init(0, 1, false);
    EXPECT_EQ(m.freeitemidList, (std::vector<int>{20, 4}));
    m.init(1, 1, false);
    EXPECT_EQ(m.freeitemidList, (std::vector<int>{20, 4}))
        << "a version without a record keeps the last lists";
}

TEST_F(LuckyTest, ASpinKeepsItsStarsAndPrizeAtTheTapAndASecondTapDoesNothing) {
    wheels(wheel(0, 2, kPrize, "1,-1,2,0,1,-2,3,0", "0,0,0"));
    UIBigWheelManager& m = makeWheelManager();
    // The 2 in the middle doubles the prize, which is why filling the row later adds 2 to the
    // count.
    m.init(2, 2, false);
    UIBigWheelMainPanel& screen = openWheel();
    // The first argument is the star change to land on, the second whether the stake is charged. A
    // change of 2 stands at index 2 of the results.
    screen.DoBigWheelStartClick(2, false);
    EXPECT_EQ(stars(0), 2) << "stored at the tap, before the wheel stops";
    EXPECT_EQ(screen.bigWheelState, BigWheelState::Wheeling);
    screen.DoBigWheelStartClick(3, false);
    EXPECT_EQ(stars(0), 2) << "a tap during a spin is refused";
    runFor(600);
    EXPECT_EQ(screen.bigWheelState, BigWheelState::Wheelstart) << "a spin with these settings ends";
    EXPECT_EQ(screen.shownLevel, 2);
    // The wheel has eight segments of 45 degrees. For index 2 the angle is 337.5 - 90 = 247.5.
    EXPECT_FLOAT_EQ(screen.rotAngle, 337.5f - 45 * 2);
    const int before = count(kPrize);
    // 2 stars and 1 more fill the three-star row, so the prize is paid and the stored count starts
    // again at 0.
    screen.DoBigWheelStartClick(1, false);
    EXPECT_EQ(count(kPrize), before + 2) << "the prize, twice over, at the tap that fills the row";
    EXPECT_EQ(stars(0), 0);
    // A losing spin on the emptied row, run to its end, must not pay the prize a second time.
    screen.DoBigWheelStartClick(-2, false);
    runFor(600);
    EXPECT_EQ(count(kPrize), before + 2);
}

// The stake is taken whole before the wheel turns: short of it, the wheel
// keeps still, and no star or prize comes.
TEST_F(LuckyTest, ASpinTakesItsStakeFirstAndAPlayerShortOfItNeverSpins) {
    wheels(wheel(0, 2, kPrize, "1,-1,2,0,1,-2,3,0", "0,0,0"));
    UIBigWheelManager& m = makeWheelManager();
    m.init(2, 2, false);
    UIBigWheelMainPanel& screen = openWheel();
    screen.curCostItemId = 1;
    screen.curCostItemNum = 20;
    // Adds the difference, so the player holds exactly 19 whatever the fixture gave before, one
    // less than the stake.
    items().AddItem(1, 19 - count(1));
    const int prizes = count(kPrize), before = stars(0);
    screen.DoBigWheelStartClick(2, true);
    EXPECT_EQ(screen.bigWheelState, BigWheelState::Wheelstart) << "one diamond short: no spin";
    EXPECT_EQ(stars(0), before);
    EXPECT_EQ(count(1), 19);
    items().AddItem(1, 1);
    screen.DoBigWheelStartClick(2, true);
    EXPECT_EQ(screen.bigWheelState, BigWheelState::Wheeling);
    EXPECT_EQ(count(1), 0) << "the stake, once";
    EXPECT_EQ(stars(0), 2);
    EXPECT_EQ(count(kPrize), prizes);
    // The spin has to end first, since a tap while the wheel turns is refused.
    runFor(600);
    // The spin that fills the row: its stake is taken before its prize comes.
    items().AddItem(1, 20);
    // Created after the 20 diamonds are handed out, so their arrival is not recorded and the list
    // starts with the stake.
    Ledger ledger;
    screen.DoBigWheelStartClick(1, true);
    EXPECT_EQ(ledger.changes, (std::vector<std::string>{"1:-20", "3:2"}));
}

// A guess takes its stake before it draws, and the loss alert's way on takes
// its diamonds before it plays on: short of either, nothing is played or won.
TEST_F(LuckyTest, TheLampsStepBackThroughTheColoursOnTheBeatGoDarkOnALossAndStartAgain) {
    packTable("BigWheelDengColorsConfigList",
              "<ArrayOfBigWheelDengColorsConfig>"
              "<BigWheelDengColorsConfig><r>255</r><a>255</a></BigWheelDengColorsConfig>"
              "<BigWheelDengColorsConfig><g>255</g><a>255</a></BigWheelDengColorsConfig>"
              "<BigWheelDengColorsConfig><b>255</b><a>255</a></BigWheelDengColorsConfig>"
              "</ArrayOfBigWheelDengColorsConfig>");
    // Comes after the colour table is packed. The rows are red, green and blue at indices 0, 1 and
    // 2, and the lamp below starts at index 1.
    makeWheelManager();
    // The screen stands still (disabled), so only the lamp reads its state and counters.
    auto& screen = SceneObject::create("Screen").addComponent<UIBigWheelMainPanel>();
    screen.setEnabled(false);
    SceneObject& lampObject = SceneObject::create("Lamp");
    // The lamp takes its start colour when it is enabled, so its object stays inactive until the
    // picture and the start index are set.
    lampObject.setActive(false);
    UiImage& picture = lampObject.addComponent<UiImage>();
    // A grey that is none of the table's colours, so the lamp's own colour can be recognised after
    // the loss.
    picture.color = glm::vec4(0.5f);
    auto& lamp = lampObject.addComponent<UIBigWheelDeng>();
    lamp.point = &picture;
    lamp.mStartColorId = 1;
    lampObject.setActive(true);
    const glm::vec4 red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
    EXPECT_EQ(picture.color, green) << "the start colour when enabled";

    screen.bigWheelState = BigWheelState::Wheeling;
    screen.curBigWheelDengSpeed = 3;
    screen.bigwheeldengcount = 1;
    world.step();
    EXPECT_EQ(picture.color, green) << "off the beat nothing changes";
    // With a speed of 3, a counter of 1 is off the beat and 2 is on it. The disabled screen does
    // not advance the counter, so the next two steps both fall on the beat: index 1 goes to 0,
    // then wraps to 2.
    screen.bigwheeldengcount = 2;
    world.step();
    EXPECT_EQ(picture.color, red);
    EXPECT_TRUE(lamp.curFlash);
    world.step();
    EXPECT_EQ(picture.color, blue) << "from the first colour back to the last";
    EXPECT_FALSE(lamp.curFlash);

    screen.bigWheelState = BigWheelState::Wheelend;
    screen.curResult = -1;
    world.step();
    EXPECT_EQ(picture.color, glm::vec4(0.5f)) << "a loss leaves the lamp in its own colour";
    screen.bigWheelState = BigWheelState::Wheelstart;
    world.step();
    EXPECT_EQ(picture.color, green);
    // With the screen disabled, the counter can have been cleared by the lamp alone, on its way
    // back to the start state.
    EXPECT_EQ(screen.bigwheeldengcount, 0);
    EXPECT_FALSE(lamp.fromWheeled);
}

TEST_F(LuckyTest, AFlyingStarGrowsAtOnceMovesAfterItsDelayAndIsGoneOnArrival) {
    SceneObject& star = SceneObject::create("Star");
    star.setActive(false);
    auto& fly = star.addComponent<UIFlyStar>();
    // The parameters are set while the star is inactive, so the flight begins with them in place.
    // The delay and the flight together take 0.8 s, and the checks at 0.2, 0.6 and 0.9 s fall
    // before, during and after the move.
    fly.SetParams(glm::vec3(10, 0, 0), Ease::Linear, 0.5f, 0.3f, glm::vec3(2));
    star.setActive(true);
    // The Ref turns false once the object is destroyed. The plain reference `star` must not be
    // used after that point.
    Ref<SceneObject> alive(&star);
    runFor(10);  // 0.2 s: within the delay
    EXPECT_GT(star.localScale().x, 1.0f) << "the scale runs without the delay";
    EXPECT_EQ(star.position().x, 0.0f) << "the move waits for its delay";
    runFor(20);  // 0.6 s
    EXPECT_GT(star.position().x, 0.0f);
    runFor(15);  // 0.9 s: past delay and flight
    EXPECT_FALSE(alive) << "the star destroys itself on arrival";
}

TEST_F(LuckyTest, AGuessShortOfItsStakeIsNeverPlayed) {
    guesses(guess(0, 2, "99"));  // this guess always wins
    UIGuessMainPanel& screen = openGuess(2);
    screen.OnStartClick();
    // Brings the coins to exactly 9, one short of the stake of 10.
    items().AddItem(2, 9 - count(2));
    const int shields = count(3);
    // The count of vibrations is not tied to this screen, so the test compares it with its value
    // before the press.
    const int shakes = Input::vibrations();
    screen.OnBigClick();
    EXPECT_EQ(count(3), shields) << "no prize without the stake";
    EXPECT_EQ(count(2), 9);
    EXPECT_EQ(screen.curlevel, 0);
    EXPECT_EQ(Input::vibrations(), shakes);
    items().AddItem(2, 1);
    // Listening starts after the top-up, so the list holds the press alone: 10 coins out, then one
    // shield in.
    Ledger ledger;
    screen.OnBigClick();
    EXPECT_EQ(count(2), 0);
    EXPECT_EQ(count(3), shields + 1);
    EXPECT_EQ(ledger.changes, (std::vector<std::string>{"2:-10", "3:1"})) << "the stake before the prize";
}

TEST_F(LuckyTest, TheLossAlertPlaysOnOnlyOnceItsDiamondsAreTaken) {
    guesses(guess(0, 2, "-1,99"));
    UIGuessMainPanel& screen = openGuess(2);
    screen.OnStartClick();
    screen.OnBigClick();  // a loss
    // 0.4 s for the loss to resolve and its alert to pause the game; until then there is nothing
    // to continue from.
    runFor(20);
    ASSERT_TRUE(screen.gamePause);
    // Leaves 4 of item 1, one less than the 5 that going on costs. The refused click must keep
    // both the 4 and the pause.
    items().AddItem(1, 4 - count(1));
    screen.OnAlertContinueClick();
    EXPECT_TRUE(screen.gamePause) << "one diamond short: the alert stays";
    EXPECT_EQ(count(1), 4);
    items().AddItem(1, 1);
    screen.OnAlertContinueClick();
    EXPECT_FALSE(screen.gamePause);
    EXPECT_EQ(count(1), 0);
}

TEST_F(LuckyTest, LossesStopAtNoStarsAndAStoredCountBeyondTheWheelIsClamped) {
    wheels(wheel(0, 2, kPrize, "1,-2", "0,0,0"));
    UIBigWheelManager& m = makeWheelManager();
    m.init(2, 1, false);
    // Saved before the screen opens, because the screen takes its level from the stored count. On
    // a three-star wheel the highest resting level is 2, as a third star pays the prize and clears
    // the row.
    PlayerUtils::Save("BigWheelManager.0", 9);
    UIBigWheelMainPanel& screen = openWheel();
    EXPECT_EQ(screen.curlevel(), 2) << "9 is no level of a three-star wheel";
    screen.DoBigWheelStartClick(-2, false);
    EXPECT_EQ(stars(0), 0);
    runFor(600);
    // From 0 stars a change of -2 would give -2; the stored count has to stop at 0.
    screen.DoBigWheelStartClick(-2, false);
    EXPECT_EQ(stars(0), 0) << "never below none";
}

TEST_F(LuckyTest, AWheelThatWaitsForAGrantMovesOnAtMostOneLap) {
    // Every segment would complete the wheel: the landing keeps its segment and stops one short.
    wheels(wheel(0, 2, kPrize, "3,3", "0,0,0", "Y") + wheel(1, 2, kOther, "3,0,3", "0,0,0", "Y"));
    UIBigWheelManager& m = makeWheelManager();
    m.init(2, kPrize, 1);
    UIBigWheelMainPanel& screen = openWheel();
    const int before = count(kPrize);
    // Both segments of this wheel give 3 stars, so moving on finds no other landing. The count is
    // held at 2, one short of the prize, which is not paid.
    screen.DoBigWheelStartClick(3, false);
    EXPECT_EQ(stars(0), 2);
    EXPECT_EQ(count(kPrize), before);
    EXPECT_EQ(PlayerUtils::GetString("BigWheelReward.3", ""), "false");
    runFor(600);

    m.init(2, kOther, 1);
    UIBigWheelMainPanel& other = openWheel();
    // Segment 0 would fill the row, so the wheel moves on to segment 1, whose change of 0 leaves
    // the stars at 0.
    other.DoBigWheelStartClick(3, false);
    EXPECT_EQ(other.curIndex(), 1) << "the next segment that keeps the stars below the count";
    EXPECT_EQ(stars(1), 0);
}

TEST_F(LuckyTest, MissingOddsOrResultsLandOnTheFirstSegmentWithNoChange) {
    wheels(wheel(0, 2, kPrize, "5", "4,4"));  // one result for eight segments, no chance record 4
    UIBigWheelManager& m = makeWheelManager();
    m.init(2, 1, false);
    UIBigWheelMainPanel& screen = openWheel();
    // Gives the wheel its eight segments, while the table has a result for the first one alone.
    screen.WheelList.resize(8);
    EXPECT_TRUE(screen.bigWheelchanceList.empty());
    screen.OnBigWheelStartClick();  // refused: the opening has not ended
    EXPECT_EQ(screen.bigWheelState, BigWheelState::Wheelstart);
    // Set by hand in place of the opening animation, which the test does not play. Until it is
    // true the start button is refused.
    screen.tweenFinished = true;
    screen.OnBigWheelStartClick();
    EXPECT_EQ(screen.curIndex(), 0);
}

TEST_F(LuckyTest, ASavedGuessIdOutsideTheTableCountsAsNone) {
    // Version 1 owns id 0 and version 2 owns ids 1 and 2, so a fresh choice for version 2 gives 1.
    guesses(guess(0, 1, "50") + guess(1, 2, "50") + guess(2, 2, "50"));
    auto& m = SceneObject::create("Guess").addComponent<UIGuessManager>();
    m.init(2);
    EXPECT_EQ(m.guessCfgId, 1);
    EXPECT_EQ(PlayerUtils::GetInt(UIGuessManager::versionKey(2), -1), 1);
    PlayerUtils::Save(UIGuessManager::versionKey(2), 0);
    m.init(2);
    EXPECT_EQ(m.guessCfgId, 0) << "an id still in the table stays, listed for the version or not";
    // With three records the ids end at 2, so 7 is dropped and the version's first guess, 1, is
    // chosen again.
    PlayerUtils::Save(UIGuessManager::versionKey(2), 7);
    m.init(2);
    EXPECT_EQ(m.guessCfgId, 1);
}

TEST_F(LuckyTest, PressesCountOnlyWhileThePlayIsOpenAndEachPaysItsStakeOnce) {
    guesses(guess(0, 2, "-1,99"));
    UIGuessMainPanel& screen = openGuess(2);
    screen.OnStartClick();
    const int coins = count(2);
    const int shakes = Input::vibrations();
    screen.OnBigClick();  // a threshold below 0 never wins
    EXPECT_EQ(screen.guessResult, GuessResult::Lose);
    EXPECT_EQ(Input::vibrations(), shakes + 1) << "the device vibrates";
    EXPECT_EQ(count(2), coins - 10);
    // The first press has already lost but is still resolving, so the second must neither draw nor
    // charge another 10 coins.
    screen.OnSmallClick();
    EXPECT_EQ(count(2), coins - 10) << "a press while the first resolves";
    runFor(20);
    ASSERT_TRUE(screen.gamePause) << "the loss alert is up";
    screen.OnBigClick();
    EXPECT_EQ(count(2), coins - 10) << "a press behind the alert plays nothing";
    // Exactly the price of going on, so a count of 0 afterwards shows it was charged a single
    // time.
    items().AddItem(1, 5);
    screen.OnAlertContinueClick();
    EXPECT_EQ(count(1), 0);
    EXPECT_EQ(screen.curlevel, 0);
}

TEST_F(LuckyTest, TheLastStarWinsOnceAndAPressBeyondItIsIgnored) {
    // One threshold means one star, so the first win is also the last star and brings the prize.
    guesses(guess(0, 2, "99"));
    UIGuessMainPanel& screen = openGuess(2);
    screen.OnStartClick();
    const int shields = count(3);
    screen.OnBigClick();
    EXPECT_EQ(count(3), shields + 1);
    EXPECT_EQ(PlayerUtils::GetInt("GuessManager.0", -1), 0) << "the big win saves no stars";
    runFor(20);
    screen.gamePause = false;  // even with the big-win panel gone, all stars are lit
    const int coins = count(2);
    screen.OnBigClick();
    EXPECT_EQ(count(2), coins);
    EXPECT_EQ(count(3), shields + 1);
}

TEST_F(LuckyTest, ARefreshWithoutAnotherConfigurationKeepsTheCurrentOne) {
    // Version 2 lists id 1 alone, so a refresh has nothing else to choose from.
    guesses(guess(0, 1, "50") + guess(1, 2, "50"));
    UIGuessMainPanel& screen = openGuess(2);
    ASSERT_EQ(screen.guessConfigId, 1);
    screen.RefreshCostNum = 100;
    const int coins = count(2);
    screen.OnRefreshClick();
    screen.OnRefreshClick();
    EXPECT_EQ(count(2), coins - 100) << "a refresh under way is paid once";
    // 1.2 s for the refresh to run out, after which the screen is back at its start state with the
    // same configuration.
    runFor(60);
    EXPECT_EQ(screen.guessConfigId, 1);
    EXPECT_EQ(screen.guessState, GuessState::ChooseStart);
}

TEST_F(LuckyTest, TheContentCheckFindsASpinThatNeverEndsAndTablesTheScreensCannotRead) {
    files::makeFolders(contentDir / "templates/UI");
    // Writes a wheel screen with the given fields into the test's content folder, runs the whole
    // content check and returns its report. Every call replaces the screen of the call before.
    auto screen = [this](const char* fields) -> std::string {
        EXPECT_TRUE(
            files::writeAtomic(contentDir.path() + "/templates/UI/UIBigWheelMainPanel.xml",
                               std::string("<Object><UIBigWheelMainPanel ") + fields + "/></Object>"));
        return content::checkAll(contentDir.path()).text();
    };
    EXPECT_EQ(screen(R"(RotMaxSpeed="80" deltaTime="0.25" BigWheelDengSpeed="6")").find("never ends"),
              std::string::npos);
    // The last pair has both values above zero and still never ends, so a check for zero fields
    // alone would miss it.
    for (const char* stuck : {R"(RotMaxSpeed="0" deltaTime="0")", R"(RotMaxSpeed="80" deltaTime="0")",
                              R"(RotMaxSpeed="40" deltaTime="0.1")"})
        EXPECT_NE(screen(stuck).find("never ends"), std::string::npos) << stuck;
    EXPECT_NE(screen(R"(RotMaxSpeed="80" deltaTime="0.25")").find("BigWheelDengSpeed"), std::string::npos);

    // This wheel breaks three rules at once: it has two results where eight are needed, it names
    // chance record 5 where the table ends at 0, and its id 1 leaves the table without a wheel 0.
    wheels(wheel(1, 2, kPrize, "1,2", "0,5"));
    competitions(
        "<CompetitionConfig><competition_id>4</competition_id><freeitem_ids>-1</freeitem_ids></"
        "CompetitionConfig>");
    packTable("BigWheelChanceConfigList",
              "<ArrayOfBigWheelChanceConfig><BigWheelChanceConfig><chances>100</chances>"
              "</BigWheelChanceConfig></ArrayOfBigWheelChanceConfig>");
    packTable("PaoMaDengColorsConfigList", "<ArrayOfPaoMaDengColorsConfig/>");
    // The first row carries id 3, which does not match its position, and its chances are an empty
    // text, which is no number list.
    guesses(guess(3, 2, ""));
    const std::string text = content::checkAll(contentDir.path()).text();
    for (const char* found :
         {"results need 8 numbers", "chance record 5 does not exist", "no wheel 0", "competition_id 4",
          "at least one colour", "has id 3", "chances is no number list"})
        EXPECT_NE(text.find(found), std::string::npos) << found << "\n" << text;
}

}  // namespace

// Both star rows are centred on their holder, the guess game's 40 apart and the wheel's 45.
TEST_F(LuckyTest, StarRowsAreCentredOnTheirHolderAtTheirScreensSpacing) {
    // Reads a row's star positions along its direction, finding the stars by name and checking
    // that they do not stray sideways. A missing star gives an empty list, so the comparison fails
    // instead of following a null pointer.
    const auto laid = [](SceneObject& row, FivestarsDir dir) {
        std::vector<float> along;
        for (int i = 0; i < row.childCount(); ++i) {
            SceneObject* star = row.findChild("FiveStar_" + std::to_string(i));
            if (!star) return std::vector<float>{};
            const glm::vec3 at = star->localPosition();
            EXPECT_FLOAT_EQ(dir == FivestarsDir::Horizontally ? at.y : at.x, 0);
            along.push_back(dir == FivestarsDir::Horizontally ? at.x : at.y);
        }
        return along;
    };
    guesses(guess(0, 2, "50"));
    UIGuessMainPanel& game = openGuess(2);
    SceneObject& guessRow = SceneObject::create("GuessRow");
    game.fivestarObj = &guessRow;
    wheels(wheel(0, 2, kPrize, "1,-1,2,0,1,-2,3,0", "0,0,0"));
    // From here on this local name hides the fixture's wheels() function, so the wheel table has
    // to be packed before it.
    UIBigWheelManager& wheels = makeWheelManager();
    world.step();
    wheels.init(2, 2, false);
    // The star templates are the game's own; the tables are read already.
    const char* built = std::getenv("RIPPLE_CONTENT");
    const char* source = std::getenv("RIPPLE_SOURCE");
    // The root moves from the test's folder to the real content: RIPPLE_CONTENT if set, else the
    // content folder under RIPPLE_SOURCE, else the one under the working directory. The cache is
    // then cleared so that templates are looked up under the new root.
    content::setRoot(built ? std::string(built) : std::string(source ? source : ".") + "/content");
    content::clearCache();
    struct Case {
        int count;
        FivestarsDir dir;
        std::vector<float> along;
    };
    // Star i of n lies at (i - (n - 1) / 2) * 40. Four stars give -60, -20, 20 and 60, with none
    // in the middle, while an odd count has one at 0.
    for (const Case& c :
         {Case{1, FivestarsDir::Horizontally, {0}}, Case{4, FivestarsDir::Vertically, {-60, -20, 20, 60}},
          Case{3, FivestarsDir::Horizontally, {-40, 0, 40}}}) {
        game.CreateFiveStars(c.count, c.dir);
        world.step();  // the old row is gone, not beside the new one
        EXPECT_EQ(laid(guessRow, c.dir), c.along) << c.count << " stars";
    }

    auto& screen = SceneObject::create("Screen").addComponent<UIBigWheelMainPanel>();
    SceneObject& wheelRow = SceneObject::create("WheelRow");
    screen.fivestarObj = &wheelRow;
    world.step();
    // The wheel has three star levels, one for each entry of "0,0,0", so its row at a spacing of
    // 45 runs from -45 through 0 to 45.
    EXPECT_EQ(laid(wheelRow, FivestarsDir::Horizontally), (std::vector<float>{-45, 0, 45}));
}
