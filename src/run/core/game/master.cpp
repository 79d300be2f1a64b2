/*
 * Names the run states and movement modes, and gives logged access to the saved previous state
 * held in Master's static members.
 */
#include "run/core/game/master.h"

#include "engine/core/log.h"
#include "engine/data/type.h"

// The names carry no values, so their order must follow the enumerators: "Running" stands fourth
// because GameState::Running is 3.
void describe(Enum<GameState>& e) {
    e.sequence({"None", "Start", "Pause", "Running", "Die", "Resume", "LevelComplete"});
}

void describe(Enum<GameMode>& e) {
    e.sequence({"None", "NormalRun", "SplineRun", "Die", "Fly", "HighJump", "MonkeyJump", "Acc", "Titan",
                "BossFly", "Guide", "DriveTiger"});
}

std::string_view nameOf(GameState state) { return enumInfoOf<GameState>().nameOf(static_cast<int>(state)); }

GameState Master::PreGameState() {
    Console::info("get preGameState:{}", nameOf(preGameState));
    return preGameState;
}

void Master::setPreGameState(GameState state) {
    Console::info("set preGameState:{}", nameOf(preGameState));
    preGameState = state;
}
