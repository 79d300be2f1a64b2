/*
 * Keeps one outfit set and redraws it from the inventory counts. `init` finds the set through one
 * of its items, `RefreshBuyItem` fills a picture and a mark for each piece, and `RefreshItem` then
 * decides whether the whole object is visible. The click handlers meet in `collocation`, which
 * hands the stored set to the pay code and differs between them only by pay position.
 */
#include "ui/collection/gear/ui_collocation_button.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/collection/collectible_row.h"
#include "meta/game_helper.h"
#include "ui/collection/gear/collocation_manager.h"
#include "ui/collection/gear/gear_page.h"

void UICollocationButton::describe(Type<UICollocationButton>& type) {
    type.field("m_spriteListItemSpriteName", &UICollocationButton::m_spriteListItemSpriteName);
    type.field("m_objectNotBuy", &UICollocationButton::m_objectNotBuy);
    type.field("m_labelName", &UICollocationButton::m_labelName);
    type.method("OnClickUnlockColocationEquipment", &UICollocationButton::OnClickUnlockColocationEquipment);
    type.method("OnClickUnlockCollocationHat", &UICollocationButton::OnClickUnlockCollocationHat);
    type.method("OnClickUnlockCollocationBackpack", &UICollocationButton::OnClickUnlockCollocationBackpack);
    type.method("OnClickUnlockCollocationPet", &UICollocationButton::OnClickUnlockCollocationPet);
}
RIPPLE_TYPE(UICollocationButton);

void UICollocationButton::init(int id) {
    m_itemID = id;
    m_collocationConfig = CollocationManager::instance().getCollocationByBuyItemID(id);
    Refresh();
}

void UICollocationButton::Refresh() {
    RefreshBuyItem();
    RefreshItem();
}

void UICollocationButton::RefreshBuyItem() {
    // The widgets may keep an earlier set's pictures here; they are not seen, because
    // `RefreshItem` deactivates the object when there is no set.
    if (!m_collocationConfig) return;
    const std::vector<int> pieces = m_collocationConfig->pieces();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Item piece = CollectibleRow::inventoryItem(pieces[i]);
        // Each widget list has its own bounds check, so a template may hold fewer pictures or
        // marks than the set has pieces: with 4 pieces, 4 pictures and 3 marks, the fourth piece
        // gets its picture alone.
        if (i < m_spriteListItemSpriteName.size())
            gear_page::setSprite(m_spriteListItemSpriteName[i], piece.spriteName);
        if (i < m_objectNotBuy.size()) gear_page::show(m_objectNotBuy[i], piece.Count() < 1);
    }
}

void UICollocationButton::RefreshItem() {
    const bool shown = m_collocationConfig && !m_collocationConfig->isGet();
    object().setActive(shown);
    if (shown)
        gear_page::setText(m_labelName, CollectibleRow::inventoryItem(m_collocationConfig->itemID).name);
}

void UICollocationButton::collocation(PayPosCustom pay) {
    // The set may have been completed since the last redraw, so this is tested again before a deal
    // starts.
    if (!m_collocationConfig || m_collocationConfig->isGet()) return;
    GameHelper::dealPay(m_collocationConfig, DealReason::Unlock, pay, nullptr);
}

void UICollocationButton::OnClickUnlockColocationEquipment() { collocation(PayPosCustom::装备界面); }
void UICollocationButton::OnClickUnlockCollocationHat() { collocation(PayPosCustom::帽子界面); }
void UICollocationButton::OnClickUnlockCollocationBackpack() { collocation(PayPosCustom::背包界面); }
void UICollocationButton::OnClickUnlockCollocationPet() { collocation(PayPosCustom::宠物界面); }
