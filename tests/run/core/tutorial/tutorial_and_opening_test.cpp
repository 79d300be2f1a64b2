/*
 * Checks the tutorial, the bridge between screens and run, and the opening that leads into a run.
 * The tutorial tests put up a hint or lay a trigger volume, let the run play, and read what the
 * TutorialManager did with input, speed and saved progress. The bridge and opening tests set
 * Master's state, make one call and read the state, or the log for a refused skill. That state is
 * static, so it is set again before each case that depends on it.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/values/dynamic_data.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/game/pendra_ui_game_interface.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/core/shows/start_cg_ctrl.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/core/tutorial/tutorial_triggers.h"

namespace {

class TutorialTest : public RunTest {
public:
    TutorialTest() {
        tutorial = &SceneObject::create("Tutorial").addComponent<TutorialManager>();
        tutorial->isTutorial = true;
        // Has to come after the manager is created and switched on, since this is where the
        // control picks it up.
        control->Init();  // takes the tutorial manager
    }

    /// A hint as a normal game puts it up (the overlay is the screens' part).
    void hint(Gesture gesture) {
        tutorial->curGesture = gesture;
        tutorial->inputGesture = Gesture::None;
        tutorial->isShowUI = tutorial->isEnableInput = true;
        // The speed to go back to once the hint is answered; it has to be stored before the hint
        // slows the player down.
        tutorial->playerSpeed = control->currentSpeed();
    }

    TutorialManager* tutorial = nullptr;
};

}  // namespace

TEST_F(TutorialTest, AHintStopsThePlayerAndOnlyItsSwipeGoesOn) {
    play(0.5f);
    const float runSpeed = control->currentSpeed();
    const float runTime = DynamicData::RunTime();
    // Put up right after runSpeed was read, so the speed it stores is the one compared at the end.
    hint(Gesture::Up);
    // The wrong swipe is dropped, not kept for later: the lane stays 0, the hint goes on waiting,
    // and the player slows to less than half speed.
    swipe(SwipeDirection::Left);
    play(1);
    EXPECT_EQ(character->trackId, 0);  // swallowed
    EXPECT_LT(control->currentSpeed(), runSpeed * 0.5f);
    EXPECT_TRUE(tutorial->isEnableInput);

    // The asked-for swipe does three things: it makes the runner jump, takes the hint down and
    // brings the stored speed back in full.
    swipe(SwipeDirection::Up);
    play(0.1f);
    EXPECT_TRUE(character->isJump);
    EXPECT_FALSE(tutorial->isShowUI);
    EXPECT_FALSE(tutorial->isEnableInput);
    EXPECT_FLOAT_EQ(control->currentSpeed(), runSpeed);
    EXPECT_FLOAT_EQ(DynamicData::RunTime(), runTime);  // the tutorial's run counts no time
}

TEST_F(TutorialTest, VolumesActOncePerEnablingAndEndTheTutorial) {
    SceneObject& volume = trigger("Untagged", {0, 1, player->position().z + 10});
    auto& show = volume.addComponent<TutorialShow>();
    show.gesture = Gesture::End;
    // Starts at 1 so that the 0 read below must have been written by the volume. The default of -1
    // there tells a missing key from a written 0.
    SaveStore::current().setInt(TutorialManager::kDoneKey, 1);
    play(1);
    EXPECT_TRUE(show.isTriggered);
    EXPECT_FALSE(tutorial->isTutorial);
    EXPECT_FALSE(tutorial->isShowUI);  // no hint put up
    EXPECT_EQ(SaveStore::current().getInt(TutorialManager::kDoneKey, -1), 0);

    // A pooled road piece laid again teaches again.
    volume.setActive(false);
    // Enabling clears isTriggered; without that, a piece taken from the pool again would pass the
    // runner silently.
    volume.setActive(true);
    EXPECT_FALSE(show.isTriggered);
}

TEST_F(TutorialTest, TheEnemyLessonIsLevelTwoInLevelModeOnly) {
    auto& goal = SceneObject::create("Goal").addComponent<LevelModelManager>();
    goal.levelID = 2;
    EXPECT_FALSE(TutorialManager::IsEnemyTutorial());  // no level mode
    SceneObject& holder = SceneObject::create("Control");
    // The control is added to an inactive object, and its instance is set by hand below.
    holder.setActive(false);
    auto& game = holder.addComponent<GameControl>();
    game.isLevelMode = true;
    GameControl::instance = &game;
    EXPECT_TRUE(TutorialManager::IsEnemyTutorial());
    goal.levelID = 3;
    EXPECT_FALSE(TutorialManager::IsEnemyTutorial());
    // The instance is static and would outlast this test.
    GameControl::instance.reset();
}

TEST_F(RunTest, TheScreensPauseOnlyARunningRunAndResumeFromAnything) {
    PendraUIGameInterface bridge;
    Master::SetState(GameState::Die);
    EXPECT_FALSE(bridge.PauseGame());
    EXPECT_EQ(Master::gameState, GameState::Die);
    Master::SetState(GameState::Running);
    EXPECT_TRUE(bridge.PauseGame());
    // The run is already paused, so the call reports that it changed nothing.
    EXPECT_FALSE(bridge.PauseGame());
    bridge.ResumeGame();
    EXPECT_EQ(Master::gameState, GameState::Running);

    Master::SetState(GameState::LevelComplete);
    // Unlike PauseGame, this pauses from a state other than Running and remembers that state,
    // which ReverseGameState then puts back.
    bridge.SaveGameStateAndPause();
    EXPECT_EQ(Master::gameState, GameState::Pause);
    bridge.ReverseGameState();
    EXPECT_EQ(Master::gameState, GameState::LevelComplete);
    Master::SetState(GameState::Die);
    bridge.ResumeGame();
    EXPECT_EQ(Master::gameState, GameState::Running);
}

TEST_F(RunTest, SkillButtonsAreRefusedWithTheirReasons) {
    PendraUIGameInterface bridge;
    // Must exist before the calls whose messages it is to catch.
    LogCapture log;
    float duration = 5;
    EXPECT_FALSE(bridge.UseSkill(PendraUIGameInterface::kSpeedUpSkill, 0, duration));  // no fish cake
    // The request is logged even though it is refused.
    EXPECT_TRUE(log.contains("UseSkill: 1, 5"));

    EXPECT_FALSE(bridge.UseDriverSkill(3));  // not riding
    EXPECT_TRUE(log.contains("UseDriverSkill 技能条件不满足3"));
    // With riding allowed, the id of 0 is what gets refused, and the message is a different one.
    character->isRide = true;
    EXPECT_FALSE(bridge.UseDriverSkill(0));
    EXPECT_TRUE(log.contains("UseDriverSkill ID 必须大于0"));

    // An id of 0 has no item and no cooldown: the answers are -1 and 0, whatever duration is
    // passed in.
    EXPECT_EQ(bridge.getSkillItemId(0), -1);
    EXPECT_FLOAT_EQ(bridge.GetSkillCDTime(0, 5), 0);
    EXPECT_FALSE(bridge.isShoot(13));  // no level goal
    EXPECT_TRUE(PendraUIGameInterface::refusesSpeedSkills(5));
    EXPECT_FALSE(PendraUIGameInterface::refusesSpeedSkills(1));
}

TEST_F(RunTest, TheOpeningStartsTheRunAtOnceWhenOffOrInARace) {
    SceneObject& managers = SceneObject::create("Control");
    auto& game = managers.addComponent<GameControl>();
    auto& opening = managers.addComponent<StartCGCtrl>();
    auto& goal = managers.addComponent<LevelModelManager>();
    world.step();  // the chain's first frame sets Start
    ASSERT_EQ(Master::gameState, GameState::Start);
    game.startCGCtrl = &opening;

    // With the show switched off, the run starts inside the call, without a world step.
    opening.isPlayCG = false;
    opening.StartCG();
    EXPECT_EQ(Master::gameState, GameState::Running);  // in the same frame

    Master::SetState(GameState::Start);
    opening.isPlayCG = true;
    // The show is switched on again here, so the level type alone makes it skip.
    goal.type = LevelType::BuffPropMatch;
    opening.StartCG();
    EXPECT_EQ(Master::gameState, GameState::Running);

    // Any other level plays its show first.
    Master::SetState(GameState::Start);
    goal.type = LevelType::GetCoins;
    // The state stays at Start when the call returns; the run begins during the next world step.
    opening.StartCG();
    EXPECT_EQ(Master::gameState, GameState::Start);
    world.step();
    EXPECT_EQ(Master::gameState, GameState::Running);
}
