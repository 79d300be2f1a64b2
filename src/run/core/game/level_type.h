// The goal kinds of level mode. The level table's `levelType` column uses the
// same numbers.
#pragma once

template <class E>
class Enum;

enum class LevelType : int {
    None = 0,
    GetPickup = 1,      ///< pickups of the target spawn id
    GetObstacle = 2,    ///< obstacles of the target id taken out
    GetProp = 3,        ///< seconds under power-ups
    RunDistance = 4,    ///< reach the end line
    RunTime = 5,        ///< seconds of run time
    KillBoss = 6,       ///< `Kill_NPC` reaches the target, at once
    CatchNPC = 7,       ///< overtake the rival, at once
    CatchRide = 8,      ///< as KillBoss
    BuffPropMatch = 9,  ///< race of up to three rivals; the result is the rank
    BossWar = 10,       ///< as KillBoss; played in scene 4
    GetCoins = 11,
    GetScores = 12,
    Enemy = 13,  ///< enemies shot
    Fish = 14,   ///< fish awards
    Boss = 15,   ///< target 1 the carrot boss, 2 the cat boss
    BossReapet = 16,
};
void describe(Enum<LevelType>& e);

/// Whether `type` lies in 1..16.
constexpr bool isLevelType(int type) { return type >= 1 && type <= 16; }
