/*
 * Sells one prop through a pooled popup. Show raises the panel, finds the live popup through
 * `instance` and hands it the item and the callback, which Refresh then turns into texts, picture
 * and button. A buy click looks up the price, then checks the balance, and only then starts the
 * payment. The payment's result handler adds the props, hides the popup and answers the callback
 * with true; closing by hand answers false.
 */
#include "ui/shop/offers/ui_game_prop_buy.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "foundation/items/item_id.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper.h"
#include "meta/music_manager.h"
#include "meta/pay/pay_config_table.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/button_pay_config.h"
#include "ui/shop/prices/tip_pay_panel.h"

void UIGamePropBuy::describe(Type<UIGamePropBuy>& type) {
    type.field("m_imageItem", &UIGamePropBuy::m_imageItem);
    type.field("m_textName", &UIGamePropBuy::m_textName);
    type.field("m_textDescription", &UIGamePropBuy::m_textDescription);
    type.field("m_button", &UIGamePropBuy::m_button);
    type.field("m_stringUnlock", &UIGamePropBuy::m_stringUnlock);
    type.method("OnClickBuy", &UIGamePropBuy::OnClickBuy);
    type.method("OnClose", &UIGamePropBuy::OnClose);
}
RIPPLE_TYPE(UIGamePropBuy);

void UIGamePropBuy::onCreated() { instance = this; }

void UIGamePropBuy::onDestroyed() {
    // Another popup may have taken over `instance` since, and the end of this one must not clear
    // that reference.
    if (instance == this) instance = nullptr;
}

void UIGamePropBuy::Show(const Item& item, CallBack_Void_B callback) {
    // The panel is shown before `instance` is read, because `instance` is set only once the
    // component has been created.
    pooled_panels::show(c_name, 0);
    if (UIGamePropBuy* popup = instance.get()) popup->init(item, std::move(callback));
}

void UIGamePropBuy::init(const Item& item, CallBack_Void_B callback) {
    m_item = item;
    m_callback = std::move(callback);
    Refresh();
}

void UIGamePropBuy::Refresh() {
    if (Text* name = m_textName.get()) name->setText(m_item.name);
    if (Text* about = m_textDescription.get()) about->setText(m_item.description);
    GameHelper::SetSpriteCustom(m_imageItem.get(), m_item.spriteName);
    if (ButtonPayConfig* button = m_button.get())
        button->init(
            m_item.price, [] { return true; }, m_stringUnlock, "", TypeButtonPay::Unlock, 0);
}

void UIGamePropBuy::OnClickBuy() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    const PayConfigItem* price = PayConfigTable::find(m_item.price);
    if (!price) {
        if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip(std::string(kNoPrice));
        return;
    }
    // The pay path pays the first currency the price names, and a short one
    // ends the payment silently: the shortfall prompt offers more of it.
    if (price->priceInCoin >= 1 && !GameHelper::isEnoughCoin(*price)) {
        TipPayPanel::Show(static_cast<int>(ItemIDCustom::Coin), price->priceInCoin, nullptr);
        return;
    }
    // Diamonds are checked only when the price names no coins. A price of 100 coins and 20
    // diamonds is tested for the 100 coins alone, and a price with neither goes straight to the
    // payment.
    if (price->priceInCoin < 1 && price->priceInDiamond >= 1 && !GameHelper::isEnoughDiamond(*price)) {
        TipPayPanel::Show(static_cast<int>(ItemIDCustom::Diamond), price->priceInDiamond, nullptr);
        return;
    }
    Ref<UIGamePropBuy> self(*this);
    // The id is copied because m_item may be replaced by a later Show before the payment answers.
    const int id = m_item.itemId;
    GameHelper::dealPay(
        id, m_item.price, PayPosCustom::道具购买界面,
        [self, id](bool paid) {
            // A failed payment leaves the popup open and the callback unanswered, so the player
            // can try again or close it.
            if (!paid) return;
            // The props are the price's goods, whether or not the popup is still there.
            if (ItemManager* items = ItemManager::instance.get()) items->AddItem(id, kBought);
            UIGamePropBuy* popup = self.get();
            if (!popup) return;
            // The copy keeps the function alive while it runs, even if it calls Show and so
            // replaces m_callback.
            CallBack_Void_B call = popup->m_callback;
            pooled_panels::hide(c_name, false);
            if (call) call(true);
        },
        kBought, id);
}

void UIGamePropBuy::OnClose() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayBackButtonClick();
    CallBack_Void_B call = m_callback;
    pooled_panels::hide(c_name, false);
    if (call) call(false);
}
