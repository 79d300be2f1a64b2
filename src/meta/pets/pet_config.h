// The pet rows: "petConfigList" (one `PetConfig` per pet) and the packaged
// pet document "petUrlConfig" with the foods and buffs.
//
// A pet's levels come in stages of `maxLevel`; `maxEvolution` rebirths
// (evolutions) are allowed. `additionId` holds one "#" group per stage, each
// `maxLevel` bonus ids for bonus 0 followed by `maxLevel` for bonus 1.
#pragma once

#include <string>
#include <vector>

#include "engine/data/type_fwd.h"

struct PetConfig {
    static void describe(Type<PetConfig>& type);

    int m_PetId = 0;    ///< item id, from 31
    int m_SkillId = 0;  ///< the pet's skill in a run; −1 for none
    int index = 1;      ///< page on the pet screen, from 1
    int unlockPayConfigId = 0;
    int quickPayItemId = 0;  ///< pay point of the quick upgrade
    std::string gradeSpriteName = "grade_A";
    std::string smallLogo = "pet_11";
    int maxEvolution = 0;
    int maxLevel = 0;
    int minLevel = 0;
    std::string upgradePayConfigId;  ///< entry level − 1, the last for higher levels
    int quickEvolutionPayConfig = 0;
    std::string additionId;
    std::string desc;
    bool off = false;  ///< shows the "off" badge on the pet's button

    void Init() {}
    /// The upgrade pay point from `level`; 0 for an empty list or no number.
    int getUpgradepayConfigIDByLevel(int level) const;
    /// A flat read ignoring the stages: entry level + index × maxLevel; 0 when empty.
    int getPropertyInfoByLevel(int level, int index) const;
};

struct PetFood {
    static void describe(Type<PetFood>& type);

    int m_Exp = 100;
    std::string m_priceLess = "10_12";
    std::string m_priceMore = "50_13";
    int m_ItemId = 71;

    int m_FoodId() const { return m_ItemId - 71; }
};

struct PetBuff {
    static void describe(Type<PetBuff>& type);

    int m_Id = 0;
    std::string m_Description = "金币获取增加";
    float m_InitBonus = 0.05f;
    float m_BonusIncrement = 0.005f;
};

/// The packaged document "petUrlConfig"; its pet rows are replaced by "petConfigList".
struct PetConfigs {
    static void describe(Type<PetConfigs>& type);

    std::string ServerURL;
    std::vector<PetFood> m_PetFoodArr;
    std::vector<PetConfig> m_PetConfigArr;
    std::vector<PetBuff> m_PetBuffArr;

    int m_TotalPetCount() const { return static_cast<int>(m_PetConfigArr.size()); }
};
