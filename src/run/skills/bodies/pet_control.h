// The pet beside the player: the component on the pet container. In enemy
// levels it keeps the container at its place along the road relative to the
// player; its skill sends a series of small skill pets down the lanes.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;

/// One skill pet of the pet skill: its lane, size and the wait before it.
struct PetSkillConfig {
    static void describe(Type<PetSkillConfig>& type);
    int trackType = 0;  ///< lane: -1 left, 0 middle, 1 right
    float scale = 1;
    float interval = 0;  ///< seconds before this entry's skill pet is sent
};

class PetControl : public Component {
public:
    static void describe(Type<PetControl>& type);
    /// The last pet follower that woke.
    static inline Ref<PetControl> instance;

    TemplateRef petEffect;                       ///< the skill pet sent down a lane
    glm::vec3 runOffset{0};                      ///< x to the side, y up, z along the road
    std::vector<PetSkillConfig> petSkillConfig;  ///< used in turn
    PetSkillConfig curSkillConfig;
    bool isSkill = false;
    float curTime = 0;   ///< seconds since the last skill pet
    int skillCount = 0;  ///< skill pets still to send
    std::vector<Ref<SceneObject>> skillObjList;
    int count = 0;       ///< skill pets sent in this skill
    float duration = 0;  ///< life of each skill pet, seconds

    /// Ends a pet skill at once; skill pets already sent go on.
    void Reset();
    /// False without a level, while a skill runs or without a pet model.
    bool UseSkill(int skillCount, float duration);
    /// One step of the pet skill (at most one skill pet a step).
    void PetSkillLogic();
    void CreateSkillPet();
    void RemoveSkillPetEvt(SceneObject* obj);

private:
    void onCreated() override;
    void onDestroyed() override;
    void onLateUpdate() override;
    /// Places the container beside the player along the road.
    void follow();
};
