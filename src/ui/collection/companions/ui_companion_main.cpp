/*
 * Runs a screen whose whole state hangs on `m_index`, the 1-based place of the companion shown:
 * the row is looked up from it on each use, so a page changes by moving the index and calling
 * `Refresh`. Clicks and item events change the carried slots or start a payment, and the redraw
 * reads the results back from the manager. `m_IlastFighting` keeps the power last drawn, so
 * `showUpDownAnimator` has to run before `Refresh`, which overwrites it. `Show` and `onEnabled`
 * both lead to `initPage`, and `opening` keeps one opening from running it twice.
 */
#include "ui/collection/companions/ui_companion_main.h"

#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item.h"
#include "meta/collection/collectible_row.h"
#include "meta/collection/companion_manager.h"
#include "meta/collection/skill_config_manager.h"
#include "meta/collection/skill_v2.h"
#include "meta/game_helper.h"
#include "ui/collection/companions/companion_screens.h"
#include "ui/collection/companions/companion_up_down.h"
#include "ui/collection/companions/ui_companion_bottom_button.h"
#include "ui/collection/companions/ui_companion_card.h"
#include "ui/collection/gear/gear_page.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/dialogs/ui_universal_view.h"
#include "ui/framework/effects/tween_pop.h"
#include "ui/framework/effects/tween_position.h"
#include "ui/framework/widgets/ui_number.h"
#include "ui/framework/widgets/ui_position_point.h"
#include "ui/front/button_pay_config.h"
#include "ui/front/main/ui_main.h"
#include "ui/shop/packages/ui_package_offer.h"

namespace {
CompanionManager& companions() { return CompanionManager::instance(); }
}  // namespace

void UICompanionMain::describe(Type<UICompanionMain>& type) {
    type.field("m_listObjectUnlock", &UICompanionMain::m_listObjectUnlock);
    type.field("m_listObjectUpgrade", &UICompanionMain::m_listObjectUpgrade);
    type.field("m_buttonUnlock", &UICompanionMain::m_buttonUnlock);
    type.field("m_stringUnlock", &UICompanionMain::m_stringUnlock);
    type.field("m_stringUnlockMax", &UICompanionMain::m_stringUnlockMax);
    type.field("m_buttonUpgrade", &UICompanionMain::m_buttonUpgrade);
    type.field("m_stringUpgrade", &UICompanionMain::m_stringUpgrade);
    type.field("m_stringUpgradeMax", &UICompanionMain::m_stringUpgradeMax);
    type.field("m_buttonQuickUpgrade", &UICompanionMain::m_buttonQuickUpgrade);
    type.field("m_stringQuickUpgrade", &UICompanionMain::m_stringQuickUpgrade);
    type.field("m_stringQuickUpgradeMax", &UICompanionMain::m_stringQuickUpgradeMax);
    type.field("m_buttonCarry", &UICompanionMain::m_buttonCarry);
    type.field("m_stringCarry", &UICompanionMain::m_stringCarry);
    type.field("m_stringCarrryNot", &UICompanionMain::m_stringCarrryNot);
    type.field("m_vec3CarryMax", &UICompanionMain::m_vec3CarryMax);
    type.field("m_vec3CarryMin", &UICompanionMain::m_vec3CarryMin);
    type.field("m_positionPoint", &UICompanionMain::m_positionPoint);
    type.field("m_listCompanionButton", &UICompanionMain::m_listCompanionButton);
    type.field("m_number", &UICompanionMain::m_number);
    type.field("m_listTextProperty", &UICompanionMain::m_listTextProperty);
    type.field("m_listTextPropertyName", &UICompanionMain::m_listTextPropertyName);
    type.field("m_card", &UICompanionMain::m_card);
    type.field("m_cardPrevious", &UICompanionMain::m_cardPrevious);
    type.field("m_textName", &UICompanionMain::m_textName);
    type.field("m_textInfo", &UICompanionMain::m_textInfo);
    type.field("m_listAnimator", &UICompanionMain::m_listAnimator);
    type.field("m_up", &UICompanionMain::m_up);
    type.field("m_down", &UICompanionMain::m_down);
    type.field("m_animatorNumber", &UICompanionMain::m_animatorNumber);
    type.field("m_imageSkill", &UICompanionMain::m_imageSkill);
    type.field("m_textSkill", &UICompanionMain::m_textSkill);
    type.field("m_tweenSkill", &UICompanionMain::m_tweenSkill);
    type.field("m_tweenposition", &UICompanionMain::m_tweenposition);
    type.field("m_animatorLock", &UICompanionMain::m_animatorLock);
    type.field("m_listTweenAnimationButton", &UICompanionMain::m_listTweenAnimationButton);
    type.field("m_objectMax", &UICompanionMain::m_objectMax);
    // The entrance clip calls this method by its registered name, so the string has to stay in
    // step with the clip.
    type.method("RefreshInfo", &UICompanionMain::RefreshInfo);
    type.method("OnClose", &UICompanionMain::OnClose);
    type.method("OnClickPrevious", &UICompanionMain::OnClickPrevious);
    type.method("OnClickNext", &UICompanionMain::OnClickNext);
    type.method("OnClickUnlock", &UICompanionMain::OnClickUnlock);
    type.method("OnClickUpgrade", &UICompanionMain::OnClickUpgrade);
    type.method("OnClickQuickUpgrade", &UICompanionMain::OnClickQuickUpgrade);
    type.method("OnClickPackage", &UICompanionMain::OnClickPackage);
    type.method("OnClickCompanionButton", &UICompanionMain::OnClickCompanionButton);
    type.method("OnClickCompanion0", &UICompanionMain::OnClickCompanion0);
    type.method("OnClickCompanion1", &UICompanionMain::OnClickCompanion1);
    type.method("OnClickCompanion2", &UICompanionMain::OnClickCompanion2);
    type.method("OnClickCarry", &UICompanionMain::OnClickCarry);
}
RIPPLE_TYPE(UICompanionMain);

void UICompanionMain::onCreated() {
    instance = this;
    // The touch callbacks hold a `Ref` and test it before use, so a swipe that arrives after the
    // screen is gone does nothing.
    Ref<UICompanionMain> self = this;
    GameHelper::addTouchListener(
        *this,
        [self] {
            if (self) self->OnClickPrevious();
        },
        [self] {
            if (self) self->OnClickNext();
        });
    // Both listeners stay registered until the screen is destroyed, not just while it is enabled.
    // Events therefore also arrive while it is hidden, and the handlers check for that themselves.
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &UICompanionMain::onLevelEvent));
    GameEventDispatcher::addListener<ItemCountChangeEvent>(OnGameEvent(this, &UICompanionMain::onCountEvent));
}

// While `Show` is opening the panel this does nothing, since `Show` calls `init` right afterwards.
// Setting up in both places would draw the random first companion twice.
void UICompanionMain::onEnabled() {
    // Opened by name: its parts are still being made, so nothing slides in yet.
    if (!opening) initPage(false);
}

void UICompanionMain::onDestroyed() {
    // A newer screen may have registered itself before this one is destroyed, so the shared
    // reference is cleared only if it still points here.
    if (instance == this) instance = nullptr;
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &UICompanionMain::onLevelEvent));
    GameEventDispatcher::removeListener<ItemCountChangeEvent>(
        OnGameEvent(this, &UICompanionMain::onCountEvent));
}

void UICompanionMain::Show() {
    // The flag must be up before the panel is shown, because `onEnabled` reads it, and `instance`
    // is read only afterwards, because the first opening may be what creates the screen.
    opening = true;
    pooled_panels::show(c_name, 0);
    opening = false;
    if (UICompanionMain* screen = instance.get()) {
        screen->OnEnablef();
        screen->init();
    }
}

void UICompanionMain::OnEnablef() {
    // The number's animator stays off on opening, so the total stands still until
    // `showUpDownAnimator` has a change to play and turns it on.
    if (Animator* number = m_animatorNumber.get()) number->setEnabled(false);
}

void UICompanionMain::init() { initPage(true); }

void UICompanionMain::initPage(bool animated) {
    std::vector<PayDataPtr> locked = GameHelper::getListAvailableUnlock(companions());
    m_index = 1;
    // One of the rows that can be unlocked is picked at random as the first page. With three of
    // them the call gets 0 and 3, and the pick is a valid position only because the upper bound is
    // left out. An empty list, or a row that is not a companion, leaves the first place, 1.
    if (!locked.empty())
        if (auto row = std::dynamic_pointer_cast<CompanionConfig>(
                locked[static_cast<size_t>(Random::range(0, static_cast<int>(locked.size())))]))
            m_index = row->index;
    // A rise or fall mark left over from the last visit would otherwise still be standing on the
    // new page.
    if (CompanionUpDown* down = m_down.get()) down->object().setActive(false);
    if (CompanionUpDown* up = m_up.get()) up->object().setActive(false);
    m_IlastFighting = companions().getCurrentFighting();
    Refresh(animated, false, true, true);
}

std::shared_ptr<CompanionConfig> UICompanionMain::m_config() const {
    return companions().getCompanionByIndex(m_index);
}

std::shared_ptr<CompanionConfig> UICompanionMain::m_configPrevious() {
    // Filled on first use with the companion shown, so the second card has a row before any
    // paging. From then on `page` replaces it.
    if (!configPrevious) configPrevious = m_config();
    return configPrevious;
}

// Redraws the page from `m_index` and the manager. The second and fourth arguments are unnamed and
// have no effect here; `isAnimator` chooses between the entrance and writing the texts at once,
// and `isLocked` decides whether the lock is reset.
void UICompanionMain::Refresh(bool isAnimator, bool, bool isLocked, bool) {
    RefreshButtonPay();
    // The dots count from 0 and the companions from 1, so companion 1 lights dot 0.
    if (UIPositionPoint* dots = m_positionPoint.get()) dots->init(m_index - 1, companions().getCount());
    const std::vector<int> slots = companions().getCurrentItemIDs();
    // A button beyond the end of the slot list is drawn as empty: with two slots and three
    // buttons, the third gets −1.
    for (size_t i = 0; i < m_listCompanionButton.size(); ++i)
        if (UICompanionBottomButton* slot = m_listCompanionButton[i].get())
            slot->init(i < slots.size() ? slots[i] : -1);
    RefreshCarry();
    RefreshCard();
    RefreshSkill();
    RefreshFighting();
    // The entrance writes the new page's texts as it starts (its clip calls `RefreshInfo`).
    if (isAnimator)
        RefreshAnimator();
    else
        RefreshInfo();
    if (isLocked) RefreshLock();
    RefreshButtonTween();
    auto row = m_config();
    gear_page::show(m_objectMax, row && GameHelper::isMaxLevel(*row));
}

void UICompanionMain::RefreshButtonPay() {
    auto row = m_config();
    if (!row) return;
    if (!gear_page::owned(*row)) {
        gear_page::pay(m_buttonUnlock, row->unlockPayID, gear_page::always(), m_stringUnlock, "",
                       TypeButtonPay::None, 0);
        gear_page::hide(m_buttonUpgrade);
        gear_page::hide(m_buttonQuickUpgrade);
        return;
    }
    // From here the companion is owned. Upgrade and quick upgrade share one condition, so they
    // reach their top-level labels together. At level 28 of 30 the upgrade button is told that 2
    // levels are left.
    const bool top = GameHelper::isMaxLevel(*row);
    const int level = GameHelper::getLevel(*row);
    auto below = [top] { return !top; };
    gear_page::pay(m_buttonUpgrade, row->getPayConfigIDUpgradeByLevel(level), below, m_stringUpgrade,
                   m_stringUpgradeMax, TypeButtonPay::Upgrade, std::max(0, row->maxLevel - level));
    gear_page::pay(m_buttonQuickUpgrade, row->quickPayID, below, m_stringQuickUpgrade,
                   m_stringQuickUpgradeMax, TypeButtonPay::None, 0);
    // For an owned companion the unlock button serves as a label: its text is empty below the top
    // level and the max-level string at the top.
    gear_page::free(m_buttonUnlock, below, "", m_stringUnlockMax, TypeButtonPay::None, 0);
}

void UICompanionMain::RefreshCarry() {
    auto row = m_config();
    if (!row || !gear_page::owned(*row)) {
        gear_page::hide(m_buttonCarry);
        return;
    }
    const int id = row->itemID;
    // The first label goes with a true condition, so a carried companion's button reads
    // `m_stringCarrryNot` and one at rest reads `m_stringCarry`. The lambda takes the ID by value,
    // so it does not depend on this call's row.
    gear_page::free(
        m_buttonCarry, [id] { return companions().isCurrentItemID(id); }, m_stringCarrryNot, m_stringCarry,
        TypeButtonPay::None, 0);
    if (ButtonPayConfig* carry = m_buttonCarry.get())
        carry->object().setLocalPosition(GameHelper::isMaxLevel(*row) ? m_vec3CarryMax : m_vec3CarryMin);
}

void UICompanionMain::RefreshCard() {
    // The forced refresh is needed because an upgrade leaves the same row in place, which the card
    // would otherwise skip. The card beside it is not forced and redraws only when its companion
    // changes.
    if (UICompanionCard* card = m_card.get()) card->init(m_index, true);
    // Beside the companion shown stands the one shown before the last page step, and before any
    // step the one shown.
    if (UICompanionCard* before = m_cardPrevious.get())
        if (auto previous = m_configPrevious()) before->init(previous->index, false);
}

void UICompanionMain::RefreshSkill() {
    auto row = m_config();
    auto skill = row ? SkillConfigManager::getSkill(row->skillID) : nullptr;
    if (!skill) return;
    const Item item = CollectibleRow::inventoryItem(skill->itemID);
    gear_page::setSprite(m_imageSkill, item.spriteName);
    gear_page::setText(m_textSkill, item.name);
}

void UICompanionMain::RefreshFighting() {
    // This moves the baseline that `showUpDownAnimator` measures from, so any comparison with the
    // old power has to be made before this point.
    m_IlastFighting = companions().getCurrentFighting();
    if (UINumber* total = m_number.get()) total->init(std::to_string(m_IlastFighting), true);
}

void UICompanionMain::RefreshAnimator() {
    for (const Ref<Animator>& animator : m_listAnimator)
        if (Animator* a = animator.get()) companion_screens::playFirst(*a);
    if (TweenPop* pop = m_tweenSkill.get()) pop->init();
    if (TweenPosition* slide = m_tweenposition.get()) slide->init();
}

void UICompanionMain::RefreshInfo() {
    auto row = m_config();
    if (!row) return;
    const bool owned = gear_page::owned(*row);
    gear_page::showAll(m_listObjectUnlock, !owned);
    gear_page::showAll(m_listObjectUpgrade, owned);
    const Item item = row->Iitem();
    gear_page::setText(m_textInfo, item.description);
    gear_page::setText(m_textName, item.name);
    // A locked companion gets only its name and description; the bonus texts below are written for
    // owned ones.
    if (!owned) return;
    const int level = item.Level();
    // Lists shorter than expected are accepted: a bonus without a text of its own is skipped.
    auto text = [](const std::vector<Ref<Text>>& list, size_t i, const std::string& s) {
        if (i < list.size()) gear_page::setText(list[i], s);
    };
    for (int p = 0; p < 2; ++p) {
        const gear_page::Bonus b = gear_page::bonus(row->getPropertyDataByLevel(level, p));
        text(m_listTextPropertyName, static_cast<size_t>(p), b.name);
        text(m_listTextProperty, static_cast<size_t>(p), b.value);
    }
    const bool below = level < row->maxLevel;
    // The value list holds two pairs: places 0 and 1 are the bonuses now, places 2 and 3 the same
    // bonuses one level up, so `i - 2` leads back to the bonus number. At level 4 of 10, place 3
    // shows bonus 1 at level 5. At the top level there is no next one, so the second pair is
    // hidden and not looked up.
    for (size_t i = 2; i < 4 && i < m_listTextProperty.size(); ++i) {
        gear_page::showText(m_listTextProperty[i], below);
        if (below)
            gear_page::setText(
                m_listTextProperty[i],
                gear_page::bonus(row->getPropertyDataByLevel(level + 1, static_cast<int>(i) - 2)).value);
    }
}

void UICompanionMain::RefreshAnimtor(SceneObject* obj) {
    if (obj) obj->setActive(false);
}

void UICompanionMain::RefreshLock() {
    Animator* lock = m_animatorLock.get();
    auto row = m_config();
    if (!lock || !row) return;
    if (gear_page::owned(*row)) {
        lock->object().setActive(false);
    } else {
        // The object is switched on first so that the trigger reaches an active animator.
        lock->object().setActive(true);
        lock->setTrigger("close");
    }
}

void UICompanionMain::RefreshButtonTween() {
    const std::vector<int> slots = companions().getCurrentItemIDs();
    // Collects the places of the empty slots so that just one of them is hinted at. For slots 5,
    // −1, −1 the list is 1 and 2; if 2 is drawn, hint 2 restarts while 0 and 1 are rewound.
    std::vector<size_t> empty;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] == -1) empty.push_back(i);
    if (empty.empty()) return;
    const size_t chosen = empty[static_cast<size_t>(Random::range(0, static_cast<int>(empty.size())))];
    for (size_t i = 0; i < m_listTweenAnimationButton.size(); ++i) {
        TweenPlayer* hint = m_listTweenAnimationButton[i].get();
        if (!hint) continue;
        if (i == chosen)
            hint->restart();
        else
            hint->rewind();
    }
}

// Compares the power last drawn with the power now, so it must be called after the slots or the
// level changed and before `Refresh`. Going from 1200 to 1350 shows the rise mark with a base of
// 1200 and a change of 150; falling to 1100 shows the other mark with 100. An equal total plays
// nothing.
void UICompanionMain::showUpDownAnimator() {
    const int base = m_IlastFighting;
    const int now = companions().getCurrentFighting();
    if (now == base) return;
    CompanionUpDown* shown = now < base ? m_down.get() : m_up.get();
    CompanionUpDown* other = now < base ? m_up.get() : m_down.get();
    // The opposite mark may still be on screen from a change just before, and both must not show
    // together.
    if (other) other->object().setActive(false);
    if (shown) {
        shown->object().setActive(true);
        shown->init(base, std::abs(base - now));
    }
    if (Animator* number = m_animatorNumber.get()) {
        number->setEnabled(true);
        companion_screens::playFirst(*number);
    }
}

void UICompanionMain::OnClose() {
    pooled_panels::hide(c_name, false);
    UIMain::Show(-1);
}

void UICompanionMain::page(int step) {
    // The companion shown is kept before the index moves; the other way round, both cards would
    // show the new one.
    configPrevious = m_config();
    m_index = gear_page::step(m_index, step, 1, companions().getCount());
    Refresh(true, false, true, true);
}

void UICompanionMain::OnClickPrevious() { page(-1); }
void UICompanionMain::OnClickNext() { page(1); }

void UICompanionMain::OnClickUnlock() {
    if (auto row = m_config(); row && !gear_page::owned(*row))
        GameHelper::dealPay(row, DealReason::Unlock, PayPosCustom::伙伴队主界面, nullptr);
}

void UICompanionMain::OnClickUpgrade() {
    // Repeats the condition the button was drawn with, so a call at the top level starts no
    // payment. No callback is passed, because `onLevelEvent` redraws the page once the level
    // changes.
    if (auto row = m_config(); row && gear_page::owned(*row) && row->Iitem().Level() < row->maxLevel)
        GameHelper::dealPay(row, DealReason::Upgrade, PayPosCustom::伙伴队主界面, nullptr);
}

void UICompanionMain::OnClickQuickUpgrade() {
    if (auto row = m_config(); row && gear_page::owned(*row) && row->Iitem().Level() < row->maxLevel)
        GameHelper::dealPay(row, DealReason::QuickUpgrade, PayPosCustom::伙伴队主界面, nullptr);
}

void UICompanionMain::OnClickPackage() { UIPackageCompanion::Show(PayPosCustom::伙伴队主界面); }

// What a tap on a slot does depends on what it holds. A filled slot turns to the companion in it,
// an empty one takes the companion shown if it is owned, and otherwise the player is asked whether
// to unlock it first.
void UICompanionMain::OnClickCompanionButton(int index) {
    auto row = m_config();
    if (!row) return;
    const std::vector<int> slots = companions().getCurrentItemIDs();
    // An index past the end of the list is treated as an empty slot instead of being read.
    const int held = static_cast<size_t>(index) < slots.size() ? slots[static_cast<size_t>(index)] : -1;
    if (held != -1) {
        auto carried = companions().getCompanionByItemID(held);
        // Tapping the slot of the companion already shown changes nothing, so the entrance does
        // not play again.
        if (carried && carried->index != m_index) {
            m_index = carried->index;
            Refresh(true, false, true, true);
        }
        return;
    }
    if (gear_page::owned(*row)) {
        // A companion that is already carried is not put into a second slot.
        if (companions().isCurrentItemID(row->itemID)) return;
        companions().setCurrentItemIDByIndex(index, row->itemID);
        Refresh(false, false, true, true);
        return;
    }
    // The answer and the payment can come much later. The callbacks keep the row and slot that
    // were asked about, so turning the page meanwhile does not change what is unlocked, and the
    // screen is held as a `Ref` that is tested before use.
    Ref<UICompanionMain> self = this;
    UIUniversalView::Show(
        "解锁伙伴", "是否解锁该伙伴", row->Iitem().spriteName, "是", "否",
        [self, row, index](bool yes) {
            if (!yes) {
                UIUniversalView::Hide();
                return;
            }
            // Ownership is checked again because it may have changed while the question was open,
            // and an owned companion must not be paid for twice.
            if (gear_page::owned(*row)) return;
            GameHelper::dealPay(row, DealReason::Unlock, PayPosCustom::伙伴队主界面,
                                [self, row, index](bool paid) {
                                    if (!paid) return;
                                    // By the time the payment is reported the companion may
                                    // already be carried, for instance through
                                    // `RefreshCompanionBattle`, and then the slot is left alone.
                                    // Filling the slot does not need the screen; only the redraw
                                    // does.
                                    if (!companions().isCurrentItemID(row->itemID)) {
                                        companions().setCurrentItemIDByIndex(index, row->itemID);
                                        if (self) self->Refresh(false, false, true, true);
                                    }
                                    UIUniversalView::Hide();
                                });
        },
        false, false, -1);
}

void UICompanionMain::OnClickCarry() {
    auto row = m_config();
    if (!row || !gear_page::owned(*row)) return;
    // The loop works on a copy of the slots, and nothing is carried differently until the copy is
    // handed back below.
    std::vector<int> slots = companions().ICurrentIDs();
    bool changed = false;
    for (int& slot : slots) {
        if (slot == row->itemID) {
            slot = -1;
            changed = true;
            break;
        }
        if (slot == -1) {
            slot = row->itemID;
            changed = true;
            break;
        }
    }
    // Reached unchanged only when each slot holds some other companion, and then the third one
    // gives way: 4, 5, 6 with companion 9 becomes 4, 5, 9.
    if (!changed && slots.size() > 2) slots[2] = row->itemID;
    companions().setICurrentIDs(slots);
    // Setting the slots has already changed the total, while `m_IlastFighting` still has the old
    // one. After `Refresh` the two would be equal and no change would play.
    showUpDownAnimator();
    Refresh(false, false, true, true);
}

// Puts the companion shown into the third slot, and only if that slot is free: 4, −1, −1 with
// companion 9 becomes 4, −1, 9. It does nothing if the companion is already carried or there are
// fewer than three slots.
void UICompanionMain::RefreshCompanionBattle() {
    auto row = m_config();
    if (!row) return;
    std::vector<int> slots = companions().ICurrentIDs();
    if (companions().isCurrentItemID(row->itemID) || slots.size() < 3 || slots[2] != -1) return;
    slots[2] = row->itemID;
    companions().setICurrentIDs(slots);
    showUpDownAnimator();
    // Leaving `isLocked` false keeps `RefreshLock` out of it; for an owned companion that would
    // switch the lock off in the middle of its opening.
    Refresh(false, false, false, false);
}

void UICompanionMain::onLevelEvent(const EventSender&, const ItemUpgradeEvent& evt) {
    auto row = m_config();
    // Upgrades of other items, and those that happen while the screen is hidden, are ignored;
    // `initPage` reads the current values when it is next opened.
    if (!GameHelper::isOnEnable(*this) || !row || evt.itemId != row->itemID) return;
    showUpDownAnimator();
    Refresh(false, false, false, false);
}

void UICompanionMain::onCountEvent(const EventSender&, const ItemCountChangeEvent& evt) {
    auto row = m_config();
    if (!GameHelper::isOnEnable(*this) || !row || evt.itemId != row->itemID) return;
    // Starts the lock's opening and rewrites nothing else on the page. The object is switched on
    // first, since `RefreshLock` may have hidden it.
    if (Animator* lock = m_animatorLock.get()) {
        lock->object().setActive(true);
        lock->setTrigger("open");
    }
}
