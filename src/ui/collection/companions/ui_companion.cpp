/*
 * Runs a paged grid of companion cards together with the carry slots, the fighting total and an
 * overlay for picking a companion. CompanionManager holds the data; the panel keeps little more
 * than the page index, the slot last pressed and a callback. Clicks and item events change that
 * state or the manager's, then go through Refresh, which redraws everything from the manager. Show
 * must set its flag before the panel is enabled, so that setup runs once and with the caller's
 * callback.
 */
#include "ui/collection/companions/ui_companion.h"

#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item.h"
#include "foundation/sorvik/sorvik_log.h"
#include "meta/collection/collectible_row.h"
#include "meta/collection/companion_manager.h"
#include "meta/game_helper.h"
#include "ui/collection/companions/ui_companion_bottom_button.h"
#include "ui/collection/companions/ui_companion_card.h"
#include "ui/collection/gear/gear_page.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/dialogs/ui_universal_view.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/widgets/ui_number.h"
#include "ui/framework/widgets/ui_position_point.h"

namespace {
CompanionManager& companions() { return CompanionManager::instance(); }
// Position handed to MovePanel when the panel closes.
constexpr float kOffScreen = 9999;
}  // namespace

void UICompanion::describe(Type<UICompanion>& type) {
    // The card list is the one required field: its first entry is the pattern the other cards are
    // cloned from.
    type.field("m_listCompanionCard", &UICompanion::m_listCompanionCard).required();
    type.field("m_listCompanionButton", &UICompanion::m_listCompanionButton);
    type.field("m_positonPoint", &UICompanion::m_positonPoint);
    type.field("width", &UICompanion::width);
    type.field("height", &UICompanion::height);
    type.field("m_intervalCompanionWidth", &UICompanion::m_intervalCompanionWidth);
    type.field("m_intervalCompanionHeight", &UICompanion::m_intervalCompanionHeight);
    type.field("m_numberFighting", &UICompanion::m_numberFighting);
    type.field("m_objectChoosing", &UICompanion::m_objectChoosing);
    type.field("m_listLeftRightButton", &UICompanion::m_listLeftRightButton);
    type.method("OnClickPrevious", &UICompanion::OnClickPrevious);
    type.method("OnClickNext", &UICompanion::OnClickNext);
    type.method("OnClickCompanion0", &UICompanion::OnClickCompanion0);
    type.method("OnClickCompanion1", &UICompanion::OnClickCompanion1);
    type.method("OnClickCompanion2", &UICompanion::OnClickCompanion2);
    type.method("OnClickCloseChoosing", &UICompanion::OnClickCloseChoosing);
    type.method("OnClose", &UICompanion::OnClose);
    type.method("OnClickStartGame", &UICompanion::OnClickStartGame);
}
RIPPLE_TYPE(UICompanion);

void UICompanion::onCreated() {
    instance = this;
    // The touch callbacks hold a Ref and test it before each use instead of relying on a bare
    // this.
    Ref<UICompanion> self = this;
    GameHelper::addTouchListener(
        *this,
        [self] {
            if (self) self->OnClickPrevious();
        },
        [self] {
            if (self) self->OnClickNext();
        });
}

void UICompanion::onDestroyed() {
    // Cleared only while it still points here, so another panel that has registered itself since
    // is kept.
    if (instance == this) instance = nullptr;
}

void UICompanion::onEnabled() {
    // Opened by name rather than by `Show`: set up as `Show` would.
    if (!opening) init(nullptr);
    // Both listeners are removed in onDisabled with the same object and method pairs; keep the two
    // lists matched.
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &UICompanion::onLevelEvent));
    GameEventDispatcher::addListener<ItemCountChangeEvent>(OnGameEvent(this, &UICompanion::onCountEvent));
}

void UICompanion::onDisabled() {
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &UICompanion::onLevelEvent));
    GameEventDispatcher::removeListener<ItemCountChangeEvent>(OnGameEvent(this, &UICompanion::onCountEvent));
}

// The flag spans only the pooled show call, so an onEnabled that runs inside it skips
// init(nullptr). The real init follows with the callback. If no instance exists by then, the
// callback is dropped.
void UICompanion::Show(CallBack_Void callback) {
    opening = true;
    pooled_panels::show(c_name, 0);
    opening = false;
    if (UICompanion* panel = instance.get()) panel->init(std::move(callback));
}

void UICompanion::init(CallBack_Void callback) {
    m_index = 0;
    m_callback = std::move(callback);
    gear_page::show(m_objectChoosing, false);
    // The arrows appear only when one page is not enough: with 3 by 2 cards, 6 companions hide
    // them and 7 show them.
    gear_page::showAll(m_listLeftRightButton, companions().getCount() > width * height);
    Refresh(false);
}

// Rounds up to whole pages: 7 companions at 6 a page give (7 + 5) / 6 = 2, while 6 give 1 and none
// give 0. The minimum of 1 keeps the divisor above zero.
int UICompanion::getCount() const {
    const int perPage = std::max(1, width * height);
    return (companions().getCount() + perPage - 1) / perPage;
}

// The overlay's active state is itself the record of whether a choice is under way; no separate
// flag has to be kept in step.
bool UICompanion::choosing() const { return m_objectChoosing && m_objectChoosing->activeSelf(); }

void UICompanion::Refresh(bool isRefresh) {
    if (UIPositionPoint* dots = m_positonPoint.get()) dots->init(m_index, getCount());
    const std::vector<int> slots = companions().getCurrentItemIDs();
    // Buttons beyond the end of the id list get -1, the same value that marks an empty slot in
    // withCompanion.
    for (size_t i = 0; i < m_listCompanionButton.size(); ++i)
        if (UICompanionBottomButton* slot = m_listCompanionButton[i].get())
            slot->init(i < slots.size() ? slots[i] : -1);
    if (UINumber* total = m_numberFighting.get())
        total->init(std::to_string(companions().getCurrentFighting()), true);
    RefreshCompanion(isRefresh);
}

void UICompanion::RefreshCompanion(bool isRefresh) {
    if (m_listCompanionCard.empty() || !m_listCompanionCard[0]) return;
    SceneObject& pattern = m_listCompanionCard[0]->object();
    // The grid origin is read once, before any card is placed, and every later page is laid out
    // from it.
    if (!m_started) {
        m_startVector3 = pattern.localPosition();
        m_started = true;
    }
    const int perPage = std::max(1, width * height);
    // Companions are numbered from 1, pages from 0. With 6 a page and 8 companions, page 1 runs
    // from 7 to min(8, 12) = 8, so two cards are shown.
    const int first = m_index * perPage + 1;
    const int last = std::min(companions().getCount(), (m_index + 1) * perPage);
    size_t shown = 0;
    for (int i = 0; first + i <= last; ++i, ++shown) {
        // Cards are cloned only when a page needs more than exist, then kept for later pages. The
        // pattern is held as a scene object reference, so growing the list does not disturb it.
        if (shown >= m_listCompanionCard.size()) {
            SceneObject& copy = clone(pattern, pattern.parent());
            copy.setLocalScale(pattern.localScale());
            copy.setLocalRotation(pattern.localRotation());
            m_listCompanionCard.push_back(copy.getComponent<UICompanionCard>());
        }
        UICompanionCard* card = m_listCompanionCard[shown].get();
        if (!card) continue;
        card->object().setActive(true);
        // Fills row by row: at width 3, i = 4 is column 1 of row 1, which is 200 across and -260
        // down from the origin.
        card->object().setLocalPosition(
            m_startVector3 + glm::vec3(m_intervalCompanionWidth * static_cast<float>(i % width),
                                       m_intervalCompanionHeight * static_cast<float>(i / width), 0));
        card->init(first + i, isRefresh);
    }
    // Cards left over from a fuller page are hidden, not destroyed, so they can be used again.
    for (size_t i = shown; i < m_listCompanionCard.size(); ++i)
        if (UICompanionCard* card = m_listCompanionCard[i].get()) card->object().setActive(false);
}

void UICompanion::OnClickPrevious() {
    SorvikLog::Log("OnClickPrevious");
    // The page range passed is 0 to the last page, taken from the current companion count.
    m_index = gear_page::step(m_index, -1, 0, getCount() - 1);
    Refresh(true);
}

void UICompanion::OnClickNext() {
    SorvikLog::Log("OnClickNext");
    m_index = gear_page::step(m_index, 1, 0, getCount() - 1);
    Refresh(true);
}

// A filled slot asks whether to rest its companion; an empty one opens the overlay. The slot is
// stored because the dialog's answer arrives in a callback, which reads it back from the panel.
void UICompanion::withCompanion(int slot) {
    m_companionIndex = slot;
    const std::vector<int> slots = companions().getCurrentItemIDs();
    const int held = static_cast<size_t>(slot) < slots.size() ? slots[static_cast<size_t>(slot)] : -1;
    if (held != -1) {
        Ref<UICompanion> self = this;
        UIUniversalView::Show(
            "出战", "该角色已出战，是否让他休息？", CollectibleRow::inventoryItem(held).spriteName, "是",
            "否",
            [self](bool yes) {
                if (yes && self) {
                    companions().setCurrentItemIDByIndex(self->m_companionIndex, -1);
                    self->Refresh(true);
                }
                // Either answer closes the dialog; only yes empties the slot.
                UIUniversalView::Hide();
            },
            false, false, -1);
        return;
    }
    if (SceneObject* overlay = m_objectChoosing.get()) {
        // Moves the overlay to the last place among its siblings before it is shown.
        if (SceneObject* parent = overlay->parent()) overlay->setSiblingIndex(parent->childCount() - 1);
        overlay->setActive(true);
    }
    // Inactive cards are skipped, since they stand for no companion on this page.
    for (const Ref<UICompanionCard>& card : m_listCompanionCard)
        if (UICompanionCard* c = card.get(); c && c->object().activeSelf()) c->RefreshChoose(true);
}

// Does nothing unless the overlay is open. An owned companion is carried at once; any other leads
// to a purchase dialog.
void UICompanion::ChooseCompanion(std::shared_ptr<CompanionConfig> cc) {
    if (!cc || !choosing()) return;
    if (gear_page::owned(*cc)) {
        // The manager gets only the item id, not the slot pressed. If it returns false, the
        // overlay stays open for another choice.
        if (companions().setCurrentItemID(cc->itemID)) {
            gear_page::show(m_objectChoosing, false);
            Refresh(true);
        }
        return;
    }
    Ref<UICompanion> self = this;
    UIUniversalView::Show(
        "购买", "该角色尚未购买，是否购买？", cc->Iitem().spriteName, "是", "否",
        [self, cc](bool yes) {
            if (!yes) {
                UIUniversalView::Hide();
                return;
            }
            // An unpaid deal leaves the dialog up. After payment the same method runs again, so a
            // companion now owned takes the carry branch, provided the overlay is still open. The
            // captured shared pointer keeps the config alive until then.
            GameHelper::dealPay(cc, DealReason::Unlock, PayPosCustom::伙伴队界面, [self, cc](bool paid) {
                if (!paid) return;
                if (self) self->ChooseCompanion(cc);
                UIUniversalView::Hide();
            });
        },
        false, false, -1);
}

void UICompanion::OnClickCloseChoosing() {
    gear_page::show(m_objectChoosing, false);
    Refresh(true);
}

// With the overlay open, this closes just the overlay and leaves the panel in place; otherwise the
// panel is moved away.
void UICompanion::OnClose() {
    if (choosing()) {
        OnClickCloseChoosing();
        return;
    }
    if (UIManager* panels = UIManager::instance.get()) panels->MovePanel(c_name, kOffScreen);
}

void UICompanion::OnClickStartGame() {
    OnClose();
    // The callback is empty when the panel was set up by onEnabled instead of Show.
    if (m_callback) m_callback();
}

void UICompanion::onLevelEvent(const EventSender&, const ItemUpgradeEvent& evt) { refreshFor(evt.itemId); }

void UICompanion::onCountEvent(const EventSender&, const ItemCountChangeEvent& evt) {
    refreshFor(evt.itemId);
}

// The events carry an item id, so the tag filters out items that are not companions. The page
// index is untouched, and the player stays on the same page.
void UICompanion::refreshFor(int itemId) {
    if (CollectibleRow::inventoryItem(itemId).tag == CompanionConfig::c_tag) Refresh(true);
}
