/*
 * Runs the prompt from opening to answer. A static Show opens the pooled panel and then fills one
 * of two forms through Instance; the form stores what is missing, what it costs and which button
 * applies, and the click handlers act on those stored values later. showType and payType pick the
 * branch in OnClickOK. Confirming, cancelling and a finished video end in answer, which closes the
 * panel before it calls back.
 */
#include "ui/shop/prices/tip_pay_panel.h"

#include "engine/canvas/graphics/text.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "meta/music_manager.h"
#include "meta/pay/pay_path.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/prices/show_cost_label.h"
#include "ui/shop/store/item_show.h"
#include "ui/shop/store/shop_panel.h"

namespace {
constexpr int kDiamond = 1;

void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}
void setText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->setText(text);
}
// Without an item manager the player counts as owning nothing, so the whole cost is missing.
int owned(int itemId) {
    const ItemManager* items = ItemManager::instance.get();
    return items ? items->GetItem(itemId).Count() : 0;
}
// The item is cloned with count 0 because only its name is wanted; the player's stock is not read.
std::string nameOf(int itemId) { return ItemManager::CloneItem(itemId, 0).name; }
// What `count` of an item costs at a buy entry's rate: the entry sells `Count` units for
// `costCount`, so a pack entry (2000 coins for 20 diamonds) prices 600 coins at 6, rounded up.
int priceAtRate(const PaymentData& entry, int count) {
    // An entry with no positive Count is priced per single unit, which also avoids a division by
    // zero.
    const long long units = entry.Count > 0 ? entry.Count : 1;
    // Adding units - 1 before dividing rounds up: at 2000 coins for 20 diamonds, 650 coins give
    // (13000 + 1999) / 2000 = 7. The product is taken in 64 bits, as cost times count can pass the
    // range of int.
    return static_cast<int>((static_cast<long long>(entry.costCount) * count + units - 1) / units);
}
VideoSite freeVideoFor(int itemId) {
    return itemId == kDiamond ? VideoSite::FreeDiamondVideo : VideoSite::FreeCoinVideo;
}
void click() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
}
}  // namespace

void TipPayPanel::describe(Type<TipPayPanel>& type) {
    type.field("simpleTip", &TipPayPanel::simpleTip);
    type.field("tipText", &TipPayPanel::tipText);
    type.field("buyTip", &TipPayPanel::buyTip);
    type.field("buyTipText", &TipPayPanel::buyTipText);
    type.field("hasItem", &TipPayPanel::hasItem);
    type.field("needItem", &TipPayPanel::needItem);
    type.field("costItem", &TipPayPanel::costItem);
    type.field("btnVideo", &TipPayPanel::btnVideo);
    type.field("btnOK", &TipPayPanel::btnOK);
    type.field("btnShop", &TipPayPanel::btnShop);
    type.method("OnClickOK", &TipPayPanel::OnClickOK);
    type.method("OnClickCancel", &TipPayPanel::OnClickCancel);
    type.method("OnClickVideo", &TipPayPanel::OnClickVideo);
    type.method("OnClickShop", &TipPayPanel::OnClickShop);
    // The layout's "OnClose" goes to the cancel handler, so closing the prompt that way also
    // answers false; the method OnClose itself only hides the panel.
    type.method("OnClose", &TipPayPanel::OnClickCancel);
}
RIPPLE_TYPE(TipPayPanel);

void TipPayPanel::onCreated() { Instance = this; }

// Instance is cleared only while it still points here, so a newer panel that has taken it over
// stays reachable.
void TipPayPanel::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void TipPayPanel::onEnabled() {
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiPanelOpen);
}

void TipPayPanel::onDisabled() {
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiPanelclose);
}

// The panel is shown first because Instance is set when the panel is created. If there is still no
// panel afterwards, the request is dropped and `clickCall` is not run.
void TipPayPanel::Show(int itemId, int costCount, CallBack_Void_B clickCall) {
    pooled_panels::show(PanelName, kDepth);
    if (TipPayPanel* panel = Instance.get()) panel->showItemForm(itemId, costCount, std::move(clickCall));
}

void TipPayPanel::Show(const std::string& tipText, bool video, VideoSite site, CallBack_Void_B clickCall) {
    pooled_panels::show(PanelName, kDepth);
    if (TipPayPanel* panel = Instance.get())
        panel->showSimpleForm(tipText, video, site, std::move(clickCall));
}

void TipPayPanel::OnClose() { pooled_panels::hide(PanelName, false); }

void TipPayPanel::showItemForm(int item, int costCount, CallBack_Void_B call) {
    showType = 0;
    clickCall = std::move(call);
    itemId = item;
    // Only the shortfall is bought: a cost of 600 with 100 owned leaves 500.
    needCount = costCount - owned(item);
    beEnoughPay = false;
    PaymentManager* payments = PaymentManager::Instance.get();
    const PaymentData* entry = payments ? payments->GetPaymentConfigBuy(itemId, needCount) : nullptr;
    costPayItem = entry ? std::optional<PaymentData>(*entry) : std::nullopt;
    // The panel is pooled and may still show the buttons of its last use; all three go off here
    // and the branches below turn on the one that fits.
    setActive(btnVideo, false);
    setActive(btnOK, false);
    setActive(btnShop, false);
    // Without a buy entry the missing item cannot be offered; the prompt says only that it is short.
    payType = costPayItem && costPayItem->ChargeID == 0 ? 1 : 0;
    setActive(simpleTip, payType == 0);
    setActive(buyTip, payType == 1);
    const std::string name = nameOf(itemId);
    // Simple text branch: a role is offered for money with the OK button, any other item points to
    // the free video.
    if (payType == 0) {
        if (PaymentManager::CheckItemIDIsRole(itemId)) {
            setText(tipText, text::format("是否花费{0}元购买{1}{2}",
                                          costPayItem ? costPayItem->RMBPrice : 0.0f, "", name));
            setActive(btnOK, true);
        } else {
            setText(tipText, text::format("{0}不足，是否去免费商城获取{1}？", name, name));
            setActive(btnVideo, true);
        }
        _videoSite = freeVideoFor(itemId);
        return;
    }
    if (PaymentManager::CheckItemIDIsRole(itemId)) {
        showRoleForItem();
        return;
    }
    if (ItemShow* has = hasItem.get()) has->Refresh(itemId, owned(itemId));
    if (ItemShow* has = hasItem.get(); has && has->itemCount)
        has->itemCount->setText(std::to_string(owned(itemId)) + "个");
    if (ItemShow* need = needItem.get()) need->Refresh(itemId, needCount);
    // `payments` cannot be null here: payType 1 needs an entry, and that came from it. The entry
    // found with -1, if there is one, replaces the one found for the quantity, and the price below
    // follows its rate.
    if (const PaymentData* first = payments->GetPaymentConfigBuy(itemId, -1)) costPayItem = *first;
    needCostItemCount = priceAtRate(*costPayItem, needCount);
    if (ShowCostLabel* cost = costItem.get())
        cost->RefreshCost(costPayItem->costId, needCostItemCount, SPayReason::购买, false);
    // From here on it is the cost item that counts: the video offered is the one for what the
    // player would pay with, not for the missing item.
    const int costId = costPayItem->costId;
    _videoSite = freeVideoFor(costId);
    const std::string costName = nameOf(costId);
    if (owned(costId) < needCostItemCount) {
        setText(buyTipText,
                text::format("{0}不足，{1}不足，是否观看广告免费获取{2}？", name, costName, costName));
        setActive(btnVideo, true);
    } else {
        // OnClickOK reads this flag to pay at once from the player's stock.
        beEnoughPay = true;
        setText(buyTipText, text::format("{0}不足，是否消耗{1}{2}购买？", name, needCostItemCount, costName));
        setActive(btnOK, true);
    }
}

// Called from showItemForm once payType is 1, so costPayItem is set. The price is taken as it
// stands, without the rate that priceAtRate applies to countable items.
void TipPayPanel::showRoleForItem() {
    // A role is bought whole: its buy entry's cost is the price of the missing role.
    needCostItemCount = costPayItem->costCount;
    const int costId = costPayItem->costId;
    _videoSite = freeVideoFor(costId);
    const std::string costName = nameOf(costId);
    if (owned(costId) < needCostItemCount) {
        setText(buyTipText, text::format("{0}不足，是否观看广告免费获取{1}？", costName, costName));
        setActive(btnShop, true);
    } else {
        beEnoughPay = true;
        setText(buyTipText, text::format("是否消耗{0}{1}购买？", needCostItemCount, costName));
        setActive(btnOK, true);
    }
}

// Needs no item or buy entry: `video` chooses between the video and the OK button, and showType 1
// makes OnClickOK answer true without a payment.
void TipPayPanel::showSimpleForm(const std::string& text, bool video, VideoSite site, CallBack_Void_B call) {
    showType = 1;
    clickCall = std::move(call);
    simpleTipStr = text;
    _videoSite = site;
    setActive(btnOK, !video);
    setActive(btnVideo, video);
    setActive(simpleTip, true);
    setActive(buyTip, false);
    setText(tipText, text);
}

// The callback is copied out of the member because a Show made from inside it assigns a new
// clickCall, which would otherwise replace the function while it runs.
void TipPayPanel::answer(bool result) {
    // The callback may open the prompt again; it is closed first.
    CallBack_Void_B call = clickCall;
    OnClose();
    if (call) call(result);
}

// Returns what PayPath::pay returns. The goods are handed over in the function passed to it, which
// holds the item and quantity by value, so a prompt refilled in the meantime cannot change what is
// delivered.
bool TipPayPanel::payWithItem() {
    if (!costPayItem) return false;
    const int bought = itemId;
    const int count = needCount;
    return PayPath::pay({{costPayItem->costId, needCostItemCount}}, [bought, count] {
        if (ItemManager* items = ItemManager::instance.get()) items->AddItem(bought, count);
    });
}

void TipPayPanel::OnClickOK() {
    click();
    if (showType == 1) {
        answer(true);
        return;
    }
    PaymentManager* payments = PaymentManager::Instance.get();
    if (!payments || !costPayItem) return;
    // The purchase may finish after the panel is gone, so the callbacks hold a reference and look
    // the panel up again.
    Ref<TipPayPanel> self(*this);
    if (payType == 0) {
        // An unpaid charge gives no answer: the prompt stays open and the player can try again or
        // cancel.
        payments->BuyCharge(*costPayItem, [self](bool paid) {
            if (TipPayPanel* panel = self.get(); panel && paid) panel->answer(true);
        });
        return;
    }
    if (beEnoughPay) {
        // A failed payment likewise leaves the prompt open and unanswered.
        if (payWithItem()) answer(true);
        return;
    }
    const PaymentData* costEntry = payments->GetPaymentConfigBuy(costPayItem->costId, needCostItemCount);
    if (!costEntry) return;
    payments->BuyCharge(*costEntry, [self](bool paid) {
        TipPayPanel* panel = self.get();
        if (panel && paid && panel->payWithItem()) panel->answer(true);
    });
}

void TipPayPanel::OnClickCancel() {
    click();
    answer(false);
}

// The answer comes from the video's callback, so the prompt stays open until then. It is false
// even after a full video, since the caller's cost is still not covered by a purchase. Without an
// ad manager the click only makes its sound.
void TipPayPanel::OnClickVideo() {
    click();
    ADManager* ads = ADManager::Instance.get();
    if (!ads) return;
    Ref<TipPayPanel> self(*this);
    // The video pays its own reward; the missing item itself is not bought.
    ads->SetShowWatchVideo(_videoSite, true, [self] {
        if (TipPayPanel* panel = self.get()) panel->answer(false);
    });
}

// Closes the prompt before the shop opens and does not go through answer, so the caller's callback
// is not run on this way out.
void TipPayPanel::OnClickShop() {
    click();
    OnClose();
    ShopPanel::Show(1);
}
