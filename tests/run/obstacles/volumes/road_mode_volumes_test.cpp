/*
 * Checks the trigger volumes that change how the player runs: road mode, swimming, tilt steering,
 * ride stops, flight height and growing up, along with the trigger that starts an obstacle. Each
 * test builds a volume, hands it a collider through notifyTrigger and reads the flags on the
 * player or the events that were sent. Two colliders are used, the player's own and that of an
 * escort, because some volumes go by the tag and others tell the two apart. Several volumes fire
 * once and must be disabled and enabled before they fire again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/events/game_event_dispatcher.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/level_type.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/obstacle_fixture.h"
#include "run/obstacles/volumes/road_mode_events.h"
#include "run/obstacles/volumes/road_mode_volumes.h"
#include "run/obstacles/volumes/road_volumes.h"
#include "run/skills/control/skill_control.h"

namespace {

int swims = 0, tilts = 0;
void onSwim(const EventSender&, GameEvent& e) {
    // Only the start of a swim is counted here; an event that ends one adds nothing.
    swims += static_cast<SwimingChangeEvent&>(e).isSwiming ? 1 : 0;
}
void onTilt(const EventSender&, GameEvent&) { ++tilts; }
// Keeps both starts and ends in the order heard, which a plain counter could not show.
std::vector<bool> heardSwims;
void onSwimHeard(const EventSender&, GameEvent& e) {
    heardSwims.push_back(static_cast<SwimingChangeEvent&>(e).isSwiming);
}

class RoadModeTest : public ObstacleTest {
protected:
    RoadModeTest() {
        // player() returns the base type; the cast relies on the object really being a
        // PlayerControl, whose own flags the tests read.
        me = static_cast<PlayerControl*>(&player());
        mine = &me->object().addComponent<SphereCollider>();
        mine->isTrigger = true;
        SceneObject& stranger = SceneObject::create("Cat");
        stranger.setTag("Player");  // an escort: tagged like the player, named otherwise
        cat = &stranger.addComponent<SphereCollider>();
        cat->isTrigger = true;
    }
    template <class V>
    V& volume() {
        SceneObject& obj = SceneObject::create("Volume");
        obj.addComponent<BoxCollider>().isTrigger = true;
        return obj.addComponent<V>();
    }
    PlayerControl* me = nullptr;
    Collider* mine = nullptr;
    Collider* cat = nullptr;
};

}  // namespace

TEST_F(RoadModeTest, LeavingTheShooterModeRestoresTheLevelsOwnGoalEvenAfterTwoShooterVolumes) {
    LevelModelManager& goal = SceneObject::create("LevelRun").addComponent<LevelModelManager>();
    goal.type = LevelType::RunDistance;
    SwitchRoadMode& shooter = volume<SwitchRoadMode>();
    shooter.roadType = RoadType::射击模式;
    shooter.object().notifyTrigger(Contact::Enter, *mine);
    // The second entry must not save the shooter goal as the one to return to. If it did, preType
    // would become Enemy and leaving would restore Enemy in place of RunDistance.
    shooter.object().notifyTrigger(Contact::Enter, *mine);
    EXPECT_EQ(goal.type, LevelType::Enemy);
    EXPECT_FALSE(me->isDirKey);

    // roadType keeps its default here, and that default is the mode which ends the shooter mode.
    SwitchRoadMode& street = volume<SwitchRoadMode>();
    street.object().notifyTrigger(Contact::Enter, *mine);
    EXPECT_EQ(goal.type, LevelType::RunDistance);
    EXPECT_TRUE(me->isDirKey);
    goal.type = LevelType::RunDistance;
    // With None saved there is nothing to go back to, so the current goal has to stay and not be
    // overwritten with None.
    goal.preType = LevelType::None;
    street.object().notifyTrigger(Contact::Enter, *mine);
    EXPECT_EQ(goal.type, LevelType::RunDistance) << "no shooter mode to leave";
}

TEST_F(RoadModeTest, TheRiverModeTurnsSwipesOffAndCentresTheRunnerOnlyForThePlayer) {
    // The runner starts off the middle lane so that centring shows: 1 becomes 0.
    me->character->trackId = 1;
    SwitchRoadMode& river = volume<SwitchRoadMode>();
    river.roadType = RoadType::河流模式;
    river.object().notifyTrigger(Contact::Enter, *cat);
    EXPECT_TRUE(me->isDirKey) << "an escort changes nothing";
    river.object().notifyTrigger(Contact::Enter, *mine);
    EXPECT_FALSE(me->isDirKey);
    EXPECT_EQ(me->character->trackId, 0);
}

TEST_F(RoadModeTest, SwimAndTiltVolumesReactOncePerEnabling) {
    // The counters are globals and keep their values between tests, so they are reset before
    // listening.
    swims = tilts = 0;
    // The listeners are kept in variables because the same ones are needed at the end to remove
    // them.
    const OnGameEvent swimListener(&onSwim), tiltListener(&onTilt);
    GameEventDispatcher::addListener(gameEventTag<SwimingChangeEvent>(), swimListener);
    GameEventDispatcher::addListener(gameEventTag<BalanceChangeEvent>(), tiltListener);

    SwimingTrigger& swim = volume<SwimingTrigger>();
    BalanceChanger& tilt = volume<BalanceChanger>();
    // Both volumes are entered twice without being enabled again in between, so the second round
    // must add no event.
    for (int i = 0; i < 2; ++i) {
        swim.object().notifyTrigger(Contact::Enter, *mine);
        tilt.object().notifyTrigger(Contact::Enter, *mine);
    }
    EXPECT_EQ(swims, 1);
    EXPECT_EQ(tilts, 1);
    EXPECT_TRUE(me->isPendra);
    EXPECT_TRUE(me->isBalanceShift);
    swim.setEnabled(false);
    swim.setEnabled(true);
    swim.object().notifyTrigger(Contact::Enter, *mine);
    EXPECT_EQ(swims, 2) << "armed again when enabled";

    me->character->trackId = -1;
    BalanceChanger& off = volume<BalanceChanger>();
    // The same kind of volume switches tilt steering off when isBalance is false. It is a separate
    // volume because the first has already fired.
    off.isBalance = false;
    off.object().notifyTrigger(Contact::Enter, *mine);
    EXPECT_FALSE(me->isBalanceShift);
    EXPECT_EQ(me->character->trackId, 0) << "leaving tilt steering centres the runner";

    // The dispatcher is shared by the whole program, so a listener left behind would go on
    // counting in later tests.
    GameEventDispatcher::removeListener(gameEventTag<SwimingChangeEvent>(), swimListener);
    GameEventDispatcher::removeListener(gameEventTag<BalanceChangeEvent>(), tiltListener);
}

// The volume at a swim's far end ends it: the player stands up and everyone hears the swim is
// over; an escort passing through it changes nothing.
TEST_F(RoadModeTest, TheSwimOffVolumeEndsTheSwim) {
    heardSwims.clear();
    const OnGameEvent listener(&onSwimHeard);
    GameEventDispatcher::addListener(gameEventTag<SwimingChangeEvent>(), listener);
    SwimingTrigger& on = volume<SwimingTrigger>();
    SwimingTrigger& off = volume<SwimingTrigger>();
    off.isSwiming = false;
    on.object().notifyTrigger(Contact::Enter, *mine);
    ASSERT_TRUE(me->isPendra);
    // The escort goes first, while `off` has not yet fired. Its pass must not use the volume up
    // either, since the player's entry right after still has to end the swim.
    off.object().notifyTrigger(Contact::Enter, *cat);
    EXPECT_TRUE(me->isPendra) << "an escort does not end the player's swim";
    off.object().notifyTrigger(Contact::Enter, *mine);
    EXPECT_FALSE(me->isPendra);
    // This third touch finds the volume already used, so no second `false` is recorded.
    off.object().notifyTrigger(Contact::Enter, *mine);
    EXPECT_EQ(heardSwims, (std::vector<bool>{true, false})) << "begun once, ended once";
    GameEventDispatcher::removeListener(gameEventTag<SwimingChangeEvent>(), listener);
}

TEST_F(RoadModeTest, TheSwimmingLessonIsRememberedAcrossRuns) {
    EXPECT_TRUE(SwimingTrigger::isFirstBalance());
    SwimingTrigger::setFirstBalance(false);
    // The stored number is the reverse of the flag: "not the first time" is saved as 1, and a save
    // without the key reads as the first time.
    EXPECT_EQ(SaveStore::current().getInt(SwimingTrigger::kFirstSwimKey), 1);
    EXPECT_FALSE(SwimingTrigger::isFirstBalance());
}

TEST_F(RoadModeTest, AnActiveTriggerStartsItsObstacleAndRearmsWhenEnabled) {
    SceneObject& obstacleObj = SceneObject::create("Obstacle");
    ObstacleComponent& obstacle = obstacleObj.addComponent<ObstacleComponent>();
    obstacle.Enabled = false;
    // The trigger box is a child of the obstacle it starts, and no other link between them is set.
    SceneObject& box = SceneObject::create("Trigger_Box", &obstacleObj);
    BoxCollider& collider = box.addComponent<BoxCollider>();
    collider.isTrigger = true;
    ActiveTrigger& trigger = box.addComponent<ActiveTrigger>();
    box.notifyTrigger(Contact::Enter, *mine);
    EXPECT_TRUE(obstacle.Enabled);
    // The collider is switched off after the touch, so further contacts cannot start the obstacle
    // again until the trigger is enabled.
    EXPECT_FALSE(collider.enabled());
    trigger.setEnabled(false);
    trigger.setEnabled(true);
    EXPECT_TRUE(collider.enabled());
}

namespace {
int grows = 0;
void onGrow(const EventSender&, GameEvent&) { ++grows; }
}  // namespace

TEST_F(RoadModeTest, TheRidersStopFlightAndGrowUpVolumes) {
    // With its default type the volume stops the ride; the Exit type set on the next one releases
    // it.
    DriverStopTrigger& stop = volume<DriverStopTrigger>();
    stop.object().notifyTrigger(Contact::Enter, *mine);
    EXPECT_TRUE(me->character->isRideStop);
    DriverStopTrigger& go = volume<DriverStopTrigger>();
    go.driverStopType = DriverStopType::Exit;
    // The escort carries the tag "Player" but is named "Cat", so this volume must go by the name
    // and not the tag.
    go.object().notifyTrigger(Contact::Enter, *cat);
    EXPECT_TRUE(me->character->isRideStop) << "only an object named Player counts";
    go.object().notifyTrigger(Contact::Enter, *mine);
    EXPECT_FALSE(me->character->isRideStop);

    SkillControl& skills = me->object().addComponent<SkillControl>();
    // The skill control is added after the player was built, so the link to it is set by hand.
    me->skillControl = skills;
    skills.flyHeight = 10;
    EagleTrigger& eagle = volume<EagleTrigger>();
    eagle.height = 6;
    eagle.object().notifyTrigger(Contact::Enter, *mine);
    // The volume's height is added to the flying height: 10 + 6 = 16.
    EXPECT_EQ(skills.targetFlyHeight, 16);

    grows = 0;
    const OnGameEvent listener(&onGrow);
    GameEventDispatcher::addListener(gameEventTag<CharacterGrowUpEvent>(), listener);
    GrowupTest& grow = volume<GrowupTest>();
    grow.object().notifyTrigger(Contact::Enter, *mine);
    // The escort is ignored here because the volume has already fired, not because of who it is;
    // after the volume is enabled again the same collider sets it off.
    grow.object().notifyTrigger(Contact::Enter, *cat);
    EXPECT_EQ(grows, 1) << "once per enabling";
    grow.setEnabled(false);
    grow.setEnabled(true);
    grow.object().notifyTrigger(Contact::Enter, *cat);
    EXPECT_EQ(grows, 2) << "any collider tagged Player";
    GameEventDispatcher::removeListener(gameEventTag<CharacterGrowUpEvent>(), listener);
}
