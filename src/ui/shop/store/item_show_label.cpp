/*
 * Shows an item's icon and count and keeps the number current while enabled. Enabling subscribes
 * to inventory changes, if `beControlByItemCount` is set, and draws once; an event for the same
 * item then draws again from the inventory. A click opens the shop and logs a press on the diamond
 * or coin display.
 */
#include "ui/shop/store/item_show_label.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper.h"
#include "meta/game_helper_enums.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/store/shop_panel.h"

namespace {
constexpr int kDiamond = 1;
constexpr int kCoin = 2;
}  // namespace

void ItemShowLabel::describe(Type<ItemShowLabel>& type) {
    type.field("m_itmeID", &ItemShowLabel::m_itmeID);
    type.field("itemIcon", &ItemShowLabel::itemIcon);
    type.field("beControlByItemCount", &ItemShowLabel::beControlByItemCount);
    type.field("m_labelNumber", &ItemShowLabel::m_labelNumber);
    type.method("OnClickToShop", &ItemShowLabel::OnClickToShop);
}
RIPPLE_TYPE(ItemShowLabel);

void ItemShowLabel::onEnabled() {
    if (beControlByItemCount)
        GameEventDispatcher::addListener<ItemCountChangeEvent>(
            OnGameEvent(this, &ItemShowLabel::onItemCount));
    // Drawn with or without a subscription, since changes made while disabled caused no redraw
    // here.
    Refresh(m_itmeID, -1);
}

void ItemShowLabel::onDisabled() {
    // The flag is not tested, so clearing it while enabled still lets the subscription end.
    GameEventDispatcher::removeListener<ItemCountChangeEvent>(OnGameEvent(this, &ItemShowLabel::onItemCount));
}

void ItemShowLabel::onItemCount(const EventSender&, const ItemCountChangeEvent& change) {
    if (change.itemId == static_cast<int>(m_itmeID)) Refresh(m_itmeID, -1);
}

void ItemShowLabel::Refresh(ItemIDCustom itemId, int count) {
    const int id = static_cast<int>(itemId);
    const ItemManager* items = ItemManager::instance.get();
    // Without an inventory a clone with count 0 still supplies the sprite.
    const Item item = items ? items->GetItem(id) : ItemManager::CloneItem(id, 0);
    GameHelper::SetSpriteCustom(itemIcon.get(), item.spriteName);
    if (Text* label = m_labelNumber.get()) label->setText(std::to_string(count == -1 ? item.Count() : count));
}

void ItemShowLabel::OnClickToShop(int type) {
    ShopPanel::Show(type);
    const int id = static_cast<int>(m_itmeID);
    if (id == kDiamond) IAPRequest::SendActionLog("点击_货币栏_钻石加号");
    if (id == kCoin) IAPRequest::SendActionLog("点击_货币栏_金币加号");
}
