// The in-run prop purchase: the prop's picture, name and description and a
// buy button at its price, the pay point the item's `price` names. A completed
// purchase adds five of the prop; a short currency opens the shortfall prompt.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"
#include "foundation/items/item.h"

template <class T>
class Type;
class Text;
class UiImage;
class ButtonPayConfig;

class UIGamePropBuy : public Component {
public:
    static void describe(Type<UIGamePropBuy>& type);
    static constexpr const char* c_name = "UIGamePropBuy";
    static constexpr int kBought = 5;  ///< Props a purchase adds.
    static inline Ref<UIGamePropBuy> instance;
    static constexpr std::string_view kNoPrice = "该道具暂不出售";  ///< told for an item without a price

    Ref<UiImage> m_imageItem;
    Ref<Text> m_textName;
    Ref<Text> m_textDescription;
    Ref<ButtonPayConfig> m_button;
    Item m_item{0};
    std::string m_stringUnlock = "购买";  ///< The buy button's caption.
    CallBack_Void_B m_callback;           ///< true after a purchase, false when closed; may be empty.

    static void Show(const Item& item, CallBack_Void_B callback);
    void init(const Item& item, CallBack_Void_B callback);
    void Refresh();
    void OnClickBuy();
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
};
