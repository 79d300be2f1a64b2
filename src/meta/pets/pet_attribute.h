// The state of one pet in the collection: its row, whether it rides on the
// boat (stored through `PlayerUtils` under "PetAttribute.m_IsOnBoat" + item
// id), and the evolution, experience and age the models read, kept in memory
// only. Ownership and level are the inventory's.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "meta/collection/collectible_row.h"
#include "meta/pets/pet_config.h"

class PetAttribute : public CollectibleRow {
public:
    explicit PetAttribute(PetConfig config);

    PetConfig m_Config;
    std::optional<PetBuff> m_PetBuff;  ///< no row names its buff yet
    bool m_IsOnBoat = false;
    int m_EvoLevel = 0;
    int m_Exp = 0;
    int m_Age = 0;

    void Save();

    int rowItemId() const override { return m_Config.m_PetId; }
    int getPayConfigIDUnlock() override { return m_Config.unlockPayConfigId; }
    int getPayConfigIDUpgradeByLevel(int level) override {
        return m_Config.getUpgradepayConfigIDByLevel(level);
    }
    int getPayConfigIDQuickReborn() override { return m_Config.quickEvolutionPayConfig; }
    int getPayConfigIDQuickUpgrade() override { return m_Config.quickPayItemId; }
    int getMaxLevel() override { return m_Config.maxLevel; }
    int getMinLevel() override { return m_Config.minLevel; }
    int getRebornMaxCount() override { return m_Config.maxEvolution; }
    /// Bonus `index` at `level` (from 1) from the stage of that level; −1 outside.
    int getPropertyDataByLevel(int level, int index) override;
    /// The same with the level counted from 0.
    int getAdditionIDByLevel(int level, int index) const;

    /// Seconds of the pet skill's cool-down at `evoLevel`, from the game interface.
    float GetSkillCD(int evoLevel) const;
    std::string GetSkillDescription() const;
    /// 0 without a buff row.
    float GetBuffBonus(int evoLevel) const;
    std::string GetBuffDescription() const;

    static std::string onBoatKey(int petItemId);
};
