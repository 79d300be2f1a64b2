/*
 * Starts run skills by handing each request on to the object that carries it out, and works out
 * level-adjusted times for the older skill record. UseSkill picks a route by type number: the
 * player's SkillControl, a fresh copy of a template, the shared rabbit launcher, or the pet. The
 * effect methods from SpeedUp to EquipShield take another path and only dispatch an event. The
 * light effect is a flag and a countdown kept on the manager itself. Skill is independent of the
 * manager and reads its item level through ItemManager.
 */
#include "run/skills/control/skill_manager.h"
#include "run/modes/fish/awards/fish_award_level_manager.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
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
    // Both flags start off whatever the scene holds, so driver skills stay blocked until code
    // outside this class sets canUseSkill.
    canUseSkill = false;
    isLightEffect = false;
}

void SkillManager::onDestroyed() {
    // Clears the shared reference only if it still points here; a manager created later has
    // already replaced it and must stay reachable.
    if (instance.get() == this) instance.reset();
}

void SkillManager::Initialize() { player = PlayerControl::Instance(); }

// Only the pet case can answer false. The other cases answer true even when their template,
// launcher or component is absent and nothing appears.
bool SkillManager::UseSkill(SkillV2& skill) {
    switch (skill.skillType) {
        case kShield:
            // Goes straight to the player's skill control, unlike this class's own EquipShield,
            // which only sends a pet event.
            if (SkillControl* skills = SkillControl::player()) skills->EquipShield(skill.duration());
            break;
        case kRoadSweeper:
            CreateSkillBT(skill);
            break;
        case kCoins:
            CreateSkillCoin(skill);
            break;
        case kRabbits:
            CreateSkillRabbit(skill);
            break;
        case kLightBullets:
            CreateSkillLight(skill);
            break;
        case kPet:
            return StartPetSkill(skill);
        default:
            break;
    }
    return true;
}

void SkillManager::CreateSkillBT(SkillV2& skill) {
    if (!btEffect) return;
    SceneObject& sweeper = btEffect.instantiate();
    sweeper.setActive(true);
    // The duration is set on the new copy, not on the template, so each use has its own. A copy
    // without a SkillMove still appears but is given no duration.
    if (SkillMove* move = sweeper.getComponent<SkillMove>()) move->SetDuration(skill.duration());
}

void SkillManager::CreateSkillCoin(SkillV2& skill) {
    if (!coinEffect) return;
    SceneObject& layer = coinEffect.instantiate();
    layer.setActive(true);
    if (SkillCoin* coins = layer.getComponent<SkillCoin>()) coins->SetDuration(skill.duration());
}

void SkillManager::CreateSkillRabbit(SkillV2& skill) { shootRabbits(skill, SkillRabbitManager::kRabbits); }
void SkillManager::CreateSkillLight(SkillV2& skill) {
    shootRabbits(skill, SkillRabbitManager::kLightBullets);
}

// Rabbits and light bullets share one launcher, told apart by `kind`. Distance and kind are set
// before the launcher is activated, so it never becomes active here with the previous skill's
// settings.
void SkillManager::shootRabbits(SkillV2& skill, int kind) {
    SceneObject* launcher = rabbitManager.get();
    SkillRabbitManager* rabbits = launcher ? launcher->getComponent<SkillRabbitManager>() : nullptr;
    if (!rabbits) return;
    rabbits->SetDistance(skill.distance());
    rabbits->Init(kind);
    launcher->setActive(true);
}

bool SkillManager::StartPetSkill(SkillV2& skill) {
    // False also when the pet is there but its own UseSkill refuses.
    return PetControl::instance && PetControl::instance->UseSkill(skill.count(), skill.duration());
}

void SkillManager::sendPetSkill(SkillType type, const SkillV2& skill) {
    // The event lives on this stack frame and is gone once the call returns.
    UsePetSkillEvent event(type, skill.duration());
    GameEventDispatcher::dispatcherEvent(this, event);
}

void SkillManager::SpeedUp(SkillV2& skill) { sendPetSkill(SkillType::SPEEDUP, skill); }
void SkillManager::RideDriver(SkillV2& skill) { sendPetSkill(SkillType::RIDE_DRIVER, skill); }
void SkillManager::FlyByPet(SkillV2& skill) { sendPetSkill(SkillType::FLY_BY_PET, skill); }
void SkillManager::GrowUp(SkillV2& skill) { sendPetSkill(SkillType::GrowUp, skill); }
void SkillManager::UseMagnet(SkillV2& skill) { sendPetSkill(SkillType::MAGNET, skill); }
void SkillManager::ClearObstacle(SkillV2& skill) { sendPetSkill(SkillType::CLEANOBSTACLE, skill); }
void SkillManager::ObstacleToGold(SkillV2& skill) { sendPetSkill(SkillType::OBSTACLE_TO_GOLD, skill); }
void SkillManager::EquipShield(SkillV2& skill) { sendPetSkill(SkillType::SHIELD, skill); }

// In this class canUseSkill gates only this path; UseSkill does not look at it.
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
    // Subtracts one frame's time, so it must run once per frame. With 0.05 s left and a 0.1 s
    // frame the value ends at -0.05 and the flag goes off in the same call.
    lightDuration -= Time::delta();
    if (lightDuration <= 0) isLightEffect = false;
}

// --- the legacy skill record ----------------------------------------------------------

const Item& Skill::SkillItem() {
    // The lookup result is kept for the life of the record, including the default Item used when
    // there is no ItemManager. Set itemID before the first call, as later changes are not looked
    // up.
    if (!skillItem_) {
        ItemManager* items = ItemManager::instance.get();
        skillItem_ = items ? items->GetItem(itemID) : Item();
    }
    return *skillItem_;
}

std::optional<float> Skill::atLevel(float base, const std::string& additions, int level) {
    const auto entries = text::split(additions, ',');
    // Levels count from 1 and entries from 0. This check also keeps `level - 1` from wrapping
    // round when converted to size_t.
    if (level < 1 || level > int(entries.size())) return std::nullopt;
    const std::string_view entry = entries[size_t(level - 1)];
    if (const size_t percent = entry.find('%'); percent != std::string_view::npos && percent >= 1) {
        const std::optional<float> share = text::parseFloat(entry.substr(0, percent));
        if (!share) return std::nullopt;
        // A percentage scales the base: 10 with "20%" gives 10 * 1.2 = 12. A plain number is added
        // instead: 10 with "2,3,5,6" at level 2 gives 13.
        return base * (1 + *share * 0.01f);
    }
    const std::optional<float> seconds = text::parseFloat(entry);
    if (!seconds) return std::nullopt;
    return base + *seconds;
}

// Falls back to the plain base when the level has no usable entry: with the default four entries,
// level 5 gives 10.
float Skill::Duration() { return atLevel(duration, durationLvlAdd, SkillItem().Level()).value_or(duration); }

// Negative additions shorten the wait: the defaults at level 3 give 10 - 5 = 5. Unlike Duration, a
// missing or unreadable entry yields 0 rather than the base.
float Skill::GetCDTime(int level) const {
    if (std::optional<float> value = atLevel(cdTime, cdTimeLvlAdd, level)) return *value;
    SorvikLog::Warning("Skill.GetCDTime: no cool-down for level " + std::to_string(level) + " in \"" +
                       cdTimeLvlAdd + "\"");
    return 0;
}
