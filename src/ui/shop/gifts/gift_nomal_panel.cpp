/*
 * Opens a pooled confirm screen, fills it with the caller's title, text and price, and turns a
 * button press into one bool answer. Show stores the values in the panel and Refresh copies them
 * to the labels. OK hides the screen and answers true itself; cancel leaves both the hiding and
 * the false answer to the base class's OnClose.
 */
#include "ui/shop/gifts/gift_nomal_panel.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "meta/music_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/shop/prices/show_cost_label.h"

void GiftNomalPanel::describe(Type<GiftNomalPanel>& type) {
    type.base<GiftPackPanel>();
    type.field("titleText", &GiftNomalPanel::titleText);
    type.field("descrideText", &GiftNomalPanel::descrideText);
    type.method("OnClickToOK", &GiftNomalPanel::OnClickToOK);
    type.method("OnClickToCancle", &GiftNomalPanel::OnClickToCancle);
}
RIPPLE_TYPE(GiftNomalPanel);

void GiftNomalPanel::onCreated() { Instance = this; }

void GiftNomalPanel::onDestroyed() {
    // Cleared only while it still points here, so a newer panel that has taken the place stays
    // reachable.
    if (Instance == this) Instance = nullptr;
}

void GiftNomalPanel::Show(std::string title, std::string descride, const PaymentData& data,
                          CallBack_Void_B call) {
    // Comes before the read of Instance, which onCreated sets: at a first opening there may be no
    // panel until this call.
    pooled_panels::show(PanelName, kDepth);
    GiftNomalPanel* panel = Instance.get();
    if (!panel) return;
    panel->clickCall = std::move(call);
    panel->_title = std::move(title);
    panel->_descride = std::move(descride);
    panel->paymentData = data;
    panel->Refresh();
}

void GiftNomalPanel::Refresh() {
    if (Text* text = titleText.get()) text->setText(_title);
    if (Text* text = descrideText.get()) text->setText(_descride);
    if (ShowCostLabel* cost = showCost.get()) cost->RefreshCost(paymentData, SPayReason::购买, false);
}

void GiftNomalPanel::OnClickToOK() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    pooled_panels::hide(PanelName, false);
    // The screen is already hidden and the field is emptied before the call, so a callback that
    // opens this screen again keeps its new callback and its new opening.
    CallBack_Void_B call = std::move(clickCall);
    clickCall = nullptr;
    if (call) call(true);
}

void GiftNomalPanel::OnClickToCancle() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    OnClose();
}
