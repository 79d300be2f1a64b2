/*
 * Reads a collectible's count and level from the inventory and carries out paid unlocks and
 * upgrades on it. Ownership is worked out from the inventory at each call, so an unlock applied
 * here shows at the next `isGet`.
 */
#include "meta/collection/collectible_row.h"

#include "engine/core/text.h"
#include "foundation/items/item.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/values/player_utils.h"
#include "meta/pay/pay_screens.h"

Item CollectibleRow::inventoryItem(int itemId) {
    if (ItemManager* items = ItemManager::instance.get())
        if (const Item* entry = items->find(itemId)) return *entry;
    // Reached both without an inventory and for an id it does not list; the count of 0 makes
    // `isGet` answer false in either case.
    return ItemManager::CloneItem(itemId, 0, 0);
}

int CollectibleRow::storedInt(std::string_view key, int fallback) {
    // An absent key returns the fallback quietly; only stored text that fails to parse, such as
    // "abc", is logged.
    if (!PlayerUtils::HasKey(key)) return fallback;
    const std::string stored = PlayerUtils::GetString(key, "");
    if (std::optional<int> value = text::parseInt(stored)) return *value;
    Log::w("stored " + std::string(key) + " '" + stored + "' is no number; read as " +
           std::to_string(fallback));
    return fallback;
}

Item CollectibleRow::Iitem() const { return inventoryItem(rowItemId()); }

bool CollectibleRow::isGet() { return Iitem().Count() > 0; }

void CollectibleRow::dealSuccess(DealReason reason, int toLevel) { applyDeal(reason, toLevel); }

bool CollectibleRow::applyDeal(DealReason reason, int toLevel) {
    ItemManager* items = ItemManager::instance.get();
    // Leaves before any step, so without an inventory no notice announces an unlock.
    if (!items) return false;
    const int id = rowItemId();
    switch (reason) {
        case DealReason::Unlock: {
            // Whatever the count was, an unlocked item is held once.
            items->AddItem(id, 1 - items->GetItem(id).Count());
            items->UpgradeItemTo(id, toLevel);
            PayScreens::notice("恭喜您解锁 " + items->GetItem(id).name);
            return true;
        }
        case DealReason::Upgrade:
        case DealReason::QuickUpgrade:
            items->UpgradeItemTo(id, toLevel);
            return true;
        default:
            return false;
    }
}
