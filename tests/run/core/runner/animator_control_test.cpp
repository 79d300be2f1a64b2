/*
 * Checks how AnimatorControl passes the runner's moves on to the animators of the body and the
 * bag, and that the runner asks for those moves through events. The first fixture gives both
 * animators a small controller written out as JSON, so a test can call a play method, step the
 * world and read the parameters back. The second fixture uses a full run instead and records the
 * AnimatorEvent requests that swipes cause.
 */
#include "run/core/runner/animator_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/events/game_event_dispatcher.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/run_types.h"

namespace {

// Declares the parameters the tests read; two states so `Play` and tags show.
const char* kRunner = R"({
 "name": "runner", "clips": "", "defaultState": "Run",
 "parameters": [
  {"name": "IsJump", "type": "bool"}, {"name": "IsFallToGround", "type": "bool"},
  {"name": "IsUseSkill", "type": "bool"}, {"name": "IsHurt", "type": "bool"},
  {"name": "Jump_Ani_Id", "type": "int"}, {"name": "Dead_Ani_Id", "type": "int"},
  {"name": "Player_Life", "type": "int", "default": 1}, {"name": "Skill_Ani_Id", "type": "int"},
  {"name": "Turn_Track_Id", "type": "int"}, {"name": "RideId", "type": "int", "default": 7},
  {"name": "IsRide", "type": "trigger"}, {"name": "UsePetSkillTrigger", "type": "trigger"}],
 "states": [
  {"name": "Run", "clip": "", "speed": 1}, {"name": "Stand", "clip": "", "speed": 1},
  {"name": "Attack_Left", "clip": "", "speed": 1, "tag": "Attack_Road"},
  {"name": "Attack_Center", "clip": "", "speed": 1, "tag": "Attack_Road"}],
 "transitions": []
})";

// The bag has an animator and a controller of its own, so a write that reaches one piece and not
// the other can be seen. The fixed seed makes the random variants repeat from run to run.
struct AnimatorControlTest : testing::Test {
    AnimatorControlTest() {
        Faults::reset();
        Time::setScale(1);
        Random::seed(7);
        body = &SceneObject::create("PlayerModel");
        main = &body->addComponent<Animator>();
        main->setController(AnimatorController::parse(kRunner, "runner"));
        bagObject = &SceneObject::create("Bag_1", body);
        bag = &bagObject->addComponent<Animator>();
        bag->setController(AnimatorController::parse(kRunner, "runner"));
        control = &body->addComponent<AnimatorControl>();
        control->bagAnimator = bag;
    }
    // A fault raised during a test body fails that test here. The check runs before the world
    // member is destroyed, so faults from its teardown are not counted.
    ~AnimatorControlTest() override { EXPECT_EQ(Faults::count(), 0); }

    World world;
    SceneObject* body = nullptr;
    SceneObject* bagObject = nullptr;
    Animator* main = nullptr;
    Animator* bag = nullptr;
    AnimatorControl* control = nullptr;
};

}  // namespace

TEST_F(AnimatorControlTest, APulseHoldsItsFlagForOneFrameOnEveryPiece) {
    EXPECT_EQ(control->animator.get(), main);
    // The argument 0 is not what gets written: the left turn shows as -1 at once, and the next
    // step puts the parameter back to 0.
    control->playTurnLeft(0);
    EXPECT_EQ(main->getInteger("Turn_Track_Id"), -1);
    EXPECT_EQ(bag->getInteger("Turn_Track_Id"), -1);
    world.step();
    EXPECT_EQ(main->getInteger("Turn_Track_Id"), 0);
    EXPECT_EQ(bag->getInteger("Turn_Track_Id"), 0);

    control->playHurt();
    EXPECT_TRUE(main->getBool("IsHurt"));
    EXPECT_EQ(main->getInteger("Player_Life"), 1);
    world.step();
    EXPECT_FALSE(main->getBool("IsHurt"));
}

TEST_F(AnimatorControlTest, JumpsAndDeathsPickTheirVariants) {
    control->playJump(2);
    EXPECT_EQ(main->getInteger("Jump_Ani_Id"), 2);
    EXPECT_TRUE(main->getBool("IsJump"));
    world.step();
    EXPECT_FALSE(main->getBool("IsJump"));

    std::vector<std::string> logged;
    const LogLevel level = Console::minimumLevel();
    Console::setMinimumLevel(LogLevel::Debug);
    // The listener holds a reference to the local list, so it has to be removed before the list
    // goes out of scope. The minimum level is lowered so that debug messages reach it, and is
    // restored afterwards.
    const int listener = Console::addListener([&](const LogMessage& m) { logged.emplace_back(m.text); });
    std::vector<bool> jumps(4), deaths(2);
    // -1 asks for a random jump from 0 to 3, and 11 for a death that is either 11 or 12. Sixty
    // rounds with the seeded generator must bring up every variant; the range checks come first
    // because the values index the vectors.
    for (int i = 0; i < 60; ++i) {
        control->playJump(-1);
        const int jump = main->getInteger("Jump_Ani_Id");
        ASSERT_GE(jump, 0);
        ASSERT_LE(jump, 3);
        jumps[jump] = true;
        control->playDead(11);
        const int dead = main->getInteger("Dead_Ani_Id");
        ASSERT_TRUE(dead == 11 || dead == 12) << dead;
        deaths[dead - 11] = true;
        world.step();
    }
    EXPECT_EQ(jumps, std::vector<bool>(4, true));
    EXPECT_EQ(deaths, std::vector<bool>(2, true));
    Console::removeListener(listener);
    Console::setMinimumLevel(level);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "doJump:-1"), logged.end());

    // Unlike 11, this id is written as given. A death also sets Player_Life to 0, which playHurt
    // leaves at 1.
    control->playDead(21);
    EXPECT_EQ(main->getInteger("Dead_Ani_Id"), 21);
    EXPECT_EQ(main->getInteger("Player_Life"), 0);
}

TEST_F(AnimatorControlTest, AnInactivePieceGetsNoWritesButIsPosedByPlay) {
    bagObject->setActive(false);
    control->playRide(3);
    EXPECT_EQ(main->getInteger("RideId"), 3);
    // 7 is the default from the controller, so reading it back proves that the ride id was never
    // written to the inactive bag.
    EXPECT_EQ(bag->getInteger("RideId"), 7);
    EXPECT_TRUE(main->getBool("IsRide"));
    EXPECT_FALSE(bag->getBool("IsRide"));
    // A negative ride id is ignored, so the 3 from the earlier call stays.
    control->playRide(-1);
    EXPECT_EQ(main->getInteger("RideId"), 3);

    control->Play("Stand");
    EXPECT_EQ(main->currentState().name, "Stand");
    EXPECT_EQ(bag->currentState().name, "Stand");
}

TEST_F(AnimatorControlTest, TheSkillPoseIsClearedOnTheMainAnimatorOnly) {
    control->playSkillAni(5);
    EXPECT_TRUE(bag->getBool("IsUseSkill"));
    world.run(3);  // under 0.1 s
    EXPECT_TRUE(main->getBool("IsUseSkill"));
    // Thirteen steps in total pass the 0.1 s limit, and the main animator's flag and skill id are
    // cleared. The bag keeps both, so code that reads the bag's flag cannot use it to tell whether
    // a skill is still running.
    world.run(10);
    EXPECT_FALSE(main->getBool("IsUseSkill"));
    EXPECT_EQ(main->getInteger("Skill_Ani_Id"), 0);
    EXPECT_TRUE(bag->getBool("IsUseSkill"));
    EXPECT_EQ(bag->getInteger("Skill_Ani_Id"), 5);
}

TEST_F(AnimatorControlTest, LandingStaysUntilTheNextJump) {
    control->playFallToGround();
    world.run(5);
    EXPECT_TRUE(main->getBool("IsFallToGround"));
    // The landing flag has no timer, as the five steps above show; playJump clears it directly,
    // with no step in between.
    control->playJump(0);
    EXPECT_FALSE(main->getBool("IsFallToGround"));
}

TEST_F(AnimatorControlTest, TheShipTurnsOnlyOutsideAnAttack) {
    control->SetShipEatDir(0);
    EXPECT_EQ(main->currentState().name, "Run");
    control->SetShipEatDir(2);
    EXPECT_EQ(main->currentState().name, "Attack_Center");
    // Attack_Center carries the Attack_Road tag in the controller, which marks an attack in
    // progress.
    control->SetShipEatDir(1);  // an attack plays: left alone
    EXPECT_EQ(main->currentState().name, "Attack_Center");
}

namespace {

struct AnimatorRequestTest : RunTest {
    // The listener is a static function, so what it hears goes into a static list. The cast relies
    // on being registered under the tag of AnimatorEvent alone.
    static void heard(const EventSender& sender, GameEvent& e) {
        auto& event = static_cast<AnimatorEvent&>(e);
        requests.push_back({sender.object, event.eventType});
    }
    // The base constructor has already taken its first step by now, so requests made during that
    // step are not recorded.
    AnimatorRequestTest() {
        GameEventDispatcher::addListener(gameEventTag<AnimatorEvent>(), OnGameEvent(&heard));
    }
    ~AnimatorRequestTest() override {
        // Removal builds a second OnGameEvent from the same function, so it depends on the two
        // comparing equal. The list is static and outlives the fixture, hence the clear that
        // follows.
        GameEventDispatcher::removeListener(gameEventTag<AnimatorEvent>(), OnGameEvent(&heard));
        requests.clear();
    }
    struct Request {
        const Object* sender;
        AnimatorEventType type;
    };
    static inline std::vector<Request> requests;
};

}  // namespace

TEST_F(AnimatorRequestTest, TheRunnersMovesAskItsModelToAnimate) {
    play(0.5f);
    swipe(SwipeDirection::Up);
    play(0.2f);
    swipe(SwipeDirection::Left);
    play(0.2f);
    auto has = [](AnimatorEventType type) {
        return std::any_of(requests.begin(), requests.end(),
                           [&](const Request& r) { return r.type == type; });
    };
    EXPECT_TRUE(has(AnimatorEventType::Jump));
    EXPECT_TRUE(has(AnimatorEventType::Turn_Left));
    // Listeners match on the sender, so the requests have to name the PlayerControl and not its
    // object or the model.
    for (const Request& r : requests) EXPECT_EQ(r.sender, control);
}
