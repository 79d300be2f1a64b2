// The payment dispatch of the helper facade.
#include <stdexcept>
#include <string>

#include "engine/canvas/widgets/button.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_config_table.h"
#include "meta/pay/pay_screens.h"

namespace {

constexpr int kCoin = static_cast<int>(ItemIDCustom::Coin);
constexpr int kDiamond = static_cast<int>(ItemIDCustom::Diamond);

/// Unscaled seconds after a model's deal in which a button that shows takes no
/// click: the screen changes under the finger, and the second tap of a double
/// tap would press what took the first one's place.
constexpr float kDealPressLock = 0.35f;

int countOf(int itemId) { return ItemManager::instance ? ItemManager::instance->GetItem(itemId).Count() : 0; }

bool use(int itemId, int count) {
    return ItemManager::instance && ItemManager::instance->UseItem(itemId, count);
}

}  // namespace

bool GameHelper::isFragmentEnough(const PayConfigItem& payConfig) {
    return payConfig.buyInFragmentId >= 1 && countOf(payConfig.buyInFragmentId) >= payConfig.priceInFragment;
}

bool GameHelper::isOnlyFragment(const PayConfigItem& p) {
    return p.priceInCoin < 1 && p.priceInDiamond < 1 && p.priceInMoney <= 0 && p.buyInFragmentId > 0 &&
           p.priceInFragment > 0;
}

bool GameHelper::isOnlyMoney(const PayConfigItem& p) {
    return p.priceInMoney > 0 && p.priceInCoin < 1 && p.priceInDiamond < 1;
}

bool GameHelper::isEnoughCoin(const PayConfigItem& p) { return countOf(kCoin) >= p.priceInCoin; }

bool GameHelper::isEnoughDiamond(const PayConfigItem& p) { return countOf(kDiamond) >= p.priceInDiamond; }

void GameHelper::resetPayment() {
    s_pending = {};
    s_dataIManagerItem.reset();
}

void GameHelper::dealPay(const PayConfigItem* payItem, PayDataPtr payData, int toLevel, DealReason reason,
                         PayPosCustom payPos, CallBack_Void_B callback, bool force, int count) {
    s_pending = {payItem ? std::optional<PayConfigItem>(*payItem) : std::nullopt,
                 std::move(payData),
                 toLevel,
                 reason,
                 count,
                 std::move(callback),
                 payPos};
    if (!payItem) return;
    const PayConfigItem& price = *payItem;

    // One price is paid, whole: the fragments, else the first currency named.
    bool paid = price.buyInFragmentId >= 1 && use(price.buyInFragmentId, price.priceInFragment);
    if (!paid) {
        bool moneyPaid = price.priceInMoney > 0 && force;
        if (price.priceInCoin >= 1) {
            paid = use(kCoin, price.priceInCoin) || moneyPaid;
        } else if (price.priceInDiamond >= 1) {
            paid = use(kDiamond, price.priceInDiamond) || moneyPaid;
        } else if (price.priceInMoney > 0) {
            paid = moneyPaid;
            // Else the host takes the money and answers through OnPayResult.
            if (!force) PayScreens::requestMoney(price.id, price.priceInMoney);
        } else if (price.priceInFragment >= 1 && price.buyInFragmentId >= 1) {
            PayScreens::fragmentsShort();
        } else {
            paid = true;  // nothing to pay
        }
    }
    if (!paid) return;

    // The deal is done: end the pending payment before anyone hears of it, so
    // that a repeated outside result grants nothing and a callback may start
    // the next payment.
    PendingPay done = std::move(s_pending);
    s_pending = {};
    if (done.payData) {
        Button::holdNewcomers(kDealPressLock);
        done.payData->dealSuccess(done.reason, toLevel);
    }
    if (done.callback) done.callback(true);
    // A purchase is a calm moment: its step goes from the log into the file itself.
    SaveStore::current().checkpoint();
}

void GameHelper::OnPayResult(bool result, int, int) {
    PayScreens::hideWaiting();
    if (!result) {
        CallBack_Void_B callback = std::move(s_pending.callback);
        s_pending.callback = nullptr;
        if (callback) callback(false);
        return;
    }
    if (!s_pending.payItem) return;
    PayConfigItem price = *s_pending.payItem;
    // Money arrived from outside: it pays the deal, so no coins or diamonds
    // are taken on top of it.
    if (price.priceInMoney > 0) price.priceInCoin = price.priceInDiamond = price.priceInFragment = 0;
    PendingPay again = s_pending;
    dealPay(&price, again.payData, again.toLevel, again.reason, again.payPos, std::move(again.callback), true,
            1);
}

void GameHelper::dealPay(int itemID, const PayConfigItem& payItem, PayPosCustom payPos,
                         CallBack_Void_B callback, int payCount, int) {
    if (!callback) throw std::invalid_argument("callback 不能为空----");
    dealPay(&payItem, nullptr, itemID, DealReason::Other, payPos, std::move(callback), false, payCount);
}

void GameHelper::dealPay(const PayConfigItem& payItem, int itemID, int payLog1, int, PayReason,
                         PayPosCustom payPos, CallBack_Void_B callback) {
    dealPay(&payItem, nullptr, itemID, DealReason::Other, payPos, std::move(callback), false, payLog1);
}

void GameHelper::dealPay(PayDataPtr payData, DealReason reason, PayPosCustom pos, CallBack_Void_B callback) {
    if (!payData) return;
    if (reason == DealReason::Intelligent)
        reason = payData->isGet() ? DealReason::Upgrade : DealReason::Unlock;
    int payId = 0;
    int toLevel = -1;
    switch (reason) {
        case DealReason::Unlock:
            payId = payData->getPayConfigIDUnlock();
            toLevel = payData->getMinLevel();
            break;
        case DealReason::Upgrade:
            payId = payData->getPayConfigIDUpgradeByLevel(getLevel(*payData));
            toLevel = getLevel(*payData) + 1;
            break;
        case DealReason::QuickUpgrade:
            payId = payData->getPayConfigIDQuickUpgrade();
            toLevel = getRebornLevel(*payData);
            break;
        default:
            SorvikLog::Error("GameHelper:sendPayLog-----支付失败-----LogSender发送失败");
            break;
    }
    dealPay(std::move(payData), reason, pos, payId, toLevel, std::move(callback));
}

void GameHelper::dealPay(PayDataPtr payData, DealReason reason, PayPosCustom pos, int payID, int toLevel,
                         CallBack_Void_B callback) {
    dealPay(PayConfigTable::find(payID), std::move(payData), toLevel, reason, pos, std::move(callback), false,
            1);
}

void GameHelper::dealPay(int, int, PayPosCustom, CallBack_Void_B, int, int) {}
