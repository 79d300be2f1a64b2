/*
 * Drives the weapon screen from one piece of state, the page index, from which the weapon's row is
 * looked up again by each refresh and click. Opening, paging and inventory events all end in
 * Refresh, which writes the buttons, texts, carry mark, set button, page dots and upgrade
 * progress. Clicks that buy something only start a deal; the page changes when the resulting level
 * or count event arrives. Both events also make the affected weapon the carried one. With no row,
 * as on page 0, the texts come from the gift package's item and the weapon actions do nothing.
 */
#include "ui/collection/gear/equipment_ui.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/canvas/widgets/slider.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/collectible_table.h"
#include "foundation/items/item.h"
#include "foundation/sorvik/sorvik_log.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/collectible_row.h"
#include "meta/collection/equipment_manage.h"
#include "meta/game_helper.h"
#include "meta/pay/calls_manager.h"
#include "meta/pay/vip_manager.h"
#include "ui/collection/gear/gear_page.h"
#include "ui/collection/gear/ui_collocation_button.h"
#include "ui/collection/role_stage/ui_model_helper.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/effects/tween_position.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/widgets/ui_level_star.h"
#include "ui/framework/widgets/ui_position_point.h"
#include "ui/front/button_pay_config.h"
#include "ui/front/main/ui_main.h"

namespace {
EquipmentManage& weapons() { return EquipmentManage::instance(); }

/// What a bonus bar moves to: the display value as a whole number, or the
/// row's critical bonus when the value is no whole number ("12%").
int barTarget(int additionId) {
    // A row with fewer than two description entries gives an empty text here instead of a read
    // past the end of the list.
    const AdditionItem& row = AdditionManager::instance().GetAddition(additionId);
    const std::string value = row.descList.size() > 1 ? row.descList[1] : "";
    if (std::optional<int> whole = text::parseInt(value)) return *whole;
    return static_cast<int>(row.critAddValue());
}
}  // namespace

void EquipmentUI::describe(Type<EquipmentUI>& type) {
    type.field("m_listObjectUnlock", &EquipmentUI::m_listObjectUnlock);
    type.field("m_listObjectUpgrade", &EquipmentUI::m_listObjectUpgrade);
    type.field("m_labelName", &EquipmentUI::m_labelName);
    type.field("m_labelUnlockInformation", &EquipmentUI::m_labelUnlockInformation);
    type.field("m_spriteGrade", &EquipmentUI::m_spriteGrade);
    type.field("m_listLabelUpgradeInformation", &EquipmentUI::m_listLabelUpgradeInformation);
    type.field("m_objectUpgradeNext", &EquipmentUI::m_objectUpgradeNext);
    type.field("m_listSliderUpgrade", &EquipmentUI::m_listSliderUpgrade);
    type.field("m_textBottomName", &EquipmentUI::m_textBottomName);
    type.field("m_textBottomInfomation", &EquipmentUI::m_textBottomInfomation);
    type.field("m_imageBottom", &EquipmentUI::m_imageBottom);
    type.field("m_buttonUnlock", &EquipmentUI::m_buttonUnlock);
    type.field("m_stringUnlock", &EquipmentUI::m_stringUnlock);
    type.field("m_stringUnlockMax", &EquipmentUI::m_stringUnlockMax);
    type.field("m_buttonUpgrade", &EquipmentUI::m_buttonUpgrade);
    type.field("m_stringUpgrade", &EquipmentUI::m_stringUpgrade);
    type.field("m_stringUpgradeReborn", &EquipmentUI::m_stringUpgradeReborn);
    type.field("m_stringUpgradeMax", &EquipmentUI::m_stringUpgradeMax);
    type.field("m_buttonQuickUpgrade", &EquipmentUI::m_buttonQuickUpgrade);
    type.field("m_stringQuickUpgrade", &EquipmentUI::m_stringQuickUpgrade);
    type.field("m_stringQuickUpgradeMax", &EquipmentUI::m_stringQuickUpgradeMax);
    type.field("m_buttonEvolution", &EquipmentUI::m_buttonEvolution);
    type.field("m_stringEvolutionUpgrade", &EquipmentUI::m_stringEvolutionUpgrade);
    type.field("m_stringEvolutionMax", &EquipmentUI::m_stringEvolutionMax);
    type.field("m_objectVIP", &EquipmentUI::m_objectVIP);
    type.field("m_objectCarry", &EquipmentUI::m_objectCarry);
    type.field("m_modelDefault", &EquipmentUI::m_modelDefault);
    type.field("m_collocationButton", &EquipmentUI::m_collocationButton);
    type.field("m_positionPoint", &EquipmentUI::m_positionPoint);
    type.field("m_listLevelStar", &EquipmentUI::m_listLevelStar);
    type.field("m_objectMax", &EquipmentUI::m_objectMax);
    type.field("m_objectInfoUnlock", &EquipmentUI::m_objectInfoUnlock);
    type.field("m_objectInfoUpgrade", &EquipmentUI::m_objectInfoUpgrade);
    type.field("m_textUpgradeProgress", &EquipmentUI::m_textUpgradeProgress);
    type.field("m_sliderUpgradeProgress", &EquipmentUI::m_sliderUpgradeProgress);
    type.field("m_listPostion", &EquipmentUI::m_listPostion);
    type.field("m_FDurationSlider", &EquipmentUI::m_FDurationSlider);
    type.field("m_listObejctPropertyUnlock", &EquipmentUI::m_listObejctPropertyUnlock);
    type.field("m_textEvolutionInfo", &EquipmentUI::m_textEvolutionInfo);
    type.field("m_listStringEvolutionInfo", &EquipmentUI::m_listStringEvolutionInfo);
    // Listed beside the click handlers because the start of a slide-in runs it; Refresh leaves the
    // call out when a slide has begun.
    type.method("RefreshPage", &EquipmentUI::RefreshPage);
    type.method("OnClickPreviousEquipment", &EquipmentUI::OnClickPreviousEquipment);
    type.method("OnClickNextEquipment", &EquipmentUI::OnClickNextEquipment);
    type.method("OnClickUnlockEquipment", &EquipmentUI::OnClickUnlockEquipment);
    type.method("OnClickUpgradeEquipment", &EquipmentUI::OnClickUpgradeEquipment);
    type.method("OnClickQuickUpgrade", &EquipmentUI::OnClickQuickUpgrade);
    type.method("OnClickEvolution", &EquipmentUI::OnClickEvolution);
    type.method("OnClickCarry", &EquipmentUI::OnClickCarry);
    type.method("OnClose", &EquipmentUI::OnClose);
}
RIPPLE_TYPE(EquipmentUI);

// Hands the base class the same two paging methods that are registered as click handlers, so both
// ways of paging share one wrap-around rule.
EquipmentUI::EquipmentUI()
    : GearScreen(&EquipmentUI::OnClickPreviousEquipment, &EquipmentUI::OnClickNextEquipment) {}

// Opens on a random weapon among those available to unlock, so two openings can show different
// pages. With nothing to unlock it opens on the carried weapon. An entry that is not a weapon row
// fails the cast and gives page 1. No slide is asked for, so the texts are written at once.
void EquipmentUI::init() {
    std::vector<PayDataPtr> locked = GameHelper::getListAvailableUnlock(weapons());
    if (!locked.empty()) {
        auto row = std::dynamic_pointer_cast<EquipmentConfig>(
            locked[static_cast<size_t>(Random::range(0, static_cast<int>(locked.size())))]);
        m_index = row ? row->index : 1;
    } else {
        // A carried weapon whose row a downloaded table lost opens the first page.
        auto carried = weapons().getEquipmentByItemID(weapons().getCurEquipmentItemID());
        m_index = carried ? carried->index : 1;
    }
    Refresh(false, true);
}

// Opens a chosen page with the slide-in; 0 selects the package page.
void EquipmentUI::init(int index) {
    m_index = index;
    Refresh(true, true);
}

// The row is looked up on each call and not kept, so a page change or a reloaded table shows at
// the next use. Callers must allow for null.
std::shared_ptr<EquipmentConfig> EquipmentUI::m_equipmentConfig() const {
    return m_index == 0 ? nullptr : weapons().getEquipmentByIndex(m_index);
}

Item EquipmentUI::m_equipmentItem() const {
    auto row = m_equipmentConfig();
    return row ? row->Iitem() : Item();
}

int EquipmentUI::getCount() const { return weapons().getEquipmentCount(); }

// Only the texts and groups of RefreshPage wait for a slide. The buttons, carry mark, set button,
// dots and progress already belong to the new page when the slide starts.
void EquipmentUI::Refresh(bool isAnimation, bool) {
    RefreshUnlockUpgradeButton();
    // The slide-ins' start writes the new page; without one it is written now.
    if (!isAnimation || !gear_page::slideIn(m_listPostion)) RefreshPage();
    RefreshCarry();
    RefreshCollection();
    RefreshNode();
    RefreshProgress();
}

void EquipmentUI::RefreshAnimation() { gear_page::slideIn(m_listPostion); }

void EquipmentUI::RefreshPage() {
    RefreshUnlockUpgrade();
    RefreshItem();
}

void EquipmentUI::RefreshUnlockUpgrade() {
    auto row = m_equipmentConfig();
    // With no row this is false, so page 0 shows the unlock group.
    const bool owned = row && gear_page::owned(*row);
    gear_page::RefreshObejct(m_listObjectUnlock, m_listObjectUpgrade, !owned, owned);
    RefreshUpgarde();
    RefreshBottomInfo();
}

void EquipmentUI::RefreshItem() {
    // Without a row the package's item supplies the name, description and model, and the
    // weapon-only parts are switched off before the early return. That return also keeps page 0
    // away from the index arithmetic below, where m_index - 1 would be negative.
    auto row = m_equipmentConfig();
    const Item item =
        row ? row->Iitem() : CollectibleRow::inventoryItem(CallsManager::instance().getZXJPackage());
    for (const Ref<Text>& name : m_labelName) gear_page::setText(name, item.name);
    gear_page::setText(m_labelUnlockInformation, item.description);
    if (UIModelHelper* stage = m_modelDefault.get()) stage->init(item, true);
    if (!row) {
        if (UiImage* grade = m_spriteGrade.get()) grade->setEnabled(false);
        gear_page::show(m_objectInfoUnlock, true);
        gear_page::show(m_objectInfoUpgrade, false);
        gear_page::showAll(m_listObejctPropertyUnlock, false);
        return;
    }
    const bool owned = gear_page::owned(*row);
    gear_page::setSprite(m_spriteGrade, row->gradeSprite);
    gear_page::show(m_objectInfoUnlock, !owned);
    gear_page::show(m_objectInfoUpgrade, owned);
    // Leaves one entry at most switched on: page 3 shows entry 2 and hides the others.
    for (size_t i = 0; i < m_listObejctPropertyUnlock.size(); ++i)
        gear_page::show(m_listObejctPropertyUnlock[i], static_cast<int>(i) == m_index - 1);
    // A downloaded table may hold more weapons than the template has texts for.
    const size_t text = static_cast<size_t>(m_index - 1);
    gear_page::setText(m_textEvolutionInfo,
                       text < m_listStringEvolutionInfo.size() ? m_listStringEvolutionInfo[text] : "");
}

void EquipmentUI::RefreshBottomInfo() {
    auto row = m_equipmentConfig();
    const Item item =
        row ? row->Iitem() : CollectibleRow::inventoryItem(CallsManager::instance().getZXJPackage());
    gear_page::setText(m_textBottomName, item.name);
    gear_page::setText(m_textBottomInfomation, item.description);
    gear_page::setSprite(m_imageBottom, item.spriteName);
}

// The carry button shows only for an owned weapon that is not the carried one, so it must be
// refreshed after the carried weapon changes.
void EquipmentUI::RefreshCarry() {
    auto row = m_equipmentConfig();
    gear_page::show(m_objectCarry,
                    row && gear_page::owned(*row) && weapons().getCurEquipmentItemID() != row->equipmentID);
}

void EquipmentUI::RefreshCollection() {
    auto row = m_equipmentConfig();
    // Where the page has no weapon, -1 takes the place of the item id.
    if (UICollocationButton* set = m_collocationButton.get()) set->init(row ? row->equipmentID : -1);
}

void EquipmentUI::RefreshNode() {
    // The dots count from 0 and the pages from 1, so page 1 lights dot 0; page 0 passes -1.
    if (UIPositionPoint* dots = m_positionPoint.get()) dots->init(m_index - 1, getCount());
}

void EquipmentUI::RefreshProgress() {
    auto row = m_equipmentConfig();
    if (!row) return;
    Slider* bar = m_sliderUpgradeProgress.get();
    // At the top level there is no next upgrade to count towards, so the bar and its text are
    // hidden, and both are switched on again below for other levels.
    if (GameHelper::isMaxLevel(*row)) {
        if (bar) bar->object().setActive(false);
        gear_page::showText(m_textUpgradeProgress, false);
        return;
    }
    // The unlock itself counts as the first upgrade, so one is taken off: a weapon just unlocked
    // has a count of 1 and shows 0 done. With a count of 3 and 4 needed the text reads "2/4" and
    // the bar stands at 0.5. Level 1 reads entry 0 of the needed counts.
    const int done = weapons().getEquipmentUpgradeCount(row->equipmentID) - 1;
    const int need = collectible::at(row->upgradeCounts, GameHelper::getLevel(*row) - 1, 1);
    if (bar) {
        bar->object().setActive(true);
        // A need of 0 gives an empty bar instead of a division by zero.
        bar->set(need > 0 ? static_cast<float>(done) / static_cast<float>(need) : 0.0f);
    }
    gear_page::showText(m_textUpgradeProgress, true);
    gear_page::setText(m_textUpgradeProgress, std::to_string(done) + "/" + std::to_string(need));
}

// Moves one bonus bar from its present value to the target. An index beyond the template's list or
// an empty slot is skipped, so callers need not check how many bars the template has.
void EquipmentUI::tweenSlider(int index, int endPos) {
    if (index < 0 || static_cast<size_t>(index) >= m_listSliderUpgrade.size()) return;
    Slider* bar = m_listSliderUpgrade[static_cast<size_t>(index)].get();
    if (!bar) return;
    const std::string key = getStringKey(index);
    // An earlier move of the same bar is stopped first. Without this, quick paging would leave two
    // tweens writing different values to one slider.
    tween::kill(key);
    // The callback holds a Ref and tests it on each step, because the bar may be gone before the
    // tween ends.
    Ref<Slider> target = bar;
    auto showFill = [target](float v) {
        if (!target) return;
        target->set(v);
        // The fill object is hidden at exactly 0 and comes back with the first other value.
        if (target->fill) target->fill->object().setActive(v != 0);
    };
    // The start value is cut to a whole number: a bar stopped at 7.6 sets off from 7.
    tween::value(static_cast<float>(static_cast<int>(bar->value)), static_cast<float>(endPos),
                 m_FDurationSlider, showFill)
        .id(key)
        .link(*bar);
}

// Writes the four bonuses of the present level and, below the top, those of the next. It runs for
// weapons not yet owned too, as only a missing row stops it.
void EquipmentUI::RefreshUpgarde() {
    auto row = m_equipmentConfig();
    if (!row) return;
    const int level = GameHelper::getLevel(*row);
    // Labels the template does not have are skipped, so the fixed numbering below cannot run past
    // the list.
    auto text = [this](size_t i, const std::string& s) {
        if (i < m_listLabelUpgradeInformation.size()) gear_page::setText(m_listLabelUpgradeInformation[i], s);
    };
    // Bonus 2 goes to labels 4 and 5 and to bar 2.
    for (int i = 0; i < 4; ++i) {
        const int id = row->getPropertyDataByLevel(level, i);
        const gear_page::Bonus b = gear_page::bonus(id);
        text(static_cast<size_t>(2 * i), b.name + ":");
        text(static_cast<size_t>(2 * i + 1), b.value);
        tweenSlider(i, barTarget(id));
    }
    // Stars count within the evolution stage: with a maxLevel of 10, level 13 after one evolution
    // shows 3.
    const int inStage = level - GameHelper::getRebornCount(*row) * row->maxLevel;
    if (!m_listLevelStar.empty() && m_listLevelStar[0]) m_listLevelStar[0]->init(inStage);
    // This exit must stay ahead of the second loop, which reads the bonuses of level + 1.
    if (GameHelper::isMaxLevel(*row)) {
        gear_page::show(m_objectMax, true);
        gear_page::show(m_objectUpgradeNext, false);
        return;
    }
    gear_page::show(m_objectUpgradeNext, true);
    // The next-level half starts at label 8 and bar 4, with two bars to a bonus: bonus 2 uses
    // labels 12 and 13, bar 8 for the present value and bar 9 for the next.
    for (int i = 0; i < 4; ++i) {
        const int now = row->getPropertyDataByLevel(level, i);
        const int next = row->getPropertyDataByLevel(level + 1, i);
        const gear_page::Bonus b = gear_page::bonus(next);
        text(static_cast<size_t>(8 + 2 * i), b.name + ":");
        text(static_cast<size_t>(9 + 2 * i), b.value);
        tweenSlider(4 + 2 * i, barTarget(now));
        tweenSlider(5 + 2 * i, barTarget(next));
    }
    if (m_listLevelStar.size() > 1 && m_listLevelStar[1]) m_listLevelStar[1]->init(inStage + 1);
    gear_page::show(m_objectMax, false);
}

// Sets the four buttons for one of three cases: no weapon, not owned, owned. The first two leave
// only the unlock button visible. For an owned weapon that same button turns into the evolution
// button, or into a plain label at the top level, so OnClickUnlockEquipment has to tell the cases
// apart in the same way.
void EquipmentUI::RefreshUnlockUpgradeButton() {
    auto row = m_equipmentConfig();
    if (!row) {
        gear_page::free(m_buttonUnlock, gear_page::always(), "免费开启", "", TypeButtonPay::None, 0);
        gear_page::hide(m_buttonQuickUpgrade);
        gear_page::hide(m_buttonUpgrade);
        gear_page::hide(m_buttonEvolution);
        return;
    }
    EquipmentConfig& w = *row;
    if (!gear_page::owned(w)) {
        gear_page::pay(m_buttonUnlock, w.unlockPayConfigId, gear_page::always(), m_stringUnlock, "",
                       TypeButtonPay::Unlock, 0);
        gear_page::hide(m_buttonQuickUpgrade);
        gear_page::hide(m_buttonUpgrade);
        gear_page::hide(m_buttonEvolution);
    } else {
        const int level = GameHelper::getLevel(w);
        const bool top = GameHelper::isMaxLevel(w);
        // Due means the weapon stands at the top of a stage with an evolution as its next step. It
        // shuts off both upgrade buttons and opens the evolution on the unlock button.
        const bool due = GameHelper::isReborn(w) && !top;
        const bool left = !GameHelper::isRebornMax(w);
        // Keeps the remainder below from dividing by zero when a row has a maxLevel of 0.
        const int maxLevel = std::max(1, w.maxLevel);
        // The last number is the count of levels left in the stage: with a maxLevel of 10, level
        // 13 gives 10 - 3 = 7. At a due evolution it is 1, where the formula would give 10 for
        // level 10. The condition captures its flags by value, as the locals are gone when the
        // button calls it, so it changes only with the next refresh.
        gear_page::pay(
            m_buttonUpgrade, w.getUpgradePayConfigID(w.Iitem().Level()), [top, due] { return !top && !due; },
            due ? "" : m_stringUpgrade, m_stringUpgradeMax, TypeButtonPay::Upgrade,
            due ? 1 : maxLevel - level % maxLevel);
        gear_page::pay(
            m_buttonQuickUpgrade, w.quickUpgradePayConfigId, [top, due] { return !top && !due; },
            m_stringQuickUpgrade, m_stringQuickUpgradeMax, TypeButtonPay::QuickUpgrade, 0);
        if (top)
            gear_page::free(m_buttonUnlock, gear_page::always(), m_stringUnlockMax, "", TypeButtonPay::None,
                            0);
        else
            gear_page::pay(
                m_buttonUnlock, w.getUpgradePayConfigID(GameHelper::getRebornLevel(w)),
                [left, due] { return left && due; }, m_stringEvolutionUpgrade, "", TypeButtonPay::Reborn, 0);
        // Opposite in timing to the evolution on the unlock button: this one is open while
        // evolutions are left and none is due yet.
        gear_page::pay(
            m_buttonEvolution, w.quickEvolutionPayConfigId, [left, due] { return left && !due; },
            m_stringEvolutionUpgrade, m_stringEvolutionMax, TypeButtonPay::QuickReborn, 0);
    }
    // The badge shows while the current offer would still improve this weapon. With an offered
    // level of 5 it shows for an unowned weapon or one at level 4, and is hidden from level 5 on.
    const VipMessage* offer = VIPManager::getBuyMessage();
    gear_page::show(m_objectVIP,
                    offer && offer->bindItemId == w.equipmentID &&
                        (!gear_page::owned(w) || GameHelper::getLevel(w) < offer->bindItemLevel));
}

void EquipmentUI::deal(DealReason reason) {
    if (auto row = m_equipmentConfig()) GameHelper::dealPay(row, reason, PayPosCustom::武器界面, nullptr);
}

// Repeats the button's own cases at the moment of the click. An unowned weapon is unlocked, one at
// a stage's top evolves, and in other states the click does nothing. Page 0 only writes a log
// line.
void EquipmentUI::OnClickUnlockEquipment() {
    auto row = m_equipmentConfig();
    if (!row) {
        SorvikLog::Log("解锁宝箱");
        return;
    }
    if (!gear_page::owned(*row))
        deal(DealReason::Unlock);
    else if (!GameHelper::isRebornMax(*row) && GameHelper::isReborn(*row) && !GameHelper::isMaxLevel(*row))
        deal(DealReason::Upgrade);  // the evolution from a stage's top
}

void EquipmentUI::OnClickUpgradeEquipment() {
    if (auto row = m_equipmentConfig(); row && gear_page::owned(*row) && !GameHelper::isMaxLevel(*row))
        deal(DealReason::Upgrade);
}

void EquipmentUI::OnClickQuickUpgrade() {
    auto row = m_equipmentConfig();
    if (!row || !gear_page::owned(*row) || GameHelper::isMaxLevel(*row)) return;
    // At a stage's top the quick upgrade would aim at the level it stands on: the evolution comes first.
    if (GameHelper::isReborn(*row)) return;
    deal(DealReason::QuickUpgrade);
}

// Does not go through deal(), because the price and the target level are passed explicitly here:
// when getRebornLevel gives 10, the deal aims at level 11.
void EquipmentUI::OnClickEvolution() {
    auto row = m_equipmentConfig();
    if (!row || !gear_page::owned(*row) || GameHelper::isRebornMax(*row)) return;
    GameHelper::dealPay(row, DealReason::Upgrade, PayPosCustom::武器界面, row->quickEvolutionPayConfigId,
                        GameHelper::getRebornLevel(*row) + 1, nullptr);
}

void EquipmentUI::OnClickCarry() {
    auto row = m_equipmentConfig();
    if (!row || !gear_page::owned(*row)) return;
    if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip("装备成功!");
    // Must come before RefreshCarry, which compares the page's weapon with the carried one to hide
    // the button.
    weapons().setCurEquipmentItemID(row->equipmentID);
    RefreshCarry();
}

void EquipmentUI::selectItem(int itemId) { weapons().setCurEquipmentItemID(itemId); }

void EquipmentUI::OnClickPreviousEquipment() {
    // From page 0 the step counts from page 1, so going back wraps to the last weapon. Page 0
    // cannot be reached by paging, as the first page passed to step is 1.
    m_index = gear_page::step(m_index < 1 ? 1 : m_index, -1, 1, getCount());
    Refresh(true, true);
}

void EquipmentUI::OnClickNextEquipment() {
    m_index = gear_page::step(m_index, 1, 1, getCount());
    Refresh(true, true);
}

void EquipmentUI::OnClose() {
    SorvikLog::Log("EquipmentUI:OnClose");
    if (UIModelHelper* stage = m_modelDefault.get()) stage->init(Item(0), false);
    pooled_panels::hide(Name, false);
    UIMain::Show(-1);
}

// Items with another tag are ignored, and so are events while the screen is not enabled. The
// weapon is made the carried one before the refresh, so the carry button already reflects it.
void EquipmentUI::onLevelEvent(const EventSender&, const ItemUpgradeEvent& evt) {
    if (!GameHelper::isOnEnable(*this)) return;
    const int id = evt.itemId;
    const Item item = CollectibleRow::inventoryItem(id);
    if (item.tag != EquipmentConfig::c_tag) return;
    weapons().setCurEquipmentItemID(id);
    auto row = m_equipmentConfig();
    // Only a fresh unlock slides the page in: the item at the row's minLevel with an upgrade count
    // of 1. Later upgrades redraw in place.
    const bool unlocked = row && item.Level() == row->minLevel && weapons().getEquipmentUpgradeCount(id) == 1;
    Refresh(unlocked, true);
}

void EquipmentUI::onCountEvent(const EventSender&, const ItemCountChangeEvent& evt) {
    if (!GameHelper::isOnEnable(*this)) return;
    const int id = evt.itemId;
    if (CollectibleRow::inventoryItem(id).tag == EquipmentConfig::c_tag) {
        weapons().setCurEquipmentItemID(id);
        Refresh(true, true);
    } else {
        // Other items can still matter to an outfit set, whose pieces may be hats or pets, so the
        // set button alone is refreshed.
        RefreshCollection();
    }
}
