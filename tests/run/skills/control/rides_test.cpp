/*
 * Checks the rides that SkillControl starts and ends: boards, the surf, the vehicle and the dive
 * on a reef piece. They share the character's flags, its vehicleData pointer, the control's
 * gravity and the body's animator controller, so one ride's end can disturb another, and many
 * cases check what is left behind. RidesTest puts the player on a road with a role model; DiveTest
 * goes on to a reef piece, where changing the current ground starts the dive. Many cases run to a
 * clock and choose their play times to fall just before and just after an expected change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "road/format/records/vehicle_data.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/player_flags.h"
#include "run/core/runner/running.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/control/skill_control.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/spawn/prop_spawn.h"

namespace {

// The name is the part that matters: mode() reads it back to tell which controller the body has
// taken.
std::string controller(const std::string& name) {
    return R"({"name": ")" + name + R"(", "clips": "", "defaultState": "Run",
 "parameters": [], "states": [{"name": "Run", "clip": "", "speed": 1}], "transitions": []})";
}

/// The player on the test road with a skill runner and a role model.
struct RidesTest : RunTest {
    RidesTest() {
        for (const char* mode : {"normal", "ride", "skateboard", "ski", "submarine"})
            put(std::string("animation/player_") + mode + ".controller.json",
                controller(std::string("player_") + mode));
        SceneObject::create("Flags").addComponent<PlayerFlags>();
        skills = &player->addComponent<SkillControl>();
        // The holder is a child of the player, so its local height shows the surf's lift apart
        // from the player's own height.
        holder = &SceneObject::create("Model", player);
        SceneObject& model = SceneObject::create("PlayerModel", holder);
        model.addComponent<Animator>();
        submarine = &SceneObject::create("Submarine", &model);
        body = &holder->addComponent<PlayerModelController>();
        // init comes after the animator and the Submarine object are in the tree below the holder.
        body->init(control, false);
        play(0.1f);
    }
    void take(PropSpawnType type) {
        CharacterGetPropEvent taken(control, int(type), 0, 0);
        GameEventDispatcher::dispatcherEvent(nullptr, taken);
    }
    std::string mode() const {
        Animator* a = body->bodyAnimator();
        // Without an animator or a controller the name is empty, so a comparison fails instead of
        // following a null pointer.
        return a && a->runtimeController() ? a->runtimeController()->name : "";
    }
    SkillControl* skills = nullptr;
    SceneObject* holder = nullptr;
    SceneObject* submarine = nullptr;
    PlayerModelController* body = nullptr;
};

/// The player reaches a reef piece and dives it in the run's own submarine. The piece's middle
/// line runs 2 above the road's surface, as a river's does; depths count from the surface.
struct DiveTest : RidesTest {
    DiveTest() : reef(makePiece("Reef", {{0, 2, 0}, {0, 2, 200}, {0, 2, 400}}, false)) {
        // The scene id is what makes this piece a reef to the ground manager.
        reef.sceneID = GroundManager::ReefScene;
        reef.trackNode = reef.trackNodes[0].nodes;
        control->isDirKey = true;  // swipes steer, as in a level
        // The road and its surface height are taken before the change of ground, as afterwards
        // curGround is the reef and the runner may already be at another height.
        road = manager->curGround.get();
        floor = height();
        manager->ChangeCurGround(&reef, true);
    }
    // Both are needed: the vehicle's record must be running and the character must be flying,
    // which a flight skill alone would also do.
    bool diving() const { return character->isVehicling() && character->isFly; }
    float depth() const { return height() - floor; }
    /// One swipe, and the time for the runner to reach its new depth.
    void steer(SwipeDirection way) {
        swipe(way);
        play(2);
    }
    // A reference has to be bound in the initializer list, so the piece is made there, before the
    // constructor's body sets it up.
    Ground& reef;
    Ground* road = nullptr;
    float floor = 0;
};

}  // namespace

TEST_F(DiveTest, OnAReefPieceTheRunnerDivesInTheRunsSubmarineAndSurfacesAfterIt) {
    ASSERT_TRUE(diving());
    EXPECT_EQ(character->vehicleData, manager->reefVehicle.get());
    EXPECT_EQ(control->gravity, 0);
    EXPECT_EQ(mode(), "player_submarine");
    EXPECT_TRUE(submarine->activeSelf());
    const float z = player->position().z;
    // A sideways swipe in the dive must be refused without slowing the runner, hence the check on
    // the distance covered.
    steer(SwipeDirection::Left);
    EXPECT_EQ(character->trackId, 0) << "lanes stay";
    EXPECT_GT(player->position().z - z, 30) << "the dive goes on at the run's pace";
    steer(SwipeDirection::Up);
    steer(SwipeDirection::Up);
    // A level is about 2.5 deep, so two swipes up give 5.
    EXPECT_NEAR(depth(), 5, 0.3f);

    manager->ChangeCurGround(road, true);
    EXPECT_FALSE(character->isVehicling());
    EXPECT_FALSE(character->isFly);
    EXPECT_EQ(character->vehicleData, nullptr);
    EXPECT_NE(control->gravity, 0);
    EXPECT_FALSE(submarine->activeSelf());
    // Leaving has to undo every part of the dive: record, flight, gravity, submarine and animator
    // controller. One left over would affect the run on the road.
    EXPECT_NE(mode(), "player_submarine");
    play(2);
    EXPECT_NEAR(depth(), 0, 0.1f) << "back down on the road";
    EXPECT_TRUE(lane->canJump());
    steer(SwipeDirection::Left);
    EXPECT_EQ(character->trackId, -1) << "lanes change again";

    manager->ChangeCurGround(&reef, true);
    ASSERT_TRUE(diving());
    // The first dive was left at level 2, so 0 here shows that the manager's record is set back
    // when used again.
    EXPECT_EQ(character->vehicleData->currentDeepLevel, 0) << "each dive starts at the floor";

    // A ride the ground manager does not keep is not its to end.
    VehicleData prop;
    prop.StartVehicle();
    // The record is a local, so the pointer is cleared at the end of the case before the record
    // goes out of scope.
    character->vehicleData = &prop;
    manager->DiveReef(false);
    EXPECT_EQ(character->vehicleData, &prop);
    EXPECT_TRUE(prop.isVehicling);
    character->vehicleData = nullptr;
}

TEST_F(DiveTest, AVehiclePropsRideIsTheRunnersOwnAndEndsOutOfTheReef) {
    // The fixture begins in the reef, so the prop's ride needs a return to the road first.
    manager->ChangeCurGround(road, true);
    VehicleData record;  // as the road stores it: taking the prop starts the ride
    character->vehicleData = manager->TakeRide(record);
    // The ride has to be in vehicleData before this call; without one StartVehicle does nothing.
    skills->StartVehicle();
    manager->ChangeCurGround(&reef, true);
    ASSERT_TRUE(diving());
    EXPECT_NE(character->vehicleData, &record) << "the runner rides a copy";
    manager->ChangeCurGround(road, true);
    EXPECT_FALSE(character->isVehicling()) << "out of the reef the prop's ride ends too";
    EXPECT_EQ(character->vehicleData, nullptr);
    EXPECT_TRUE(record.start) << "the piece's prop starts a ride again when the piece is laid again";
    EXPECT_FALSE(record.isVehicling);
}

TEST_F(DiveTest, TheDiveGoesOnAtItsDepthThroughSkillsDeathAndPause) {
    const struct {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"a flight skill", [this] { skills->StartFly(1, SkillControl::kItemFlight); }},
        {"skills forbidden", [this] { skills->EndFly(); }},
        {"a surf asked for", [this] { EXPECT_FALSE(skills->StartSurf(5)); }},
        {"growing", [this] { skills->GrowUp(1); }},
        {"a death and resurrection",
         [this] {
             // The life is emptied before OnDead, and the second played afterwards lets the death
             // take hold before the runner is brought back.
             life->setHealthyValue(0);
             control->OnDead(DeathType::Normal);
             play(1);
             control->Resurrection(false, true);
         }},
        {"a pause",
         [this] {
             Master::SetState(GameState::Pause);
             play(1);
             Master::SetState(GameState::Running);
         }},
    };
    // Starting from level 1 leaves room to move both ways and makes a fall back to the floor
    // visible.
    steer(SwipeDirection::Up);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        k.act();
        // Three seconds outlast the one-second flight and growth, so what happens at the end of
        // those skills is covered as well.
        play(3);
        EXPECT_TRUE(diving());
        EXPECT_FALSE(character->isJump);
        EXPECT_EQ(character->vehicleData->currentDeepLevel, 1);
        EXPECT_NEAR(depth(), 2.5f, 0.3f);
        steer(SwipeDirection::Up);
        EXPECT_NEAR(depth(), 5, 0.3f) << "swipes still change the depth";
        // The swipe down returns the runner to level 1, which the next row expects to find.
        steer(SwipeDirection::Down);
    }
}

TEST_F(DiveTest, ASurfOrBoardUnderWayEndsWhereTheDiveBegins) {
    const struct {
        const char* name;
        // Thirty seconds is far longer than the row plays, so the surf's own clock cannot be what
        // ends it.
        std::function<void()> ride;
    } cases[] = {
        {"a surf", [this] { ASSERT_TRUE(skills->StartSurf(30)); }},
        {"a skateboard", [this] { take(PropSpawnType::DriverTiger); }},
        {"skis", [this] { take(PropSpawnType::滑雪板); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The fixture and each finished row leave the runner in the reef, so every row first goes
        // back to the road to begin its ride there.
        manager->ChangeCurGround(road, true);
        k.ride();
        play(1);
        manager->ChangeCurGround(&reef, true);
        EXPECT_FALSE(character->isSurf);
        EXPECT_TRUE(diving());
        EXPECT_TRUE(submarine->activeSelf());
        EXPECT_EQ(mode(), "player_submarine");
        // An ended ride may still have delayed effects; after two seconds they must not have
        // pulled the runner out of the submarine.
        play(2);
        EXPECT_TRUE(diving()) << "what the ride's end does is over";
        EXPECT_NEAR(depth(), 0, 0.3f);
    }
}

TEST_F(DiveTest, AtTheLevelsEndTheRunnerLeavesTheSubmarineAndSinksToTheRoad) {
    // One level up gives the runner some height to sink from.
    steer(SwipeDirection::Up);
    skills->endAllSkill();
    EXPECT_FALSE(character->isVehicling());
    EXPECT_FALSE(character->isFly);
    EXPECT_FALSE(submarine->activeSelf());
    play(2);
    EXPECT_NEAR(depth(), 0, 0.1f);
    Master::SetState(GameState::LevelComplete);
    // The reef is still the current ground, so the refusal comes from the game state set just
    // before.
    manager->DiveReef(true);
    EXPECT_FALSE(character->isVehicling()) << "no dive once the level is over";
}

TEST_F(RidesTest, BoardPropsPutThePlayerOnABoardOnceAndNotOnAMount) {
    take(PropSpawnType::DriverTiger);
    EXPECT_EQ(body->skateboardState, SkateboardState::Skateboard);
    EXPECT_EQ(mode(), "player_skateboard");
    // 4 serves as a marker: starting the board afresh would set the ride clock back.
    skills->rideTime = 4;
    take(PropSpawnType::DriverTiger);
    EXPECT_EQ(skills->rideTime, 4) << "a board prop on the board does nothing";

    // The other kind of board replaces the current one directly, with no stop in between.
    take(PropSpawnType::滑雪板);
    EXPECT_EQ(body->skateboardState, SkateboardState::Ski);

    take(PropSpawnType::StopDriverTiger);
    EXPECT_FALSE(body->IsSkateBoardController());

    character->isRide = true;
    body->skateboardState = SkateboardState::NONE;
    take(PropSpawnType::DriverTiger);
    EXPECT_EQ(body->skateboardState, SkateboardState::NONE);
}

TEST_F(RidesTest, ASurfIsRefusedWhileSurfingInAStuntSpedUpOrWithoutControl) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop set a different flag for each row, with the value that
        // should block the surf.
        bool Character::*flag;
        bool value;
    };
    for (const Case& k : {Case{"surfing", &Character::isSurf, true}, Case{"stunt", &Character::isStunt, true},
                          Case{"sped up", &Character::isSpeedUp, true},
                          Case{"no control", &Character::isCanControl, false}}) {
        SCOPED_TRACE(k.name);
        const bool before = character->*k.flag;
        character->*k.flag = k.value;
        LogCapture log;
        EXPECT_FALSE(skills->StartSurf(5));
        EXPECT_TRUE(log.contains("不符合释放要求"));
        // The flag is put back so that the next row is blocked by its own flag alone.
        character->*k.flag = before;
    }
    // A surf that had begun after all would set isDriverTiger 0.7 s in, so a second is long enough
    // to reveal it.
    play(1);
    EXPECT_FALSE(character->isDriverTiger);
}

TEST_F(RidesTest, ASurfRidesTheMiddleLaneEarnsCoinsAndEndsByItsClock) {
    // The runner starts on the left lane, so the later 0 shows that the surf moved it to the
    // middle.
    character->trackId = -1;
    const int coins = GameDataManager::getVali(G_DataType::Coin_Collection);
    ASSERT_TRUE(skills->StartSurf(2));
    EXPECT_TRUE(character->isSurf);
    EXPECT_TRUE(character->isInvicinble);
    EXPECT_FALSE(character->isCanShift);
    play(0.6f);
    EXPECT_FALSE(character->isDriverTiger) << "the clock starts 0.7 s in";
    play(0.2f);
    EXPECT_TRUE(character->isDriverTiger);
    EXPECT_EQ(body->skateboardState, SkateboardState::Submarine);
    EXPECT_FALSE(submarine->activeSelf()) << "a surf rides its wave, not the vehicle";
    EXPECT_EQ(character->trackId, 0);
    EXPECT_GT(holder->localPosition().y, 1) << "lifted onto the wave";

    // This reaches 2.6 s, just short of the end at 0.7 + 2 = 2.7 s. The 0.3 s played next reaches
    // 2.9 s and passes it.
    play(1.8f);
    EXPECT_TRUE(character->isSurf);
    EXPECT_GT(GameDataManager::getVali(G_DataType::Coin_Collection), coins + 15);
    play(0.3f);
    EXPECT_FALSE(character->isSurf);
    EXPECT_FALSE(character->isDriverTiger);
    EXPECT_FALSE(character->isInvicinble);
    EXPECT_TRUE(character->isCanShift);
    EXPECT_TRUE(life->IsGod()) << "a flashing second of safety follows";
    EXPECT_FALSE(body->IsSkateBoardController()) << "no board ride comes back";
    // The body is given 0.4 s to come down from the wave, so its height is checked apart from the
    // flags, which change first.
    play(0.4f);
    EXPECT_NEAR(holder->localPosition().y, 0, 1e-3);
}

TEST_F(RidesTest, AStopPropEndsASurfAndARunningVehicle) {
    VehicleData ride;
    character->vehicleData = &ride;
    // The gravity is noted before the ride sets it to 0, so the end can be checked for restoring
    // the same value.
    const float gravity = control->gravity;
    skills->StartVehicle();
    EXPECT_TRUE(ride.isVehicling);
    EXPECT_TRUE(character->isFly);
    EXPECT_EQ(control->gravity, 0);
    EXPECT_EQ(character->flyHeight, 0);
    play(1);
    EXPECT_TRUE(character->isFly) << "no clock ends the vehicle";
    EXPECT_FALSE(skills->StartSurf(30)) << "the surf's end would end the vehicle with it";

    take(PropSpawnType::StopDriverTiger);
    EXPECT_FALSE(ride.isVehicling);
    EXPECT_FALSE(ride.start);
    EXPECT_FALSE(character->isFly);
    EXPECT_EQ(control->gravity, gravity);
    // The pointer is cleared before the surf, so the second stop has just the surf to end.
    character->vehicleData = nullptr;

    ASSERT_TRUE(skills->StartSurf(30));
    play(1);
    take(PropSpawnType::StopDriverTiger);
    EXPECT_FALSE(character->isSurf);
}

TEST_F(RidesTest, AVehicleStartWithoutARideLeavesTheRunnerOnItsFeet) {
    ASSERT_EQ(character->vehicleData, nullptr);
    // A start without a ride must not switch gravity off or raise isFly, because there would be no
    // record whose end could undo it.
    const float gravity = control->gravity;
    skills->StartVehicle();
    EXPECT_FALSE(character->isFly);
    EXPECT_EQ(control->gravity, gravity);
    EXPECT_NE(body->skateboardState, SkateboardState::Submarine);
    EXPECT_TRUE(lane->canJump());
    EXPECT_TRUE(lane->canRoll());
}

TEST_F(RidesTest, InTheVehicleUpAndDownChangeDepthAndLanesAreRefused) {
    VehicleData ride;
    character->vehicleData = &ride;
    skills->StartVehicle();
    EXPECT_FALSE(lane->CanTurnLeft());
    EXPECT_FALSE(lane->CanTurnRight());
    // Two rises reach the top level, a third is refused; so is a dive below the floor.
    const struct {
        bool up;
        int level;
    } steps[] = {{true, 1}, {true, 2}, {true, 2}, {false, 1}, {false, 0}, {false, 0}};
    for (const auto& step : steps) {
        // The vehicle reuses the calls for jumping and rolling, so the row also checks that
        // neither isJump nor isRoll is raised.
        step.up ? lane->Jump() : lane->Roll();
        EXPECT_EQ(ride.currentDeepLevel, step.level);
        // The wanted height follows the level directly: level 2 is twice perLevelHeight, and a
        // refused step leaves it unchanged.
        EXPECT_FLOAT_EQ(character->flyHeight, ride.perLevelHeight * float(step.level));
        EXPECT_FALSE(character->isJump || character->isRoll);
    }
    // No time was played during the steps and they end at level 0, so the runner is still at the
    // floor here.
    const float floor = height();
    lane->Jump();
    play(1.5f);
    EXPECT_NEAR(height() - floor, ride.perLevelHeight, 0.6f) << "a level is reached in about a second";
    character->vehicleData = nullptr;
}

TEST_F(RidesTest, ChildrenAreFoundDepthFirstInChildOrder) {
    SceneObject& root = SceneObject::create("root");
    SceneObject& a = SceneObject::create("a", &root);
    SceneObject& deep = SceneObject::create("x", &a);
    SceneObject::create("x", &root);
    // The search goes root, a, then the x inside a, and returns before reaching root's own x; a
    // search level by level would find that one first.
    EXPECT_EQ(SkillControl::findChildByName(&root, "x"), &deep);
    EXPECT_EQ(SkillControl::findChildByName(&root, "root"), &root);
    EXPECT_EQ(SkillControl::findChildByName(&root, "none"), nullptr);
}

TEST_F(RidesTest, ARescueDuringASurfStillTakesItsSwipe) {
    ASSERT_TRUE(skills->StartSurf(30));
    play(1);
    ASSERT_FALSE(control->characterState->canControl) << "the surf holds the steering";
    take(PropSpawnType::救援);
    SavePartnerSkillInfo& qte = character->savePartnerSkillInfo;
    ASSERT_TRUE(qte.active);
    // The drawn target is replaced by a known one, so the swipe below is sure to match.
    qte.qteTargetsList = {SwipeDir::Left};
    // This swipe comes in as input, so it passes the steering that the surf holds, where calling
    // HandleSwipe would go around it.
    swipe(SwipeDirection::Left);
    play(0.1f);
    EXPECT_FALSE(qte.active);
}

// The developer's keys start their own skills: P a five-second surf, I a five-second speed-up paid
// with a fish cake, U the skateboard.
TEST_F(RidesTest, TheDevelopersSkillKeysStartTheirOwnSkills) {
    auto press = [this](Key key, float seconds) {
        // The key goes down and up again within one press, so a key cannot stay held and start its
        // skill a second time.
        queue.push({.kind = InputEventKind::Key, .key = key, .pressed = true});
        queue.push({.kind = InputEventKind::Key, .key = key, .pressed = false});
        play(seconds);
    };
    press(Key::P, 0.5f);
    EXPECT_TRUE(character->isSurf);
    EXPECT_FALSE(character->isSpeedUp);
    // 5.4 s have passed here and 5.9 s after the next wait; the surf ends between them, at 0.7 + 5
    // = 5.7 s.
    play(4.9f);
    EXPECT_TRUE(character->isSurf) << "its clock starts 0.7 s in";
    play(0.5f);
    EXPECT_FALSE(character->isSurf) << "five seconds";
    play(1.5f);  // the flashing second after it

    // Two cakes leave one after payment, which shows that the speed-up takes one and not all of
    // them.
    DynamicData::setFishCake(2);
    press(Key::I, 0.5f);
    EXPECT_TRUE(character->isSpeedUp);
    EXPECT_EQ(DynamicData::FishCake(), 1);
    play(5);
    EXPECT_FALSE(character->isSpeedUp) << "five seconds";

    press(Key::U, 0.1f);
    EXPECT_EQ(body->skateboardState, SkateboardState::Skateboard);
}
