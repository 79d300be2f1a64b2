// A live currency display: the item's icon and the player's count, following
// every change of that item while enabled, with a shortcut to the shop.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class UiImage;
class GameEvent;
struct EventSender;
struct ItemCountChangeEvent;
enum class ItemID : int;
using ItemIDCustom = ItemID;

class ItemShowLabel : public Component {
public:
    static void describe(Type<ItemShowLabel>& type);
    ItemIDCustom m_itmeID{};
    Ref<UiImage> itemIcon;
    bool beControlByItemCount = true;  ///< Follows the inventory.
    Ref<Text> m_labelNumber;

    /// `count` -1 shows the inventory's count.
    void Refresh(ItemIDCustom itemId, int count);
    /// Opens the shop on page `type`.
    void OnClickToShop(int type);

private:
    void onEnabled() override;
    void onDisabled() override;
    void onItemCount(const EventSender& sender, const ItemCountChangeEvent& evt);
};
