// The copy of the pet its skill sends running ahead in a lane: dressed in the
// pet's level look, it knocks away what it meets until its time is up.
#pragma once

#include <functional>
#include <vector>

#include "run/skills/objects/skill_base.h"

/// The pet hears of a copy's end.
using RemoveSkillPet = std::function<void(SceneObject*)>;

class SkillPet : public SkillBase {
public:
    static void describe(Type<SkillPet>& type);

    RemoveSkillPet removeEvent;
    std::vector<Ref<SceneObject>> petDress;  ///< "Level0" … under the first child; empty where missing

    /// Puts the copy in `lane` and places it again.
    void SetTrackID(int lane, RemoveSkillPet evt);
    void OnSkillDestroy() override;

protected:
    void onEnabled() override;
    void onUpdate() override { UpdateSkill(true); }

private:
    bool dressed_ = false;
};
