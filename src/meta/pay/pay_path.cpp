/*
 * Checks prices and takes them from the player's items. A list of costs is first added up per
 * item, then compared with what is held, and only then spent, so a price is taken whole or not at
 * all. `payPrice` works on a pay point instead: it tries fragments first, then one other kind of
 * payment, and tells the caller what is still lacking.
 */
#include "meta/pay/pay_path.h"

#include <cmath>
#include <map>

#include <fmt/format.h>

#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"

namespace {

/// The price added up per item, in a wide type; false for a negative part.
bool total(const std::vector<PayCost>& price, std::map<int, long long>& wanted) {
    // Parts naming the same item are summed: 3 and 4 of one item need 7. Checked one by one, both
    // would pass with only 5 held. Zero parts are left out of the map.
    for (const PayCost& cost : price) {
        if (cost.count < 0) return false;
        if (cost.count > 0) wanted[cost.itemId] += cost.count;
    }
    return true;
}

bool holds(const ItemManager& items, const std::map<int, long long>& wanted) {
    for (const auto& [id, amount] : wanted)
        if (items.GetItem(id).Count() < amount) return false;
    return true;
}

}  // namespace

bool PayPath::canPay(const std::vector<PayCost>& price) {
    ItemManager* items = ItemManager::instance.get();
    std::map<int, long long> wanted;
    return items && total(price, wanted) && holds(*items, wanted);
}

bool PayPath::pay(const std::vector<PayCost>& price, bool log) {
    ItemManager* items = ItemManager::instance.get();
    std::map<int, long long> wanted;
    if (!items || !total(price, wanted) || !holds(*items, wanted)) return false;
    // Every part fits, so every spend below succeeds; the whole price goes in
    // this step's one commit.
    for (const auto& [id, amount] : wanted) {
        // `holds` has shown that the amount is no larger than the item's count, so narrowing it
        // from the wide type loses nothing.
        const int count = static_cast<int>(amount);
        if (log) {
            items->UseItem(id, count);
        } else {
            items->UseItemWithoutLog(id, count);
        }
    }
    return true;
}

// The grant runs only after the price has been taken; an empty function is allowed and just pays.
bool PayPath::pay(const std::vector<PayCost>& price, const std::function<void()>& grant) {
    if (!pay(price)) return false;
    if (grant) grant();
    return true;
}

bool PayPath::soundPrice(const PayConfigItem& price) {
    if (price.priceInCoin < 0 || price.priceInDiamond < 0 || price.priceInFragment < 0 ||
        price.priceInLess < 0)
        return false;
    // The finite test is needed for NaN, which is not below zero by comparison and would otherwise
    // get through.
    if (!std::isfinite(price.priceInMoney) || price.priceInMoney < 0) return false;
    // Fragments named with no count, and nothing else: a price of nothing for what is sold.
    const bool fragmentsOnly = price.priceInCoin < 1 && price.priceInDiamond < 1 && price.priceInMoney <= 0;
    return !(fragmentsOnly && price.buyInFragmentId >= 1 && price.priceInFragment < 1);
}

PriceOutcome PayPath::payPrice(const PayConfigItem& price, bool moneyPaid) {
    if (!soundPrice(price)) {
        Log::e(fmt::format("pay point {}: its price is not one that can be paid; refused", price.id));
        return PriceOutcome::Refused;
    }
    // Too few fragments is not yet a refusal: with 10 wanted and 6 held, none are taken and the
    // coin, diamond or money price below is tried.
    if (price.buyInFragmentId >= 1 && price.priceInFragment >= 1 &&
        pay(price.buyInFragmentId, price.priceInFragment))
        return PriceOutcome::Paid;
    const bool money = moneyPaid && price.priceInMoney > 0;
    // Coins come before diamonds, and the first of the two that is set decides the answer; a price
    // naming both does not fall back to diamonds.
    if (price.priceInCoin >= 1)
        return pay(ItemID::Coin, price.priceInCoin) || money ? PriceOutcome::Paid : PriceOutcome::Short;
    if (price.priceInDiamond >= 1)
        return pay(ItemID::Diamond, price.priceInDiamond) || money ? PriceOutcome::Paid : PriceOutcome::Short;
    // Nothing is spent here; the answer stays `WaitsForMoney` until a call comes with `moneyPaid`
    // true.
    if (price.priceInMoney > 0) return money ? PriceOutcome::Paid : PriceOutcome::WaitsForMoney;
    // Reached only when fragments were the sole price and the attempt above failed.
    if (price.priceInFragment >= 1 && price.buyInFragmentId >= 1) return PriceOutcome::FragmentsShort;
    return PriceOutcome::Paid;  // nothing to pay
}
