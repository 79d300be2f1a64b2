// Which of the six scenes a level's map sequence may move to: scene index 0
// is always open, the others start locked.
#pragma once

#include <array>

class GameSceneUnlockConfig {
public:
    std::array<bool, 6> sceneUnlockState{true, false, false, false, false, false};

    /// A scene index drawn at even odds among the unlocked ones; 0 when none is.
    int GetRandomUnlockedSceneNumber() const;
};
