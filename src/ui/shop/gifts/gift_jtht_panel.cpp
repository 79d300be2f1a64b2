/*
 * Shows the pack's pooled screen and passes the caller's callback to it.
 */
#include "ui/shop/gifts/gift_jtht_panel.h"

#include "engine/data/type.h"
#include "ui/framework/dialogs/pooled_panels.h"

void Gift_JTHTPanel::describe(Type<Gift_JTHTPanel>& type) { type.base<GiftPackPanel>(); }
RIPPLE_TYPE(Gift_JTHTPanel);

void Gift_JTHTPanel::onCreated() { Instance = this; }

void Gift_JTHTPanel::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void Gift_JTHTPanel::onEnabled() {
    // The base class does its own work on enabling, which this override would otherwise replace.
    GiftPackPanel::onEnabled();
    showMoneyPrice();
}

void Gift_JTHTPanel::Show(CallBack_Void_B call) {
    pooled_panels::show(PanelName, kDepth);
    // Set after showing, since a panel created by that call fills `Instance` in `onCreated`.
    if (Gift_JTHTPanel* panel = Instance.get()) panel->clickCall = std::move(call);
}
