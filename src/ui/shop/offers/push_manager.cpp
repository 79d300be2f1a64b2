/*
 * Holds two offer tables in static maps, records by level and notices by kind, and answers draws
 * from them. Loading replaces a map only when rows arrived, and the update callback leads back to
 * the same loaders. Pointers and references handed out point into those maps, so they must not be
 * kept across a reload. Working out what a record offers is a separate step that compares its
 * fields with the player's items.
 */
#include "ui/shop/offers/push_manager.h"

#include "engine/core/random.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/tables/file_util.h"
#include "meta/pets/pet_manager.h"
#include "meta/roles/rider_manager.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"

namespace {
// First item ids of their ranges: the pet at index 2 is item 33, the role at index 2 is item 102.
constexpr int kFirstPet = 31, kFirstRole = 100, kFirstSkin = 900;
constexpr int kPercent = 100;

// Without an item manager nothing counts as owned, so everything looks open to offer.
bool owned(int itemId) {
    const ItemManager* items = ItemManager::instance.get();
    return items && items->GetItem(itemId).Count() >= 1;
}

// The list must not be empty. The result refers into it, so the list has to outlive the use.
template <class T>
const T& pick(const std::vector<T>& list) {
    return list[static_cast<size_t>(Random::range(0, static_cast<int>(list.size())))];
}
}  // namespace

void PushMessage::describe(Type<PushMessage>& type) {
    type.field("id", &PushMessage::id);
    type.field("levelId", &PushMessage::levelId);
    type.field("roleId", &PushMessage::roleId);
    type.field("equipId", &PushMessage::equipId);
    type.field("petId", &PushMessage::petId);
    type.field("skinId", &PushMessage::skinId);
    type.field("riderId", &PushMessage::riderId);
    type.field("isRoleGift", &PushMessage::isRoleGift);
    type.field("isPetGift", &PushMessage::isPetGift);
    type.field("isRiderGift", &PushMessage::isRiderGift);
    type.field("isPropGift", &PushMessage::isPropGift);
    type.field("isRandomRole", &PushMessage::isRandomRole);
    type.field("isRandomPet", &PushMessage::isRandomPet);
    type.field("isRandomRider", &PushMessage::isRandomRider);
    type.field("isRandomSkin", &PushMessage::isRandomSkin);
    type.field("pushTime", &PushMessage::pushTime);
    type.field("pushRate", &PushMessage::pushRate);
}
RIPPLE_TYPE(PushMessage);

void PushNotice::describe(Type<PushNotice>& type) {
    type.field("message", &PushNotice::message);
    type.field("itemId", &PushNotice::itemId);
    type.field("level", &PushNotice::level);
    type.field("type", &PushNotice::type);
}
RIPPLE_TYPE(PushNotice);

const PushNotice& PushNotice::Empty() {
    // A static object, so the reference stays valid for callers after the return.
    static const PushNotice empty{.message = "", .itemId = -1, .level = -1, .type = -1};
    return empty;
}

void PushManager::Initialize() {
    LoadPushItemConfig();
    LoadPushNoticeCfg();
}

void PushManager::LoadPushItemConfig() {
    std::vector<PushMessage> list;
    FileUtil::loadConfig(Push_Cfg_Name, list, [](const std::string& name) { OnCfgUpdateResult(name); });
    if (list.empty()) return;
    pushItemsForLevel.clear();
    // Rows of one level stay together in file order; levels without rows get no entry.
    for (PushMessage& row : list) pushItemsForLevel[row.levelId].push_back(row);
}

void PushManager::LoadPushNoticeCfg() {
    std::vector<PushNotice> list;
    FileUtil::loadConfig(PUSh_NOTICE_CFG_NAME, list,
                         [](const std::string& name) { OnCfgUpdateResult(name); });
    if (list.empty()) return;
    pushNotices.clear();
    for (PushNotice& row : list) pushNotices[static_cast<PushType>(row.type)].push_back(row);
}

void PushManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == Push_Cfg_Name) LoadPushItemConfig();
    if (cfgName == PUSh_NOTICE_CFG_NAME) LoadPushNoticeCfg();
}

const PushMessage* PushManager::getPushItem(int levelId, bool isWin, bool isResurrect) {
    // Resurrection outranks the result: with both flags set, the moment is Resurrect.
    const PushTime wanted = isResurrect ? PushTime::Resurrect
                            : isWin     ? PushTime::Game_Win
                                        : PushTime::Game_Lose;
    auto level = pushItemsForLevel.find(levelId);
    if (level == pushItemsForLevel.end()) return nullptr;
    std::vector<const PushMessage*> candidates;
    for (const PushMessage& row : level->second) {
        const auto time = static_cast<PushTime>(row.pushTime);
        // None fits every moment, and Game_Over fits a win or a loss but not a resurrection.
        // Records with a rate of 0 or below are removed here, so they take no share of the draw.
        if (row.pushRate > 0 &&
            (time == PushTime::None || time == wanted || (time == PushTime::Game_Over && !isResurrect)))
            candidates.push_back(&row);
    }
    if (candidates.empty()) return nullptr;
    const PushMessage* chosen = pick(candidates);
    // The chance is tested after the pick and for the picked record alone. A rate of 30 passes on
    // draws 0 to 29, and 100 passes on every draw; on a failure no other candidate is tried, so
    // the answer is null.
    return chosen->pushRate > Random::range(0, kPercent) ? chosen : nullptr;
}

const PushNotice& PushManager::getPushNotice(PushType, int itemId, int level) {
    auto random = pushNotices.find(PushType::Random);
    // Only notices stored under Random are searched, whatever kind was asked for.
    if (random == pushNotices.end()) return PushNotice::Empty();
    std::vector<const PushNotice*> exact, general;
    for (const PushNotice& notice : random->second) {
        // An `itemId` below 1 switches this filter off, so notices about any item qualify.
        if (itemId >= 1 && notice.itemId != itemId) continue;
        if (notice.level == level) exact.push_back(&notice);
        if (notice.level == -1) general.push_back(&notice);
    }
    // Notices for the exact level win over the general ones. With notices for levels 3 and -1, a
    // request for level 3 draws only from the first group, and one for level 5 falls back to the
    // second.
    const std::vector<const PushNotice*>& found = exact.empty() ? general : exact;
    return found.empty() ? PushNotice::Empty() : *pick(found);
}

// Collects the kinds that can be offered now, each at most once, and draws one with a single entry
// per kind. It writes chosen ids into the record, while `getPushItem` returns const records, so a
// caller needs a copy of its own.
PushType PushMessage::calcType() {
    RoleManager& roles = RoleManager::instance();
    std::vector<int> rolesOpen, petsOpen, ridersOpen;
    for (int i = 0; i < roles.getRoleCount(); ++i)
        if (!owned(kFirstRole + i)) rolesOpen.push_back(kFirstRole + i);
    // Without a pet manager the list stays empty, which rules out pet gifts and random pets; a
    // fixed `petId` is still tested below.
    if (const PetManager* pets = PetManager::instance.get())
        for (int i = 0; i < pets->PetCount(); ++i)
            if (!owned(kFirstPet + i)) petsOpen.push_back(kFirstPet + i);
    RiderManager& riders = RiderManager::instance();
    for (int i = 0; i < riders.getRiderCount(); ++i)
        if (!owned(RiderManager::kFirstRider + i)) {
            ridersOpen.push_back(RiderManager::kFirstRider + i);  // the first open one only
            break;
        }
    std::vector<PushType> kinds;
    // Keeps a random choice from overwriting the id of a kind already listed. If `petId` names a
    // pet not owned, `isRandomPet` has no effect.
    const auto listed = [&](PushType kind) {
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    };
    if (petId > 0 && !owned(petId)) kinds.push_back(PushType::Pet);
    if (skinId > 0 && !owned(skinId)) kinds.push_back(PushType::Skin);
    if (riderId > 0 && !owned(riderId)) kinds.push_back(PushType::Rider);
    if (isRiderGift > 0 && !ridersOpen.empty()) kinds.push_back(PushType::RiderGift);
    if (isPetGift > 0 && !petsOpen.empty()) kinds.push_back(PushType::PetGift);
    if (isRoleGift > 0 && !rolesOpen.empty()) kinds.push_back(PushType::RoleGift);
    if (roleId > 0 || isRandomSkin > 0) {
        // Without the random-skin flag the role itself is offered, as long as its level is below
        // its maximum.
        if (isRandomSkin < 1) {
            const ItemManager* items = ItemManager::instance.get();
            const auto role = roles.getRoleAttr(roleId);
            if (role && items && items->GetItem(roleId).Level() < role->maxLevel)
                kinds.push_back(PushType::Role);
        } else if (!listed(PushType::Skin)) {
            // A record without a role takes the current one, and the id stays set in the record.
            if (roleId < 1) roleId = roles.getCurRoleItemID();
            std::vector<int> skinsOpen;
            if (const auto role = roles.getRoleAttr(roleId))
                for (int skin : role->skinIds)
                    if (!owned(skin + kFirstSkin)) skinsOpen.push_back(skin + kFirstSkin);
            if (!skinsOpen.empty()) {
                kinds.push_back(PushType::Skin);
                skinId = pick(skinsOpen);
            }
        }
    }
    if (isPropGift > 0) kinds.push_back(PushType::Prop);
    if (!petsOpen.empty() && isRandomPet > 0 && !listed(PushType::Pet)) {
        kinds.push_back(PushType::Pet);
        petId = pick(petsOpen);
    }
    if (!ridersOpen.empty() && isRandomRider > 0 && !listed(PushType::Rider)) {
        kinds.push_back(PushType::Rider);
        riderId = ridersOpen.front();
    }
    if (!rolesOpen.empty() && isRandomRole > 0 && !listed(PushType::Role)) {
        kinds.push_back(PushType::Role);
        roleId = pick(rolesOpen);
    }
    // Random stands for nothing to offer, and the test keeps `pick` away from an empty list.
    return kinds.empty() ? PushType::Random : pick(kinds);
}
