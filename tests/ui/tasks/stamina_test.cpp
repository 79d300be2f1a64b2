/*
 * Checks how stamina grows with the calendar: one point each 300 seconds up to 100, credited when
 * the points are read. The tests place points, timer and last change at a known state at noon,
 * move the clock, and compare what getPhysicalPoint() and remainTime say. Launches are played by
 * dropping the singleton and relaunching, so only stored values carry over. The points themselves
 * are inventory item 240, and owning item 803 or the stored flag makes stamina permanent.
 */
#include "meta/levels/physical_system.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/player_utils.h"
#include "meta/levels/model_level_manager.h"
#include "ui/collection/collection_fixture.h"

namespace {

constexpr CalendarTime kNoon{2027, 1, 5, 12, 0, 0};

class StaminaTest : public CollectionTest {
protected:
    StaminaTest() {
        PhysicalSystem::forgetInstance();
        Time::setCalendar(kNoon);
    }
    ~StaminaTest() override { PhysicalSystem::forgetInstance(); }
    PhysicalSystem& stamina() { return PhysicalSystem::instance(); }
    /// Stamina at `points` with `remain` s to the next point, counted up to noon.
    void setUp(int points, int remain) {
        // The first call creates the system and lets it do its first-launch fill, which would
        // otherwise disturb the points set next.
        stamina();
        // AddItem() takes a difference: from 100 to 40 points it adds -60.
        items().AddItem(240, points - count(240));
        stamina().remainTime = remain;
        stamina().Last_Change_Time = Time::toSeconds(kNoon);
    }
    // Seconds count from noon, not from the previous call, so repeated calls do not add up; a
    // negative value sets the clock back.
    void pass(int64_t seconds) { Time::setCalendar(Time::toSeconds(kNoon) + seconds); }
    /// A new launch `seconds` after noon.
    void launchAfter(int64_t seconds) {
        // The system is created again only at the next stamina() call, by which time the new
        // calendar is in place.
        PhysicalSystem::forgetInstance();
        relaunch();
        pass(seconds);
    }
};

TEST_F(StaminaTest, AFirstLaunchFillsAndStores) {
    EXPECT_EQ(stamina().getPhysicalPoint(), 100);
    EXPECT_EQ(stamina().remainTime, 300);
    EXPECT_TRUE(PlayerUtils::HasKey("Physical_RemainTime"));
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(PlayerUtils::GetInt("Physucal_isPermanent", -1), 0);
    EXPECT_EQ(PlayerUtils::GetString("Physical_LastChangeTime", ""),
              std::to_string(PhysicalSystem::ticksOf(Time::toSeconds(kNoon))));
}

TEST_F(StaminaTest, TimePassedIsCreditedPointByPoint) {
    struct Case {
        int points, remain;
        int64_t elapsed;
        int expectPoints, expectRemain;
    };
    // In the first case 100 s complete point 41 and the other 900 s give three more, so 44 with a
    // fresh 300. In the second, 98 reaches 100 after 310 s and the rest is dropped. A wait shorter
    // than the timer is simply taken off it, even at full, and a clock set back changes nothing.
    for (Case c : {Case{40, 100, 1000, 44, 300},
                   {98, 10, 700, 100, 300},
                   {100, 300, 50, 100, 250},
                   {50, 120, 30, 50, 90},
                   {50, 120, -3600, 50, 120}}) {
        setUp(c.points, c.remain);
        pass(c.elapsed);
        EXPECT_EQ(stamina().getPhysicalPoint(), c.expectPoints) << c.points << " after " << c.elapsed;
        EXPECT_EQ(stamina().remainTime, c.expectRemain) << c.points << " after " << c.elapsed;
        // Back to noon, so the next setUp() does not see time passing before its state is written.
        Time::setCalendar(kNoon);
    }
}

TEST_F(StaminaTest, RestartsCreditEachSecondOnceAndAClockSetBackCreditsNothing) {
    setUp(40, 300);
    // setUp() writes the members directly, so they have to be saved before the system is dropped.
    stamina().Save();
    launchAfter(650);  // two points and 50 s of the next
    EXPECT_EQ(stamina().getPhysicalPoint(), 42);
    EXPECT_EQ(stamina().remainTime, 250);

    launchAfter(650);  // the same moment again
    EXPECT_EQ(stamina().getPhysicalPoint(), 42) << "the timer was stored with the points";

    launchAfter(-7200);
    EXPECT_EQ(stamina().getPhysicalPoint(), 42);
    // This is 250 s after the set-back moment, just what the stored timer still had to run.
    pass(-7200 + 250);
    EXPECT_EQ(stamina().getPhysicalPoint(), 43) << "counting goes on from the new time";
}

TEST_F(StaminaTest, AGarbledMomentCountsFromNow) {
    setUp(30, 200);
    stamina().Save();
    // Written after Save(), which stores this key itself. With a readable moment the 10000 s would
    // be worth 33 points; here none are credited and the timer starts over at 300.
    PlayerUtils::Save("Physical_LastChangeTime", "tuesday");
    launchAfter(10000);
    EXPECT_EQ(stamina().getPhysicalPoint(), 30);
    EXPECT_EQ(stamina().remainTime, 300);
}

TEST_F(StaminaTest, PermanentStaminaStaysFull) {
    setUp(20, 300);
    items().AddItem(803, 1);
    EXPECT_TRUE(stamina().isPermanent());
    EXPECT_EQ(stamina().getPhysicalPoint(), 100);
    // Spending succeeds without lowering the points.
    EXPECT_TRUE(stamina().costPhysicalPoint(30));
    EXPECT_EQ(stamina().getPhysicalPoint(), 100);
    EXPECT_FALSE(stamina().buyPermanent());
    EXPECT_FALSE(stamina().buyPhysicalByPoint(10));

    // Both the item and the flag have to go, since either one keeps stamina permanent.
    items().AddItem(803, -1);
    stamina().isPermanentPhysical = false;
    setUp(20, 300);
    EXPECT_TRUE(stamina().buyPermanent());
    launchAfter(60);
    EXPECT_TRUE(stamina().isPermanentPhysical) << "the stored flag holds";
    EXPECT_EQ(stamina().getPhysicalPoint(), 100);
}

TEST_F(StaminaTest, SpendingFillingAndTheTimeText) {
    setUp(120, 300);
    stamina().physicalFull();
    EXPECT_EQ(count(240), 100);
    EXPECT_FALSE(stamina().costPhysicalPoint(101));
    EXPECT_TRUE(stamina().costPhysicalPoint(60));
    EXPECT_EQ(count(240), 40);
    // Minutes are written without padding and seconds with two digits.
    for (auto [seconds, text] : {std::pair{300, "5:00"}, {7, "0:07"}, {65, "1:05"}})
        EXPECT_EQ(PhysicalSystem::timeText(seconds), text);
}

TEST_F(StaminaTest, TheLevelModeFrontsStamina) {
    auto& levels = SceneObject::create("Levels").addComponent<ModelLevelManager>();
    setUp(40, 65);
    EXPECT_EQ(levels.getPhysicalNumber(), 40);
    EXPECT_EQ(levels.getMaxPhysicalNumber(), 100);
    EXPECT_EQ(levels.getRemainTimeForRecoverPhysicalString(), "1:05");
    // 65 s complete point 41, so the level manager credits passed time just as a direct read does.
    pass(70);
    EXPECT_EQ(levels.getPhysicalNumber(), 41);
    EXPECT_TRUE(levels.buyPhysical(10));
    EXPECT_EQ(count(240), 51);
    EXPECT_TRUE(levels.buyPermanent());
    EXPECT_TRUE(levels.isPermanent());
    EXPECT_FALSE(levels.buyPhysical(10));
}

}  // namespace
