/*
 * Runs what the gift screens have in common: opening and closing sounds, the price lookup, the
 * purchase and the answer to the opener. OnClickToOK leads to buy, which sends giftId_ to the
 * GiftManager and waits; success hides the screen and calls clickCall with true, while failure
 * only frees the button for another try. OnClose calls it with false. Both ways empty clickCall
 * before calling it, so one opener is not answered twice.
 */
#include "ui/shop/gifts/gift_pack_panel.h"

#include "engine/data/type.h"
#include "meta/music_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/effects/effect_show_manager.h"
#include "ui/shop/gifts/gift_manager.h"
#include "ui/shop/prices/payment_manager.h"
#include "ui/shop/prices/show_cost_label.h"

void GiftPackPanel::describe(Type<GiftPackPanel>& type) {
    type.field("showCost", &GiftPackPanel::showCost);
    type.field("effectShowMgr", &GiftPackPanel::effectShowMgr);
    type.method("OnClickToOK", &GiftPackPanel::OnClickToOK);
    type.method("OnClickToCancle", &GiftPackPanel::OnClickToCancle);
    type.method("OnClose", &GiftPackPanel::OnClose);
}
RIPPLE_TYPE(GiftPackPanel);

void GiftPackPanel::onEnabled() {
    buying_ = false;
    if (EffectShowManager* effects = effectShowMgr.get()) effects->SetInit(true);
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiPanelOpen);
}

void GiftPackPanel::onDisabled() {
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiPanelclose);
}

void GiftPackPanel::showMoneyPrice() {
    const PaymentManager* payments = PaymentManager::Instance.get();
    const PaymentData* entry = payments ? payments->GetPaymentConfigBuy(giftId_, 1) : nullptr;
    // Without a payment entry for the gift the label is left as it was.
    if (ShowCostLabel* cost = showCost.get(); cost && entry)
        cost->RefreshCostByRMB(entry->RMBPrice, SPayReason::购买);
}

void GiftPackPanel::buy() {
    GiftManager* gifts = GiftManager::Instance.get();
    // A press while an earlier request waits for its answer does nothing.
    if (!gifts || buying_) return;
    // Set before the request, so an answer that arrives during the call itself still ends with the
    // flag cleared.
    buying_ = true;
    // The answer may come after the panel is destroyed; the Ref then reads empty, where a captured
    // plain pointer would dangle.
    Ref<GiftPackPanel> self(*this);
    gifts->SetBuyGift(giftId_, [self](bool bought) {
        GiftPackPanel* panel = self.get();
        if (!panel) return;
        panel->buying_ = false;
        if (!bought) return;
        pooled_panels::hide(panel->panelName_, false);
        CallBack_Void_B call = std::move(panel->clickCall);
        panel->clickCall = nullptr;
        if (call) call(true);
    });
}

void GiftPackPanel::OnClickToOK() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    buy();
}

void GiftPackPanel::OnClickToCancle() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayBackButtonClick();
    OnClose();
}

void GiftPackPanel::OnClose() {
    pooled_panels::hide(panelName_, false);
    CallBack_Void_B call = std::move(clickCall);
    clickCall = nullptr;
    if (call) call(false);
}
