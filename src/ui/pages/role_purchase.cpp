/*
 * Sells a role by one of several routes. A price with cost id 0 goes to the gift page, enough
 * currency pays at once, and a shortage leads either to the shop or to an offer followed by a
 * charge, depending on beCloseAndroid. The routes that spend currency all end in pay, which tests
 * ownership again before taking anything and runs `bought` last. Callbacks look the managers up
 * anew, because time passes before they run.
 */
#include "ui/pages/role_purchase.h"

#include <string>

#include <fmt/format.h>

#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "meta/pay/pay_path.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/gifts/gift_role_panel.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/prices/payment_manager.h"
#include "ui/shop/prices/tip_pay_panel.h"
#include "ui/shop/store/shop_panel.h"

namespace {

constexpr int kDiamond = 1, kCoin = 2;

bool owns(int itemId) {
    ItemManager* items = ItemManager::instance.get();
    return items && items->GetItem(itemId).Count() > 0;
}

std::string itemName(int itemId) { return ItemManager::CloneItem(itemId, 0).name; }

void toast(const std::string& text) {
    if (GameTipManager* tips = GameTipManager::Instance.get()) tips->ShowTip(text);
}

/// Reports what the purchase spent, when it was coins or diamonds.
void SendLogByBuyRole(int roleItemID, const PaymentData& price) {
    if (price.costId == kCoin || price.costId == kDiamond)
        IAPRequest::SendCoinConsume(price.costId == kDiamond, -price.costCount,
                                    "解锁" + itemName(roleItemID));
}

/// Takes the price and hands the role over; nothing when the role is owned meanwhile or the price
/// cannot be paid.
void pay(int roleItemID, const PaymentData& price, const std::function<void()>& bought) {
    // The order matters: ownership is tested first, so a role gained while a dialog stood open
    // costs nothing. The reward is given only after the payment went through.
    if (owns(roleItemID) || !PayPath::pay(price.costId, price.costCount)) return;
    price.GiveBuyReward();
    SendLogByBuyRole(roleItemID, price);
    if (bought) bought();
}

}  // namespace

void role_purchase::buy(int roleItemID, std::function<void()> bought) {
    PaymentManager* payments = PaymentManager::Instance.get();
    ItemManager* items = ItemManager::instance.get();
    if (owns(roleItemID) || !payments || !items) return;
    const PaymentData* price = payments->GetPaymentConfigBuy(roleItemID, 1);
    if (!price) return;
    if (price->costId == 0) {
        Gift_RolePanel::Show(roleItemID, [bought](bool done) {
            if (done && bought) bought();
        });
        return;
    }
    Log::d(fmt::format("当前：{} -- 价格{}", items->GetItem(price->costId).Count(), price->costCount));
    // An exact balance is enough: 300 held pays a price of 300.
    if (items->GetItem(price->costId).Count() >= price->costCount) {
        pay(roleItemID, *price, bought);
        return;
    }
    const std::string cost = itemName(price->costId);
    // This route ends the purchase: after a visit to the shop the player has to press buy again.
    if (!payments->beCloseAndroid) {
        ShopPanel::Show(1);
        toast(fmt::format("{}不足", cost));
        return;
    }
    const VideoSite site = price->costId == kDiamond ? VideoSite::FreeDiamondVideo : VideoSite::FreeCoinVideo;
    // A copy, so that the callbacks do not depend on the table's row still being there when the
    // player answers.
    const PaymentData wanted = *price;
    TipPayPanel::Show(
        fmt::format("{0}不足，是否去免费商城获取{0}？", cost), true, site,
        [roleItemID, wanted, bought](bool yes) {
            PaymentManager* pay_ = PaymentManager::Instance.get();
            ItemManager* inventory = ItemManager::instance.get();
            if (!yes || !pay_ || !inventory) return;
            // Counted again, since the currency may have arrived while the offer was open; then no
            // charge is needed.
            if (inventory->GetItem(wanted.costId).Count() >= wanted.costCount) {
                pay(roleItemID, wanted, bought);
                return;
            }
            // Looks for a charge of the full price and not of the shortfall: with 200 held of 500,
            // the row for 500 is wanted. Without such a row the purchase ends silently.
            const PaymentData* charge = pay_->GetPaymentConfigBuy(wanted.costId, wanted.costCount);
            if (!charge) return;
            pay_->BuyCharge(*charge, [roleItemID, wanted, bought](bool success) {
                ItemManager* after = ItemManager::instance.get();
                // A successful charge alone is not enough; the balance must cover the price before
                // the role is paid for.
                if (success && after && after->GetItem(wanted.costId).Count() >= wanted.costCount)
                    pay(roleItemID, wanted, bought);
            });
        });
}
