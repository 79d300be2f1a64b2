/*
 * Answers how long the current role's special skill and speed-up last, by finding the role from
 * the stored Role_Id, then the skill row and its duration at a level. A missing role, entry or row
 * ends the search with nullopt, which lets a caller keep its own default, as SkillAngerLabel::Init
 * does.
 */
#include "ui/hud/bars/role_skills.h"

#include <memory>

#include "foundation/values/game_data_manager.h"
#include "meta/collection/skill_config_manager.h"
#include "meta/collection/skill_v2.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"

namespace {
constexpr int kSpeedUpEntry = 2;  ///< The role's skill entry of the speed-up.

std::shared_ptr<RoleAttr> currentRole() {
    return RoleManager::instance().getRoleAttr(GameDataManager::getVali(G_DataType::Role_Id));
}

/// A configured skill is looked up again by its own id, as the skill table keys it.
std::optional<float> seconds(int skillId, int level) {
    std::shared_ptr<SkillV2> skill = SkillConfigManager::getSkill(skillId);
    if (skill) skill = SkillConfigManager::getSkill(skill->skillID);
    if (!skill) return std::nullopt;
    const float duration = skill->getDurationByLevel(level);
    // SkillAngerLabel::UpdateCD divides by this value once it is stored in maxCD, so a duration of
    // 0 is reported as none.
    return duration > 0 ? std::optional<float>(duration) : std::nullopt;
}
}  // namespace

std::optional<float> role_skills::specialSkillSeconds() {
    std::shared_ptr<RoleAttr> role = currentRole();
    return role ? seconds(role->SpecialSkillIndex(), 0) : std::nullopt;
}

std::optional<float> role_skills::speedUpSeconds() {
    std::shared_ptr<RoleAttr> role = currentRole();
    RoleSkillInfo* entry = role ? role->GetRoleSkillInfoByID(kSpeedUpEntry) : nullptr;
    return entry ? seconds(entry->skillID, entry->GetLevel()) : std::nullopt;
}
