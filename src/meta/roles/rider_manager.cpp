/*
 * Loads the rider table into a map by item id and answers questions about the carried rider,
 * ownership and upgrade counters. The carried id and the counters live in `PlayerUtils`, ownership
 * and levels in the inventory, so only the table rows and the URL row are held here. Each load
 * passes a callback that leads back to `OnCfgUpdate`, which reloads the table it names.
 */
#include "meta/roles/rider_manager.h"

#include <vector>

#include "engine/data/type.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/collectible_table.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"
#include "meta/collection/collectible_row.h"
#include "meta/roles/rider.h"

RiderManager& RiderManager::instance() {
    static RiderManager manager;
    return manager;
}

RiderManager::RiderManager() {
    loadConfig();
    loadRiders();
}

void RiderManager::loadConfig() {
    RiderConfig row;
    FileUtil::loadConfig(Rider_Config_Name, row,
                         [](const std::string& name) { instance().OnCfgUpdate(name); });
    // The old row is destroyed here, so a pointer from `config()` must not be kept across an
    // update.
    mConfig = std::make_unique<RiderConfig>(row);
}

void RiderManager::loadRiders() {
    riderMap = {};
    std::vector<Rider> rows;
    FileUtil::loadConfig(Rider_Attr_Config_Name, rows,
                         [](const std::string& name) { instance().OnCfgUpdate(name); });
    if (rows.empty()) Log::w("riderAttrCfg: no rows; no rider can be carried");
    // The lists are parsed before the rows enter the map, so a rider handed out by `getRider` is
    // ready to use.
    for (Rider& row : rows) row.Init();
    riderMap = collectible::byKey(
        rows, [](const Rider& row) { return row.itemId; }, Rider_Attr_Config_Name);
}

void RiderManager::OnCfgUpdate(const std::string& cfgName) {
    if (cfgName == Rider_Attr_Config_Name) loadRiders();
    if (cfgName == Rider_Config_Name) loadConfig();
}

std::shared_ptr<Rider> RiderManager::getRider(int riderId) const {
    // Rider 2 and rider 932 are the same row.
    const int id = riderId < kFirstRider ? riderId + kFirstRider : riderId;
    const auto* row = riderMap.find(id);
    return row ? *row : nullptr;
}

int RiderManager::curRiderId() const { return PlayerUtils::GetInt(kEquipKey, -1); }

void RiderManager::setCurRiderId(int riderId) {
    const int current = curRiderId();
    if (riderId == current) return;
    mOnEquipChangeEvent.curEquipId = riderId;
    mOnEquipChangeEvent.preEquipId = current;
    // The new id is stored before the event goes out, so a listener calling `curRiderId` already
    // gets it.
    PlayerUtils::Save(kEquipKey, riderId);
    GameEventDispatcher::dispatcherEvent(nullptr, mOnEquipChangeEvent);
}

int RiderManager::curRiderSkillID() const {
    const int id = curRiderId();
    // The "none" value is caught here because `getRider` would turn -1 into id 929.
    if (id == -1) return -1;
    auto rider = getRider(id);
    return rider ? rider->skillId : -1;
}

bool RiderManager::isAllRiderGot() const {
    // Assumes ids without gaps: three rows mean items 930 to 932 are checked. With no rows the
    // answer is true.
    for (int id = kFirstRider; id < kFirstRider + getRiderCount(); ++id)
        if (CollectibleRow::inventoryItem(id).Count() < 1) return false;
    return true;
}

void RiderManager::UnLockAllRider() {
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    for (const auto& [id, rider] : riderMap) {
        if (items->GetItem(id).Count() < 1) items->AddItem(id, 1);
        // The item is fetched again so that its level is read after a possible `AddItem`.
        if (items->GetItem(id).Level() < rider->minLevel) items->UpgradeItemTo(id, rider->minLevel);
    }
}

std::string RiderManager::upgradeCountKey(int riderID) {
    // Id, count and level run together: the counter starts again when either changes.
    const Item item = CollectibleRow::inventoryItem(riderID);
    // Rider 930 with count 1 and level 2 uses "rider_upgrade_count_93012". At level 3 the key ends
    // in 13, nothing is stored there yet, and the counter reads 1 again without being reset.
    return "rider_upgrade_count_" + std::to_string(riderID) + std::to_string(item.Count()) +
           std::to_string(item.Level());
}

int RiderManager::getRiderUpgradeCount(int riderID) const {
    return PlayerUtils::GetInt(upgradeCountKey(riderID), 1);
}

void RiderManager::setRiderUpgradeCount(int riderID, int count) {
    // The key follows the inventory at the moment of the call, so a count written before a
    // level-up is not seen after it.
    PlayerUtils::Save(upgradeCountKey(riderID), count);
}
