#include "run/skills/control/skill_manager.h"
#include "run/modes/fish/awards/fish_award_level_manager.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "meta/collection/skill_v2.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/player_control.h"
#include "run/skills/bodies/pet_control.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/objects/skill_coin.h"
#include "run/skills/objects/skill_move.h"
#include "run/skills/objects/skill_rabbit_manager.h"

void SkillManager::describe(Type<SkillManager>& type) {
    type.field("rabbitManager", &SkillManager::rabbitManager);
    type.field("btEffect", &SkillManager::btEffect);
    type.field("coinEffect", &SkillManager::coinEffect);
    type.field("rabbitEffect", &SkillManager::rabbitEffect);
    type.field("bulletEffect", &SkillManager::bulletEffect);
    type.field("lightDuration", &SkillManager::lightDuration);
}
RIPPLE_TYPE(SkillManager);

void SkillManager::onCreated() {
    instance = this;
    canUseSkill = false;
    isLightEffect = false;
}

void SkillManager::onDestroyed() {
    if (instance.get() == this) instance.reset();
}

void SkillManager::Initialize() { player = PlayerControl::Instance(); }

bool SkillManager::UseSkill(SkillV2& skill) {
    switch (skill.skillType) {
        case kShield:
            if (SkillControl* skills = SkillControl::player()) skills->EquipShield(skill.duration());
            break;
        case kRoadSweeper:
            if (btEffect) {
                SceneObject& sweeper = btEffect.instantiate();
                sweeper.setActive(true);
                if (SkillMove* move = sweeper.getComponent<SkillMove>()) move->SetDuration(skill.duration());
            }
            break;
        case kCoins:
            if (coinEffect) {
                SceneObject& layer = coinEffect.instantiate();
                layer.setActive(true);
                if (SkillCoin* coins = layer.getComponent<SkillCoin>()) coins->SetDuration(skill.duration());
            }
            break;
        case kRabbits:
        case kLightBullets:
            if (SceneObject* launcher = rabbitManager.get())
                if (SkillRabbitManager* rabbits = launcher->getComponent<SkillRabbitManager>()) {
                    rabbits->SetDistance(skill.distance());
                    rabbits->Init(skill.skillType == kRabbits ? SkillRabbitManager::kRabbits
                                                              : SkillRabbitManager::kLightBullets);
                    launcher->setActive(true);
                }
            break;
        case kPet:
            return PetControl::instance && PetControl::instance->UseSkill(skill.count(), skill.duration());
        default:
            break;
    }
    return true;
}

void SkillManager::UseDriverSkill(int skillID, CharacterControl* user) {
    if (!canUseSkill || !user || !user->skillControl) return;
    user->skillControl->UseDriverSkill(skillID);
}

bool SkillManager::UseProp(int id) {
    // A fishing prop's item id is the kind of award phase it starts.
    FishAwardLevelManager* award = FishAwardLevelManager::instance.get();
    return award && award->StartAward(static_cast<FishRewardType>(id));
}

void SkillManager::UpdateLightEffect() {
    if (!isLightEffect || lightDuration <= 0) return;
    lightDuration -= Time::delta();
    if (lightDuration <= 0) isLightEffect = false;
}

// --- the legacy skill record ----------------------------------------------------------

const Item& Skill::SkillItem() {
    if (!skillItem_) {
        ItemManager* items = ItemManager::instance.get();
        skillItem_ = items ? items->GetItem(itemID) : Item();
    }
    return *skillItem_;
}

std::optional<float> Skill::atLevel(float base, const std::string& additions, int level) {
    const auto entries = text::split(additions, ',');
    if (level < 1 || level > int(entries.size())) return std::nullopt;
    const std::string_view entry = entries[size_t(level - 1)];
    if (const size_t percent = entry.find('%'); percent != std::string_view::npos && percent >= 1) {
        const std::optional<float> share = text::parseFloat(entry.substr(0, percent));
        if (!share) return std::nullopt;
        return base * (1 + *share * 0.01f);
    }
    const std::optional<float> seconds = text::parseFloat(entry);
    if (!seconds) return std::nullopt;
    return base + *seconds;
}

float Skill::Duration() { return atLevel(duration, durationLvlAdd, SkillItem().Level()).value_or(duration); }

float Skill::GetCDTime(int level) const {
    if (std::optional<float> value = atLevel(cdTime, cdTimeLvlAdd, level)) return *value;
    SorvikLog::Warning("Skill.GetCDTime: no cool-down for level " + std::to_string(level) + " in \"" +
                       cdTimeLvlAdd + "\"");
    return 0;
}
