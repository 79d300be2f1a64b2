/*
 * Draws one carry slot from a companion item ID: `init` looks the companion up and keeps it, and
 * `Refresh` picks both the background and the head picture from that kept row, so a change in the
 * carried companions shows only after another `init`.
 */
#include "ui/collection/companions/ui_companion_bottom_button.h"

#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/widgets/button.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/collection/companion_manager.h"
#include "meta/game_helper.h"
#include "ui/collection/gear/gear_page.h"

void UICompanionBottomButton::describe(Type<UICompanionBottomButton>& type) {
    type.field("m_spriteItem", &UICompanionBottomButton::m_spriteItem);
    type.field("m_spriteChoose", &UICompanionBottomButton::m_spriteChoose);
    type.field("m_spriteChooseNot", &UICompanionBottomButton::m_spriteChooseNot);
}
RIPPLE_TYPE(UICompanionBottomButton);

void UICompanionBottomButton::onCreated() { m_button = object().getComponent<Button>(); }

void UICompanionBottomButton::init(int itemID) {
    m_config = itemID == -1 ? nullptr : CompanionManager::instance().getCompanionByItemID(itemID);
    Refresh();
}

void UICompanionBottomButton::Refresh() {
    GameHelper::SetSpriteCustom(m_button.get(), m_config ? m_spriteChoose : m_spriteChooseNot);
    // An empty slot passes an empty icon name, so the former companion's name is not set again.
    gear_page::setSprite(m_spriteItem, m_config ? m_config->headIcon : "");
}
