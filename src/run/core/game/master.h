// The run state of the whole run and the movement mode, held once for the
// application. Almost every per-frame update of the run polls the state and
// returns at once unless it is Running. The values outlive run scenes: each
// run scene sets Start, then Running, itself.
#pragma once

#include <string_view>

template <class E>
class Enum;

enum class GameState : int {
    None = 0,
    Start = 1,
    Pause = 2,
    Running = 3,
    Die = 4,
    Resume = 5,
    LevelComplete = 6
};
void describe(Enum<GameState>& e);

/// Movement mode, read by the run camera. Only NormalRun, SplineRun and Fly are set.
enum class GameMode : int {
    None = 0,
    NormalRun = 1,
    SplineRun = 2,
    Die = 3,
    Fly = 4,
    HighJump = 5,
    MonkeyJump = 6,
    Acc = 7,
    Titan = 8,
    BossFly = 9,
    Guide = 10,
    DriveTiger = 11,
};
void describe(Enum<GameMode>& e);

std::string_view nameOf(GameState state);

class Master {
public:
    static inline GameState gameState = GameState::None;
    static inline GameState preGameState = GameState::Pause;
    static inline GameMode gameMode = GameMode::NormalRun;
    static inline GameMode preGameMode = GameMode::None;
    // Flags of the whole application that the run keeps at false; the run's level mode is the
    // run scene's own (`GameControl::isLevelMode`).
    static inline bool isLevelMode = false;
    static inline bool showDoudou = false;
    static inline bool showMonkey = false;

    /// Reading logs "get preGameState:" and the value's name.
    static GameState PreGameState();
    /// Logs "set preGameState:" and the name of the value it replaces.
    static void setPreGameState(GameState state);
    static void SetState(GameState state) { gameState = state; }
    static void SetPreState(GameState state) { preGameState = state; }
    static bool IsGameRun() { return gameState == GameState::Running; }
    /// Running or LevelComplete: the states in which runners move.
    static bool IsMoving() {
        return gameState == GameState::Running || gameState == GameState::LevelComplete;
    }
};
