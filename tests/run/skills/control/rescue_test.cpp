/*
 * Covers the swipe sequences that rescue and teaching props start. A prop event reaches
 * SkillControl, which fills the character's SavePartnerSkillInfo with target swipes and takes
 * control away; swipes given to HandleSwipe are then checked against the list until it is done.
 * Directions already taught are kept in the save store, so the fixture deletes those keys and
 * clears the dynamic data before each case.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/dynamic_data.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/player_flags.h"
#include "run/obstacles/obstacle_fixture.h"
#include "run/obstacles/obstacle_types.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/control/swipe_teacher.h"
#include "run/track/spawn/prop_spawn.h"

namespace {

/// The player with a skill runner and no fish cake; no teaching given yet.
class RescueTest : public ObstacleTest {
protected:
    RescueTest() {
        SceneObject::create("Flags").addComponent<PlayerFlags>();
        me = static_cast<PlayerControl*>(&player());
        skills = &me->object().addComponent<SkillControl>();
        DynamicData::Clear();
        for (int dir = 0; dir < 5; ++dir) SaveStore::current().deleteKey(teachKey(dir));
        // One step lets the components just added start before the first prop event is sent.
        world.step();
    }
    static std::string teachKey(int dir) {
        return std::string(SkillControl::kTeachIndexKey) + std::to_string(dir);
    }
    void seconds(float s) {
        // The extra step makes up for the fraction that int cuts off: 0.35 s is 17.5 steps of 0.02
        // s, so 18 are taken and the wait is never short.
        for (int i = 0; i < int(s / float(Time::kStep)) + 1; ++i) world.step();
    }
    void take(PropSpawnType type, int itemID = 0) {
        CharacterGetPropEvent taken(me, int(type), itemID, 0);
        GameEventDispatcher::dispatcherEvent(nullptr, taken);
    }
    Character& c() { return *me->character.get(); }
    SavePartnerSkillInfo& qte() { return c().savePartnerSkillInfo; }
    // The result always differs from the target: Down for Up, and Up for any other direction.
    SwipeDir wrongFor(SwipeDir target) { return target == SwipeDir::Up ? SwipeDir::Down : SwipeDir::Up; }

    PlayerControl* me = nullptr;
    SkillControl* skills = nullptr;
};

}  // namespace

TEST_F(RescueTest, ARescueAsksForOneSwipeKeepsItOnAMistakeAndPaysAFishCake) {
    me->isDirKey = false;  // a road mode that takes no swipes must not hold the rescue up
    take(PropSpawnType::救援);
    ASSERT_TRUE(qte().active);
    ASSERT_EQ(qte().qteTargetsList.size(), 1u);
    // The target is not known beforehand, so the case reads it from the list and derives the right
    // and the wrong swipe from it.
    const SwipeDir target = qte().qteTargetsList[0];
    EXPECT_LE(int(target), int(SwipeDir::Right));
    EXPECT_FALSE(c().isCanControl);
    EXPECT_EQ(qte().state, SavePartnerStateEnum::Ready);
    seconds(1);
    EXPECT_EQ(qte().state, SavePartnerStateEnum::QTE);

    {
        // The capture lives for this block alone, so the message found must come from the mistaken
        // swipe.
        LogCapture log;
        me->HandleSwipe(wrongFor(target));
        EXPECT_TRUE(log.contains("操作错误"));
    }
    EXPECT_TRUE(qte().active);
    EXPECT_EQ(qte().qteCompleteNum, 0);
    EXPECT_FALSE(c().isCanControl);

    me->HandleSwipe(target);
    EXPECT_FALSE(qte().active);
    // The sequence ends with the swipe itself, while control is checked after this short wait.
    seconds(0.35f);
    EXPECT_TRUE(c().isCanControl);
    EXPECT_TRUE(c().isCanShift);
    EXPECT_EQ(DynamicData::FishCake(), 1);
}

TEST_F(RescueTest, ASecondRescueRestartsTheSequence) {
    qte().maxQTECount = 6;  // longer runs of targets, so a restart shows
    take(PropSpawnType::救援);
    // A fixed list replaces the drawn one so that the first swipe is known to be right and leaves
    // progress of 1 for the restart to wipe.
    qte().qteTargetsList = {SwipeDir::Up, SwipeDir::Down};
    me->HandleSwipe(SwipeDir::Up);
    EXPECT_EQ(qte().qteCompleteNum, 1);
    EXPECT_EQ(qte().SwipeTypeToString(), "向下滑动");
    take(PropSpawnType::救援);
    EXPECT_TRUE(qte().active);
    EXPECT_EQ(qte().qteCompleteNum, 0);
    EXPECT_GE(qte().qteTargetsList.size(), 1u);
    // The maximum is exclusive: a count of 6 allows one to five targets.
    EXPECT_LE(qte().qteTargetsList.size(), 5u);
}

TEST_F(RescueTest, ATeachingStopsTheRunnerUntilItsSwipeAndIsGivenOnce) {
    me->SetMoveSpeed(25);
    // Both the wanted and the current speed are set, so the stop to 0 and the return to 25 can be
    // told apart.
    me->setCurrentSpeed(25);
    // For a teaching prop the item id carries the direction to teach.
    take(PropSpawnType::教学, int(SwipeDir::Left));
    ASSERT_TRUE(qte().active);
    EXPECT_EQ(qte().qteTargetsList, std::vector<SwipeDir>{SwipeDir::Left});
    EXPECT_TRUE(c().isTeach);
    EXPECT_TRUE(me->isStopRun);
    EXPECT_EQ(me->currentSpeed(), 0);
    EXPECT_EQ(qte().SwipeTypeToString(), "向左滑动");
    for (int i = 0; i < 20; ++i) world.step();
    EXPECT_EQ(me->currentSpeed(), 0) << "the speed rules leave a teaching's stop alone";

    me->HandleSwipe(SwipeDir::Right);
    EXPECT_TRUE(qte().active);
    me->HandleSwipe(SwipeDir::Left);
    EXPECT_FALSE(qte().active);
    EXPECT_FALSE(c().isTeach);
    // Unlike after a rescue, control is expected back at once, with no time played.
    EXPECT_TRUE(c().isCanControl);
    EXPECT_FALSE(me->isStopRun);
    EXPECT_EQ(me->currentSpeed(), 25);
    // Left has the number 2, which ends its key in the save store.
    EXPECT_EQ(SaveStore::current().getInt(teachKey(2)), 1);

    take(PropSpawnType::教学, int(SwipeDir::Left));
    EXPECT_FALSE(qte().active) << "Left is taught already";
    take(PropSpawnType::教学, int(SwipeDir::Right));
    EXPECT_TRUE(qte().active);
    EXPECT_EQ(qte().qteTargetsList[0], SwipeDir::Right);
}

// The first run's teacher asks for the swipe that passes what is in the runner's lane.
TEST_F(RescueTest, TheFirstRunTeachesTheSwipeThatPassesWhatIsAhead) {
    struct Case {
        TriggerType kind;
        int lane;
        bool leftFree, rightFree;
        // A taught direction matters when both sides are open: with left taught, the fourth row
        // gets right where the third gets left.
        int taught;  ///< a direction taught before, or -1
        int swipe;
    };
    const int up = int(SwipeDir::Up), down = int(SwipeDir::Down), left = int(SwipeDir::Left),
              right = int(SwipeDir::Right);
    const Case cases[] = {
        {TriggerType::上跳, 0, false, false, -1, up},     // a log: jump, whatever the lanes
        {TriggerType::下滑, 1, true, true, -1, down},     // a banner: roll
        {TriggerType::普通, 0, true, true, -1, left},     // a rock in the middle: left first
        {TriggerType::普通, 0, true, true, left, right},  // ... then the side not yet taught
        {TriggerType::普通, 0, false, true, -1, right},   // only the right is open
        {TriggerType::普通, -1, true, true, -1, right},   // no lane left of the left one
        {TriggerType::普通, 1, true, true, -1, left},
        {TriggerType::普通, 0, false, false, -1, -1},  // nothing a lane change passes
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "lane " << k.lane << " kind " << int(k.kind));
        // All four keys are written for each row, so a direction taught in one row does not carry
        // over to the next.
        for (int dir = 0; dir < 4; ++dir) SaveStore::current().setInt(teachKey(dir), dir == k.taught ? 1 : 0);
        // -1 and 1 are the outermost lanes. With the runner in lane -1 the left is refused even
        // though its flag says free, so the answer is right.
        EXPECT_EQ(SwipeTeacher::SwipeFor(k.kind, k.lane, -1, 1, k.leftFree, k.rightFree), k.swipe);
    }
}

TEST_F(RescueTest, ATeachingPropWithADirectionThatCannotBeSwipedIsIgnored) {
    // These must be turned down before the runner is stopped, since no swipe could complete such a
    // teaching and set it going again.
    for (int bad : {-1, 5, 9}) {
        SCOPED_TRACE(bad);
        take(PropSpawnType::教学, bad);
        EXPECT_FALSE(qte().active);
        EXPECT_FALSE(c().isTeach);
        EXPECT_FALSE(me->isStopRun);
    }
}

TEST_F(RescueTest, WithoutASequenceTheCheckLogsAndChangesNothing) {
    LogCapture log;
    // No prop was taken, so the target list is empty and the check has to log instead of reading a
    // first entry.
    qte().CheckQTE(SwipeDir::Up);
    EXPECT_TRUE(log.contains("未生成QTE动作列表！！！"));
    EXPECT_EQ(qte().GetNextQTEAction(), SwipeDir::None);
    EXPECT_EQ(qte().SwipeTypeToString(), "");
}
