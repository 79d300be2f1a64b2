// Keeps a text label showing the current count of one item.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "meta/game_helper_enums.h"

struct EventSender;
class GameEvent;
struct ItemCountChangeEvent;
class Text;
template <class T>
class Type;

class ItemListener : public Component {
public:
    static void describe(Type<ItemListener>& type);

    Ref<Text> m_labelNumber;  ///< may be empty: nothing is shown
    ItemIDCustom m_itmeID = ItemIDCustom::None;

    void init(ItemIDCustom id, Text* label);
    /// The label shows the item's count in decimal.
    void Refresh();
    void OnItemCountChangeEvent(const EventSender& sender, const ItemCountChangeEvent& change);
    void OnClickToShop() {}

private:
    void onEnabled() override;
    void onDisabled() override;
};
