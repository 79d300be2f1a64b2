/*
 * Reads offer pages from a table, turns their bundle texts into items and keeps the pages by id in
 * shared static maps. Lookups return pointers into that map, which hold until a reload with rows
 * clears it. The random draw sorts the pages by kind, level and what the player owns, then takes
 * one from the best group that has a page.
 */
#include "ui/shop/offers/prop_page_manager.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "meta/pets/pet_manager.h"
#include "meta/roles/rider_manager.h"
#include "meta/roles/role_manager.h"

void PropPageConfig::describe(Type<PropPageConfig>& type) {
    type.field("id", &PropPageConfig::id);
    type.field("levelId", &PropPageConfig::levelId);
    type.field("isPush", &PropPageConfig::isPush);
    type.field("message", &PropPageConfig::message);
    type.field("type", &PropPageConfig::type);
    type.field("desc", &PropPageConfig::desc);
    type.field("payConfigItem", &PropPageConfig::payConfigItem);
    type.field("useConfigPrice", &PropPageConfig::useConfigPrice);
}
RIPPLE_TYPE(PropPageConfig);

namespace {

// Without an item manager, or for an item it does not find, the answer is not owned.
bool owned(const Item& item) {
    ItemManager* items = ItemManager::instance.get();
    return items && items->find(item.itemId) && items->GetItem(item.itemId).Count() > 0;
}

// Items with other tags are passed over, so a bundle holding none of `tags` counts as not owned.
bool ownsTagged(const PropPageConfig& page, std::initializer_list<std::string_view> tags) {
    for (const Item& item : page.items)
        for (std::string_view tag : tags)
            if (item.tag == tag && owned(item)) return true;
    return false;
}

bool allRolesOwned() { return RoleManager::instance().isAllRoleGot(); }
// With no pet manager the answer is false, which leaves pet gifts in the draw.
bool allPetsOwned() {
    PetManager* pets = PetManager::SharedPetManager();
    return pets && pets->IsAllPetGot();
}
bool allRidersOwned() { return RiderManager::instance().isAllRiderGot(); }

}  // namespace

// The default "1_10,2_10,32_1" gives ten of item 1, ten of item 2 and one of item 32. The list is
// emptied first, so a second call does not double it.
void PropPageConfig::Init() {
    items.clear();
    if (message.empty()) return;
    for (std::string_view entry : text::split(message, ',')) {
        auto parts = text::split(entry, '_');
        auto id = text::parseInt(parts[0]);
        // Parts after the second are ignored: "5_2_9" reads as two of item 5.
        auto count = parts.size() >= 2 ? text::parseInt(parts[1]) : std::nullopt;
        if (!id || !count) {
            Log::w(
                fmt::format("prop_page_config {}: entry '{}' is not 'id_count'; left out", this->id, entry));
            continue;
        }
        items.push_back(ItemManager::CloneItem(*id, *count));
    }
}

bool PropPageConfig::isValidate() const {
    if (type == static_cast<int>(PropConfigType::Normal)) return true;
    return !ownsTagged(*this, {"role", "pet", "rider"});
}

void PropPageManager::LoadConfig() {
    std::vector<PropPageConfig> rows;
    FileUtil::loadConfig(ConfigName, rows, [](const std::string& name) { OnConfigUpdate(name); });
    // Checked before the maps are cleared, so a failed or empty reload does not wipe the pages in
    // use.
    if (rows.empty()) {
        Log::w("prop_page_config: no rows; the pages held stay");
        return;
    }
    configs.clear();
    configsForType.clear();
    for (PropPageConfig& row : rows) {
        row.Init();
        // A repeated id is dropped before either map is touched, which keeps the kind lists free
        // of duplicates.
        if (configs.count(row.id)) {
            Log::w(fmt::format("prop_page_config: page {} twice; the first row counts", row.id));
            continue;
        }
        configsForType[row.type].push_back(row.id);
        configs.emplace(row.id, std::move(row));
    }
}

void PropPageManager::OnConfigUpdate(const std::string& fileName) {
    if (fileName == ConfigName) LoadConfig();
}

const PropPageConfig* PropPageManager::getPropConfig(int configId) {
    auto page = configs.find(configId);
    return page == configs.end() ? nullptr : &page->second;
}

const PropPageConfig* PropPageManager::getRandomPropConfig(int levelId) {
    std::vector<const PropPageConfig*> giftHere, plainHere, giftElsewhere, plainElsewhere;
    for (const auto& [id, page] : configs) {
        bool candidate = true;
        bool gift = true;
        switch (static_cast<PropConfigType>(page.type)) {
            case PropConfigType::Model:
                // Skins count here, unlike in `isValidate`.
                candidate = !ownsTagged(page, {"role", "pet", "rider", "skin"});
                break;
            case PropConfigType::RoleGift:
                candidate = !allRolesOwned();
                break;
            case PropConfigType::PetGift:
                candidate = !allPetsOwned();
                break;
            case PropConfigType::RiderGift:
                candidate = !allRidersOwned();
                break;
            case PropConfigType::Normal:
            // Plain kinds need no ownership test but rank behind gifts of the same level.
            case PropConfigType::PropGift:
                gift = false;
                break;
            default:
                // A kind number outside the enum is kept out of the draw.
                candidate = false;
                break;
        }
        if (!candidate) continue;
        const bool here = page.levelId == levelId;
        (gift ? (here ? giftHere : giftElsewhere) : (here ? plainHere : plainElsewhere)).push_back(&page);
    }
    // The order of the lists is the preference. If level 3 has two plain pages and no gift
    // candidate, one of those two is drawn, even when another level has a gift. The emptiness test
    // also keeps the random index valid.
    for (const auto* list : {&giftHere, &plainHere, &giftElsewhere, &plainElsewhere})
        if (!list->empty())
            return (*list)[static_cast<size_t>(Random::range(0, static_cast<int>(list->size())))];
    return nullptr;
}
