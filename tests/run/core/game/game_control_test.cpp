#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/game/game_control.h"
#include "run/core/game/master.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/character_state.h"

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
