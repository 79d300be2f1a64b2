/*
 * Drives the hat screen from one number, `m_hatIndex`: `m_hatConfig` turns it into the hat on
 * display, and the Refresh steps ask for that hat again and keep no copy. A null hat stands for
 * the package page, so the steps have to cope with it. Page changes set the index and redraw at
 * once. Purchases go through `deal` without a redraw of their own; the item level and count events
 * bring it. Tabs and dots are cloned from the first entry of their lists, which therefore has to
 * stay.
 */
#include "ui/collection/gear/ui_hat.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item.h"
#include "foundation/sorvik/sorvik_log.h"
#include "meta/collection/collectible_row.h"
#include "meta/collection/hat_manager.h"
#include "meta/game_helper.h"
#include "meta/pay/calls_manager.h"
#include "ui/collection/gear/gear_page.h"
#include "ui/collection/gear/ui_bottom_button.h"
#include "ui/collection/gear/ui_collocation_button.h"
#include "ui/collection/role_stage/ui_model_helper.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/framework/ui_util.h"
#include "ui/front/button_pay_config.h"
#include "ui/front/main/ui_main.h"

namespace {
HatManager& hats() { return HatManager::instance(); }
}  // namespace

void UIHat::describe(Type<UIHat>& type) {
    type.field("m_listObjectUnlock", &UIHat::m_listObjectUnlock);
    type.field("m_listObjectUpgrade", &UIHat::m_listObjectUpgrade);
    type.field("m_labelName", &UIHat::m_labelName);
    type.field("m_labelUnlockInformation", &UIHat::m_labelUnlockInformation);
    type.field("m_listLabelUpgradeName", &UIHat::m_listLabelUpgradeName);
    type.field("m_listLabelUpgradeInformation", &UIHat::m_listLabelUpgradeInformation);
    type.field("m_spriteGrade", &UIHat::m_spriteGrade);
    type.field("m_buttonUnlockHat", &UIHat::m_buttonUnlockHat);
    type.field("m_buttonUpgrade", &UIHat::m_buttonUpgrade);
    type.field("m_buttonQuickUpgrade", &UIHat::m_buttonQuickUpgrade);
    type.field("m_objectCarry", &UIHat::m_objectCarry);
    type.field("m_listBottomButton", &UIHat::m_listBottomButton);
    type.field("m_bottomButtonInterval", &UIHat::m_bottomButtonInterval);
    type.field("m_collocationButton", &UIHat::m_collocationButton);
    type.field("m_listNode", &UIHat::m_listNode);
    type.field("m_nodeInterval", &UIHat::m_nodeInterval);
    type.field("m_stringNodeChoose", &UIHat::m_stringNodeChoose);
    type.field("m_stringNodeChooseNot", &UIHat::m_stringNodeChooseNot);
    type.field("m_modelHat", &UIHat::m_modelHat);
    type.method("OnClickPreviousHat", &UIHat::OnClickPreviousHat);
    type.method("OnClickNextHat", &UIHat::OnClickNextHat);
    type.method("OnClickUnlockHat", &UIHat::OnClickUnlockHat);
    type.method("OnClickUpgradeHat", &UIHat::OnClickUpgradeHat);
    type.method("OnClickQuickUpgrade", &UIHat::OnClickQuickUpgrade);
    type.method("OnClickCarry", &UIHat::OnClickCarry);
    type.method("OnClose", &UIHat::OnClose);
}
RIPPLE_TYPE(UIHat);

UIHat::UIHat() : GearScreen(&UIHat::OnClickPreviousHat, &UIHat::OnClickNextHat, Listening::WhileShown) {}

void UIHat::init(int index) {
    m_hatIndex = index;
    Refresh();
    buttonToCenter();
}

// Null has two sources: page 0, and an index for which the manager has no hat. Code that means
// page 0 alone tests `m_hatIndex` itself, as `RefreshPackage` does.
std::shared_ptr<HatConfig> UIHat::m_hatConfig() const {
    return m_hatIndex == 0 ? nullptr : hats().getHatConfigByIndex(m_hatIndex);
}

Item UIHat::m_hatItem() const {
    auto hat = m_hatConfig();
    return hat ? hat->Iitem() : Item();
}

int UIHat::getCount() const { return hats().getHatConfigCount(); }
// Owning the package takes page 0 away: the arrows then use 1 as their lower limit and the strip
// drops its last tab.
bool UIHat::isGetPackage() const { return CallsManager::instance().isZXJPackage(); }
int UIHat::getPackageItemID() const { return CallsManager::instance().getZXJPackage(); }

void UIHat::Refresh() {
    RefreshUpgarde();
    RefreshUnlock();
    RefreshUnlockUpgrade();
    RefreshPackage();
    RefreshItem();
    RefreshCarry();
    RefreshNodesButton();
    RefreshNode();
    RefreshCollection();
    // Without this the pay buttons would keep what the template shows.
    RefreshUnlockUpgradeButton();
}

void UIHat::RefreshUpgarde() {
    auto hat = m_hatConfig();
    if (!hat) return;
    const int level = hat->Iitem().Level();
    for (int i = 0; i < 2; ++i) {
        // Property rows count from 0 and levels from 1, so row level - 1 is the bonus in force and
        // row level is the next one. At level 3, labels 0 and 1 read row 2, and labels 2 and 3
        // read row 3.
        const gear_page::Bonus now = gear_page::bonus(hat->getPropertyInfoByLevel(level - 1, i));
        if (static_cast<size_t>(i) < m_listLabelUpgradeName.size())
            gear_page::setText(m_listLabelUpgradeName[static_cast<size_t>(i)], now.name + ":");
        if (static_cast<size_t>(i) < m_listLabelUpgradeInformation.size())
            gear_page::setText(m_listLabelUpgradeInformation[static_cast<size_t>(i)], now.value);
    }
    const bool top = level >= hat->maxLevel;
    // Labels 2 and 3 belong to bonuses 0 and 1, hence the subtraction of 2. At the top level they
    // are hidden and the lookup beyond it is skipped.
    for (size_t i = 2; i < 4 && i < m_listLabelUpgradeInformation.size(); ++i) {
        gear_page::showText(m_listLabelUpgradeInformation[i], !top);
        if (!top)
            gear_page::setText(
                m_listLabelUpgradeInformation[i],
                gear_page::bonus(hat->getPropertyInfoByLevel(level, static_cast<int>(i) - 2)).value);
    }
}

void UIHat::RefreshUnlock() {
    auto hat = m_hatConfig();
    gear_page::setText(
        m_labelUnlockInformation,
        hat ? hat->Iitem().description : CollectibleRow::inventoryItem(getPackageItemID()).description);
}

void UIHat::RefreshUnlockUpgrade() {
    auto hat = m_hatConfig();
    // The package page has no hat and so counts as not owned, which brings up the unlock group.
    const bool owned = hat && gear_page::owned(*hat);
    gear_page::RefreshObejct(m_listObjectUnlock, m_listObjectUpgrade, !owned, owned);
}

void UIHat::RefreshPackage() {
    if (m_hatIndex != 0) return;
    const Item package = CollectibleRow::inventoryItem(getPackageItemID());
    gear_page::setText(m_labelUnlockInformation, package.description);
    gear_page::setText(m_labelName, package.name);
    if (UiImage* grade = m_spriteGrade.get()) grade->setEnabled(false);
}

void UIHat::RefreshItem() {
    auto hat = m_hatConfig();
    // The stage is set before the early return so that the package page also replaces the previous
    // hat's model.
    if (UIModelHelper* stage = m_modelHat.get())
        stage->init(hat ? hat->Iitem() : CollectibleRow::inventoryItem(getPackageItemID()), true);
    if (!hat) return;
    // The package page turned the badge off; a hat page shows it again.
    if (UiImage* grade = m_spriteGrade.get()) {
        grade->setEnabled(true);
        ImageUtil::SetSprite(*grade, hat->gradeSprite);
    }
    gear_page::setText(m_labelName, m_hatItem().name);
}

void UIHat::RefreshCarry() {
    auto hat = m_hatConfig();
    gear_page::show(m_objectCarry, hat && gear_page::owned(*hat) && hats().getCurHatItemID() != hat->itemID);
}

void UIHat::RefreshCollection() {
    auto hat = m_hatConfig();
    if (UICollocationButton* set = m_collocationButton.get()) set->init(hat ? hat->itemID : -1);
}

void UIHat::RefreshNodesButton() {
    if (m_listBottomButton.empty() || !m_listBottomButton[0]) return;
    // While the package is not owned, its tab stands after all the hats although its page is 0.
    // The other tabs map k to hat k + 1.
    const bool package = !isGetPackage();
    const int n = getCount() + (package ? 1 : 0);
    // Refers to the scene object and not to the list entry, so it stays valid when `push_back`
    // below moves the list's storage.
    SceneObject& pattern = m_listBottomButton[0]->object();
    for (int k = 0; k < n; ++k) {
        if (static_cast<size_t>(k) >= m_listBottomButton.size()) {
            SceneObject& copy = clone(pattern, pattern.parent());
            copy.setLocalPosition(glm::vec3(0));
            copy.setLocalEulerAngles(glm::vec3(0));
            copy.setLocalScale(glm::vec3(1));
            m_listBottomButton.push_back(copy.getComponent<UIBottomButton>());
        }
        UIBottomButton* tab = m_listBottomButton[static_cast<size_t>(k)].get();
        if (!tab) continue;
        tab->object().setActive(true);
        // Centres the strip on 0. With 3 hats, the package and an interval of 150, n is 4 and the
        // tabs land at -225, -75, 75 and 225.
        tab->object().setLocalPosition(
            {m_bottomButtonInterval * k - m_bottomButtonInterval * static_cast<float>(n - 1) * 0.5f, 0, 0});
        if (k == n - 1 && package) {
            tab->init(getPackageItemID(), m_hatIndex == 0);
        } else {
            auto hat = hats().getHatConfigByIndex(k + 1);
            tab->init(hat ? hat->itemID : -1, m_hatIndex == k + 1);
        }
    }
    // Drops tabs left over when the count shrinks, for example from 4 to 3 once the package is
    // owned. The lower limit of 1 keeps the pattern, without which later calls could clone
    // nothing; with no pages it is only hidden, and the loop above activates it again when there
    // is one.
    while (m_listBottomButton.size() > static_cast<size_t>(std::max(n, 1))) {
        if (UIBottomButton* extra = m_listBottomButton.back().get()) destroy(extra->object());
        m_listBottomButton.pop_back();
    }
    if (n == 0) pattern.setActive(false);
}

void UIHat::RefreshNode() {
    if (m_listNode.empty() || !m_listNode[0]) return;
    const bool package = !isGetPackage();
    // `m` is the last dot's index, not the count: 3 hats give 3 with the package and 2 without. No
    // hats and no package give -1, and nothing is drawn.
    const int m = package ? getCount() : getCount() - 1;
    if (m < 0) return;
    SceneObject& pattern = m_listNode[0]->object();
    for (int j = 0; j <= m; ++j) {
        if (static_cast<size_t>(j) >= m_listNode.size()) {
            SceneObject& copy = clone(pattern, pattern.parent());
            copy.setLocalScale(pattern.localScale());
            m_listNode.push_back(copy.getComponent<UiImage>());
        }
        UiImage* dot = m_listNode[static_cast<size_t>(j)].get();
        if (!dot) continue;
        dot->object().setLocalPosition(
            {m_nodeInterval * j - m_nodeInterval * static_cast<float>(m) * 0.5f, 0, 0});
        // Dots follow the order of the tabs, so the last one lights up for page 0 while the
        // package is on offer; otherwise dot j lights up for page j + 1.
        const bool chosen = (j == m && package) ? m_hatIndex == 0 : m_hatIndex == j + 1;
        ImageUtil::SetSprite(*dot, chosen ? m_stringNodeChoose : m_stringNodeChooseNot);
    }
}

// Shows either the unlock button or the two upgrade buttons. Both paths set or hide all three, so
// none keeps the state of the previous page.
void UIHat::RefreshUnlockUpgradeButton() {
    auto hat = m_hatConfig();
    if (!hat || !gear_page::owned(*hat)) {
        if (!hat)
            gear_page::free(m_buttonUnlockHat, gear_page::always(), "免费开启", "", TypeButtonPay::None, 0);
        else
            gear_page::pay(m_buttonUnlockHat, hat->unlockPayConfigID, gear_page::always(), "装 备", "",
                           TypeButtonPay::None, 0);
        gear_page::hide(m_buttonQuickUpgrade);
        gear_page::hide(m_buttonUpgrade);
        return;
    }
    const int level = hat->Iitem().Level();
    const int maxLevel = hat->maxLevel;
    gear_page::hide(m_buttonUnlockHat);
    // The conditions capture plain numbers, so they can outlive this call and the hat pointer. The
    // numbers are those of this redraw, so a gained level needs another `Refresh`, which
    // `onLevelEvent` supplies. At level 7 of 10 the last argument is 3.
    gear_page::pay(
        m_buttonUpgrade, hat->getUpgradePayConfigIDByLevel(level),
        [level, maxLevel] { return level < maxLevel; }, "升 级", "已满级", TypeButtonPay::Upgrade,
        std::max(0, maxLevel - level));
    gear_page::pay(
        m_buttonQuickUpgrade, hat->quickUpgradePayConfigId, [level, maxLevel] { return level < maxLevel; },
        "一键升级", "", TypeButtonPay::None, 0);
}

void UIHat::deal(DealReason reason) {
    if (auto hat = m_hatConfig()) GameHelper::dealPay(hat, reason, PayPosCustom::帽子界面, nullptr);
}

void UIHat::OnClickUnlockHat() {
    // Logged before any test, so presses that lead to no deal are recorded too.
    DebugLog::SendButtonLog(DebugLog::ButtonID::帽子解锁按钮, "");
    auto hat = m_hatConfig();
    if (!hat) {
        SorvikLog::Log("解锁宝箱");
        return;
    }
    if (hat->Iitem().Count() < 1) deal(DealReason::Unlock);
}

void UIHat::OnClickUpgradeHat() {
    DebugLog::SendButtonLog(DebugLog::ButtonID::帽子升级按钮, "");
    // Repeats the button's condition against the inventory as it is now, since the level may have
    // changed after the last redraw.
    if (auto hat = m_hatConfig(); hat && gear_page::owned(*hat) && hat->Iitem().Level() < hat->maxLevel)
        deal(DealReason::Upgrade);
}

void UIHat::OnClickQuickUpgrade() {
    DebugLog::SendButtonLog(DebugLog::ButtonID::帽子一键升级按钮, "");
    if (auto hat = m_hatConfig(); hat && gear_page::owned(*hat) && hat->Iitem().Level() < hat->maxLevel)
        deal(DealReason::QuickUpgrade);
}

void UIHat::OnClickCarry() {
    auto hat = m_hatConfig();
    if (!hat) return;
    // Ownership is not tested here; that rests on `RefreshCarry` showing the button for owned hats
    // alone. The choice affects just that button and the tabs' worn marks, so a full `Refresh` is
    // not needed.
    hats().setCurHatItemID(hat->itemID);
    RefreshCarry();
    RefreshNodesButton();
}

void UIHat::selectItem(int itemId) { hats().setCurHatItemID(itemId); }

void UIHat::OnClickPreviousHat() {
    m_hatIndex = gear_page::step(m_hatIndex, -1, isGetPackage() ? 1 : 0, getCount());
    Refresh();
    buttonToCenter();
}

void UIHat::OnClickNextHat() {
    m_hatIndex = gear_page::step(m_hatIndex, 1, isGetPackage() ? 1 : 0, getCount());
    Refresh();
    buttonToCenter();
}

void UIHat::OnClose() {
    SorvikLog::Log("UIHat:OnClose");
    pooled_panels::hide(c_name, false);
    UIMain::Show(-1);
}

void UIHat::onLevelEvent(const EventSender&, const ItemUpgradeEvent& evt) {
    // Tests the item's kind, not the displayed hat, so a level gained by another hat redraws the
    // page too.
    if (CollectibleRow::inventoryItem(evt.itemId).tag == HatConfig::c_tag) Refresh();
}

void UIHat::onCountEvent(const EventSender&, const ItemCountChangeEvent& evt) {
    const int id = evt.itemId;
    if (CollectibleRow::inventoryItem(id).tag == HatConfig::c_tag) {
        // Set before the redraw so that the carry button and the worn marks already agree with it.
        // The page stays where it is, even when the event concerns another hat.
        hats().setCurHatItemID(id);
        Refresh();
    } else {
        // An item of another kind may still be a piece of the displayed set, so the set button's
        // marks and visibility are read again.
        RefreshCollection();
    }
}
