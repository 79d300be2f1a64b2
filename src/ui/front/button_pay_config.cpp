/*
 * Turns a price and an availability check into what a purchase button shows. Both init overloads
 * store their arguments and end in Refresh, which asks the callback once, chooses icon, amount and
 * caption, and passes them to RefreshPay, RefreshFragment and RefreshNumber. RefreshPay has to run
 * first: it switches the button's own object on or off, and the other two read that state before
 * showing their parts. Nothing here listens for changes, so a new balance shows only after another
 * init or Refresh.
 */
#include "ui/front/button_pay_config.h"

#include <fmt/core.h>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_config_table.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/front/item_listener.h"

// The callback, price, type, number and the two price captions are not registered, because init
// supplies them.
void ButtonPayConfig::describe(Type<ButtonPayConfig>& type) {
    type.field("m_labelButton", &ButtonPayConfig::m_labelButton);
    type.field("payItem", &ButtonPayConfig::payItem);
    type.field("m_spritePay", &ButtonPayConfig::m_spritePay);
    type.field("m_labelPay", &ButtonPayConfig::m_labelPay);
    type.field("m_objectNumber", &ButtonPayConfig::m_objectNumber);
    type.field("m_labelNumber", &ButtonPayConfig::m_labelNumber);
    type.field("m_objectFragment", &ButtonPayConfig::m_objectFragment);
    type.field("m_spriteFragment", &ButtonPayConfig::m_spriteFragment);
    type.field("m_labelFragment", &ButtonPayConfig::m_labelFragment);
    type.field("m_stringFreeUnlock", &ButtonPayConfig::m_stringFreeUnlock);
    type.field("m_stringFreeReborn", &ButtonPayConfig::m_stringFreeReborn);
    type.field("m_stringFreeQuickReborn", &ButtonPayConfig::m_stringFreeQuickReborn);
    type.field("m_stringFreeUpgrade", &ButtonPayConfig::m_stringFreeUpgrade);
    type.field("m_stringFreeQuickUpgrade", &ButtonPayConfig::m_stringFreeQuickUpgrade);
}
RIPPLE_TYPE(ButtonPayConfig);

namespace {

// Without an item manager this gives a bare Item of that id, so callers can read the sprite name
// and count without a null check.
Item itemOf(int id) { return ItemManager::instance ? ItemManager::instance->GetItem(id) : Item(id); }

}  // namespace

// std::to_string would pad 6 to "6.000000"; the default format drops the padding.
std::string ButtonPayConfig::moneyText(float amount) { return fmt::format("{}", amount); }

void ButtonPayConfig::init(std::optional<PayConfigItem> payItem, CallBack_Bool_V callbackPrice,
                           std::string stringPrice, std::string stringPriceNot, TypeButtonPay type,
                           int number) {
    m_payConfig = std::move(payItem);
    m_callback = std::move(callbackPrice);
    m_stringPrice = std::move(stringPrice);
    m_stringPriceNot = std::move(stringPriceNot);
    m_type = type;
    m_number = number;
    Refresh();
}

void ButtonPayConfig::init(int id, CallBack_Bool_V callbackPrice, std::string stringPrice,
                           std::string stringPriceNot, TypeButtonPay type, int number) {
    // Works on a copy, since the other init overwrites m_payConfig from its argument. Id −1 passes
    // on an empty optional, which Refresh shows as a caption without icon or amount.
    std::optional<PayConfigItem> price = m_payConfig;
    if (id == -1)
        price.reset();
    else if (const PayConfigItem* row = PayConfigTable::find(id))
        price = *row;
    // The optional as first argument selects the other overload, so this is no recursion.
    init(std::move(price), std::move(callbackPrice), std::move(stringPrice), std::move(stringPriceNot), type,
         number);
}

void ButtonPayConfig::Refresh() {
    // An unset callback counts as "not available", which leads to the m_stringPriceNot caption.
    bool available = m_callback && m_callback();
    if (available && m_payConfig) {
        const PayConfigItem& p = *m_payConfig;
        std::string icon, amount, caption = m_stringPrice;
        // With enough fragments the whole block is skipped: icon and amount stay empty and the
        // caption stays m_stringPrice.
        if (!GameHelper::isFragmentEnough(p)) {
            // The first price found wins, in the order coins, diamonds, money. A price of 300
            // coins and 6 money shows only "X300".
            if (p.priceInCoin >= 1) {
                icon = itemOf(static_cast<int>(ItemIDCustom::Coin)).spriteName;
                amount = "X" + std::to_string(p.priceInCoin);
            } else if (p.priceInDiamond >= 1) {
                icon = itemOf(static_cast<int>(ItemIDCustom::Diamond)).spriteName;
                amount = "X" + std::to_string(p.priceInDiamond);
            } else if (p.priceInMoney > 0) {
                icon = std::string(c_stringMoney);
                amount = moneyText(p.priceInMoney) + "元";
            } else if (!GameHelper::isOnlyFragment(p)) {
                // Reached when there is no coin, diamond or money price and fragments are not the
                // only price, so the action is free and its type picks the caption. A
                // fragment-only price keeps m_stringPrice.
                switch (m_type) {
                    case TypeButtonPay::Unlock:
                        caption = m_stringFreeUnlock;
                        break;
                    case TypeButtonPay::Upgrade:
                        caption = m_stringFreeUpgrade;
                        break;
                    case TypeButtonPay::Reborn:
                        caption = m_stringFreeReborn;
                        break;
                    case TypeButtonPay::QuickUpgrade:
                        caption = m_stringFreeQuickUpgrade;
                        break;
                    case TypeButtonPay::QuickReborn:
                        caption = m_stringFreeQuickReborn;
                        break;
                    case TypeButtonPay::None:
                        // No action type means no free caption to show, so the price appears as
                        // zero coins under the normal caption.
                        icon = itemOf(static_cast<int>(ItemIDCustom::Coin)).spriteName;
                        amount = "X0";
                        break;
                }
            }
        }
        RefreshPay(icon, amount, caption);
        // Id −1 means the price names no fragment item. Otherwise the owned count goes before the
        // slash and the needed count after it, and the return keeps the row from being hidden
        // again below.
        if (p.buyInFragmentId != -1) {
            Item fragment = itemOf(p.buyInFragmentId);
            RefreshFragment(std::to_string(fragment.Count()) + "/" + std::to_string(p.priceInFragment),
                            fragment.spriteName, true);
            RefreshNumber(m_number);
            return;
        }
    } else if (available) {
        RefreshPay("", "", m_stringPrice);
    } else {
        RefreshPay("", "", m_stringPriceNot);
    }
    // Clears the fragment row that an earlier price may have left showing.
    RefreshFragment("", "", false);
    RefreshNumber(m_number);
}

void ButtonPayConfig::RefreshPay(const std::string& payKind, const std::string& price,
                                 const std::string& button) {
    // Hiding the button leaves its icon and texts as they were; they are set again the next time a
    // caption arrives.
    if (button.empty()) {
        object().setActive(false);
        return;
    }
    object().setActive(true);
    if (UiImage* icon = m_spritePay.get()) {
        // An empty kind only disables the icon; no sprite lookup is made for an empty name.
        icon->setEnabled(!payKind.empty());
        if (!payKind.empty()) ImageUtil::SetSprite(*icon, payKind);
    }
    if (Text* amount = m_labelPay.get()) amount->setText(price);
    if (Text* caption = m_labelButton.get()) caption->setText(button);
}

void ButtonPayConfig::RefreshFragment(const std::string& label, const std::string& spriteName, bool isShow) {
    if (SceneObject* row = m_objectFragment.get()) row->setActive(isShow && object().activeSelf());
    if (Text* text = m_labelFragment.get()) text->setText(label);
    GameHelper::SetSpriteCustom(m_spriteFragment.get(), spriteName);
}

void ButtonPayConfig::RefreshNumber(int number) {
    if (Text* text = m_labelNumber.get()) text->setText(std::to_string(number));
    // A number below 1 hides the badge, though its text is still written: 0 gives a hidden "0", 3
    // a visible "3".
    if (SceneObject* badge = m_objectNumber.get()) badge->setActive(number >= 1 && object().activeSelf());
}
