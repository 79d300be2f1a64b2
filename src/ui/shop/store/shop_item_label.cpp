/*
 * Binds one shop row to its cell and handles the cell's buttons. `Refresh` keeps a copy of the
 * row, chooses the gift, plain or video-earned look and then sets the price; the click handlers
 * work from that copy and, before the first `Refresh`, only play the click sound. Buying goes to
 * `ShopManager` or to the gift's own panel, a watched video raises the counters and the get button
 * spends them. Counter changes refresh the whole `ShopPanel`, because one video or one claim
 * alters other entries too.
 */
#include "ui/shop/store/shop_item_label.h"

#include <fmt/format.h>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "meta/music_manager.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/gifts/gift_jtht_panel.h"
#include "ui/shop/gifts/gift_ljt_panel.h"
#include "ui/shop/gifts/gift_manager.h"
#include "ui/shop/gifts/gift_sjk_panel.h"
#include "ui/shop/gifts/gift_txj_panel.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/prices/payment_manager.h"
#include "ui/shop/prices/show_cost_label.h"
#include "ui/shop/store/item_show.h"
#include "ui/shop/store/shop_panel.h"
#include "ui/shop/vip/vip_panel.h"

namespace {
constexpr int kDiamond = 1;
constexpr int kCoin = 2;

// Gift rows carry these values in `ShopData::itemId`; they select the panel that `OnClickToBuy`
// opens.
enum GiftId : int {
    kTeamGift = 7001,
    kTrioGift = 7002,
    kExplorerGift = 7003,
    kVipGift = 7004,
    kPodiumGift = 7005
};

void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}
void setSprite(const Ref<UiImage>& image, const std::string& name) {
    if (UiImage* i = image.get()) ImageUtil::SetSprite(*i, name);
}
void toast(const std::string& text) {
    if (GameTipManager* tips = GameTipManager::Instance.get()) tips->ShowTip(text);
}
void click() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
}
bool giftBought(int giftId) {
    const GiftManager* gifts = GiftManager::Instance.get();
    // With no gift manager a gift counts as not bought, so its buy button stays visible.
    return gifts && gifts->CheckGiftBuy(giftId);
}
void refreshShop() {
    if (ShopPanel* shop = ShopPanel::Instance.get()) shop->Refresh();
}
}  // namespace

void ShopItemLabel::describe(Type<ShopItemLabel>& type) {
    type.field("shopIcon", &ShopItemLabel::shopIcon);
    type.field("buyItemShow", &ShopItemLabel::buyItemShow);
    type.field("showCost", &ShopItemLabel::showCost);
    type.field("giftIcon", &ShopItemLabel::giftIcon);
    type.field("giftShow", &ShopItemLabel::giftShow);
    type.field("ontherShow", &ShopItemLabel::ontherShow);
    type.field("giftTitle", &ShopItemLabel::giftTitle);
    type.field("btnBuy", &ShopItemLabel::btnBuy);
    type.field("hasBuy", &ShopItemLabel::hasBuy);
    type.field("btnVideo", &ShopItemLabel::btnVideo);
    type.field("btnGet", &ShopItemLabel::btnGet);
    type.field("videoTimes", &ShopItemLabel::videoTimes);
    type.field("videoTimeImg", &ShopItemLabel::videoTimeImg);
    type.method("OnClickToBuy", &ShopItemLabel::OnClickToBuy);
    type.method("OnClickToWatchVideo", &ShopItemLabel::OnClickToWatchVideo);
    type.method("OnClickToGet", &ShopItemLabel::OnClickToGet);
}
RIPPLE_TYPE(ShopItemLabel);

void ShopItemLabel::Refresh(const ShopData& data) {
    // A copy, because the table that holds the row is cleared when it reloads.
    shopData = data;
    const bool gift = data.isGift();
    const bool bought = gift && giftBought(data.itemId);
    // A cell is reused for rows of any kind, so the video controls are switched off first and only
    // the video-earned branch turns them on again. The other widgets are set in both branches.
    setActive(btnVideo, false);
    setActive(btnGet, false);
    setActive(progressBar(), false);
    if (gift) {
        if (shopIcon) shopIcon->object().setActive(false);
        if (giftIcon) giftIcon->object().setActive(true);
        setSprite(giftIcon, data.iconName);
        setActive(giftShow, true);
        setActive(ontherShow, false);
        if (Text* title = giftTitle.get()) title->setText(data.desc);
        setActive(btnBuy, !bought);
        setActive(hasBuy, bought);
    } else {
        if (shopIcon) shopIcon->object().setActive(true);
        setSprite(shopIcon, data.iconName);
        if (giftIcon) giftIcon->object().setActive(false);
        setActive(giftShow, false);
        setActive(ontherShow, true);
        if (ItemShow* show = buyItemShow.get())
            show->Refresh(ItemManager::CloneItem(data.itemId, data.count).spriteName,
                          fmt::format("x{}", data.count));
        // Only gifts have a bought state; a plain item can be bought again and again.
        setActive(hasBuy, false);
        if (!data.earnedByVideo()) {
            setActive(btnBuy, true);
        } else {
            // With `MaxVideo` 5, a counter of 3 shows the video button, a bar at 0.6 and "3/5". A
            // counter of 7 shows the get button and "7/5", with the bar held at 1. The counter can
            // pass the maximum because videos go on counting toward entries that are already
            // earned.
            const int counted = data.SaveWatchVideo();
            setActive(btnBuy, false);
            setActive(btnVideo, counted < data.MaxVideo);
            setActive(btnGet, counted >= data.MaxVideo);
            setActive(progressBar(), true);
            if (UiImage* bar = videoTimeImg.get()) {
                bar->fillAmount =
                    std::min(1.0f, static_cast<float>(counted) / static_cast<float>(data.MaxVideo));
            }
            if (Text* times = videoTimes.get()) times->setText(fmt::format("{}/{}", counted, data.MaxVideo));
        }
    }
    refreshPrice(data, bought);
}

Ref<SceneObject> ShopItemLabel::progressBar() const {
    // The bar is the parent of the fill image. Without an image or a parent the result is an empty
    // Ref, which the `setActive` helper ignores.
    const UiImage* fill = videoTimeImg.get();
    return fill && fill->object().parent() ? Ref<SceneObject>(*fill->object().parent()) : Ref<SceneObject>();
}

void ShopItemLabel::refreshPrice(const ShopData& data, bool bought) {
    ShowCostLabel* cost = showCost.get();
    if (!cost) return;
    // An item price comes first, then the bought text, and only then the money price from the
    // charge row. A charge id that is not found shows a price of 0.
    if (data.CostID != 0) {
        cost->RefreshCostByItem(data.CostID, data.CostCount, SPayReason::购买, false);
    } else if (bought) {
        cost->RefreshText("已购买");
    } else if (const PaymentManager* payments = PaymentManager::Instance.get()) {
        const PaymentChargeConfig* charge = payments->GetPaymentChargeID(data.ChargeID);
        cost->RefreshCostByRMB(charge ? charge->Price : 0, SPayReason::购买);
    }
}

void ShopItemLabel::OnClickToBuy() {
    click();
    if (!shopData) return;
    // A copy, so a refresh of this cell during the purchase cannot change the row being bought.
    const ShopData data = *shopData;
    if (!data.isGift()) {
        if (ShopManager* shop = ShopManager::Instance.get()) shop->BuyShopDatas(data);
        return;
    }
    // Asked again at the press, since the cell shows the bought state only as of its last
    // `Refresh`.
    if (giftBought(data.itemId)) {
        toast("已购买！");
        return;
    }
    Ref<ShopItemLabel> self(*this);
    // The panel may answer after the cell is gone, so the Ref is tested first. The row travels by
    // value, and only a completed purchase redraws the cell.
    CallBack_Void_B refreshCell = [self, data](bool bought) {
        if (ShopItemLabel* cell = self.get(); cell && bought) cell->Refresh(data);
    };
    switch (data.itemId) {
        case kTeamGift:
            Gift_JTHTPanel::Show(refreshCell);
            break;
        case kTrioGift:
            Gift_SJKPanel::Show(refreshCell);
            break;
        case kExplorerGift:
            Gift_TXJPanel::Show(refreshCell);
            break;
        case kVipGift:
            VIPPanel::Show(refreshCell);
            break;
        case kPodiumGift:
            Gift_LJTPanel::Show(true, refreshCell);
            break;
        default:
            break;
    }
}

void ShopItemLabel::OnClickToWatchVideo() {
    click();
    ShopManager* shop = ShopManager::Instance.get();
    if (!shopData || !shop) return;
    // One delay covers all entries: after a video for one of them, the others have to wait as
    // well.
    if (shop->WatchVideoTimeCountDown() > 0) {
        toast("请稍后再观看广告");
        return;
    }
    if (shopData->isGift()) return;
    ADManager* ads = ADManager::Instance.get();
    // A press while a video is showing is dropped, so two videos cannot overlap.
    if (!ads || ADManager::BeVideoShowing) return;
    IAPRequest::SendActionLog(
        fmt::format("广告_免商_{}{}", shopData->count, ItemManager::CloneItem(shopData->itemId, 0).name));
    // Captures nothing from the cell and looks the managers up when the video ends, so a cell
    // destroyed meanwhile does no harm. The counters rise before the refresh, which draws from
    // them.
    ads->ShowWatchVideo(VideoSite::ShopFreeVideo, [](bool watched) {
        if (!watched) return;
        toast("恭喜观看视频成功！");
        if (ShopManager* manager = ShopManager::Instance.get()) manager->CountVideo();
        refreshShop();
    });
}

void ShopItemLabel::OnClickToGet() {
    click();
    ShopManager* shop = ShopManager::Instance.get();
    if (!shopData || !shop) return;
    const ShopData data = *shopData;
    // A second press finds the counter spent and the button hidden.
    if (!data.earnedByVideo() || data.SaveWatchVideo() < data.MaxVideo) return;
    // Must follow the check above: it empties the very counter that the check reads.
    shop->SpendVideos(data);
    shop->BuyShopDatas(data);
    // Comes after the spending, so all visible cells are drawn from the lowered counters.
    refreshShop();
    // The first argument names the currency: false for coins, true for diamonds.
    if (data.itemId == kCoin)
        IAPRequest::SendCoinConsume(false, data.count, CoinChangeReason::CoinAdd_ShopFree);
    if (data.itemId == kDiamond)
        IAPRequest::SendCoinConsume(true, data.count, CoinChangeReason::DiamondAdd_ShopFree);
}
