/*
 * Shows one role by its id and sells its payment entry straight through the PaymentManager instead
 * of the base class's gift purchase. Show opens the screen, stores the role and the callback, then
 * Refresh fills in art, picture, name and price. OnClickToOK looks the entry up again and buys it;
 * success hides the screen and answers true, and leaving unbought is handled by the base class.
 */
#include "ui/shop/gifts/gift_role_panel.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "meta/music_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/pages/reward_strip.h"
#include "ui/shop/prices/payment_manager.h"
#include "ui/shop/prices/show_cost_label.h"

void Gift_RolePanel::describe(Type<Gift_RolePanel>& type) {
    type.base<GiftPackPanel>();
    type.field("role107", &Gift_RolePanel::role107);
    type.field("role108", &Gift_RolePanel::role108);
    type.field("rolePicture", &Gift_RolePanel::rolePicture);
    type.field("roleName", &Gift_RolePanel::roleName);
    // The base method is not virtual, so the role version is registered here under the same name.
    type.method("OnClickToOK", &Gift_RolePanel::OnClickToOK);
}
RIPPLE_TYPE(Gift_RolePanel);

void Gift_RolePanel::onCreated() { Instance = this; }

void Gift_RolePanel::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void Gift_RolePanel::Show(int id, CallBack_Void_B call) {
    pooled_panels::show(PanelName, kDepth);
    Gift_RolePanel* panel = Instance.get();
    if (!panel) return;
    // Stored before Refresh, which takes everything it shows from roleId.
    panel->roleId = id;
    panel->clickCall = std::move(call);
    panel->Refresh();
}

void Gift_RolePanel::Refresh() {
    // Role 107 turns this art on and the next one off; an id other than 107 and 108 turns both
    // off.
    if (SceneObject* art = role107.get()) art->setActive(roleId == 107);
    if (SceneObject* art = role108.get()) art->setActive(roleId == 108);
    // Id 0 is the field's default and stands for no role, so picture and name are then left alone.
    if (UiImage* picture = rolePicture.get(); picture && roleId != 0) reward_strip::setIcon(*picture, roleId);
    if (Text* name = roleName.get(); name && roleId != 0)
        name->setText(ItemManager::CloneItem(roleId, 0).name);
    const PaymentManager* payments = PaymentManager::Instance.get();
    const PaymentData* entry = payments ? payments->GetPaymentConfigBuy(roleId, 1) : nullptr;
    if (ShowCostLabel* cost = showCost.get(); cost && entry)
        cost->RefreshCostByRMB(entry->RMBPrice, SPayReason::购买);
}

void Gift_RolePanel::OnClickToOK() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    PaymentManager* payments = PaymentManager::Instance.get();
    const PaymentData* entry = payments ? payments->GetPaymentConfigBuy(roleId, 1) : nullptr;
    // One purchase per opening: a second press while it is answered, or after, buys nothing.
    if (!entry || buying_ || !object().activeInHierarchy()) return;
    buying_ = true;
    Ref<Gift_RolePanel> self(*this);
    payments->BuyCharge(*entry, [self](bool bought) {
        Gift_RolePanel* panel = self.get();
        if (!panel) return;
        if (!bought) {
            // Only a failure clears the flag. After a success it stays set until the base class's
            // onEnabled resets it at the next opening.
            panel->buying_ = false;
            return;
        }
        pooled_panels::hide(PanelName, false);
        CallBack_Void_B call = std::move(panel->clickCall);
        panel->clickCall = nullptr;
        if (call) call(true);
    });
}
