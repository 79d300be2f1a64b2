/*
 * Draws one bottom-bar button from its stored state and item. `init` reads the source once and
 * stores the answer, and `Refresh` turns it into the button's face, the markers and, through
 * `RefreshInfo`, the picture. The source is not kept, so newer data needs another `init`.
 */
#include "ui/front/main/ui_main_bottom_button.h"

#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/widgets/button.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item.h"
#include "meta/collection/collectible_contracts.h"
#include "meta/collection/companion_manager.h"
#include "meta/game_helper.h"

namespace {
// An empty marker is skipped, so a button may be built without some of them.
void show(const Ref<SceneObject>& marker, bool shown) {
    if (SceneObject* o = marker.get()) o->setActive(shown);
}
}  // namespace

void describe(Enum<UIMainBottomButtonType>& e) { e.sequence({"Normal", "Equiped", "Unequiped", "Upgrade"}); }

void UIMainBottomButton::describe(Type<UIMainBottomButton>& type) {
    type.field("m_spriteItem", &UIMainBottomButton::m_spriteItem);
    type.field("m_spriteNameUnequiped", &UIMainBottomButton::m_spriteNameUnequiped);
    type.field("m_spriteNameEquiped", &UIMainBottomButton::m_spriteNameEquiped);
    type.field("m_button", &UIMainBottomButton::m_button);
    type.field("m_objectNormalUpgrade", &UIMainBottomButton::m_objectNormalUpgrade);
    type.field("m_objectFlag", &UIMainBottomButton::m_objectFlag);
    type.field("m_objectUpgrade", &UIMainBottomButton::m_objectUpgrade);
}
RIPPLE_TYPE(UIMainBottomButton);

void UIMainBottomButton::init(const std::function<UIMainBottomButtonData()>& source) {
    // With an empty source the data already held stays and is drawn again.
    if (source) m_data = source();
    show(m_objectFlag, false);
    Refresh();
}

void UIMainBottomButton::Refresh() {
    const bool worn = m_data.type == UIMainBottomButtonType::Equiped;
    // Unequiped is neither worn nor plain: it gets the unequipped face and no marker. Upgrade
    // counts as plain here and looks the same as Normal.
    const bool plain =
        m_data.type == UIMainBottomButtonType::Normal || m_data.type == UIMainBottomButtonType::Upgrade;
    if (Button* button = m_button.get())
        GameHelper::SetSpriteCustom(button, worn ? m_spriteNameEquiped : m_spriteNameUnequiped);
    show(m_objectFlag, worn);
    show(m_objectNormalUpgrade, plain);
    // Each refresh puts the upgrade marker out, so `setFlags` has to come after `Refresh` or
    // `init` for it to show.
    show(m_objectUpgrade, false);
    RefreshInfo();
}

void UIMainBottomButton::RefreshInfo() {
    UiImage* picture = m_spriteItem.get();
    if (!picture) return;
    // Without an item the whole picture object goes off, which keeps the previous sprite from
    // staying on screen.
    if (!m_data.item) {
        picture->object().setActive(false);
        return;
    }
    picture->object().setActive(true);
    // A companion's picture is its head; every other kind shows its item's sprite.
    if (auto companion = std::dynamic_pointer_cast<CompanionConfig>(m_data.item))
        GameHelper::SetSpriteCustom(picture, companion->headIcon);
    else
        GameHelper::SetSpriteCustom(picture, m_data.item->Iitem().spriteName);
}

void UIMainBottomButton::setFlags(DealReason type) { show(m_objectUpgrade, type == DealReason::Upgrade); }
