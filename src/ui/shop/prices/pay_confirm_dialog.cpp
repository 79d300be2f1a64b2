/*
 * Opens one pooled panel for a currency the player lacks and hands the answer to the listener
 * given with the request. Show raises the panel, then ShowPage fills it and stores the listener,
 * which stays stored until the next request replaces it. OnConfirm and OnClose each hide the panel
 * first and notify the listener afterwards.
 */
#include "ui/shop/prices/pay_confirm_dialog.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "meta/collection/collectible_contracts.h"
#include "meta/game_helper.h"
#include "ui/framework/dialogs/pooled_panels.h"

namespace {
constexpr int kDiamond = 1;
}

void PayConfirmDialog::describe(Type<PayConfirmDialog>& type) {
    type.field("spLogo", &PayConfirmDialog::spLogo);
    type.field("labMessage", &PayConfirmDialog::labMessage);
    type.method("OnConfirm", &PayConfirmDialog::OnConfirm);
    type.method("OnClose", &PayConfirmDialog::OnClose);
}
RIPPLE_TYPE(PayConfirmDialog);

void PayConfirmDialog::onCreated() { instance = this; }

void PayConfirmDialog::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void PayConfirmDialog::Show(int itemId, int nums, std::shared_ptr<OnConfirmPaymentListener> callback) {
    // The panel goes up before instance is read, because instance is set in onCreated. If there is
    // still none, the request is dropped.
    pooled_panels::show(Name, pooled_panels::topDepth() + kAboveTop);
    if (PayConfirmDialog* dialog = instance.get()) dialog->ShowPage(itemId, nums, std::move(callback));
}

void PayConfirmDialog::ShowPage(int item, int count, std::shared_ptr<OnConfirmPaymentListener> listener) {
    itemId = item;
    nums = count;
    callback = std::move(listener);
    GameHelper::SetSpriteCustom(spLogo.get(), ItemManager::CloneItem(item, count).spriteName);
    if (Text* message = labMessage.get())
        message->setText(item == kDiamond ? "钻石不足，是否立即购买?" : "金币不足，是否立即购买?");
}

void PayConfirmDialog::OnConfirm() {
    // The local copy keeps the listener alive through its own call, even if it opens this dialog
    // again and so replaces callback.
    std::shared_ptr<OnConfirmPaymentListener> listener = callback;
    pooled_panels::hide(Name, false);
    if (listener) listener->OnConfirm();
}

void PayConfirmDialog::OnClose() {
    std::shared_ptr<OnConfirmPaymentListener> listener = callback;
    pooled_panels::hide(Name, false);
    if (listener) listener->OnCancel();
}
