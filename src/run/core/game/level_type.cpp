/*
 * Pairs each LevelType goal kind with a text name in the engine's enum description.
 */
#include "run/core/game/level_type.h"

#include "engine/data/type.h"

// Each name is tied to its enumerator explicitly, so the order of the lines carries no meaning. A
// new goal kind needs its own pair here and a higher upper bound in `isLevelType`.
void describe(Enum<LevelType>& e) {
    e.value("None", LevelType::None)
        .value("GetPickup", LevelType::GetPickup)
        .value("GetObstacle", LevelType::GetObstacle)
        .value("GetProp", LevelType::GetProp)
        .value("RunDistance", LevelType::RunDistance)
        .value("RunTime", LevelType::RunTime)
        .value("KillBoss", LevelType::KillBoss)
        .value("CatchNPC", LevelType::CatchNPC)
        .value("CatchRide", LevelType::CatchRide)
        .value("BuffPropMatch", LevelType::BuffPropMatch)
        .value("BossWar", LevelType::BossWar)
        .value("GetCoins", LevelType::GetCoins)
        .value("GetScores", LevelType::GetScores)
        .value("Enemy", LevelType::Enemy)
        .value("Fish", LevelType::Fish)
        .value("Boss", LevelType::Boss)
        .value("BossReapet", LevelType::BossReapet);
}
