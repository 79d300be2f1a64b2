/*
 * Answers whether an obstacle or pickup matches a level target, by asking the shared level manager
 * to compare its ID.
 */
#include "autopilot_goals.h"

#include "run/core/game/level_model_manager.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/pickups/pickup_spawn.h"

bool autopilot_goals::seeks(const ObstacleComponent& obstacle) {
    const LevelModelManager* level = LevelModelManager::Instance.get();
    // The null test must stay first because both later operands dereference level; standalone
    // levels give false without any comparison.
    return level && !level->standAlone && level->CompareTarget(LevelType::GetObstacle, obstacle.obstacleID);
}

bool autopilot_goals::seeks(const PickupSpawn& pickup) {
    const LevelModelManager* level = LevelModelManager::Instance.get();
    // Pickups are compared by spawnID, under their own goal type.
    return level && !level->standAlone && level->CompareTarget(LevelType::GetPickup, pickup.spawnID);
}
