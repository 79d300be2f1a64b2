// The coin layer: rides ahead of the player and lays a row of coins across
// the lanes that have ground under them, every few units of its travel.
#pragma once

#include "run/skills/objects/skill_base.h"

class SkillCoin : public SkillBase {
public:
    static void describe(Type<SkillCoin>& type);
    /// Units above the ground a coin floats.
    static constexpr float kCoinLift = 0.5f;

    float coinMinDistance = 10;   ///< travel before the first row
    float coinDeltaDistance = 5;  ///< travel between rows
    int row = 0;                  ///< rows laid

    void OnSkillDestroy() override;
    void Logic() override;

protected:
    void onEnabled() override;
    void onUpdate() override { UpdateSkill(false); }
};
