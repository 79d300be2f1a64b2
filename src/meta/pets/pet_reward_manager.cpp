/*
 * Turns the text tables of the egg draws into item lists and hands out rewards from them.
 * `Initialize` has to run first: it refills `m_OpenEggData`, through `ParseOpenEggInfo` for single
 * draws and `loadPacks` for ten-draws. `GetEggReward` then rolls against the weights of one kind
 * and remembers the item drawn. The pack turns live apart from that data, in `PlayerUtils`, so
 * their static functions need no instance.
 */
#include "meta/pets/pet_reward_manager.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"

void OpenEggConfig::describe(Type<OpenEggConfig>& type) {
    type.field("roleEggPrice", &OpenEggConfig::roleEggPrice);
    type.field("roleEggItems", &OpenEggConfig::roleEggItems);
    type.field("petEggPrice", &OpenEggConfig::petEggPrice);
    type.field("petEggItems", &OpenEggConfig::petEggItems);
    type.field("evolveEggPrice", &OpenEggConfig::evolveEggPrice);
    type.field("evolveEggItems", &OpenEggConfig::evolveEggItems);
    type.field("weaponEggPrice", &OpenEggConfig::weaponEggPrice);
    type.field("weaponEggItems", &OpenEggConfig::weaponEggItems);
}
RIPPLE_TYPE(OpenEggConfig);

// `items` is not registered: it is derived from `content`, so `Parse` has to run once a row is
// loaded.
void EggRewardPack::describe(Type<EggRewardPack>& type) {
    type.field("itemId", &EggRewardPack::itemId);
    type.field("content", &EggRewardPack::content);
}
RIPPLE_TYPE(EggRewardPack);

void EggRewardPack::Parse() {
    items.clear();
    if (content.empty()) return;
    for (std::string_view entry : text::split(content, ',')) {
        std::vector<std::string_view> parts = text::split(entry, '_');
        const std::optional<int> id = text::parseInt(text::trim(parts[0]));
        if (!id || *id < 1) continue;
        // A missing or unreadable part counts as 0, so "7" gives item 7 with count 0 and level 0.
        auto part = [&](size_t i) {
            return i < parts.size() ? text::parseInt(text::trim(parts[i])).value_or(0) : 0;
        };
        // The call takes the level before the count, the reverse of the text: "2_1000_1" becomes
        // `CloneItem(2, 1, 1000)`.
        items.push_back(ItemManager::CloneItem(*id, part(2), part(1)));
    }
}

// Shuffles the stored list itself and returns a reference to it, so each call may reorder what an
// earlier caller still holds. The size check keeps an empty pack from being indexed.
std::vector<Item>& EggRewardPack::getItems() {
    const int n = static_cast<int>(items.size());
    if (n > 0)
        for (int swap = 0; swap < 10; ++swap)
            std::swap(items[static_cast<size_t>(Random::range(0, n))],
                      items[static_cast<size_t>(Random::range(0, n))]);
    return items;
}

// ---------------------------------------------------------------- the manager

void PetRewardManager::describe(Type<PetRewardManager>&) {}
RIPPLE_TYPE(PetRewardManager);

void PetRewardManager::onCreated() {
    if (!m_Instance) m_Instance = this;  // the first, kept across loads, holds the data
}

// Only the registered instance clears the pointer; destroying a duplicate leaves the first one in
// place.
void PetRewardManager::onDestroyed() {
    if (m_Instance.get() == this) m_Instance = nullptr;
}

// Starts from a fresh `info`, so parsing again replaces the old entries. A price of "12" alone
// gives 12 and −1, with a warning, and the entries are still read.
void PetRewardManager::ParseOpenEggInfo(const std::string& priceStr, const std::string& items,
                                        OpenEggInfo& info) {
    info = OpenEggInfo{};
    std::vector<std::string_view> prices = text::split(priceStr, ',');
    auto price = [&](size_t i) {
        std::optional<int> id = i < prices.size() ? text::parseInt(text::trim(prices[i])) : std::nullopt;
        return id.value_or(-1);
    };
    info.configNormalId = price(0);
    info.configSuperId = price(1);
    if (info.configNormalId == -1 || info.configSuperId == -1)
        Log::w(
            fmt::format("openEggConfig: price '{}' is not two pay points; the missing one is -1", priceStr));
    if (items.empty()) return;
    for (std::string_view entry : text::split(items, ',')) {
        auto parts = text::parseInts(text::trim(entry), '_');
        if (!parts || parts->size() != 3) {
            Log::w(fmt::format("openEggConfig: entry '{}' is not ITEM_COUNT_WEIGHT; left out", entry));
            continue;
        }
        // Item and weight are added together or not at all, which keeps both lists aligned by
        // index: "20_100_25" adds 100 of item 20 and the weight 25.
        info.EggItems.push_back(ItemManager::CloneItem((*parts)[0], (*parts)[1]));
        info.EggRate.push_back((*parts)[2]);
    }
}

namespace {

template <class Keyed>
void loadPacks(std::string_view table, Keyed&& enter) {
    std::vector<EggRewardPack> rows;
    FileUtil::loadConfig(table, rows, [](const std::string&) {});
    if (rows.empty()) Log::w(fmt::format("{}: no packs; its ten-draws are refused", table));
    for (EggRewardPack& pack : rows) {
        // Parsed before the move, so the stored pack already has its items.
        pack.Parse();
        enter(std::move(pack));
    }
}

}  // namespace

// Clearing first matters because the pack loaders append; without it a second call would double
// every list.
void PetRewardManager::Initialize() {
    m_OpenEggData = OpenEggData{};
    OpenEggConfig config;
    FileUtil::loadConfig(kConfig, config, [this](const std::string& name) { callback_loadConfig(name); });
    ParseOpenEggInfo(config.roleEggPrice, config.roleEggItems, m_OpenEggData.mRole);
    ParseOpenEggInfo(config.petEggPrice, config.petEggItems, m_OpenEggData.mPet);
    ParseOpenEggInfo(config.weaponEggPrice, config.weaponEggItems, m_OpenEggData.mWeapon);
    ParseOpenEggInfo(config.evolveEggPrice, config.evolveEggItems, m_OpenEggData.mEvolveInfo);
    OpenEggData& data = m_OpenEggData;
    loadPacks(kPetPacks,
              [&](EggRewardPack pack) { data.m_eggRewardPacks[pack.itemId].push_back(std::move(pack)); });
    loadPacks(kWeaponPacks,
              [&](EggRewardPack pack) { data.m_WeaponRewardPacks[pack.itemId].push_back(std::move(pack)); });
    loadPacks(kRolePacks, [&](EggRewardPack pack) { data.m_roleEggRewardPacks.push_back(std::move(pack)); });
    loadPacks(kEvolvePacks,
              [&](EggRewardPack pack) { data.m_evolveEggRewardPacks.push_back(std::move(pack)); });
}

const OpenEggInfo& PetRewardManager::infoOf(OpenEggFrom from) const {
    switch (from) {
        case OpenEggFrom::Role_Fragment:
        case OpenEggFrom::Role_Upgrade_Fragment:
            return m_OpenEggData.mRole;
        case OpenEggFrom::Exchange_Pet:
            return m_OpenEggData.mPet;
        case OpenEggFrom::Weapon_Page:
            return m_OpenEggData.mWeapon;
        // `Normal` and `Evolue_Pet` both end here and share the evolve draw.
        default:
            return m_OpenEggData.mEvolveInfo;
    }
}

// An empty kind returns before the roll and leaves the most recent reward as it was.
std::optional<Item> PetRewardManager::GetEggReward(OpenEggFrom from) {
    const OpenEggInfo& info = infoOf(from);
    if (info.EggItems.empty()) {
        Log::w("openEggConfig: the draw has no entries");
        return std::nullopt;
    }
    const int index = GameUtil::GetIDByRateArray(info.EggRate, Random::range(0, 100));
    m_MostRecentRewardItem = info.EggItems[static_cast<size_t>(index)];
    return m_MostRecentRewardItem;
}

namespace {

/// The stored turn, read and moved on.
int nextTurn(const std::string& key, int offset) {
    // The offset doubles as the fallback, so a first read gives 0. With offset 1000 it saves 1001,
    // and the next read gives 1 and saves 1002. A stored value below the offset is clamped to 0.
    // The index grows without wrapping, so the caller must fit it to the number of packs.
    const int index = std::max(0, PlayerUtils::GetInt(key, offset) - offset);
    PlayerUtils::Save(key, index + 1 + offset);
    return index;
}

}  // namespace

int PetRewardManager::GetNextEggRewardPackIndex(int petId) {
    return nextTurn(std::string(kPetPackKey) + std::to_string(petId), kPackOffset);
}

int PetRewardManager::CurrentRoleEggRewardPackIndex() {
    return nextTurn(std::string(kRolePackKey), kPackOffset);
}

// Records `value` as already used: setting 3 saves 1004, and the next read returns 4.
void PetRewardManager::setCurrentRoleEggRewardPackIndex(int value) {
    PlayerUtils::Save(kRolePackKey, value + 1 + kPackOffset);
}

// Reader and setter must share one offset. A turn saved as 1005 but read with 2000 would come out
// as −995 and be clamped to 0.
int PetRewardManager::CurrentEvolveEggRewardPackIndex() {
    return nextTurn(std::string(kEvolvePackKey), kEvolveOffset);
}

void PetRewardManager::setCurrentEvolveEggRewardPackIndex(int value) {
    PlayerUtils::Save(kEvolvePackKey, value + 1 + kEvolveOffset);
}

// Writes the tables only; data already loaded stays unchanged until `Initialize` runs again. The
// pack lists ten entries, one per draw, and is wrapped in a vector because `loadPacks` reads a
// list of rows.
void PetRewardManager::CreateDefaultEggRewardPack() {
    EggRewardPack pack;
    pack.itemId = 1;
    pack.content = "1_20_1,2_1000_1,1040_1_1,4_1_1,20_1_1,3_1_1,21_1_1,800_1_1,1150_1_1,51_1_1";
    FileUtil::writeConfigToFile(kPetPacks, std::vector<EggRewardPack>{pack}, false);
    FileUtil::writeConfigToFile(kConfig, OpenEggConfig{}, false);
}
