/*
 * Answers what one pet gives at a level: bonus ids from its row, skill data from the game
 * interface and a buff bonus worked out here. The boat flag is read from the player's stored
 * values on construction; Save writes it back, and nothing else of the pet.
 */
#include "meta/pets/pet_attribute.h"

#include "foundation/items/collectible_table.h"
#include "foundation/values/player_utils.h"
#include "meta/pets/pet_inf.h"
#include "meta/pets/pet_manager.h"

PetAttribute::PetAttribute(PetConfig config) : m_Config(std::move(config)) {
    // Reads m_Config, since config has already been moved from.
    m_IsOnBoat = PlayerUtils::GetInt(onBoatKey(m_Config.m_PetId), 0) == 1;
}

std::string PetAttribute::onBoatKey(int petItemId) {
    return "PetAttribute.m_IsOnBoat" + std::to_string(petItemId);
}

void PetAttribute::Save() { PlayerUtils::Save(onBoatKey(m_Config.m_PetId), m_IsOnBoat ? 1 : 0); }

int PetAttribute::getPropertyDataByLevel(int level, int index) {
    if (m_Config.additionId.empty()) return -1;
    return collectible::stageBonusAt(collectible::parseStages(m_Config.additionId), level, index,
                                     m_Config.maxLevel, -1);
}

int PetAttribute::getAdditionIDByLevel(int level, int index) const {
    if (m_Config.additionId.empty() || m_Config.maxLevel < 1 || level < 0) return -1;
    const auto stages = collectible::parseStages(m_Config.additionId);
    // With maxLevel 10, level 13 and index 1 give stage 1, position 3 and so entry 13 of that
    // stage; level 9 is still stage 0.
    const int stage = level >= m_Config.maxLevel ? level / m_Config.maxLevel : 0;
    const int position = level >= m_Config.maxLevel ? level % m_Config.maxLevel : level;
    if (stage >= static_cast<int>(stages.size())) return -1;
    return collectible::at(stages[static_cast<size_t>(stage)], position + index * m_Config.maxLevel, -1);
}

float PetAttribute::GetSkillCD(int evoLevel) const {
    PetManager* pets = PetManager::instance.get();
    return pets ? pets->mInf().GetSkillCDTime(m_Config.m_SkillId, evoLevel) : 0;
}

std::string PetAttribute::GetSkillDescription() const {
    PetManager* pets = PetManager::instance.get();
    return pets ? pets->mInf().GetSkillName(m_Config.m_SkillId) : std::string();
}

float PetAttribute::GetBuffBonus(int evoLevel) const {
    // Evolution levels count from 1 here: with 0.05 and 0.005, level 1 gives 0.05 and level 3
    // gives 0.06.
    return m_PetBuff ? m_PetBuff->m_InitBonus + m_PetBuff->m_BonusIncrement * static_cast<float>(evoLevel - 1)
                     : 0;
}

std::string PetAttribute::GetBuffDescription() const {
    return m_PetBuff ? m_PetBuff->m_Description : std::string();
}
