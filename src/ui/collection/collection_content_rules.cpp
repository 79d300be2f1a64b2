// What the content check asks of the role and skill tables: role ids run
// from 100 without gaps and display positions from 1; every pay point, skill,
// and skin a row names exists; every per-level list is long enough.
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/data/table.h"
#include "engine/data/type.h"
#include "engine/storage/files.h"
#include "foundation/collectible_table.h"
#include "foundation/item.h"
#include "foundation/kq_tool.h"
#include "foundation/pay_config_item.h"
#include "ui/collection/pets/pet_config.h"
#include "ui/collection/pets/pet_manager.h"
#include "ui/collection/rider.h"
#include "ui/collection/rider_manager.h"
#include "ui/collection/role_attr.h"
#include "ui/collection/role_manager.h"
#include "ui/collection/skill_config_manager.h"
#include "ui/collection/skill_v2.h"

namespace {

template <class T>
bool readTable(const std::string& root, std::string_view name, std::vector<T>& rows) {
    auto bytes = files::read(root + "/tables/" + std::string(name) + ".xml");
    if (!bytes) return false;
    std::string text = KqTool::openContainer(*bytes).value_or(*bytes);
    // The table check reports a table that does not read; here it only stops the cross-check.
    ContentErrors ignored;
    return table::read(text, rows, name, &ignored);
}

std::set<int> itemIds(const std::string& root) {
    std::vector<Item> items;
    std::set<int> ids;
    if (readTable(root, "items", items))
        for (const Item& item : items) ids.insert(item.itemId);
    return ids;
}

/// Ids of a table's rows; empty when the table is absent.
template <class T, class Key>
std::set<int> idsOf(const std::string& root, std::string_view name, Key key) {
    std::vector<T> rows;
    std::set<int> ids;
    if (readTable(root, name, rows))
        for (const T& row : rows) ids.insert(key(row));
    return ids;
}

void checkRoles(const std::string& root, ContentErrors& errors) {
    std::vector<RoleAttr> roles;
    if (!readTable(root, RoleManager::Role_Att_File_Name, roles)) return;
    const std::string file = "tables/roleAttrs.xml";
    const std::set<int> items = itemIds(root);
    const std::set<int> payPoints = idsOf<PayConfigItem>(root, "payCfg", [](const auto& r) { return r.id; });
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
        if (static_cast<int>(bonuses.size()) < 2 * role.maxLevel)
            problem(
                fmt::format("lists {} bonuses; two per level need {}", bonuses.size(), 2 * role.maxLevel));
        std::vector<int> bloods = collectible::parseInts(role.bloods, [&](std::string_view part) {
            problem(fmt::format("hit points '{}' are no number", part));
        });
        if (static_cast<int>(bloods.size()) < role.maxLevel)
            problem("has fewer hit point entries than levels");

        std::vector<int> pays = collectible::parseInts(role.upgradePayConfigIDs);
        pays.push_back(role.quickUpgradePayConfigId);
        if (role.itemID != RoleManager::kFirstRole) pays.push_back(role.unlockPayConfigId);
        if (!payPoints.empty())
            for (int pay : pays)
                if (!payPoints.count(pay)) problem(fmt::format("pay point {} is not in payCfg", pay));

        std::vector<int> named{text::parseInt(role.SpecialSkill).value_or(-1)};
        bool hasShield = false;
        for (std::string_view entry : text::split(role.skillInfoIdsStr, ',')) {
            auto parts = text::parseInts(entry, '_');
            if (!parts || parts->size() != 3) {
                problem(fmt::format("skill '{}' is not SKILL_START_MAX", entry));
                continue;
            }
            named.push_back((*parts)[0]);
            hasShield = hasShield || (*parts)[0] == 2;
        }
        if (!hasShield) problem("lacks skill 2");
        for (int skill : named)
            if (!skills.count(skill)) problem(fmt::format("skill {} is not in skillConfig", skill));
        for (int skin : collectible::parseInts(role.skinInfosStr))
            if (!items.empty() && !items.count(RoleManager::kFirstSkin + skin))
                problem(fmt::format("skin item {} is not in items", RoleManager::kFirstSkin + skin));
    }
    for (int i = 0; i < static_cast<int>(roles.size()); ++i) {
        if (!ids.count(RoleManager::kFirstRole + i))
            errors.add(file, 0, fmt::format("role ids leave out {}", RoleManager::kFirstRole + i));
        if (!positions.count(i + 1)) errors.add(file, 0, fmt::format("show index {} is missing", i + 1));
    }
}

void checkSkills(const std::string& root, ContentErrors& errors) {
    std::vector<SkillV2> skills;
    if (!readTable(root, SkillConfigManager::CFG_NAME, skills)) return;
    const std::string file = "tables/skillConfig.xml";
    const std::set<int> items = itemIds(root);
    std::set<int> ids;
    for (SkillV2& skill : skills) {
        auto problem = [&](const std::string& what) {
            errors.add(file, 0, fmt::format("skill {}: {}", skill.skillID, what));
        };
        if (!ids.insert(skill.skillID).second) problem("repeated");
        if (skill.itemID < 150 || skill.itemID > 155)
            problem(fmt::format("item {} is no skill kind", skill.itemID));
        skill.Init();
        const size_t levels = skill.upLVCost().size() + 1;  // from level 0 to the last the costs reach
        const std::pair<const char*, size_t> lists[] = {{"cdTimeStr", skill.cdTimeList.size()},
                                                        {"durationStr", skill.durationList.size()},
                                                        {"distanceStr", skill.distanceList.size()},
                                                        {"countStr", skill.countList.size()}};
        for (auto [name, size] : lists)
            if (size != levels) problem(fmt::format("{} has {} entries for {} levels", name, size, levels));
        for (const ItemData& cost : skill.upLVCost())
            if (cost.count <= 0 || (!items.empty() && !items.count(cost.itemID)))
                problem(fmt::format("cost {}_{} is not an item and a count", cost.itemID, cost.count));
    }
    for (int required : {2, 5})
        if (!ids.count(required)) errors.add(file, 0, fmt::format("skill {} is missing", required));
}

void checkRiders(const std::string& root, ContentErrors& errors) {
    std::vector<Rider> riders;
    if (!readTable(root, RiderManager::Rider_Attr_Config_Name, riders)) return;
    const std::string file = "tables/riderAttrCfg.xml";
    const std::set<int> items = itemIds(root);
    const std::set<int> skills =
        idsOf<SkillV2>(root, SkillConfigManager::CFG_NAME, [](const auto& r) { return r.skillID; });
    std::set<int> ids;
    for (const Rider& rider : riders) {
        auto problem = [&](const std::string& what) {
            errors.add(file, 0, fmt::format("rider {}: {}", rider.itemId, what));
        };
        if (!ids.insert(rider.itemId).second) problem("repeated");
        if (!items.empty() && !items.count(rider.itemId)) problem("has no item");
        if (!skills.count(rider.skillId))
            problem(fmt::format("skill {} is not in skillConfig", rider.skillId));
        if (rider.minLevel < 1 || rider.maxLevel < rider.minLevel) problem("has no levels");
    }
    for (int i = 0; i < static_cast<int>(riders.size()); ++i)
        if (!ids.count(RiderManager::kFirstRider + i))
            errors.add(file, 0, fmt::format("rider ids leave out {}", RiderManager::kFirstRider + i));
}

void checkPets(const std::string& root, ContentErrors& errors) {
    std::vector<PetConfig> pets;
    if (!readTable(root, PetManager::kConfigList, pets)) return;
    const std::string file = "tables/petConfigList.xml";
    const std::set<int> items = itemIds(root);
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
        if (pet.m_SkillId != -1 && !skills.count(pet.m_SkillId))
            problem(fmt::format("skill {} is not in skillConfig", pet.m_SkillId));
        const auto stages = collectible::parseStages(pet.additionId, [&](std::string_view part) {
            problem(fmt::format("bonus '{}' is no number", part));
        });
        if (static_cast<int>(stages.size()) != pet.maxEvolution + 1)
            problem(fmt::format("has {} bonus stages for {} evolutions", stages.size(), pet.maxEvolution));
        for (const auto& stage : stages)
            if (static_cast<int>(stage.size()) < 2 * pet.maxLevel)
                problem("has a stage with fewer than two bonuses a level");
        std::vector<int> pays = collectible::parseInts(pet.upgradePayConfigId);
        for (int pay : {pet.unlockPayConfigId, pet.quickPayItemId, pet.quickEvolutionPayConfig})
            pays.push_back(pay);
        if (!payPoints.empty())
            for (int pay : pays)
                if (!payPoints.count(pay)) problem(fmt::format("pay point {} is not in payCfg", pay));
    }
    if (pets.size() > PetManager::kMaxPets) errors.add(file, 0, "holds more than 18 pets");
    for (int i = 0; i < static_cast<int>(pets.size()); ++i) {
        if (!ids.count(PetManager::kFirstPet + i))
            errors.add(file, 0, fmt::format("pet ids leave out {}", PetManager::kFirstPet + i));
        if (!pages.count(i + 1)) errors.add(file, 0, fmt::format("page {} is missing", i + 1));
    }
}

const bool collectionRules = [] {
    content::addCheckRule("pets", checkPets);
    content::addCheckRule("riders", checkRiders);
    content::addCheckRule("roles", checkRoles);
    content::addCheckRule("skills", checkSkills);
    return true;
}();

}  // namespace
