#include "ui/collection/skill_upgrade_manager.h"

#include "foundation/items/item_manager.h"
#include "ui/framework/panels/ui_manager.h"

bool payCollectiblePrice(const PayConfigItem& payItem, bool force, bool fragmentNeedsId) {
    ItemManager* items = ItemManager::instance.get();
    if (!items) return false;
    if (payItem.buyInFragmentId > 0 && items->UseItem(payItem.buyInFragmentId, payItem.priceInFragment))
        return true;
    const bool moneyToo = force && payItem.priceInMoney > 0;
    if (payItem.priceInCoin > 0) return items->UseItem(ItemID::Coin, payItem.priceInCoin) || moneyToo;
    if (payItem.priceInDiamond >= 1)
        return items->UseItem(ItemID::Diamond, payItem.priceInDiamond) || moneyToo;
    if (payItem.priceInMoney > 0) return force;
    const bool fragmentPrice =
        payItem.priceInFragment >= 1 && (!fragmentNeedsId || payItem.buyInFragmentId >= 1);
    if (fragmentPrice) {
        if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip("碎片不足,请到游戏中获取!");
        return false;
    }
    return true;  // free
}

void SkillUpgradeManager::dealPay(const PayConfigItem& payItem, ItemID roleId, int toLevel, int maxLevel,
                                  DealSkillReason reason, bool force) {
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
            if (items.GetItem(roleId).Count() < 1) items.AddItem(roleId, 1);
            if (items.GetItem(roleId).Level() < 1) items.UpgradeItemTo(roleId, 1);
            break;
    }
}

void SkillUpgradeManager::OnPayResult(bool result, int, int) {
    if (result && _payItem) dealPay(*_payItem, _roleId, _toLevel, _maxLevel, _reason, true);
}
