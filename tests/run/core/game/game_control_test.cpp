#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/game/pendra_ui_game_interface.h"
#include "run/core/game/project_control.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/character_state.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/ui_interface.h"
#include "ui/hud/game_run_ui.h"

TEST_F(RunTest, ARunSceneOpenedDirectlyStartsInNormalFramingFromAStandstill) {
    Master::gameMode = GameMode::Fly;  // left over from a run that ended in a flight
    SceneObject& scene = SceneObject::create("GameControl");
    GameControl& control = scene.addComponent<GameControl>();
    EXPECT_EQ(GameControl::instance.get(), &control);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Role_Id), GameControl::kRoleItemBase);
    world.step();
    EXPECT_EQ(Master::gameMode, GameMode::NormalRun);
    EXPECT_EQ(Master::gameState, GameState::Start);
    EXPECT_EQ(CharacterState::speedMultiplier, 0);

    control.StartGame();
    EXPECT_EQ(Master::gameState, GameState::Running);
}

// From launch, before any run scene, the screens ask the run: the stand-in would call the run paused,
// loading and at 60 percent.
TEST_F(RunTest, FromLaunchTheScreensAskTheRunNotTheStandIn) {
    SceneObject& front = SceneObject::create("Front");
    KqUIInterface& facade = front.addComponent<KqUIInterface>();
    ASSERT_NE(dynamic_cast<TestUIInterface*>(&facade.inf()), nullptr);
    SceneObject& boot = SceneObject::create("ProjectControl");
    boot.addComponent<ProjectControl>();
    world.step();
    EXPECT_NE(dynamic_cast<PendraUIGameInterface*>(&facade.inf()), nullptr);
    EXPECT_TRUE(boot.keptAcrossLoads());
    Master::SetState(GameState::Pause);
    EXPECT_FALSE(facade.IsGameRunState());
}

// The run's screens of a buff-prop race hide the HUD's prop buttons; other levels keep them.
TEST_F(RunTest, TheRunScreensOfARaceHideTheHudsPropButtons) {
    SceneObject::create("UI").addComponent<UIManager>();
    SceneObject::create("Front").addComponent<KqUIInterface>();
    SceneObject::create("GameRunPanel_new").addComponent<GameRunUI>();
    LevelModelManager& level = SceneObject::create("Level").addComponent<LevelModelManager>();
    GameControl& control = SceneObject::create("GameControl").addComponent<GameControl>();
    for (LevelType type : {LevelType::BuffPropMatch, LevelType::CatchNPC}) {
        level.type = type;
        LogCapture log;
        control.ShowGameUI();
        EXPECT_EQ(log.contains("HideProp hide True"), type == LevelType::BuffPropMatch) << int(type);
    }
}

// The saved state is logged at every read and on every store through its property; the plain stores are
// quiet.
TEST_F(RunTest, TheSavedRunStateIsLoggedAtEveryReadAndStore) {
    LogCapture log;
    Master::SetPreState(GameState::Running);
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(Master::PreGameState(), GameState::Running);
    EXPECT_EQ(Master::PreGameState(), GameState::Running);
    Master::setPreGameState(GameState::LevelComplete);
    std::vector<std::string> lines;
    for (const LogCapture::Entry& e : log.entries()) lines.push_back(e.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"get preGameState:Running", "get preGameState:Running",
                                               "set preGameState:Running"}));
    EXPECT_EQ(Master::preGameState, GameState::LevelComplete);
    Master::SetPreState(GameState::Pause);
}
