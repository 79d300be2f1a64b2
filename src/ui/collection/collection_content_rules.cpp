// What the content check asks of the collection's tables (roles, skills,
// riders, pets, weapons, backpacks, companions, ships, eggs): ids run without
// gaps and pages from 1; every item, pay point, bonus, skill and skin a row
// names exists; every per-level list is long enough.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/data/type.h"
#include "foundation/items/collectible_table.h"
#include "foundation/items/item.h"
#include "foundation/items/pay_config_item.h"
#include "foundation/tables/content_tables.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/companion_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/collection/hat_manager.h"
#include "meta/collection/skill_config_manager.h"
#include "meta/collection/skill_v2.h"
#include "meta/fishing/ship_manager.h"
#include "meta/pets/pet_config.h"
#include "meta/pets/pet_manager.h"
#include "meta/pets/pet_reward_manager.h"
#include "meta/roles/rider.h"
#include "meta/roles/rider_manager.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"
#include "ui/collection/gear/collocation_manager.h"

namespace {

/// Ids of a table's rows; empty when the table is absent.
template <class T, class Key>
std::set<int> idsOf(const std::string& root, std::string_view name, Key key) {
    // Repeated ids fold into one, so the set answers only whether an id exists; rules that care
    // about repeats keep a set of their own.
    std::vector<T> rows;
    std::set<int> ids;
    if (contentTables::read(root, name, rows))
        for (const T& row : rows) ids.insert(key(row));
    return ids;
}

// Each row is checked on its own while its id and show index are gathered; gaps can only be judged
// afterwards, once all rows are in. A faulty row does not stop the check, so one run reports as
// much as it can.
void checkRoles(const std::string& root, ContentErrors& errors) {
    std::vector<RoleAttr> roles;
    if (!contentTables::read(root, RoleManager::Role_Att_File_Name, roles)) return;
    // Used in messages only; the table is read by its name.
    const std::string file = "tables/roleAttrs.xml";
    // Where this set or the pay points are empty, the tests against them are skipped, so one
    // absent table does not raise an error for each row here.
    const std::set<int> items = contentTables::itemIds(root);
    const std::set<int> payPoints = idsOf<PayConfigItem>(root, "payCfg", [](const auto& r) { return r.id; });
    // Skills have no such exception: without skillConfig, each skill a role names is reported.
    const std::set<int> skills =
        idsOf<SkillV2>(root, SkillConfigManager::CFG_NAME, [](const auto& r) { return r.skillID; });

    std::set<int> ids, positions;
    for (RoleAttr& role : roles) {
        auto problem = [&](const std::string& what) {
            errors.add(file, 0, fmt::format("role {}: {}", role.itemID, what));
        };
        if (!ids.insert(role.itemID).second) problem("repeated");
        if (!positions.insert(role.showIndex).second)
            problem(fmt::format("show index {} repeated", role.showIndex));
        if (!items.empty() && !items.count(role.itemID)) problem("has no item");

        std::vector<int> bonuses = collectible::parseInts(role.propertyInfosStr, [&](std::string_view part) {
            problem(fmt::format("bonus '{}' is no number", part));
        });
        // Two bonuses belong to each level, so a role of 10 levels needs at least 20 entries. A
        // longer list is accepted.
        if (static_cast<int>(bonuses.size()) < 2 * role.maxLevel)
            problem(
                fmt::format("lists {} bonuses; two per level need {}", bonuses.size(), 2 * role.maxLevel));
        std::vector<int> bloods = collectible::parseInts(role.bloods, [&](std::string_view part) {
            problem(fmt::format("hit points '{}' are no number", part));
        });
        // One entry a level: 10 levels need at least 10.
        if (static_cast<int>(bloods.size()) < role.maxLevel)
            problem("has fewer hit point entries than levels");

        std::vector<int> pays = collectible::parseInts(role.upgradePayConfigIDs);
        pays.push_back(role.quickUpgradePayConfigId);
        // The first role's unlock pay point is left out of the lookup; its upgrade points are
        // checked like the others'.
        if (role.itemID != RoleManager::kFirstRole) pays.push_back(role.unlockPayConfigId);
        if (!payPoints.empty())
            for (int pay : pays)
                if (!payPoints.count(pay)) problem(fmt::format("pay point {} is not in payCfg", pay));

        // A special skill that is no number becomes -1 and is then looked up with the rest, so it
        // is reported as skill -1 unless the table has such a row.
        std::vector<int> named{text::parseInt(role.SpecialSkill).value_or(-1)};
        bool hasShield = false;
        for (std::string_view entry : text::split(role.skillInfoIdsStr, ',')) {
            // An entry such as "2_0_5" names skill 2 with its start and maximum; only the skill id
            // is used here. A malformed entry is reported and dropped, so it cannot count as the
            // shield.
            auto parts = text::parseInts(entry, '_');
            if (!parts || parts->size() != 3) {
                problem(fmt::format("skill '{}' is not SKILL_START_MAX", entry));
                continue;
            }
            named.push_back((*parts)[0]);
            hasShield = hasShield || (*parts)[0] == 2;
        }
        // Each role must list skill 2 itself; naming it as the special skill is not enough.
        if (!hasShield) problem("lacks skill 2");
        for (int skill : named)
            if (!skills.count(skill)) problem(fmt::format("skill {} is not in skillConfig", skill));
        // The list holds offsets, not item ids: an entry of 3 stands for item kFirstSkin + 3.
        for (int skin : collectible::parseInts(role.skinInfosStr))
            if (!items.empty() && !items.count(RoleManager::kFirstSkin + skin))
                problem(fmt::format("skin item {} is not in items", RoleManager::kFirstSkin + skin));
    }
    // With n rows the ids must be the n numbers from kFirstRole on and the show indexes 1 to n.
    // Show indexes 1, 2, 2 are therefore reported twice: 2 as repeated in the loop above, and 3 as
    // missing here.
    for (int i = 0; i < static_cast<int>(roles.size()); ++i) {
        if (!ids.count(RoleManager::kFirstRole + i))
            errors.add(file, 0, fmt::format("role ids leave out {}", RoleManager::kFirstRole + i));
        if (!positions.count(i + 1)) errors.add(file, 0, fmt::format("show index {} is missing", i + 1));
    }
}

// Works from the parsed form of each row, taking the number of upgrade costs as the measure that
// the per-level lists must match.
void checkSkills(const std::string& root, ContentErrors& errors) {
    std::vector<SkillV2> skills;
    if (!contentTables::read(root, SkillConfigManager::CFG_NAME, skills)) return;
    const std::string file = "tables/skillConfig.xml";
    const std::set<int> items = contentTables::itemIds(root);
    std::set<int> ids;
    for (SkillV2& skill : skills) {
        auto problem = [&](const std::string& what) {
            errors.add(file, 0, fmt::format("skill {}: {}", skill.skillID, what));
        };
        if (!ids.insert(skill.skillID).second) problem("repeated");
        // Both ends belong to the range: 150 and 155 pass, 149 and 156 do not.
        if (skill.itemID < 150 || skill.itemID > 155)
            problem(fmt::format("item {} is no skill kind", skill.itemID));
        // Comes before the lists and costs are measured, as these are the parsed values and not
        // the table's text.
        skill.Init();
        // Four costs lead from level 0 to level 4, which makes five levels, so each list below
        // needs five entries.
        const size_t levels = skill.upLVCost().size() + 1;  // from level 0 to the last the costs reach
        const std::pair<const char*, size_t> lists[] = {{"cdTimeStr", skill.cdTimeList.size()},
                                                        {"durationStr", skill.durationList.size()},
                                                        {"distanceStr", skill.distanceList.size()},
                                                        {"countStr", skill.countList.size()}};
        // The match is exact, unlike the lists of roles and gear, where extra entries pass.
        for (auto [name, size] : lists)
            if (size != levels) problem(fmt::format("{} has {} entries for {} levels", name, size, levels));
        // A cost must be at least 1 even when there is no item table to look its item up in.
        for (const ItemData& cost : skill.upLVCost())
            if (cost.count <= 0 || (!items.empty() && !items.count(cost.itemID)))
                problem(fmt::format("cost {}_{} is not an item and a count", cost.itemID, cost.count));
    }
    // These two must exist whether or not a row elsewhere names them; skill 2 is also the one
    // checkRoles demands of each role.
    for (int required : {2, 5})
        if (!ids.count(required)) errors.add(file, 0, fmt::format("skill {} is missing", required));
}

// Riders have no pages, price lists or bonuses to check, only an id, an item, a skill and a level
// range.
void checkRiders(const std::string& root, ContentErrors& errors) {
    std::vector<Rider> riders;
    if (!contentTables::read(root, RiderManager::Rider_Attr_Config_Name, riders)) return;
    const std::string file = "tables/riderAttrCfg.xml";
    const std::set<int> items = contentTables::itemIds(root);
    const std::set<int> skills =
        idsOf<SkillV2>(root, SkillConfigManager::CFG_NAME, [](const auto& r) { return r.skillID; });
    std::set<int> ids;
    for (const Rider& rider : riders) {
        auto problem = [&](const std::string& what) {
            errors.add(file, 0, fmt::format("rider {}: {}", rider.itemId, what));
        };
        if (!ids.insert(rider.itemId).second) problem("repeated");
        if (!items.empty() && !items.count(rider.itemId)) problem("has no item");
        // Not skipped for an empty skill table: a rider always needs a skill that exists, and
        // there is no value for none.
        if (!skills.count(rider.skillId))
            problem(fmt::format("skill {} is not in skillConfig", rider.skillId));
        // A range of 1 to 1 is enough; a minimum of 0 or a maximum below the minimum is not.
        if (rider.minLevel < 1 || rider.maxLevel < rider.minLevel) problem("has no levels");
    }
    // The ids must be consecutive from kFirstRider, as many as there are rows. A repeated rider
    // therefore also leaves a gap at the end.
    for (int i = 0; i < static_cast<int>(riders.size()); ++i)
        if (!ids.count(RiderManager::kFirstRider + i))
            errors.add(file, 0, fmt::format("rider ids leave out {}", RiderManager::kFirstRider + i));
}

// Follows checkRoles, with pages in place of show indexes, and bonuses split into stages by
// evolution.
void checkPets(const std::string& root, ContentErrors& errors) {
    std::vector<PetConfig> pets;
    if (!contentTables::read(root, PetManager::kConfigList, pets)) return;
    const std::string file = "tables/petConfigList.xml";
    const std::set<int> items = contentTables::itemIds(root);
    const std::set<int> payPoints = idsOf<PayConfigItem>(root, "payCfg", [](const auto& r) { return r.id; });
    const std::set<int> skills =
        idsOf<SkillV2>(root, SkillConfigManager::CFG_NAME, [](const auto& r) { return r.skillID; });
    std::set<int> ids, pages;
    for (const PetConfig& pet : pets) {
        auto problem = [&](const std::string& what) {
            errors.add(file, 0, fmt::format("pet {}: {}", pet.m_PetId, what));
        };
        if (!ids.insert(pet.m_PetId).second) problem("repeated");
        if (!pages.insert(pet.index).second) problem(fmt::format("page {} repeated", pet.index));
        if (!items.empty() && !items.count(pet.m_PetId)) problem("has no item");
        if (pet.maxLevel < 1) problem("has no levels");
        // A pet may go without a skill, which is written as -1.
        if (pet.m_SkillId != -1 && !skills.count(pet.m_SkillId))
            problem(fmt::format("skill {} is not in skillConfig", pet.m_SkillId));
        const auto stages = collectible::parseStages(pet.additionId, [&](std::string_view part) {
            problem(fmt::format("bonus '{}' is no number", part));
        });
        // The form before any evolution has a stage of its own, so a pet with 2 evolutions needs
        // exactly 3 stages.
        if (static_cast<int>(stages.size()) != pet.maxEvolution + 1)
            problem(fmt::format("has {} bonus stages for {} evolutions", stages.size(), pet.maxEvolution));
        // The count applies to each stage alone: at 10 levels each stage needs 20 bonuses, and a
        // long stage does not make up for a short one.
        for (const auto& stage : stages)
            if (static_cast<int>(stage.size()) < 2 * pet.maxLevel)
                problem("has a stage with fewer than two bonuses a level");
        // No value is exempt here: -1, which GearNames::check passes over, is looked up and
        // reported like any other number.
        std::vector<int> pays = collectible::parseInts(pet.upgradePayConfigId);
        for (int pay : {pet.unlockPayConfigId, pet.quickPayItemId, pet.quickEvolutionPayConfig})
            pays.push_back(pay);
        if (!payPoints.empty())
            for (int pay : pays)
                if (!payPoints.count(pay)) problem(fmt::format("pay point {} is not in payCfg", pay));
    }
    // The number in the message is written out, so it has to be changed together with kMaxPets.
    if (pets.size() > PetManager::kMaxPets) errors.add(file, 0, "holds more than 18 pets");
    for (int i = 0; i < static_cast<int>(pets.size()); ++i) {
        if (!ids.count(PetManager::kFirstPet + i))
            errors.add(file, 0, fmt::format("pet ids leave out {}", PetManager::kFirstPet + i));
        if (!pages.count(i + 1)) errors.add(file, 0, fmt::format("page {} is missing", i + 1));
    }
}

// ---------------------------------------------------------------- gear, ships and eggs

/// What every gear row is checked for: its item, its pay points and its bonus rows.
struct GearNames {
    // Read once when a rule starts and then used for all its rows. The check below does not look
    // at skills; the companions' rule reads that set directly.
    std::set<int> items, payPoints, bonuses, skills;
    explicit GearNames(const std::string& root)
        : items(contentTables::itemIds(root)),
          payPoints(idsOf<PayConfigItem>(root, "payCfg", [](const auto& r) { return r.id; })),
          bonuses(idsOf<AdditionItem>(root, "additionCfg", [](const auto& r) { return r.id; })),
          skills(
              idsOf<SkillV2>(root, SkillConfigManager::CFG_NAME, [](const auto& r) { return r.skillID; })) {}

    // The caller's problem function puts the row's kind and id before the message, so one check
    // serves all tables. A pay point of -1 means there is none and passes; bonuses have no such
    // value. Empty reference sets skip their test.
    void check(const std::function<void(const std::string&)>& problem, int item, std::vector<int> pays,
               const std::vector<int>& bonusIds) const {
        if (!items.empty() && !items.count(item)) problem("has no item");
        if (!payPoints.empty())
            for (int pay : pays)
                if (pay != -1 && !payPoints.count(pay))
                    problem(fmt::format("pay point {} is not in payCfg", pay));
        if (!bonuses.empty())
            for (int bonus : bonusIds)
                if (!bonuses.count(bonus)) problem(fmt::format("bonus {} is not in additionCfg", bonus));
    }
};

/// A per-level list: every part a number, at least `need` of them.
std::vector<int> levelList(std::string_view name, const std::string& list, size_t need,
                           const std::function<void(const std::string&)>& problem) {
    // The values are returned even when the list is too short, so that callers can still look up
    // the entries that are there.
    std::vector<int> values = collectible::parseInts(
        list, [&](std::string_view part) { problem(fmt::format("{} '{}' is no number", name, part)); });
    if (values.size() < need)
        problem(fmt::format("{} has {} entries for {} levels", name, values.size(), need));
    return values;
}

/// Pages (or places) run 1 … n without gaps or repeats.
void checkPages(const std::string& file, const std::vector<int>& pages, ContentErrors& errors) {
    // Pages 1, 2, 2, 4 give two errors: 2 is repeated and 3 is missing. A page outside 1 to n is
    // not named itself but shows as a gap: 0, 1, 2 reports that 3 is missing.
    std::set<int> seen;
    for (int page : pages)
        if (!seen.insert(page).second) errors.add(file, 0, fmt::format("page {} repeated", page));
    for (int i = 1; i <= static_cast<int>(pages.size()); ++i)
        if (!seen.count(i)) errors.add(file, 0, fmt::format("page {} is missing", i));
}

// A weapon's levels run on through its evolutions, so its lists are measured against all stages
// together, while its bonuses are measured stage by stage.
void checkWeapons(const std::string& root, ContentErrors& errors) {
    std::vector<EquipmentConfig> rows;
    if (!contentTables::read(root, EquipmentManage::c_equipment_attrs_name, rows)) return;
    const std::string file = "tables/equipmentattrs.xml";
    const GearNames names(root);
    std::set<int> ids;
    std::vector<int> pages;
    for (const EquipmentConfig& row : rows) {
        auto problem = [&](const std::string& what) {
            errors.add(file, 0, fmt::format("weapon {}: {}", row.equipmentID, what));
        };
        if (!ids.insert(row.equipmentID).second) problem("repeated");
        pages.push_back(row.index);
        // The rest of the row is skipped, because its list lengths follow from these numbers and
        // top - 1 would wrap to a huge size when there are no levels. The id and page are already
        // recorded, so the checks after the loop still count them.
        if (row.maxLevel < 1 || row.minLevel < 1 || row.maxEvolution < 0) {
            problem("has no levels");
            continue;
        }
        // With 10 levels and 2 evolutions the top is 10 * 3 = 30: the bullet lists need 30
        // entries, and the upgrade lists 29, one for each step between levels.
        const size_t top = static_cast<size_t>(row.maxLevel * (row.maxEvolution + 1));
        levelList("strBulletType", row.strBulletType, top, problem);
        levelList("strBulletNumber", row.strBulletNumber, top, problem);
        const std::vector<int> counts = levelList("strUpgradeCount", row.strUpgradeCount, top - 1, problem);
        // In that example this visits levels 10 and 20, entries 9 and 19 of the counts, where one
        // stage passes into the next. The last top, 30, has no step after it. The size test covers
        // a list already reported as too short.
        for (size_t level = static_cast<size_t>(row.maxLevel); level < top;
             level += static_cast<size_t>(row.maxLevel))
            if (level - 1 < counts.size() && counts[level - 1] != 1)
                problem(fmt::format("the stage top {} needs {} deals; it should need 1", level,
                                    counts[level - 1]));
        std::vector<int> pays = levelList("upgradePayConfigID", row.upgradePayConfigID, top - 1, problem);
        pays.insert(pays.end(), {row.unlockPayConfigId, row.quickUpgradePayConfigId});
        // A weapon that never evolves needs no evolution pay point, so its value is not looked at.
        if (row.maxEvolution > 0) pays.push_back(row.quickEvolutionPayConfigId);
        const auto stages = collectible::parseStages(row.propertyInfo, [&](std::string_view part) {
            problem(fmt::format("bonus '{}' is no number", part));
        });
        if (static_cast<int>(stages.size()) != row.maxEvolution + 1)
            problem(fmt::format("has {} bonus stages for {} evolutions", stages.size(), row.maxEvolution));
        std::vector<int> bonuses;
        for (const auto& stage : stages) {
            // Weapons carry four bonuses a level, twice what pets have: 10 levels need 40 in each
            // stage.
            if (static_cast<int>(stage.size()) < 4 * row.maxLevel)
                problem("has a stage with fewer than four bonuses a level");
            // Stages are joined only for the lookup in additionCfg, where their order does not
            // matter.
            bonuses.insert(bonuses.end(), stage.begin(), stage.end());
        }
        names.check(problem, row.equipmentID, pays, bonuses);
    }
    // Weapon ids may have gaps, but the first weapon must exist. The id in the message is fixed
    // text and has to follow kFirstEquipment.
    if (!ids.count(EquipmentManage::kFirstEquipment)) errors.add(file, 0, "weapon 850 is missing");
    checkPages(file, pages, errors);
}

/// Gear that levels up alone (backpacks, hats): unique ids, a level range, a
/// price a level and two bonuses a level, each known to the item tables.
template <class Config>
void checkLevelledGear(const std::string& root, std::string_view table, const std::string& file,
                       const char* kind, ContentErrors& errors) {
    // Config may be any row type that has the id, page, level and pay fields used below under the
    // same names. The table argument is what gets read; file and kind only appear in messages.
    std::vector<Config> rows;
    if (!contentTables::read(root, table, rows)) return;
    const GearNames names(root);
    std::set<int> ids;
    std::vector<int> pages;
    for (const Config& row : rows) {
        auto problem = [&](const std::string& what) {
            errors.add(file, 0, fmt::format("{} {}: {}", kind, row.itemID, what));
        };
        if (!ids.insert(row.itemID).second) problem("repeated");
        pages.push_back(row.index);
        if (row.minLevel < 1 || row.maxLevel < row.minLevel) problem("has no levels");
        const size_t levels = static_cast<size_t>(std::max(0, row.maxLevel));
        // The first level is not paid for by an upgrade, so 10 levels need 9 pay points, while the
        // bonuses below need 20.
        std::vector<int> pays = levelList("upgradePayConfigID", row.upgradePayConfigID, levels - 1, problem);
        pays.insert(pays.end(), {row.unlockPayConfigID, row.quickUpgradePayConfigId});
        // The bonus list is checked for length first, and what could be read of it is then looked
        // up in additionCfg.
        names.check(problem, row.itemID, pays,
                    levelList("propertyInfo", row.propertyInfo, 2 * levels, problem));
    }
    checkPages(file, pages, errors);
}

void checkBackpacks(const std::string& root, ContentErrors& errors) {
    checkLevelledGear<BackpackConfig>(root, BackpackManager::c_fileNameBackPack, "tables/BackpackAttrs.xml",
                                      "backpack", errors);
}

void checkHats(const std::string& root, ContentErrors& errors) {
    checkLevelledGear<HatConfig>(root, HatManager::c_fileNameHat, "tables/HatAttrs.xml", "hat", errors);
}

/// Every piece an item that is no currency, every price in payCfg.
void checkCollocations(const std::string& root, ContentErrors& errors) {
    // Sets have no levels or pages, so only their item, pieces and prices are checked.
    std::vector<CollocationConfig> rows;
    if (!contentTables::read(root, CollocationManager::c_fileNameCollocation, rows)) return;
    const std::string file = "tables/CollocationAttrs.xml";
    const GearNames names(root);
    for (const CollocationConfig& row : rows) {
        auto problem = [&](const std::string& what) {
            errors.add(file, 0, fmt::format("set {}: {}", row.itemID, what));
        };
        for (int piece : row.pieces()) {
            // Tested apart from the lookup below, since a currency can be listed as an item and
            // would then pass it.
            if (piece == 1 || piece == 2) problem("names a currency as a piece");
            if (!names.items.empty() && !names.items.count(piece))
                problem(fmt::format("piece {} is not in items", piece));
        }
        // The whole set and its three pairs each have a price; -1 marks one that is not sold.
        // There are no bonuses to look up, hence the empty list.
        names.check(problem, row.itemID, {row.priceAll, row.priceAB, row.priceAC, row.priceBC}, {});
    }
}

// Differs from the levelled gear in needing a skill and a star number for each level, so it does
// not go through that template.
void checkCompanions(const std::string& root, ContentErrors& errors) {
    std::vector<CompanionConfig> rows;
    if (!contentTables::read(root, CompanionManager::c_stringFileName, rows)) return;
    const std::string file = "tables/CompanionAttr.xml";
    const GearNames names(root);
    std::set<int> ids;
    std::vector<int> pages;
    for (const CompanionConfig& row : rows) {
        auto problem = [&](const std::string& what) {
            errors.add(file, 0, fmt::format("companion {}: {}", row.itemID, what));
        };
        if (!ids.insert(row.itemID).second) problem("repeated");
        pages.push_back(row.index);
        if (row.minLevel < 1 || row.maxLevel < row.minLevel) problem("has no levels");
        // As with riders, the skill is required, and an empty skill table does not excuse it.
        if (!names.skills.count(row.skillID))
            problem(fmt::format("skill {} is not in skillConfig", row.skillID));
        const size_t levels = static_cast<size_t>(std::max(0, row.maxLevel));
        // A companion of 5 levels needs 5 star numbers, 4 upgrade pay points and 10 bonuses.
        levelList("starNumber", row.starNumber, levels, problem);
        std::vector<int> pays = levelList("upgradePayID", row.upgradePayID, levels - 1, problem);
        pays.insert(pays.end(), {row.unlockPayID, row.quickPayID});
        names.check(problem, row.itemID, pays, levelList("property", row.property, 2 * levels, problem));
    }
    checkPages(file, pages, errors);
}

// Like the levelled gear, but with four bonuses a level, so 10 levels need 40, and with a first
// ship that must exist.
void checkShips(const std::string& root, ContentErrors& errors) {
    std::vector<ShipConfig> rows;
    if (!contentTables::read(root, ShipManager::c_pathfileName, rows)) return;
    const std::string file = "tables/ShipAttr.xml";
    const GearNames names(root);
    std::set<int> ids;
    std::vector<int> pages;
    for (const ShipConfig& row : rows) {
        auto problem = [&](const std::string& what) {
            errors.add(file, 0, fmt::format("ship {}: {}", row.itemID, what));
        };
        if (!ids.insert(row.itemID).second) problem("repeated");
        pages.push_back(row.index);
        if (row.minLevel < 1 || row.maxLevel < row.minLevel) problem("has no levels");
        const size_t levels = static_cast<size_t>(std::max(0, row.maxLevel));
        std::vector<int> pays = levelList("UpgradePayID", row.UpgradePayID, levels - 1, problem);
        pays.insert(pays.end(), {row.unlockPayID, row.QuickUpgradeID});
        names.check(problem, row.itemID, pays,
                    levelList("propertyInfo", row.propertyInfo, 4 * levels, problem));
    }
    // The id in the message is written out and has to change with kFirstShip.
    if (!ids.count(ShipConfig::kFirstShip)) errors.add(file, 0, "ship 1300 is missing");
    checkPages(file, pages, errors);
}

// Covers two kinds of table: one configuration with the price and contents of four eggs, then the
// reward packs of pets and roles. If the configuration cannot be read, the packs are still
// checked.
void checkEggs(const std::string& root, ContentErrors& errors) {
    const GearNames names(root);
    OpenEggConfig config;
    const std::string file = contentTables::fileOf(PetRewardManager::kConfig);
    if (contentTables::read(root, PetRewardManager::kConfig, config)) {
        // The price and contents of each egg are paired under its name, so one loop can hold all
        // four to the same format.
        const std::pair<const char*, std::pair<std::string, std::string>> kinds[] = {
            {"role", {config.roleEggPrice, config.roleEggItems}},
            {"pet", {config.petEggPrice, config.petEggItems}},
            {"evolve", {config.evolveEggPrice, config.evolveEggItems}},
            {"weapon", {config.weaponEggPrice, config.weaponEggItems}}};
        for (const auto& [kind, texts] : kinds) {
            auto problem = [&, kind = kind](const std::string& what) {
                errors.add(file, 0, fmt::format("{} egg: {}", kind, what));
            };
            // The two prices are pay point ids and are looked up as such. An egg has no item of
            // its own, so item 2, one of the two currencies in checkCollocations, fills that
            // argument.
            auto prices = text::parseInts(texts.first, ',');
            if (!prices || prices->size() != 2)
                problem(fmt::format("price '{}' is not SINGLE,TEN", texts.first));
            else
                names.check(problem, 2, *prices, {});
            int weights = 0;
            for (std::string_view entry : text::split(texts.second, ',')) {
                auto parts = text::parseInts(entry, '_');
                if (!parts || parts->size() != 3) {
                    problem(fmt::format("entry '{}' is not ITEM_COUNT_WEIGHT", entry));
                    continue;
                }
                // Weights are shares of 100, such as 50, 30 and 20. A malformed entry adds
                // nothing, so it usually brings a second message about the sum.
                weights += (*parts)[2];
                // A negative id is no catalogue item and is not looked up, though its weight still
                // counts.
                if ((*parts)[0] >= 0 && !names.items.empty() && !names.items.count((*parts)[0]))
                    problem(fmt::format("item {} is not in items", (*parts)[0]));
            }
            if (weights != 100) problem(fmt::format("weights sum to {}, not 100", weights));
        }
    }
    for (std::string_view table : {PetRewardManager::kPetPacks, PetRewardManager::kRolePacks}) {
        std::vector<EggRewardPack> packs;
        if (!contentTables::read(root, table, packs)) continue;
        // Hides the outer name on purpose of the messages, so a pack's error points to the pack
        // table and not to the egg configuration.
        const std::string file = contentTables::fileOf(table);
        for (EggRewardPack& pack : packs) {
            auto problem = [&](const std::string& what) {
                errors.add(file, 0, fmt::format("pack of {}: {}", pack.itemId, what));
            };
            // Counted from the text before Parse, so entries that Parse could not read show as a
            // difference: nine items from ten entries is an error, and so is a fully readable pack
            // of nine.
            const size_t entries = text::split(pack.content, ',').size();
            pack.Parse();
            if (pack.items.size() != entries || entries != 10)
                problem(fmt::format("holds {} readable entries of {}; a pack is ten", pack.items.size(),
                                    entries));
            for (const Item& item : pack.items)
                if (!names.items.empty() && !names.items.count(item.itemId))
                    problem(fmt::format("item {} is not in items", item.itemId));
        }
    }
}

// The lambda runs while the program's static objects are set up and registers the rules as a side
// effect; the value true only gives the constant something to hold. A new check function takes
// effect once it has a line here.
const bool collectionRules = [] {
    content::addCheckRule("pets", checkPets);
    content::addCheckRule("riders", checkRiders);
    content::addCheckRule("roles", checkRoles);
    content::addCheckRule("skills", checkSkills);
    content::addCheckRule("weapons", checkWeapons);
    content::addCheckRule("backpacks", checkBackpacks);
    content::addCheckRule("companions", checkCompanions);
    content::addCheckRule("hats", checkHats);
    content::addCheckRule("outfit sets", checkCollocations);
    content::addCheckRule("ships", checkShips);
    content::addCheckRule("eggs", checkEggs);
    return true;
}();

}  // namespace
