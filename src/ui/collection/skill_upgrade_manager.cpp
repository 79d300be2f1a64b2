/*
 * Takes the price of a collectible and, once it is paid, changes the item's count or level.
 * `dealPay` records the request in static state first, so that `OnPayResult` can run the same deal
 * again with `force` when a payment is confirmed later. `payCollectiblePrice` is shared with the
 * skin routine, and its result decides whether the inventory is touched.
 */
#include "ui/collection/skill_upgrade_manager.h"

#include "foundation/items/item_manager.h"
#include "meta/pay/pay_path.h"
#include "ui/framework/panels/ui_manager.h"

bool payCollectiblePrice(const PayConfigItem& payItem, bool force, bool fragmentNeedsId) {
    // Callers dereference `ItemManager::instance` after a true result, so this test must stay
    // ahead of every path that returns true.
    if (!ItemManager::instance) return false;
    PriceOutcome outcome = PayPath::payPrice(payItem, force);
    // A fragment price without its fragment item is short too, where the caller says so.
    const bool fragmentsWithoutId = !fragmentNeedsId && payItem.buyInFragmentId < 1 &&
                                    payItem.priceInFragment >= 1 && payItem.priceInCoin < 1 &&
                                    payItem.priceInDiamond < 1 && payItem.priceInMoney <= 0;
    if (fragmentsWithoutId) outcome = PriceOutcome::FragmentsShort;
    if (outcome == PriceOutcome::FragmentsShort) {
        if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip("碎片不足,请到游戏中获取!");
        return false;
    }
    return outcome == PriceOutcome::Paid;
}

void SkillUpgradeManager::dealPay(const PayConfigItem& payItem, ItemID roleId, int toLevel, int maxLevel,
                                  DealSkillReason reason, bool force) {
    // The request is stored before the price is tried, because the early return below would
    // otherwise leave `OnPayResult` with an older deal.
    _payItem = payItem;
    _roleId = roleId;
    _toLevel = toLevel;
    _maxLevel = maxLevel;
    _reason = reason;
    if (!payCollectiblePrice(payItem, force, true)) return;

    ItemManager& items = *ItemManager::instance;
    const int level = items.GetItem(roleId).Level();
    switch (reason) {
        case DealSkillReason::QuickUpgrade:
            items.UpgradeItemTo(roleId, maxLevel);
            break;
        case DealSkillReason::Upgrade:
            if (level < toLevel) items.UpgradeItemTo(roleId, toLevel);
            break;
        case DealSkillReason::Unlock:
            // Count and level are tested apart, and the item is read again after `AddItem`, which
            // may have changed it. An item with count 0 and level 0 ends at 1 and 1; one with
            // count 1 and level 4 stays as it is.
            if (items.GetItem(roleId).Count() < 1) items.AddItem(roleId, 1);
            if (items.GetItem(roleId).Level() < 1) items.UpgradeItemTo(roleId, 1);
            break;
    }
}

// `dealPay` receives a reference into `_payItem` itself, so it must not empty that field while it
// still uses its parameter. A failed result, or one before any deal, does nothing.
void SkillUpgradeManager::OnPayResult(bool result, int, int) {
    if (result && _payItem) dealPay(*_payItem, _roleId, _toLevel, _maxLevel, _reason, true);
}
