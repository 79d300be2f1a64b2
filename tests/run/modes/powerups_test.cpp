// The boat run's power-ups: heads in a row start a ride, timers stop while the run is not running and
// end a power-up once, and the end of a ride puts the rider back on its boat.
#include <gtest/gtest.h>

#include "../obstacles/obstacle_fixture.h"
#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/master.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_flags.h"
#include "run/modes/boat/pendra_boat_control.h"
#include "run/modes/boat/player_powerup.h"
#include "run/modes/boat/powerup_manager.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/humans/humans_anims.h"

namespace {

/// The run's flags, the power-up manager, a boat with its health, and the boat assembly (a ship
/// model and a legacy human rider) standing on a raft, with a shark and a dolphin mount ready.
class PowerupTest : public ObstacleTest {
protected:
    // The hierarchy is raft, then assembly, then ship model and rider. The assembly's local
    // position (0, 0.5, 1) is the mark the ride tests look for afterwards, so it differs from zero
    // on purpose: a rider put back without its old offset would show up.
    PowerupTest() {
        Master::SetState(GameState::Running);
        flags = &SceneObject::create("Flags").addComponent<PlayerFlags>();
        manager = &SceneObject::create("Powerups").addComponent<PowerupManager>();
        manager->playerFlags = flags;
        SceneObject& boatObject = SceneObject::create("Boat");
        boat = &boatObject.addComponent<PendraBoatControl>();
        boat->healthy = &boatObject.addComponent<Healthy>();
        raft = &SceneObject::create("Raft");
        assembly = &SceneObject::create("Assembly", raft);
        assembly->setLocalPosition({0, 0.5f, 1});
        ships = &assembly->addComponent<ShipsControl>();
        ships->Boat = &SceneObject::create("ShipModel", assembly);
        SceneObject& rider = SceneObject::create("Rider", assembly);
        rider.addComponent<Animation>();
        humans = &rider.addComponent<HumansAnims>();
        humans->HumansState = humansState::Game;
        player = &assembly->addComponent<PlayerPowerup>();
        player->ship = raft;
        player->shipControl = ships;
        manager->sharkObject = &mount("Shark");
        manager->dolphinObject = &mount("Dolphin");
        world.step();
    }
    // Builds the chain mod/Box001/shayu_Head001 because the ride seats its rider on the node found
    // by PlayerPowerup::kHeadPath; another name here would make that lookup fail. The mount is
    // handed out inactive, the state the end of a ride has to bring back.
    SceneObject& mount(const char* name) {
        SceneObject& m = SceneObject::create(name);
        SceneObject& mod = SceneObject::create("mod", &m);
        SceneObject& box = SceneObject::create("Box001", &mod);
        SceneObject::create("shayu_Head001", &box);
        m.setActive(false);
        return m;
    }
    // Adding a half rounds to the nearest count of steps; a plain cast would drop one step
    // whenever the division lands just under a whole number. At 0.02 a step, 10.1 seconds make 505
    // steps, five more than a ride of 10 seconds needs.
    void seconds(float s) {
        for (int i = 0; i < int(s / float(Time::kStep) + 0.5f); ++i) world.step();
    }
    PlayerFlags* flags = nullptr;
    PowerupManager* manager = nullptr;
    PendraBoatControl* boat = nullptr;
    SceneObject* raft = nullptr;
    SceneObject* assembly = nullptr;
    ShipsControl* ships = nullptr;
    HumansAnims* humans = nullptr;
    PlayerPowerup* player = nullptr;
};

// The dolphin breaks the row. Two sharks count 2, the dolphin starts over, two more sharks count 2
// again, and only the sixth head makes three in a row. Four sharks out of five heads therefore
// start nothing, which tells a row apart from a total.
TEST_F(PowerupTest, ThreeHeadsOfOneKindInARowStartARide) {
    using T = PowerUpItemType;
    const T heads[] = {T::Shark, T::Shark, T::Dolphin, T::Shark, T::Shark};
    for (T head : heads) manager->GetPowerUpItem(head);
    EXPECT_FALSE(flags->isRideShark);
    manager->GetPowerUpItem(T::Shark);
    EXPECT_TRUE(flags->isRideShark) << "the sixth head";
    EXPECT_FLOAT_EQ(manager->rideSharkEndTime, 10);
    // The counter is back at 0 once the ride starts, so the next ride needs three new heads.
    EXPECT_EQ(manager->powerUpItemNum, 0);
}

// A ride moves the whole assembly from the raft to the mount's head, hides the ship model and
// changes the rider's state; the end has to undo each of these.
TEST_F(PowerupTest, TheEndOfARidePutsTheRiderBackOnItsBoat) {
    manager->RideShark();
    SceneObject* head = manager->sharkObject->findChild(PlayerPowerup::kHeadPath);
    ASSERT_TRUE(head);
    EXPECT_EQ(assembly->parent(), head);
    EXPECT_FALSE(ships->Boat->activeSelf());
    EXPECT_EQ(humans->HumansState, humansState::RideShark);

    // A tenth of a second past the ride's 10, so the end has run but the three seconds of grace
    // checked below have barely begun.
    seconds(10.1f);
    EXPECT_FALSE(flags->isRideShark);
    EXPECT_EQ(assembly->parent(), raft);
    EXPECT_EQ(assembly->localPosition(), glm::vec3(0, 0.5f, 1));
    EXPECT_TRUE(ships->Boat->activeSelf());
    EXPECT_EQ(humans->HumansState, humansState::Game);
    EXPECT_FALSE(manager->sharkObject->activeSelf()) << "the mount is put away";
    EXPECT_TRUE(boat->healthy->IsGod()) << "three seconds of grace after the ride";
}

// The second ride starts while the assembly hangs on the shark's head. The home it remembers must
// still be the raft: taking the current parent as home would send the rider back to a mount that
// no longer exists.
TEST_F(PowerupTest, ADolphinRideThatReplacesASharkRideEndsOnTheBoatItStartedFrom) {
    manager->RideShark();
    manager->RideDolphin();
    EXPECT_EQ(assembly->parent(), manager->dolphinObject->findChild(PlayerPowerup::kHeadPath));
    EXPECT_FLOAT_EQ(manager->rideSharkEndTime, 0) << "the shark ride's end is skipped";
    // Both mounts share this one flag, so dropping the shark ride must leave it set for the
    // dolphin ride, whose own end clears it.
    EXPECT_TRUE(flags->isRideShark);
    world.step();
    EXPECT_FALSE(manager->sharkObject) << "the shark mount is gone";
    seconds(10.1f);
    EXPECT_EQ(assembly->parent(), raft);
    EXPECT_FALSE(flags->isRideShark);
    EXPECT_FALSE(manager->dolphinObject->activeSelf());
}

TEST_F(PowerupTest, ARunnerWhoseAssemblyIsItselfSeatsItsRoleAndHidesOnlyTheBoard) {
    // The lane runner: the assembly is the runner; the role's container rides, its board put away.
    SceneObject& runner = SceneObject::create("Runner");
    runner.addComponent<ShipsControl>();
    SceneObject& seat = SceneObject::create("PlayerContainer", &runner);
    SceneObject& role = SceneObject::create("Role", &seat);
    SceneObject& board = SceneObject::create("Board", &role);
    PlayerPowerup& own = runner.addComponent<PlayerPowerup>();
    own.ship = &SceneObject::create("RideSeat", &runner);
    own.rider = seat;
    own.boardName = "Board";
    world.step();
    // Replaces the fixture's own power-up component, so the ride acts on this runner and leaves
    // the boat assembly alone.
    manager->powerUp = own;
    manager->RideDolphin();
    // The runner stays a root: with a rider given, the seat is what moves to the mount, not the
    // object that holds the component.
    EXPECT_EQ(runner.parent(), nullptr);
    EXPECT_EQ(seat.parent(), manager->dolphinObject->findChild(PlayerPowerup::kHeadPath));
    EXPECT_FALSE(board.activeSelf());
    // The board is a child of the role, so hiding the role would also hide the board; the two
    // checks together show that the board alone was put away.
    EXPECT_TRUE(role.activeSelf());
    seconds(10.1f);
    EXPECT_EQ(seat.parent(), &runner);
    EXPECT_TRUE(board.activeSelf());
}

TEST_F(PowerupTest, TimersWaitWhileTheRunIsNotRunningAndEndTheirPowerUpOnce) {
    manager->EquipMagnet();
    manager->EquipShield();
    Master::SetState(GameState::Pause);
    // Longer than the magnet's 20 seconds, so a timer that kept running in the pause would have
    // ended by now.
    seconds(30);
    EXPECT_FLOAT_EQ(manager->magnetEndTime, 20);
    Master::SetState(GameState::Running);
    seconds(20.1f);
    EXPECT_FALSE(flags->isMagnet);
    EXPECT_FALSE(flags->isShield);
    Healthy& life = *Healthy::instance;
    EXPECT_TRUE(life.IsGod());
    // The grace lasts three seconds from the end of the power-ups. If that end ran again on each
    // step with the timer at 0, the grace would be renewed each time and the runner would still be
    // protected here.
    seconds(3.1f);
    EXPECT_FALSE(life.IsGod()) << "the end does not run again at 0";
}

}  // namespace
