/*
 * Chooses a page, draws it and turns clicks into deals for the backpack screen. The state shared
 * by it all is m_index: both init overloads, the swipe steps and the event handlers set it and
 * then call Refresh, which looks the page's row up anew through m_backpackConfig. Unlock and
 * upgrade clicks only start a deal; the page is redrawn later, when the inventory events reach
 * onLevelEvent or onCountEvent. The package page has no row, so a null row is what selects the
 * package variant while drawing.
 */
#include "ui/collection/gear/ui_backpack.h"

#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/collectible_row.h"
#include "meta/game_helper.h"
#include "meta/pay/vip_manager.h"
#include "ui/collection/gear/gear_page.h"
#include "ui/collection/role_stage/ui_model_helper.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/effects/tween_position.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/framework/ui_util.h"
#include "ui/framework/widgets/ui_level_star.h"
#include "ui/framework/widgets/ui_position_point.h"
#include "ui/front/button_pay_config.h"
#include "ui/front/main/ui_main.h"
#include "ui/shop/packages/package_manager.h"

namespace {
BackpackManager& backpacks() { return BackpackManager::instance(); }
}  // namespace

void UIBackpack::describe(Type<UIBackpack>& type) {
    type.field("m_listObjectUnlock", &UIBackpack::m_listObjectUnlock);
    type.field("m_listObjectUpgrade", &UIBackpack::m_listObjectUpgrade);
    type.field("m_labelName", &UIBackpack::m_labelName);
    type.field("m_labelUnlockInformation", &UIBackpack::m_labelUnlockInformation);
    type.field("m_listLabelUpgradeInformation", &UIBackpack::m_listLabelUpgradeInformation);
    type.field("m_spriteGrade", &UIBackpack::m_spriteGrade);
    type.field("m_buttonUnlock", &UIBackpack::m_buttonUnlock);
    type.field("m_stringUnlock", &UIBackpack::m_stringUnlock);
    type.field("m_stringUnlockMax", &UIBackpack::m_stringUnlockMax);
    type.field("m_buttonUpgrade", &UIBackpack::m_buttonUpgrade);
    type.field("m_stringUpgrade", &UIBackpack::m_stringUpgrade);
    type.field("m_stringUgradeMax", &UIBackpack::m_stringUgradeMax);
    type.field("m_buttonQuickUpgrade", &UIBackpack::m_buttonQuickUpgrade);
    type.field("m_stringQuick", &UIBackpack::m_stringQuick);
    type.field("m_stringQuickMax", &UIBackpack::m_stringQuickMax);
    type.field("m_objectCarry", &UIBackpack::m_objectCarry);
    type.field("m_listLevelStar", &UIBackpack::m_listLevelStar);
    type.field("m_listPosition", &UIBackpack::m_listPosition);
    type.field("m_positionPoint", &UIBackpack::m_positionPoint);
    type.field("m_spriteSkill", &UIBackpack::m_spriteSkill);
    type.field("m_labelSKill", &UIBackpack::m_labelSKill);
    type.field("m_textSkillName", &UIBackpack::m_textSkillName);
    type.field("m_objectMax", &UIBackpack::m_objectMax);
    type.field("m_objectVIP", &UIBackpack::m_objectVIP);
    type.field("m_tweenVIP", &UIBackpack::m_tweenVIP);
    type.field("m_stringBefore", &UIBackpack::m_stringBefore);
    type.field("m_stringAfter", &UIBackpack::m_stringAfter);
    type.field("m_objectProperty", &UIBackpack::m_objectProperty);
    type.field("m_objectInfo", &UIBackpack::m_objectInfo);
    type.field("m_model", &UIBackpack::m_model);
    type.method("RefreshPage", &UIBackpack::RefreshPage);
    // init is overloaded, so the cast is needed to pick the version that takes a page.
    type.method("ShowPage", static_cast<void (UIBackpack::*)(int)>(&UIBackpack::init));
    type.method("OnClickPreviousBackpack", &UIBackpack::OnClickPreviousBackpack);
    type.method("OnClickNextBackpack", &UIBackpack::OnClickNextBackpack);
    type.method("OnClickUnlockBackpack", &UIBackpack::OnClickUnlockBackpack);
    type.method("OnClickUpgradeBackpack", &UIBackpack::OnClickUpgradeBackpack);
    type.method("OnClickQuickUpgrade", &UIBackpack::OnClickQuickUpgrade);
    type.method("OnClickCarry", &UIBackpack::OnClickCarry);
    type.method("buyGift", &UIBackpack::buyGift);
    type.method("OnClose", &UIBackpack::OnClose);
}
RIPPLE_TYPE(UIBackpack);

UIBackpack::UIBackpack()
    : GearScreen(&UIBackpack::OnClickPreviousBackpack, &UIBackpack::OnClickNextBackpack) {}

// Hides the base's Show() so that the VIP marker restarts too. The instance is looked up only
// after opening, because onCreated is what sets it; if there is none, nothing is set up.
void UIBackpack::Show() {
    gear_screen::open(c_name, opening);
    if (UIBackpack* screen = s_instance.get()) {
        if (TweenPlayer* vip = screen->m_tweenVIP.get()) vip->restart();
        screen->init();
    }
}

// The base goes first: it runs init unless Show is opening the panel and will do so itself.
void UIBackpack::onEnabled() {
    GearScreen<UIBackpack>::onEnabled();
    OnEnablef();
}

void UIBackpack::onDisabled() {
    GearScreen<UIBackpack>::onDisabled();
    OnDisablef();
}

void UIBackpack::OnEnablef() {
    if (TweenPlayer* vip = m_tweenVIP.get()) vip->restart();
}

// Opens on something the player can still get: a random page among the backpacks available to
// unlock, plus page 0 while a package is left. With backpacks 2 and 4 available and a package
// left, the draw is from {2, 4, 0}. With nothing left to get, the carried backpack's page opens.
void UIBackpack::init() {
    std::vector<int> pages;
    for (const PayDataPtr& bag : GameHelper::getListAvailableUnlock(backpacks()))
        if (auto row = std::dynamic_pointer_cast<BackpackConfig>(bag)) pages.push_back(row->index);
    if (!isGetPackage()) pages.push_back(0);
    if (!pages.empty()) {
        m_index = pages[static_cast<size_t>(Random::range(0, static_cast<int>(pages.size())))];
    } else {
        // A carried backpack whose row a downloaded table lost opens the first page.
        auto carried = backpacks().getBackpackConfigByItemID(backpacks().getCurBackpackItemID());
        m_index = carried ? carried->index : 1;
    }
    Refresh(false, true);
}

// The index is taken as it is, without a range check; a page that has no row is drawn like the
// package page.
void UIBackpack::init(int index) {
    m_index = index;
    Refresh(true, true);
}

// Looked up on each call and not kept, so a reloaded table shows at the next refresh. Callers must
// handle null, which is the normal result on page 0.
std::shared_ptr<BackpackConfig> UIBackpack::m_backpackConfig() const {
    return m_index == 0 ? nullptr : backpacks().getBackpackConfigByIndex(m_index);
}

int UIBackpack::getCount() const { return backpacks().getBackpackCount(); }

// Asks the shop anew each time, so the page range can shrink while the screen is open: with 4
// backpacks the pages run 0 to 4 before the last package is bought and 1 to 4 after.
bool UIBackpack::isGetPackage() const {
    return GameHelper::getListAvailableUnlock(PackageManager::instance()).empty();
}

// Draws the whole screen for m_index. Buttons, carry mark, dots, property objects and VIP marker
// change at once, while texts and groups may wait for the slide-in. The second parameter is not
// read.
void UIBackpack::Refresh(bool isAnimation, bool) {
    RefreshUnlocUpgradekButton();
    const bool sliding = isAnimation && gear_page::slideIn(m_listPosition);
    // A slide-in calls RefreshPage when it starts. Without one, either because none was asked for
    // or because the template has no slides, it has to run here or the old page's texts would
    // stay.
    if (!sliding) RefreshPage();
    RefreshCarry();
    RefreshNode();
    RefreshBackpackProperty();
    RefreshVIP();
}

void UIBackpack::RefreshPage() {
    RefreshUnlockUpgrade();
    RefreshItem();
}

// The unlock button has three uses: opening the package on page 0, buying a backpack not yet
// owned, and showing the max-level caption on one that is fully upgraded. The two upgrade buttons
// are shown only for an owned backpack.
void UIBackpack::RefreshUnlocUpgradekButton() {
    auto bag = m_backpackConfig();
    if (!bag || !gear_page::owned(*bag)) {
        if (!bag)
            gear_page::free(m_buttonUnlock, gear_page::always(), kPackagePageButton, "", TypeButtonPay::None,
                            0);
        else
            gear_page::pay(m_buttonUnlock, bag->unlockPayConfigID, gear_page::always(), m_stringUnlock, "",
                           TypeButtonPay::None, 0);
        gear_page::hide(m_buttonUpgrade);
        gear_page::hide(m_buttonQuickUpgrade);
        return;
    }
    const int level = bag->Iitem().Level();
    const int maxLevel = bag->maxLevel;
    // The conditions capture plain numbers, so they describe the level at this refresh; a level
    // change needs another Refresh to reach the buttons.
    auto below = [level, maxLevel] { return level < maxLevel; };
    // The last argument is the number of levels left: at level 3 of 5 it is 2. The max keeps it at
    // 0 if the stored level is above the table's maxLevel.
    gear_page::pay(m_buttonUpgrade, bag->getUpgradePayConfigIDByLevel(level), below, m_stringUpgrade,
                   m_stringUgradeMax, TypeButtonPay::Upgrade, std::max(0, maxLevel - level));
    gear_page::pay(m_buttonQuickUpgrade, bag->quickUpgradePayConfigId, below, m_stringQuick, m_stringQuickMax,
                   TypeButtonPay::None, 0);
    gear_page::free(
        m_buttonUnlock, [level, maxLevel] { return level >= maxLevel; }, m_stringUnlockMax, "",
        TypeButtonPay::None, 0);
}

// The package page counts as not owned, so it shows the unlock group.
void UIBackpack::RefreshUnlockUpgrade() {
    auto bag = m_backpackConfig();
    const bool owned = bag && gear_page::owned(*bag);
    gear_page::RefreshObejct(m_listObjectUnlock, m_listObjectUpgrade, !owned, owned);
    RefreshUpgarde();
    RefreshSkill();
}

void UIBackpack::RefreshItem() {
    auto bag = m_backpackConfig();
    const Item item = bag ? bag->Iitem() : CollectibleRow::inventoryItem(packageOnPage());
    if (bag) {
        if (UiImage* grade = m_spriteGrade.get()) {
            // The package branch can leave this image hidden when its item has no sprite, so it is
            // switched on again before a grade is set.
            grade->setEnabled(true);
            ImageUtil::SetSprite(*grade, bag->gradeSprite);
        }
        gear_page::show(m_objectInfo, true);
    } else {
        gear_page::show(m_objectInfo, false);
        // A package has no grade, so its own item picture takes the grade's place.
        gear_page::setSprite(m_spriteGrade, item.spriteName);
    }
    gear_page::setText(m_labelName, item.name);
    gear_page::setText(m_labelUnlockInformation, item.description);
    if (UIModelHelper* stage = m_model.get()) stage->init(item, true);
}

// The skill card has no data of its own: picture, text and title all come from the page's item.
void UIBackpack::RefreshSkill() {
    auto bag = m_backpackConfig();
    const Item item = bag ? bag->Iitem() : CollectibleRow::inventoryItem(packageOnPage());
    gear_page::setSprite(m_spriteSkill, item.spriteName);
    gear_page::setText(m_labelSKill, item.description);
    gear_page::setText(m_textSkillName, item.name);
}

// Fills the bonus lines in label order: entries 0 and 1 for the current level, 2 and 3 for the
// next. At level 3 these are the two bonuses of level 3, then the two of level 4. A page that
// isn't owned returns early, as its upgrade group is hidden.
void UIBackpack::RefreshUpgarde() {
    auto bag = m_backpackConfig();
    if (!bag || !gear_page::owned(*bag)) return;
    const int level = GameHelper::getLevel(*bag);
    std::vector<std::string> lines;
    for (int i = 0; i < 2; ++i)
        lines.push_back(
            gear_page::line(m_stringBefore, gear_page::bonus(bag->getPropertyDataByLevel(level, i))));
    if (!m_listLevelStar.empty() && m_listLevelStar[0]) m_listLevelStar[0]->init(bag->Iitem().Level());
    // The parent of the third label holds the next-level block, so hiding it removes both
    // next-level lines together. A template with fewer than three labels has no such block.
    SceneObject* after = m_listLabelUpgradeInformation.size() > 2 && m_listLabelUpgradeInformation[2]
                             ? m_listLabelUpgradeInformation[2]->object().parent()
                             : nullptr;
    // At the top level there is no next bonus to read, so only two lines are made; labels 2 and 3
    // keep their old text inside the hidden block.
    if (GameHelper::isMaxLevel(*bag)) {
        gear_page::show(m_objectMax, true);
        if (after) after->setActive(false);
    } else {
        for (int i = 0; i < 2; ++i)
            lines.push_back(
                gear_page::line(m_stringAfter, gear_page::bonus(bag->getPropertyDataByLevel(level + 1, i))));
        if (m_listLevelStar.size() > 1 && m_listLevelStar[1])
            m_listLevelStar[1]->init(bag->Iitem().Level() + 1);
        if (after) after->setActive(true);
        gear_page::show(m_objectMax, false);
    }
    // Bounded by both lists, since a template may have fewer labels than there are lines.
    for (size_t i = 0; i < lines.size() && i < m_listLabelUpgradeInformation.size(); ++i)
        gear_page::setText(m_listLabelUpgradeInformation[i], lines[i]);
}

// Offered only for an owned backpack that isn't the one being carried.
void UIBackpack::RefreshCarry() {
    auto bag = m_backpackConfig();
    gear_page::show(m_objectCarry,
                    bag && gear_page::owned(*bag) && backpacks().getCurBackpackItemID() != bag->itemID);
}

// Page 3 shows entry 2 alone. Page 0 gives −1, which matches no entry, so all are hidden.
void UIBackpack::RefreshBackpackProperty() {
    for (size_t i = 0; i < m_objectProperty.size(); ++i)
        gear_page::show(m_objectProperty[i], static_cast<int>(i) == m_index - 1);
}

void UIBackpack::RefreshVIP() { gear_page::show(m_objectVIP, VIPManager::hasNextLevel(0)); }

// The package page takes the last dot although its index is 0. With 4 backpacks and a package left
// there are 5 dots: page 1 is dot 0, page 4 is dot 3 and page 0 is dot 4. This fits the swipe
// order, where page 4 is followed by page 0.
void UIBackpack::RefreshNode() {
    UIPositionPoint* dots = m_positionPoint.get();
    if (!dots) return;
    if (isGetPackage())
        dots->init(m_index - 1, getCount());
    else
        dots->init(m_index == 0 ? getCount() : m_index - 1, getCount() + 1);
}

// Does nothing on the package page, which has no row. No redraw happens here; the item events see
// to that.
void UIBackpack::deal(DealReason reason) {
    if (auto bag = m_backpackConfig()) GameHelper::dealPay(bag, reason, PayPosCustom::背包界面, nullptr);
}

// The click is logged before any check, so clicks without effect are counted too. On an owned
// backpack at its top level, where the button is just a caption, nothing more happens.
void UIBackpack::OnClickUnlockBackpack() {
    DebugLog::SendButtonLog(DebugLog::ButtonID::背包解锁按钮, "");
    // On the package page the same button opens the package the page shows, which names its own price.
    if (m_index == 0) {
        buyGift();
        return;
    }
    // The only way to own a backpack: the unlock deal, as on the weapon and hat screens.
    if (auto bag = m_backpackConfig(); bag && !gear_page::owned(*bag)) deal(DealReason::Unlock);
}

void UIBackpack::OnClickUpgradeBackpack() {
    DebugLog::SendButtonLog(DebugLog::ButtonID::背包升级按钮, "");
    // Ownership and level are read again at the click, since the button's own condition dates from
    // the last refresh.
    if (auto bag = m_backpackConfig(); bag && gear_page::owned(*bag) && bag->Iitem().Level() < bag->maxLevel)
        deal(DealReason::Upgrade);
}

void UIBackpack::OnClickQuickUpgrade() {
    DebugLog::SendButtonLog(DebugLog::ButtonID::背包一健升级按钮, "");
    if (auto bag = m_backpackConfig(); bag && gear_page::owned(*bag) && bag->Iitem().Level() < bag->maxLevel)
        deal(DealReason::QuickUpgrade);
}

// The choice is stored before RefreshCarry, which compares against it to hide the carry button.
// The tip is optional: without a UIManager the backpack is still carried.
void UIBackpack::OnClickCarry() {
    auto bag = m_backpackConfig();
    if (!bag || !gear_page::owned(*bag)) return;
    if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip("装备成功");
    backpacks().setCurBackpackItemID(bag->itemID);
    RefreshCarry();
}

void UIBackpack::selectItem(int itemId) { backpacks().setCurBackpackItemID(itemId); }

// The draw is remembered because one page asks for it several times: RefreshItem, RefreshSkill and
// then the click must all get the same package.
int UIBackpack::packageOnPage() {
    std::vector<PayDataPtr> left = GameHelper::getListAvailableUnlock(PackageManager::instance());
    // Returning here also keeps the draw below from indexing an empty list. The remembered package
    // is left unchanged.
    if (left.empty()) return kPackageItem;
    for (const PayDataPtr& package : left)
        if (package->Iitem().itemId == m_packageOnPage) return m_packageOnPage;
    m_packageOnPage =
        left[static_cast<size_t>(Random::range(0, static_cast<int>(left.size())))]->Iitem().itemId;
    return m_packageOnPage;
}

// The check for an empty list is needed because packageOnPage falls back to the role package when
// none is left, and the popup would then offer something no longer for sale.
void UIBackpack::buyGift() {
    // The package the page shows is the one it opens: the random pick is made when the page shows it.
    if (GameHelper::getListAvailableUnlock(PackageManager::instance()).empty()) return;
    PackageManager::showPopup(packageOnPage(), PayPosCustom::背包界面);
}

// With 4 backpacks, going back from page 1 leads to page 0 while a package is left, otherwise to
// page 4.
void UIBackpack::OnClickPreviousBackpack() {
    m_index = gear_page::step(m_index, -1, isGetPackage() ? 1 : 0, getCount());
    Refresh(true, true);
}

// The same range as going back: from page 4 of 4 it leads to page 0 while a package is left,
// otherwise to page 1.
void UIBackpack::OnClickNextBackpack() {
    m_index = gear_page::step(m_index, 1, isGetPackage() ? 1 : 0, getCount());
    Refresh(true, true);
}

void UIBackpack::OnClose() {
    pooled_panels::hide(c_name, false);
    UIMain::Show(-1);
}

// The listeners stay on while the screen is hidden, so events arriving then are dropped; opening
// the screen again draws it afresh.
void UIBackpack::onLevelEvent(const EventSender&, const ItemUpgradeEvent& evt) {
    if (!GameHelper::isOnEnable(*this)) return;
    const std::string tag = CollectibleRow::inventoryItem(evt.itemId).tag;
    if (tag == BackpackConfig::c_tag) {
        // The page stays the same, so it is redrawn in place without a slide.
        Refresh(false, false);
    } else if (tag == "role" && isGetPackage()) {
        // With no package left page 0 no longer exists, so the screen moves to the first backpack.
        m_index = 1;
        Refresh(true, true);
    }
}

void UIBackpack::onCountEvent(const EventSender&, const ItemCountChangeEvent& evt) {
    if (!GameHelper::isOnEnable(*this)) return;
    const int id = evt.itemId;
    const std::string tag = CollectibleRow::inventoryItem(id).tag;
    if (tag == BackpackConfig::c_tag) {
        // A backpack whose count changes while the screen is shown becomes the carried one. This
        // comes before Refresh so that the carry button is already hidden in the redraw.
        backpacks().setCurBackpackItemID(id);
        Refresh(false, true);
    } else if (tag == "package" && isGetPackage()) {
        // The last package is gone and page 0 with it, so m_index must move to a page that still
        // exists before the redraw.
        m_index = 1;
        Refresh(false, true);
    }
}
