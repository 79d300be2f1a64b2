/*
 * Writes an item's count into a label and rewrites it when a change event names that item. Events
 * are heard only while the component is enabled, so onEnabled also refreshes to catch up.
 */
#include "ui/front/item_listener.h"

#include <string>

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"

void ItemListener::describe(Type<ItemListener>& type) {
    type.field("m_labelNumber", &ItemListener::m_labelNumber);
    type.field("m_itmeID", &ItemListener::m_itmeID);
    type.method("OnClickToShop", &ItemListener::OnClickToShop);
}
RIPPLE_TYPE(ItemListener);

void ItemListener::init(ItemIDCustom id, Text* label) {
    m_itmeID = id;
    m_labelNumber = label;
    // onEnabled may have run before the label was set, so the count is written here too.
    Refresh();
}

void ItemListener::Refresh() {
    Text* label = m_labelNumber.get();
    if (!label || !ItemManager::instance) return;
    label->setText(std::to_string(ItemManager::instance->GetItem(static_cast<int>(m_itmeID)).Count()));
}

void ItemListener::OnItemCountChangeEvent(const EventSender&, const ItemCountChangeEvent& change) {
    if (change.itemId == static_cast<int>(m_itmeID)) Refresh();
}

void ItemListener::onEnabled() {
    GameEventDispatcher::addListener<ItemCountChangeEvent>(
        OnGameEvent(this, &ItemListener::OnItemCountChangeEvent));
    Refresh();
}

void ItemListener::onDisabled() {
    // Removal must name the same object and method as the registration in onEnabled.
    GameEventDispatcher::removeListener<ItemCountChangeEvent>(
        OnGameEvent(this, &ItemListener::OnItemCountChangeEvent));
}
