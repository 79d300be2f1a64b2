// The run scene's skill entry point: whether skills may be used at all, the
// HUD's and the rider's skill requests handed to a runner's skill runner, and
// the templates of the skill objects that run along the road. Also the small
// records of the skill subsystem: the legacy per-level `Skill` and the pet
// skill event.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"
#include "foundation/events/game_event.h"
#include "foundation/items/item.h"
#include "run/skills/control/skill_control.h"

class CharacterControl;
class PlayerControl;
class SkillV2;
template <class T>
class Type;

class SkillManager : public Component {
public:
    static void describe(Type<SkillManager>& type);

    /// The scene's manager; set when it is created, empty without one.
    static inline Ref<SkillManager> instance;
    static SkillManager* Instance() { return instance.get(); }

    bool canUseSkill = false;        ///< skills may be used; the run's opening allows them
    Ref<PlayerControl> player;       ///< bound by `Initialize`
    Ref<SceneObject> rabbitManager;  ///< the rabbit and light-bullet shooter; inactive until needed
    TemplateRef btEffect, coinEffect, rabbitEffect, bulletEffect;  ///< the skill objects
    bool isLightEffect = false;                                    ///< the player's shots use `bulletEffect`
    float lightDuration = 0;                                       ///< seconds of light effect left

    /// Binds the player at the start of a run.
    void Initialize();
    /// Type numbers of the HUD's skills.
    static constexpr int kShield = 1, kRoadSweeper = 2, kCoins = 3, kRabbits = 4, kLightBullets = 5, kPet = 6;

    /// The HUD's skill by its type number; false when it does not start (the pet's without a pet).
    /// Unknown numbers start nothing and answer true.
    bool UseSkill(SkillV2& skill);
    /// The skill objects that run along the road: the sweeper, the coin layer, and the rabbits or
    /// light bullets of the shooter.
    void CreateSkillBT(SkillV2& skill);
    void CreateSkillCoin(SkillV2& skill);
    void CreateSkillRabbit(SkillV2& skill);
    void CreateSkillLight(SkillV2& skill);
    /// The pet's own skill; false without a pet in the run.
    bool StartPetSkill(SkillV2& skill);
    /// Each sends a `UsePetSkillEvent` of its effect with the skill's duration.
    void SpeedUp(SkillV2& skill);
    void RideDriver(SkillV2& skill);
    void FlyByPet(SkillV2& skill);
    void GrowUp(SkillV2& skill);
    void UseMagnet(SkillV2& skill);
    void ClearObstacle(SkillV2& skill);
    void ObstacleToGold(SkillV2& skill);
    void EquipShield(SkillV2& skill);
    /// The rider's skill on `user`'s skill runner, when skills are allowed.
    void UseDriverSkill(int skillID, CharacterControl* user);
    /// A fishing-run prop; false outside the fishing award level.
    bool UseProp(int fishRewardType);
    /// Counts the light effect down; called by the player's step.
    void UpdateLightEffect();

private:
    void shootRabbits(SkillV2& skill, int kind);
    void sendPetSkill(SkillType type, const SkillV2& skill);
    void onCreated() override;
    void onDestroyed() override;
};

/// The pet's skill asks for an effect. Nothing listens to it.
struct UsePetSkillEvent : GameEvent {
    static constexpr std::string_view Name = "USE_PET_SKILL_EVT";
    UsePetSkillEvent(SkillType type, float time)
        : GameEvent(std::string(Name)), skillType(type), duration(time) {}
    SkillType skillType = SkillType::NONE;
    float duration = 0;  ///< seconds
};

/// An older form of a configured skill: a base duration and cool-down (seconds)
/// with per-level additions, "2,3,5,6" (seconds added, one entry per item level
/// from 1) or "20%" (a share of the base).
struct Skill {
    int skillID = 1;
    int itemID = 1;
    int durationType = 1;
    float duration = 10;
    float cdTime = 10;
    std::string durationLvlAdd = "2,3,5,6";
    std::string cdTimeLvlAdd = "-2,-3,-5,-6";

    /// The inventory item of `itemID`, fetched once.
    const Item& SkillItem();
    std::string name() { return SkillItem().name; }
    /// The duration at the item's current level.
    float Duration();
    /// The cool-down at `level`; 0 (and a warning) when that level has no entry.
    float GetCDTime(int level) const;
    /// `base` with entry `level` of `additions`; empty when there is none.
    static std::optional<float> atLevel(float base, const std::string& additions, int level);

private:
    std::optional<Item> skillItem_;
};
