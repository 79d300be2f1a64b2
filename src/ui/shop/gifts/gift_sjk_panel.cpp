/*
 * Opens one fixed gift's screen and prices it at each opening; buying, closing and answering run
 * in the base class.
 */
#include "ui/shop/gifts/gift_sjk_panel.h"

#include "engine/data/type.h"
#include "ui/framework/dialogs/pooled_panels.h"

void Gift_SJKPanel::describe(Type<Gift_SJKPanel>& type) { type.base<GiftPackPanel>(); }
RIPPLE_TYPE(Gift_SJKPanel);

void Gift_SJKPanel::onCreated() { Instance = this; }

void Gift_SJKPanel::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void Gift_SJKPanel::onEnabled() {
    // Called by hand because this override replaces it; it resets buying_.
    GiftPackPanel::onEnabled();
    showMoneyPrice();
}

void Gift_SJKPanel::Show(CallBack_Void_B call) {
    pooled_panels::show(PanelName, kDepth);
    if (Gift_SJKPanel* panel = Instance.get()) panel->clickCall = std::move(call);
}
