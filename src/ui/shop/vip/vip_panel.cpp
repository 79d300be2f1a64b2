/*
 * Shows a gift pack panel that puts up its money price after the base class has handled being
 * enabled, and keeps the caller's callback in clickCall.
 */
#include "ui/shop/vip/vip_panel.h"

#include "engine/data/type.h"
#include "ui/framework/dialogs/pooled_panels.h"

void VIPPanel::describe(Type<VIPPanel>& type) { type.base<GiftPackPanel>(); }
RIPPLE_TYPE(VIPPanel);

void VIPPanel::onCreated() { Instance = this; }

void VIPPanel::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void VIPPanel::onEnabled() {
    GiftPackPanel::onEnabled();
    showMoneyPrice();
}

void VIPPanel::Show(CallBack_Void_B call) {
    pooled_panels::show(PanelName, kDepth);
    // Set after show, since onCreated fills Instance.
    if (VIPPanel* panel = Instance.get()) panel->clickCall = std::move(call);
}
