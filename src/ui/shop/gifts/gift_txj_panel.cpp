/*
 * Shows the screen of a single fixed gift with its current price, leaving purchase, closing and
 * the opener's answer to the base class.
 */
#include "ui/shop/gifts/gift_txj_panel.h"

#include "engine/data/type.h"
#include "ui/framework/dialogs/pooled_panels.h"

void Gift_TXJPanel::describe(Type<Gift_TXJPanel>& type) { type.base<GiftPackPanel>(); }
RIPPLE_TYPE(Gift_TXJPanel);

void Gift_TXJPanel::onCreated() { Instance = this; }

void Gift_TXJPanel::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void Gift_TXJPanel::onEnabled() {
    GiftPackPanel::onEnabled();
    showMoneyPrice();
}

void Gift_TXJPanel::Show(CallBack_Void_B call) {
    // Opened first, since onCreated is what sets Instance.
    pooled_panels::show(PanelName, kDepth);
    if (Gift_TXJPanel* panel = Instance.get()) panel->clickCall = std::move(call);
}
