/*
 * Turns a price record into a payment and adds the item once that payment goes through. The latest
 * purchase is kept in static fields, and a paid host answer sells it by running dealPay again with
 * force.
 */
#include "ui/shop/prices/pay_item_manager.h"

#include "foundation/items/item_manager.h"
#include "meta/pay/pay_path.h"

namespace {
void grant(int itemId, int count) {
    if (ItemManager* items = ItemManager::instance.get()) items->AddItem(itemId, count);
}
}  // namespace

void PayItemManager::dealPay(const PayConfigItem& payItem, ItemID itemId, int count, bool force) {
    _payItem = payItem;
    _itemId = static_cast<int>(itemId);
    _count = count;
    const auto sell = [&] { grant(_itemId, count); };
    if (payItem.buyInFragmentId >= 1 &&
        PayPath::pay({{payItem.buyInFragmentId, payItem.priceInFragment}}, sell))
        return;
    // Reached when no fragment price applies or its payment fails. Coins and diamonds do not fall
    // through: a price of 100 coins and 5 diamonds tries only the coins.
    if (payItem.priceInCoin >= 1) {
        PayPath::pay({{ItemID::Coin, payItem.priceInCoin}}, sell);
    } else if (payItem.priceInDiamond >= 1) {
        PayPath::pay({{ItemID::Diamond, payItem.priceInDiamond}}, sell);
    } else if (payItem.priceInMoney > 0 && force) {
        sell();
    }
}

void PayItemManager::OnPayResult(bool result, int, int) {
    if (result) dealPay(_payItem, static_cast<ItemID>(_itemId), _count, true);
}
