// A buy, unlock, upgrade or evolution button: shows a price (currency icon
// and amount, "X300" or "6元"), a free caption when nothing is to pay, the
// fragment progress ("3/5") when the price names a fragment item, and a
// number badge. It pays nothing itself; the screen's click handler calls
// `GameHelper::dealPay`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"
#include "foundation/items/pay_config_item.h"
#include "meta/game_helper_enums.h"

class UiImage;
class ItemListener;
class Text;
template <class T>
class Type;

class ButtonPayConfig : public Component {
public:
    static void describe(Type<ButtonPayConfig>& type);

    // Parts of the template; each may be empty.
    Ref<Text> m_labelButton;  ///< the caption
    Ref<ItemListener> payItem;
    Ref<UiImage> m_spritePay;  ///< currency icon
    Ref<Text> m_labelPay;      ///< amount
    Ref<SceneObject> m_objectNumber;
    Ref<Text> m_labelNumber;
    Ref<SceneObject> m_objectFragment;
    Ref<UiImage> m_spriteFragment;
    Ref<Text> m_labelFragment;

    CallBack_Bool_V m_callback;  ///< true when the action can be taken
    std::optional<PayConfigItem> m_payConfig;
    std::string m_stringPrice;     ///< caption when available
    std::string m_stringPriceNot;  ///< caption when not; empty hides the button
    int m_number = 0;
    TypeButtonPay m_type = TypeButtonPay::None;

    static constexpr std::string_view c_stringMoney = "RMB_icon";
    std::string m_stringFreeUnlock = "免费解锁";
    std::string m_stringFreeReborn = "免费进化";
    std::string m_stringFreeQuickReborn = "免费一键进化";
    std::string m_stringFreeUpgrade = "免费升级";
    std::string m_stringFreeQuickUpgrade = "免费一键升级";

    void init(std::optional<PayConfigItem> payItem, CallBack_Bool_V callbackPrice, std::string stringPrice,
              std::string stringPriceNot, TypeButtonPay type, int number);
    /// The price of pay point `id`; −1 clears it, an id without a price keeps the last one.
    void init(int id, CallBack_Bool_V callbackPrice, std::string stringPrice, std::string stringPriceNot,
              TypeButtonPay type, int number);
    void Refresh();
    void RefreshPay(const std::string& payKind, const std::string& price, const std::string& button);
    void RefreshFragment(const std::string& label, const std::string& spriteName, bool isShow);
    void RefreshNumber(int number);
    static bool s_isShowSpecialText() { return false; }

    /// "6", "6.5": the shortest decimal form of a money amount.
    static std::string moneyText(float amount);
};
