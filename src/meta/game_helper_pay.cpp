// The payment dispatch of the helper facade.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/widgets/button.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_config_table.h"
#include "meta/pay/pay_orders.h"
#include "meta/pay/pay_path.h"
#include "meta/pay/pay_screens.h"

namespace {

constexpr int kCoin = static_cast<int>(ItemIDCustom::Coin);
constexpr int kDiamond = static_cast<int>(ItemIDCustom::Diamond);

/// Unscaled seconds after a model's deal in which a button that shows takes no
/// click: the screen changes under the finger, and the second tap of a double
/// tap would press what took the first one's place.
constexpr float kDealPressLock = 0.35f;

/// Told when an order cannot be stored (a full or read-only disk): the host is not asked.
constexpr std::string_view kCannotBuyNow = "存档无法写入，现在不能购买";

bool sameGoods(const std::vector<DealGood>& a, const std::vector<DealGood>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DealGood& x, const DealGood& y) {
        return x.itemId == y.itemId && x.count == y.count && x.level == y.level;
    });
}

/// Grants an order's kept goods, as the deal would, and tells the player.
void grantGoods(const std::vector<DealGood>& goods) {
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    std::string message = "恭喜您";
    for (const DealGood& good : goods) {
        items->AddItem(good.itemId, good.count);
        if (good.level > 0 && items->find(good.itemId) && items->GetItem(good.itemId).Level() < good.level)
            items->UpgradeItemTo(good.itemId, good.level);
        if (good.count > 0)
            message += "获得 " + items->GetItem(good.itemId).name + "X" + std::to_string(good.count) + "\n";
    }
    PayScreens::notice(message);
}

int countOf(int itemId) { return ItemManager::instance ? ItemManager::instance->GetItem(itemId).Count() : 0; }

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
    switch (PayPath::payPrice(price, force)) {
        case PriceOutcome::Paid:
            break;
        case PriceOutcome::Short:
            // The currency that the price asks first, as the pay path takes it.
            if (price.priceInCoin >= 1)
                PayScreens::currencyShort(int(ItemID::Coin), price.priceInCoin);
            else
                PayScreens::currencyShort(int(ItemID::Diamond), price.priceInDiamond);
            return;
        case PriceOutcome::Refused:
            return;
        case PriceOutcome::FragmentsShort:
            PayScreens::fragmentsShort();
            return;
        case PriceOutcome::WaitsForMoney: {
            // The host takes the money and answers through OnPayResult. The
            // order is on disk before the host is asked, with the goods it
            // buys, so that they are not lost if the game dies behind the
            // host's payment sheet, nor changed by a table updated meanwhile.
            PayOrder order;
            order.price = price;
            order.forModel = s_pending.payData != nullptr;
            order.itemId = order.forModel ? s_pending.payData->Iitem().itemId : toLevel;
            order.reason = reason;
            order.toLevel = toLevel;
            order.count = count;
            order.payPos = payPos;
            if (order.forModel) {
                order.goods = s_pending.payData->dealGoods(reason);
            } else if (count > 0) {
                order.goods = {{toLevel, count, 0}};
            }
            const int orderId = PayOrders::open(order);
            if (orderId == 0 || !SaveStore::current().commitNow()) {
                // An order that cannot be kept is never paid for: the host is not asked.
                if (orderId != 0) PayOrders::close(orderId);
                SorvikLog::Error("GameHelper:dealPay-----the order cannot be stored: the host is not asked");
                CallBack_Void_B refused = std::move(s_pending.callback);
                s_pending = {};
                PayScreens::notice(std::string(kCannotBuyNow));
                if (refused) refused(false);
                return;
            }
            s_pending.orderId = orderId;
            PayScreens::requestMoney(s_pending.orderId, price.id, price.priceInMoney);
            return;
        }
    }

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

void GameHelper::OnPayResult(bool result, int orderId, int payId) {
    const std::optional<PayOrder> order = PayOrders::find(orderId);
    if (!order || (payId != 0 && payId != order->price.id)) {
        SorvikLog::Error("GameHelper:OnPayResult-----no open order " + std::to_string(orderId) +
                         " for pay point " + std::to_string(payId) + ": the answer is dropped");
        return;
    }
    const bool waiting = s_pending.orderId == orderId;
    if (waiting) PayScreens::hideWaiting();
    if (!result) {
        PayOrders::close(orderId);
        if (!waiting) return;
        CallBack_Void_B callback = std::move(s_pending.callback);
        s_pending = {};
        if (callback) callback(false);
        return;
    }
    PayConfigItem price = order->price;
    // Money arrived from outside: it pays the deal, so no coins or diamonds
    // are taken on top of it.
    if (price.priceInMoney > 0) price.priceInCoin = price.priceInDiamond = price.priceInFragment = 0;
    // Each order is settled in the step that grants its goods, so a second
    // answer finds nothing open.
    if (waiting) {
        PendingPay again = s_pending;
        PayOrders::close(orderId);
        if (order->forModel && !order->goods.empty() &&
            !(again.payData && sameGoods(again.payData->dealGoods(order->reason), order->goods))) {
            // The table changed behind the sheet: the goods kept in the order, not what it says now.
            s_pending = {};
            Button::holdNewcomers(kDealPressLock);
            grantGoods(order->goods);
            if (again.callback) again.callback(true);
            SaveStore::current().checkpoint();
            return;
        }
        dealPay(&price, again.payData, again.toLevel, again.reason, again.payPos, std::move(again.callback),
                true, 1);
        return;
    }
    // An order of an earlier session, or one whose screen has since asked for
    // another payment: its goods come without the caller, and the payment now
    // pending stays as it is.
    if (PayPath::payPrice(price, true) != PriceOutcome::Paid) {
        SorvikLog::Error("GameHelper:OnPayResult-----order " + std::to_string(orderId) +
                         ": its price is damaged");
        PayOrders::close(orderId);
        return;
    }
    PayDataPtr model = order->forModel ? PayOrders::findModel(order->itemId, order->price.id) : nullptr;
    if (!order->goods.empty() && !(model && sameGoods(model->dealGoods(order->reason), order->goods))) {
        // What was bought, not what a table updated since says.
        grantGoods(order->goods);
    } else if (order->forModel) {
        if (!model) {
            // Kept open: it is asked about again at the next launch, and paid once a table names it.
            SorvikLog::Error("GameHelper:OnPayResult-----order " + std::to_string(orderId) +
                             ": no model of item " + std::to_string(order->itemId) +
                             "; the order stays open");
            return;
        }
        model->dealSuccess(order->reason, order->toLevel);
    } else if (order->count > 0 && ItemManager::instance) {
        ItemManager::instance->AddItem(order->itemId, order->count);
    }
    PayOrders::close(orderId);
    SaveStore::current().checkpoint();
}

void GameHelper::settleOpenOrders() {
    for (const PayOrder& order : PayOrders::openOrders()) PayScreens::queryMoney(order.id, order.price.id);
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

void GameHelper::dealPay(int itemID, int payID, PayPosCustom payPos, CallBack_Void_B callback, int payCount,
                         int payLogWantedItemID) {
    const PayConfigItem* price = PayConfigTable::find(payID);
    if (!price) {
        SorvikLog::Error("GameHelper:dealPay-----pay point " + std::to_string(payID) + " of item " +
                         std::to_string(itemID) + " has no price: nothing is bought");
        if (callback) callback(false);
        return;
    }
    dealPay(itemID, *price, payPos, std::move(callback), payCount, payLogWantedItemID);
}
