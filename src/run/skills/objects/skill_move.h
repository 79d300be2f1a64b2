// The road sweeper: a wave across the three lanes that rides ahead of the
// player and knocks away the obstacles and enemies it meets.
#pragma once

#include "run/skills/objects/skill_base.h"

class SkillMove : public SkillBase {
public:
    static void describe(Type<SkillMove>& type);
    void OnSkillDestroy() override;

protected:
    void onEnabled() override { Initalization(); }
    void onUpdate() override { UpdateSkill(false); }
};
