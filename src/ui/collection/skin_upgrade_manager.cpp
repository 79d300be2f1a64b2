/*
 * Sells role skins through the shared `payCollectiblePrice`, keeping the request in static state
 * so that `OnPayResult` can repeat it with `force`.
 */
#include "ui/collection/skin_upgrade_manager.h"

#include "foundation/items/item_manager.h"
#include "ui/collection/skill_upgrade_manager.h"

void SkinUpgradeManager::dealPay(const PayConfigItem& payItem, ItemID roleId, int toLevel,
                                 DealSkinReason reason, bool force) {
    _payItem = payItem;
    _roleId = roleId;
    _toLevel = toLevel;
    _reason = reason;
    // Passing false makes a price in fragments alone, with no valid fragment id, count as short:
    // 10 fragments with id 0 stop the deal with the tip.
    if (!payCollectiblePrice(payItem, force, false)) return;

    ItemManager& items = *ItemManager::instance;
    // The level is only ever raised: with `toLevel` 3, an item at level 3 or above is left alone.
    if (reason == DealSkinReason::Upgrade && items.GetItem(roleId).Level() < toLevel)
        items.UpgradeItemTo(roleId, toLevel);
    if (reason == DealSkinReason::Unlock && items.GetItem(roleId).Count() < 1) items.AddItem(roleId, 1);
}

void SkinUpgradeManager::OnPayResult(bool result, int, int) {
    if (result && _payItem) dealPay(*_payItem, _roleId, _toLevel, _reason, true);
}
