/*
 * Fills a companion card from one row: both `init` variants look the row up and meet in `show`,
 * which stores it and redraws only when needed. `Refresh` then writes the texts, pictures and
 * marks from the stored row, and ends by putting the card in its normal, not choosing, state.
 * `RefreshChoose` can later swap the pay button for the owned or not owned mark without touching
 * the rest.
 */
#include "ui/collection/companions/ui_companion_card.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/companion_manager.h"
#include "meta/game_helper.h"
#include "ui/collection/companions/ui_companion.h"
#include "ui/collection/gear/gear_page.h"
#include "ui/framework/widgets/ui_level_star.h"
#include "ui/front/button_pay_config.h"

void UICompanionCard::describe(Type<UICompanionCard>& type) {
    type.field("m_button", &UICompanionCard::m_button);
    type.field("m_stringBuy", &UICompanionCard::m_stringBuy);
    type.field("m_stringUpgrade", &UICompanionCard::m_stringUpgrade);
    type.field("m_stringMax", &UICompanionCard::m_stringMax);
    type.field("m_level", &UICompanionCard::m_level);
    type.field("m_labelName", &UICompanionCard::m_labelName);
    type.field("m_spriteItem", &UICompanionCard::m_spriteItem);
    type.field("m_objectCompanion", &UICompanionCard::m_objectCompanion);
    type.field("m_labelFighting", &UICompanionCard::m_labelFighting);
    type.field("m_objectGet", &UICompanionCard::m_objectGet);
    type.field("m_objectGetNot", &UICompanionCard::m_objectGetNot);
    type.method("OnClickChoose", &UICompanionCard::OnClickChoose);
    type.method("OnClickUnlockUpgrade", &UICompanionCard::OnClickUnlockUpgrade);
}
RIPPLE_TYPE(UICompanionCard);

int UICompanionCard::fighting(CompanionConfig& row) {
    const int level = row.Iitem().Level();
    const AdditionManager& bonuses = AdditionManager::instance();
    // A companion has two bonuses, numbered 0 and 1, and both are read at the same level: with
    // fighting values of 30 and 45 the card shows 75.
    return bonuses.GetAddition(row.getPropertyDataByLevel(level, 0)).fighting +
           bonuses.GetAddition(row.getPropertyDataByLevel(level, 1)).fighting;
}

void UICompanionCard::init(int index, bool isRefresh) {
    show(CompanionManager::instance().getCompanionByIndex(index), isRefresh);
}

void UICompanionCard::initByItemID(int itemID, bool isResfresh) {
    show(CompanionManager::instance().getCompanionByItemID(itemID), isResfresh);
}

void UICompanionCard::show(std::shared_ptr<CompanionConfig> row, bool isRefresh) {
    // Rows are compared by pointer, so a level gained by the same companion does not count as a
    // change; a caller that wants it drawn has to pass `isRefresh`.
    if (row == m_companionConfig && !isRefresh) return;
    m_companionConfig = std::move(row);
    Refresh();
}

void UICompanionCard::Refresh() {
    CompanionConfig* row = m_companionConfig.get();
    if (!row) return;
    const Item item = row->Iitem();
    gear_page::setText(m_labelName, item.name);
    gear_page::setSprite(m_spriteItem, item.spriteName);
    if (UILevelStar* stars = m_level.get()) stars->init(row->getStarNumberByLevel(item.Level()));
    RefreshButton();
    gear_page::show(m_objectCompanion, CompanionManager::instance().isCurrentItemID(row->itemID));
    gear_page::setText(m_labelFighting, std::to_string(fighting(*row)));
    RefreshChoose(false);
}

void UICompanionCard::RefreshButton() {
    CompanionConfig* row = m_companionConfig.get();
    if (!row || !m_button) return;
    if (gear_page::owned(*row)) {
        const int level = row->Iitem().Level();
        const int maxLevel = row->maxLevel;
        // The price is looked up with `GameHelper::getLevel`, while the limit and the count of
        // levels left use the item's own level. At level 3 of 10 the last argument is 7, and `max`
        // stops it at 0.
        gear_page::pay(
            m_button, row->getPayConfigIDUpgradeByLevel(GameHelper::getLevel(*row)),
            [level, maxLevel] { return level < maxLevel; }, m_stringUpgrade, m_stringMax,
            TypeButtonPay::Unlock, std::max(0, maxLevel - level));
    } else {
        gear_page::pay(m_button, row->unlockPayID, gear_page::always(), m_stringBuy, "", TypeButtonPay::None,
                       0);
    }
}

void UICompanionCard::RefreshChoose(bool isChoose) {
    if (!m_button) return;
    CompanionConfig* row = m_companionConfig.get();
    // A companion that is already carried keeps its normal look even while the panel is choosing,
    // because it falls through to the reset below.
    if (isChoose && row && !CompanionManager::instance().isCurrentItemID(row->itemID)) {
        // The card itself is among the parent's children, so the last place is the count less one:
        // 7 of 8 children.
        if (SceneObject* parent = object().parent()) object().setSiblingIndex(parent->childCount() - 1);
        m_button->object().setActive(false);
        gear_page::show(m_objectGet, gear_page::owned(*row));
        gear_page::show(m_objectGetNot, !gear_page::owned(*row));
        return;
    }
    RefreshButton();
    gear_page::show(m_objectGet, false);
    gear_page::show(m_objectGetNot, false);
}

void UICompanionCard::OnClickChoose() {
    if (UICompanion* panel = UICompanion::instance.get(); panel && m_companionConfig)
        panel->ChooseCompanion(m_companionConfig);
}
