/*
 * Draws among a list of the unlocked indices, so locked scenes take no share of the odds.
 */
#include "run/track/sequence/game_scene_unlock_config.h"

#include <vector>

#include "engine/core/random.h"

int GameSceneUnlockConfig::GetRandomUnlockedSceneNumber() const {
    std::vector<int> unlocked;
    for (int i = 0; i < int(sceneUnlockState.size()); ++i)
        if (sceneUnlockState[i]) unlocked.push_back(i);
    return unlocked.empty() ? 0 : unlocked[Random::range(0, int(unlocked.size()))];
}
