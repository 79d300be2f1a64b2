/*
 * Describes the pet document and its rows field by field for the type system, and reads two of the
 * comma lists a pet row carries. The lists stay text in the row and are split anew at each read,
 * so a changed row needs no second step. An empty list or an entry that is no number reads as 0.
 */
#include "meta/pets/pet_config.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/data/type.h"

void PetConfig::describe(Type<PetConfig>& type) {
    type.field("m_PetId", &PetConfig::m_PetId);
    type.field("m_SkillId", &PetConfig::m_SkillId);
    type.field("index", &PetConfig::index);
    type.field("unlockPayConfigId", &PetConfig::unlockPayConfigId);
    type.field("quickPayItemId", &PetConfig::quickPayItemId);
    type.field("gradeSpriteName", &PetConfig::gradeSpriteName);
    type.field("smallLogo", &PetConfig::smallLogo);
    type.field("maxEvolution", &PetConfig::maxEvolution);
    type.field("maxLevel", &PetConfig::maxLevel);
    type.field("minLevel", &PetConfig::minLevel);
    type.field("upgradePayConfigId", &PetConfig::upgradePayConfigId);
    type.field("quickEvolutionPayConfig", &PetConfig::quickEvolutionPayConfig);
    type.field("additionId", &PetConfig::additionId);
    type.field("desc", &PetConfig::desc);
    type.field("off", &PetConfig::off);
}
RIPPLE_TYPE(PetConfig);

void PetFood::describe(Type<PetFood>& type) {
    type.field("m_Exp", &PetFood::m_Exp);
    type.field("m_priceLess", &PetFood::m_priceLess);
    type.field("m_priceMore", &PetFood::m_priceMore);
    type.field("m_ItemId", &PetFood::m_ItemId);
}
RIPPLE_TYPE(PetFood);

void PetBuff::describe(Type<PetBuff>& type) {
    type.field("m_Id", &PetBuff::m_Id);
    type.field("m_Description", &PetBuff::m_Description);
    type.field("m_InitBonus", &PetBuff::m_InitBonus);
    type.field("m_BonusIncrement", &PetBuff::m_BonusIncrement);
}
RIPPLE_TYPE(PetBuff);

void PetConfigs::describe(Type<PetConfigs>& type) {
    type.field("ServerURL", &PetConfigs::ServerURL);
    type.field("m_PetFoodArr", &PetConfigs::m_PetFoodArr);
    type.field("m_PetConfigArr", &PetConfigs::m_PetConfigArr);
    type.field("m_PetBuffArr", &PetConfigs::m_PetBuffArr);
}
RIPPLE_TYPE(PetConfigs);

int PetConfig::getUpgradepayConfigIDByLevel(int level) const {
    if (upgradePayConfigId.empty()) return 0;
    std::vector<std::string_view> parts = text::split(upgradePayConfigId, ',');
    // Levels count from 1 and are held inside the list: with "11,12,13", level 1 gives 11, levels
    // 3 and 8 give 13, and level 0 gives 11.
    const int at = std::clamp(level - 1, 0, static_cast<int>(parts.size()) - 1);
    return text::parseInt(text::trim(parts[static_cast<size_t>(at)])).value_or(0);
}

int PetConfig::getPropertyInfoByLevel(int level, int index) const {
    if (additionId.empty()) return 0;
    std::vector<std::string_view> parts = text::split(additionId, ',');
    // Here the level counts from 0. With maxLevel 10, level 3 of bonus 1 is entry 13; unlike in
    // the pay list, a place outside the list gives 0 and not the last entry.
    const int at = level + index * maxLevel;
    if (at < 0 || at >= static_cast<int>(parts.size())) return 0;
    return text::parseInt(text::trim(parts[static_cast<size_t>(at)])).value_or(0);
}
