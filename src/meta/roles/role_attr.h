// One row of "roleAttrs": a playable role (item ids from 100; 100 is the
// starting role) with its display position, hit points and two bonuses per
// level, its skills with their level bounds, its special skill and skins.
// Roles have no rebirth: levels run `minLevel` … `maxLevel`.
//
// Lists are "," separated and parsed once by `Init`: `bloods` per level (entry
// i is level i + 1), `propertyInfosStr` two blocks of `maxLevel` bonus ids
// (block 0 the first bonus at levels 1 … maxLevel), `skillInfoIdsStr` entries
// "SKILL_START_MAX", `skinInfosStr` skin numbers (skin n is item 900 + n).
#pragma once

#include <string>
#include <vector>

#include "engine/data/type_fwd.h"
#include "meta/collection/collectible_row.h"
#include "meta/roles/skin.h"

/// The level of one skill of one role, kept under the plain key
/// "RoleAttrSaving_{role}_{skill}_Level"; never below the skill's start level.
class RoleSkillInfo {
public:
    int roleID = 0;
    int skillID = 0;
    int level = 0;
    int MaxLevel = 0;

    /// Reads "SKILL_START_MAX" and the stored level, raising it to the start
    /// level. False, with nothing read, for an entry that is not three integers.
    bool Init(std::string_view skillInfo, int roleID);
    /// Stores the level and announces it ("ItemUpgradeEvent" with item 0).
    void SaveData();
    void UpLV(int addN);
    int GetLevel() const { return level; }
    int GetMaxLevel() const { return MaxLevel; }

    static std::string key(int roleID, int skillID);
};

class RoleAttr : public CollectibleRow {
public:
    static void describe(Type<RoleAttr>& type);
    /// The skin-change event every row would reuse; worn skins never change, so nothing raises it.
    static inline OnRoleSkinChangeEvent mOnSkinChangeEvent{-1, -1, -1};

    int itemID = 0;
    std::string UIModel;  ///< screen model, "Players/Model/" + this
    int unlockPayConfigId = 0;
    int quickUpgradePayConfigId = 0;
    std::string skinInfosStr;
    std::string prefabName;
    int allStar = 1;  ///< 1: counted by the all-star queries
    int minLevel = 1;
    int maxLevel = 5;
    std::string skillInfoIdsStr;
    std::string propertyInfosStr;
    int showIndex = 0;  ///< position on the role screen, 1 …
    std::string gradeSpriteName;
    std::string smallLogo;
    std::string upgradePayConfigIDs;
    std::string bloods = "1,2,3,4,5";
    std::string FreeRelive = "0";  ///< above 0: one free resurrection
    std::string SpecialSkill = "5";

    // Parsed by `Init`.
    std::vector<int> skinIds;
    std::vector<RoleSkillInfo> skillInfos;
    std::vector<int> propertyInfos;

    /// Parses the lists; a part that does not read is logged and left out.
    void Init();

    int rowItemId() const override { return itemID; }
    /// The common deal, then the free items of the two bonuses at `toLevel`.
    void dealSuccess(DealReason reason, int toLevel) override;
    int getPayConfigIDUnlock() override { return unlockPayConfigId; }
    int getPayConfigIDUpgradeByLevel(int level) override { return getUpgradePayConfigID(level); }
    /// Roles have no rebirth: throws `NotImplementedError`.
    int getPayConfigIDQuickReborn() override;
    int getPayConfigIDQuickUpgrade() override { return quickUpgradePayConfigId; }
    int getMaxLevel() override { return maxLevel; }
    int getMinLevel() override { return minLevel; }
    int getRebornMaxCount() override { return 0; }
    /// Bonus `index` at `level` (from 1); −1 outside the list.
    int getPropertyDataByLevel(int level, int index) override;

    /// Entry `level − 1` of the upgrade pay list, clamped to its last; 0 for
    /// an empty list or an entry that is not a number.
    int getUpgradePayConfigID(int level) const;
    /// Bonus `index` at `level` counted from 0; −1 outside the list.
    int getPropertyInfoIDByLevel(int level, int index) const;
    /// Hit points of entry min(count − 1, `level`): callers pass the role level
    /// − 1. 0 for an empty text or an entry that is not a number.
    int getBlood(int level) const;
    bool BeFreeRelive() const;
    /// The special skill's id; 5 (the default special) when the text is no number.
    int SpecialSkillIndex() const;
    /// The worn skin: always the first.
    int SelectedSkin() const { return 0; }
    /// The skin number the loadout wears: `skinIds[SelectedSkin]`, 0 for a role without skins.
    int wornSkin() const { return skinIds.empty() ? 0 : skinIds.front(); }

    /// Null outside the list.
    RoleSkillInfo* GetRolSkillInfo(int index);
    RoleSkillInfo* GetRoleSkillInfoByID(int skillID);
    void SetRolSkillUpLV(RoleSkillInfo& info, int level);
    void SetRolSkillUpLV(int skillID, int level);
    /// `showIndex` difference; −1 for no row.
    int CompareTo(const RoleAttr* other) const { return other ? showIndex - other->showIndex : -1; }

private:
    /// One of each bonus's free items at `toLevel`, when not owned yet.
    void addFreeItem(int toLevel);
};
