/*
 * Turns a role's table row into usable lists and applies what a deal on the role brings. `Init`
 * must run before the skill and bonus lookups, since they read the parsed vectors; pay ids and hit
 * points are read straight from their text. Skill levels are kept in the save store, one key per
 * role and skill, and storing one also raises an event. A successful deal may add free items named
 * by the bonuses of the new level.
 */
#include "meta/roles/role_attr.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/storage/save_store.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/collectible_table.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "meta/collection/addition_manager.h"

void RoleAttr::describe(Type<RoleAttr>& type) {
    type.field("itemID", &RoleAttr::itemID);
    type.field("UIModel", &RoleAttr::UIModel);
    type.field("unlockPayConfigId", &RoleAttr::unlockPayConfigId);
    type.field("quickUpgradePayConfigId", &RoleAttr::quickUpgradePayConfigId);
    type.field("skinInfosStr", &RoleAttr::skinInfosStr);
    type.field("prefabName", &RoleAttr::prefabName);
    type.field("allStar", &RoleAttr::allStar);
    type.field("minLevel", &RoleAttr::minLevel);
    type.field("maxLevel", &RoleAttr::maxLevel);
    type.field("skillInfoIdsStr", &RoleAttr::skillInfoIdsStr);
    type.field("propertyInfosStr", &RoleAttr::propertyInfosStr);
    type.field("showIndex", &RoleAttr::showIndex);
    type.field("gradeSpriteName", &RoleAttr::gradeSpriteName);
    type.field("smallLogo", &RoleAttr::smallLogo);
    type.field("upgradePayConfigIDs", &RoleAttr::upgradePayConfigIDs);
    type.field("bloods", &RoleAttr::bloods);
    type.field("FreeRelive", &RoleAttr::FreeRelive);
    type.field("SpecialSkill", &RoleAttr::SpecialSkill);
}
RIPPLE_TYPE(RoleAttr);

namespace {

/// Entry min(count − 1, index) of a "," list; 0 for an empty text or no number.
int clampedEntry(const std::string& list, int index) {
    // The clamp below needs at least one part, otherwise its upper bound would fall under its
    // lower one.
    if (list.empty()) return 0;
    std::vector<std::string_view> parts = text::split(list, ',');
    // In "1,2,3,4,5" index 9 reads the last entry, 5, and index -1 the first, 1.
    const int at = std::clamp(index, 0, static_cast<int>(parts.size()) - 1);
    return text::parseInt(text::trim(parts[static_cast<size_t>(at)])).value_or(0);
}

SaveStore& store() { return SaveStore::current(); }

}  // namespace

// ---------------------------------------------------------------- skill levels

std::string RoleSkillInfo::key(int roleID, int skillID) {
    // Role 100 with skill 3 is stored under "RoleAttrSaving_100_3_Level". Changing this format
    // would lose the levels players have stored.
    return "RoleAttrSaving_" + std::to_string(roleID) + "_" + std::to_string(skillID) + "_Level";
}

bool RoleSkillInfo::Init(std::string_view skillInfo, int role) {
    auto parts = text::parseInts(skillInfo, '_');
    // The shape is checked before a field is written, so a rejected entry leaves the object
    // untouched.
    if (!parts || parts->size() != 3) return false;
    roleID = role;
    skillID = (*parts)[0];
    const int startLevel = (*parts)[1];
    MaxLevel = (*parts)[2];
    level = store().getInt(key(roleID, skillID), 0);
    // For "7_1_5" with nothing stored, level 0 is below the start level 1, so 1 is taken and
    // saved. Saving raises the upgrade event, which means that loading the table can raise it too.
    if (level < startLevel) {
        level = startLevel;
        SaveData();
    }
    return true;
}

void RoleSkillInfo::SaveData() {
    store().setInt(key(roleID, skillID), level);
    ItemUpgradeEvent skillLevel(0);
    GameEventDispatcher::dispatcherEvent(nullptr, skillLevel);
}

void RoleSkillInfo::UpLV(int addN) {
    // The step is added as given; `MaxLevel` is not consulted, so staying within it is up to the
    // caller.
    level += addN;
    SaveData();
}

// ---------------------------------------------------------------- the row

void RoleAttr::Init() {
    skinIds =
        collectible::parseInts(skinInfosStr, [](std::string_view) { SorvikLog::Error("解析装扮信息出错"); });
    propertyInfos = collectible::parseInts(propertyInfosStr,
                                           [](std::string_view) { SorvikLog::Error("解析技能信息出错"); });
    // Skills are appended below, so the old ones go first; this also leaves none when the text is
    // empty.
    skillInfos.clear();
    if (skillInfoIdsStr.empty()) return;
    for (std::string_view entry : text::split(skillInfoIdsStr, ',')) {
        RoleSkillInfo info;
        if (info.Init(text::trim(entry), itemID)) {
            // Only readable entries are kept, so an index passed to `GetRolSkillInfo` counts these
            // and not the positions in the text.
            skillInfos.push_back(info);
        } else {
            Log::w("roleAttrs " + std::to_string(itemID) + ": skill '" + std::string(entry) +
                   "' is not SKILL_START_MAX; left out");
        }
    }
}

void RoleAttr::dealSuccess(DealReason reason, int toLevel) {
    // Free items follow only when `applyDeal` returns true.
    if (applyDeal(reason, toLevel)) addFreeItem(toLevel);
}

void RoleAttr::addFreeItem(int toLevel) {
    // Each bonus record of the new level may name a free item, granted once.
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    for (int index = 0; index < 2; ++index) {
        const int freeItem =
            AdditionManager::instance().GetAddition(getPropertyInfoIDByLevel(toLevel - 1, index)).freeItemID;
        // A free item id of -1 means the bonus grants none. The count is read anew in each round,
        // so an item already owned is not added again.
        if (freeItem != -1 && inventoryItem(freeItem).Count() < 1) items->AddItem(freeItem, 1);
    }
}

int RoleAttr::getPayConfigIDQuickReborn() {
    throw NotImplementedError("RoleAttr::getPayConfigIDQuickReborn");
}

int RoleAttr::getPropertyDataByLevel(int level, int index) {
    return collectible::bonusAt(propertyInfos, level, index, maxLevel, -1);
}

int RoleAttr::getPropertyInfoIDByLevel(int level, int index) const {
    // Shifts to the from-1 count of `getPropertyDataByLevel`: level 0 here and level 1 there give
    // the same bonus.
    return collectible::bonusAt(propertyInfos, level + 1, index, maxLevel, -1);
}

// Level 1 reads the first entry, and level 0 is clamped to it as well.
int RoleAttr::getUpgradePayConfigID(int level) const { return clampedEntry(upgradePayConfigIDs, level - 1); }

// A role at level 3 is asked for with 2, which reads 3 from the default list.
int RoleAttr::getBlood(int level) const { return clampedEntry(bloods, level); }

// Text that is no number counts as 0, so no free resurrection.
bool RoleAttr::BeFreeRelive() const { return text::parseInt(FreeRelive).value_or(0) > 0; }

int RoleAttr::SpecialSkillIndex() const { return text::parseInt(SpecialSkill).value_or(5); }

RoleSkillInfo* RoleAttr::GetRolSkillInfo(int index) {
    if (index < 0 || index >= static_cast<int>(skillInfos.size())) return nullptr;
    // The pointer leads into the vector and is no longer valid once `Init` rebuilds it.
    return &skillInfos[static_cast<size_t>(index)];
}

RoleSkillInfo* RoleAttr::GetRoleSkillInfoByID(int skillID) {
    for (RoleSkillInfo& info : skillInfos)
        if (info.skillID == skillID) return &info;
    return nullptr;
}

// Despite its name, `level` is the number of levels to add: a skill at 2 given 1 ends at 3.
void RoleAttr::SetRolSkillUpLV(RoleSkillInfo& info, int level) { info.UpLV(level); }

void RoleAttr::SetRolSkillUpLV(int skillID, int level) {
    // A skill the role does not have is passed over silently.
    if (RoleSkillInfo* info = GetRoleSkillInfoByID(skillID)) info->UpLV(level);
}
