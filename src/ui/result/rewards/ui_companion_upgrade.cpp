/*
 * Draws one companion or pet from `payData` and sends its unlock and upgrade clicks to payment.
 * `init` stores the row, the options and the close callback, then calls `Refresh`, which redraws
 * every part from the row's current level and ownership. The upgrade handlers pass no callback to
 * the payment; the redraw comes through `onLevelEvent`, which listens only while the popup is
 * enabled. With no row, `RefreshEmpty` blanks the popup instead.
 */
#include "ui/result/rewards/ui_companion_upgrade.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item.h"
#include "meta/collection/collectible_row.h"
#include "meta/collection/companion_manager.h"
#include "meta/collection/skill_config_manager.h"
#include "meta/collection/skill_v2.h"
#include "meta/game_helper.h"
#include "meta/pets/pet_attribute.h"
#include "ui/collection/gear/gear_page.h"
#include "ui/collection/role_stage/ui_model_helper.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/widgets/ui_level_star.h"
#include "ui/front/button_pay_config.h"
#include "ui/shop/packages/package_manager.h"

void UICompanionUpgrade::describe(Type<UICompanionUpgrade>& type) {
    type.field("m_model", &UICompanionUpgrade::m_model);
    type.field("m_bloodCurrecent", &UICompanionUpgrade::m_bloodCurrecent);
    type.field("m_bloodNext", &UICompanionUpgrade::m_bloodNext);
    type.field("m_listPropertyUpgrade", &UICompanionUpgrade::m_listPropertyUpgrade);
    type.field("m_imageSkill", &UICompanionUpgrade::m_imageSkill);
    type.field("m_textSkill", &UICompanionUpgrade::m_textSkill);
    type.field("m_imageSkillItem", &UICompanionUpgrade::m_imageSkillItem);
    type.field("m_buttonUnlock", &UICompanionUpgrade::m_buttonUnlock);
    type.field("m_buttonUpgrade", &UICompanionUpgrade::m_buttonUpgrade);
    type.field("m_buttonQuickUpgrade", &UICompanionUpgrade::m_buttonQuickUpgrade);
    type.field("m_listUpgrade", &UICompanionUpgrade::m_listUpgrade);
    type.field("m_listUpgradeMax", &UICompanionUpgrade::m_listUpgradeMax);
    type.field("m_objectSpecail", &UICompanionUpgrade::m_objectSpecail);
    type.field("m_objectSpecailNot", &UICompanionUpgrade::m_objectSpecailNot);
    type.method("OnClose", &UICompanionUpgrade::OnClose);
    type.method("OnClickUnlock", &UICompanionUpgrade::OnClickUnlock);
    type.method("OnClickUpgrade", &UICompanionUpgrade::OnClickUpgrade);
    type.method("OnClickQuickUpgrade", &UICompanionUpgrade::OnClickQuickUpgrade);
}
RIPPLE_TYPE(UICompanionUpgrade);

void UICompanionUpgrade::onEnabled() {
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &UICompanionUpgrade::onLevelEvent));
    // Enabled before `init` has given it a row, the popup would otherwise show whatever its
    // template holds.
    if (!payData) RefreshEmpty();
}

// Built from the same object and method as in `onEnabled`, so that the dispatcher can match the
// listener to remove.
void UICompanionUpgrade::onDisabled() {
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(
        OnGameEvent(this, &UICompanionUpgrade::onLevelEvent));
}

// The fields are set before `Refresh`, which reads `m_isSpecial` for the buttons and the special
// objects. `callback` is kept until `OnClose`.
void UICompanionUpgrade::init(PayDataPtr data, bool close, CallBack_Void_B callback, bool isSpecial) {
    payData = std::move(data);
    m_autoClose = close;
    m_callback = std::move(callback);
    m_isSpecial = isSpecial;
    Refresh();
}

// The helpers called after the null check dereference `payData` without a test of their own, so
// they must not be called without a row.
void UICompanionUpgrade::Refresh() {
    if (!payData) {
        RefreshEmpty();
        return;
    }
    RefreshSkill();
    RefreshStars();
    RefreshButtons();
    const bool owned = payData->isGet();
    const bool top = payData->Iitem().Level() >= payData->getMaxLevel();
    // Exactly one of the two lists is on. The upgrade list needs an owned row below its top level;
    // a row not yet owned gets the other list, just like one at the top.
    gear_page::showAll(m_listUpgrade, owned && !top);
    gear_page::showAll(m_listUpgradeMax, !owned || top);
    if (UIModelHelper* stage = m_model.get()) stage->init(payData->Iitem(), false);
    RefreshProperties();
    gear_page::show(m_objectSpecail, m_isSpecial);
    gear_page::show(m_objectSpecailNot, !m_isSpecial);
    if (m_isSpecial)
        if (UiImage* item = m_imageSkillItem.get()) item->setEnabled(false);
}

void UICompanionUpgrade::RefreshSkill() {
    // The skill id sits in a different place for each kind of row: directly on a companion, in the
    // configuration of a pet. A row of any other kind leaves `skill` null and takes the blank
    // branch.
    std::shared_ptr<SkillV2> skill;
    if (auto companion = std::dynamic_pointer_cast<CompanionConfig>(payData))
        skill = SkillConfigManager::getSkill(companion->skillID);
    else if (auto pet = std::dynamic_pointer_cast<PetAttribute>(payData))
        skill = SkillConfigManager::getSkill(pet->m_Config.m_SkillId);
    if (!skill) {
        // No skill to show: no pictures of another one.
        gear_page::setSprite(m_imageSkill, "");
        gear_page::setSprite(m_imageSkillItem, "");
        gear_page::setText(m_textSkill, "");
        return;
    }
    // The skill row only names its picture; the icon and the description come from the item behind
    // the skill.
    const Item item = CollectibleRow::inventoryItem(skill->itemID);
    gear_page::setSprite(m_imageSkill, skill->skillName);
    gear_page::setSprite(m_imageSkillItem, item.spriteName);
    gear_page::setText(m_textSkill, item.description);
}

void UICompanionUpgrade::RefreshEmpty() {
    // Opened with no companion: nothing to upgrade, so no skill, stars to come, bonuses or prices.
    gear_page::setSprite(m_imageSkill, "");
    gear_page::setSprite(m_imageSkillItem, "");
    gear_page::setText(m_textSkill, "");
    if (UILevelStar* now = m_bloodCurrecent.get()) now->object().setActive(false);
    if (UILevelStar* next = m_bloodNext.get()) next->object().setActive(false);
    gear_page::showAll(m_listUpgrade, false);
    gear_page::showAll(m_listUpgradeMax, false);
    gear_page::hide(m_buttonUnlock);
    gear_page::hide(m_buttonUpgrade);
    gear_page::hide(m_buttonQuickUpgrade);
    gear_page::show(m_objectSpecail, false);
}

// Companions turn a level into stars through their own table, for the current level and the next
// one. Pets count within the present rebirth.
void UICompanionUpgrade::RefreshStars() {
    IPayData& row = *payData;
    const int level = row.Iitem().Level();
    // Switched on again here because `RefreshEmpty` may have hidden it earlier.
    if (UILevelStar* now = m_bloodCurrecent.get()) now->object().setActive(true);
    if (auto companion = std::dynamic_pointer_cast<CompanionConfig>(payData)) {
        if (UILevelStar* now = m_bloodCurrecent.get()) now->init(companion->getStarNumberByLevel(level));
        if (UILevelStar* next = m_bloodNext.get()) {
            // At the top level there is no next star count, so the second row is hidden and `level
            // + 1` is not looked up.
            next->object().setActive(level < row.getMaxLevel());
            if (level < row.getMaxLevel()) next->init(companion->getStarNumberByLevel(level + 1));
        }
    } else if (std::dynamic_pointer_cast<PetAttribute>(payData)) {
        // Full rounds are taken off the overall level: level 25 after 2 rebirths with a maximum of
        // 10 shows 25 - 2 * 10 = 5.
        if (UILevelStar* now = m_bloodCurrecent.get())
            now->init(GameHelper::getLevel(row) - GameHelper::getRebornCount(row) * row.getMaxLevel());
    }
}

// An owned row gets upgrade and quick upgrade, a row not owned gets only the unlock button, whose
// text and price depend on `m_isSpecial` and the package setting.
void UICompanionUpgrade::RefreshButtons() {
    IPayData& row = *payData;
    const int level = row.Iitem().Level();
    const int maxLevel = row.getMaxLevel();
    // Captures copies of both numbers, so a button can keep the test after this method returns. It
    // does not follow later level changes; those need another refresh.
    auto below = [level, maxLevel] { return level < maxLevel; };
    if (row.isGet()) {
        // The price is looked up by `GameHelper::getLevel`, while the last argument is the number
        // of levels left, such as 3 at level 7 of 10, and not less than 0.
        gear_page::pay(m_buttonUpgrade, row.getPayConfigIDUpgradeByLevel(GameHelper::getLevel(row)), below,
                       m_stringUpgrade, "", TypeButtonPay::Upgrade, std::max(0, maxLevel - level));
        gear_page::pay(m_buttonQuickUpgrade, row.getPayConfigIDQuickUpgrade(), below, m_stringQuickUpgrade,
                       "", TypeButtonPay::None, 0);
        // The unlock button is set up for owned rows too, with the same level test and the text
        // for a full level.
        gear_page::free(m_buttonUnlock, below, "", m_stringUnlockMax, TypeButtonPay::None, 0);
        return;
    }
    gear_page::hide(m_buttonUpgrade);
    gear_page::hide(m_buttonQuickUpgrade);
    // For an ordinary opening any setting above 0 selects the special text. A special opening
    // tells three cases apart: 2 gives a button without a price whose condition is always false, 1
    // a paid one with the special text, and anything else a paid one with the buy-now text.
    const int setting = PackageConfigUI::s_isShowSpecialText();
    if (!m_isSpecial)
        gear_page::pay(m_buttonUnlock, row.getPayConfigIDUnlock(), gear_page::always(), m_stringUnlock,
                       setting > 0 ? m_stringeUnlockSpecial : m_stringUnlockSpecialUnlock,
                       TypeButtonPay::None, 0);
    else if (setting == 2)
        gear_page::free(
            m_buttonUnlock, [] { return false; }, m_stringeUnlockSpecial, m_stringeUnlockSpecial,
            TypeButtonPay::None, 0);
    else if (setting == 1)
        gear_page::pay(m_buttonUnlock, row.getPayConfigIDUnlock(), gear_page::always(),
                       m_stringeUnlockSpecial, m_stringeUnlockSpecial, TypeButtonPay::None, 0);
    else
        gear_page::pay(m_buttonUnlock, row.getPayConfigIDUnlock(), gear_page::always(),
                       m_stringUnlockSpecialUnlock, m_stringUnlockSpecialUnlock, TypeButtonPay::None, 0);
}

// Writes the next level's two bonuses into entries 4 to 7 of the text list. At the top level, or
// for a row without property data, the texts stay as they are.
void UICompanionUpgrade::RefreshProperties() {
    auto property = std::dynamic_pointer_cast<IPropertyData>(payData);
    const bool top = GameHelper::isMaxLevel(*payData);
    // 4 and 6 are the two name texts. Switching their parents hides the whole line at the top
    // level, and the size check lets a shorter list pass.
    for (size_t i : {4u, 6u})
        if (i < m_listPropertyUpgrade.size() && m_listPropertyUpgrade[i])
            if (SceneObject* parent = m_listPropertyUpgrade[i]->object().parent()) parent->setActive(!top);
    if (top || !property) return;
    // The overall level from `GameHelper` is used here, not the item's own level that the stars of
    // a companion go by.
    const int next = GameHelper::getLevel(*payData) + 1;
    for (int p = 0; p < 2; ++p) {
        const gear_page::Bonus b = gear_page::bonus(property->getPropertyDataByLevel(next, p));
        // Bonus 0 goes to entries 4 and 5, bonus 1 to 6 and 7, name first. The check below needs
        // both entries of a pair to exist.
        const size_t at = 4 + 2 * static_cast<size_t>(p);
        if (at + 1 < m_listPropertyUpgrade.size()) {
            gear_page::setText(m_listPropertyUpgrade[at], b.name);
            gear_page::setText(m_listPropertyUpgrade[at + 1], b.value);
        }
    }
}

// The callback learns whether the row is owned at the moment of closing, so closing after a
// successful unlock reports true and closing without a row reports false.
void UICompanionUpgrade::OnClose() {
    pooled_panels::hide(c_name, false);
    if (m_callback) m_callback(payData && payData->isGet());
}

void UICompanionUpgrade::OnClickUnlock() {
    if (!payData || payData->isGet()) return;
    // The payment may answer after the popup is gone, so the callback holds a `Ref` and tests it
    // rather than using `this`. Without `m_autoClose` the popup stays open after the purchase.
    Ref<UICompanionUpgrade> self = this;
    GameHelper::dealPay(payData, DealReason::Unlock, PayPosCustom::伙伴队升级界面, [self](bool paid) {
        if (paid && self && self->m_autoClose) self->OnClose();
    });
}

void UICompanionUpgrade::OnClickUpgrade() {
    // Ownership and level are read again at the click, because the button may have been drawn
    // before the last change.
    if (payData && payData->isGet() && payData->Iitem().Level() < payData->getMaxLevel())
        GameHelper::dealPay(payData, DealReason::Upgrade, PayPosCustom::伙伴队升级界面, nullptr);
}

void UICompanionUpgrade::OnClickQuickUpgrade() {
    if (payData && payData->isGet() && payData->Iitem().Level() < payData->getMaxLevel())
        GameHelper::dealPay(payData, DealReason::QuickUpgrade, PayPosCustom::伙伴队升级界面, nullptr);
}

// Upgrade events arrive for every item; only one for the row on show, while the popup passes
// `isOnEnable`, causes a redraw.
void UICompanionUpgrade::onLevelEvent(const EventSender&, const ItemUpgradeEvent& evt) {
    if (payData && GameHelper::isOnEnable(*this) && evt.itemId == payData->Iitem().itemId) Refresh();
}
