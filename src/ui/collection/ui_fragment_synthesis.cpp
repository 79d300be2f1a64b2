/*
 * Shows a fragment price spread over reward cells and trades those fragments for a step on one
 * collectible. `init` stores the model and the kind of step, then `Refresh` redraws the cells, the
 * model and the button. The button's condition and the click both go through `allowed`, so they
 * follow the same rule. After a deal, the model's `ItemUpgradeEvent` triggers the redraw while the
 * component is enabled.
 */
#include "ui/collection/ui_fragment_synthesis.h"

#include <algorithm>

#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "meta/collection/collectible_contracts.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_path.h"
#include "ui/collection/role_stage/ui_model_helper.h"
#include "ui/framework/widgets/reward_item_ui.h"
#include "ui/front/button_pay_config.h"

namespace {
const glm::vec4 kHeld{1, 1, 1, 1};
const glm::vec4 kMissing{0.8f, 0.8f, 0.8f, 1};

// Inactive images are coloured too, so a part of the cell that is switched on later already has
// the right tint.
void tint(SceneObject& cell, const glm::vec4& color) {
    for (UiImage* image : cell.getComponentsInChildren<UiImage>(Inactive::Include)) image->color = color;
}
}  // namespace

void UIFragmentSynthesis::describe(Type<UIFragmentSynthesis>& type) {
    type.field("m_payItem", &UIFragmentSynthesis::m_payItem);
    type.field("m_model", &UIFragmentSynthesis::m_model);
    type.field("m_listReward", &UIFragmentSynthesis::m_listReward);
    type.field("m_button", &UIFragmentSynthesis::m_button);
    type.field("m_stringPay", &UIFragmentSynthesis::m_stringPay);
    type.field("m_stringGet", &UIFragmentSynthesis::m_stringGet);
    type.method("OnClickGet", &UIFragmentSynthesis::OnClickGet);
}
RIPPLE_TYPE(UIFragmentSynthesis);

void UIFragmentSynthesis::onEnabled() {
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &UIFragmentSynthesis::onLevelEvent));
}

void UIFragmentSynthesis::onDisabled() {
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(
        OnGameEvent(this, &UIFragmentSynthesis::onLevelEvent));
}

// The price is not a parameter: `m_payItem` must be set before this call, because `Refresh` reads
// it at once.
void UIFragmentSynthesis::init(std::shared_ptr<IPayData> payData, TypeButtonPay type) {
    m_data = std::move(payData);
    m_type = type;
    Refresh();
}

void UIFragmentSynthesis::Refresh() {
    RefreshReward();
    if (UIModelHelper* stage = m_model.get(); stage && m_data) stage->init(m_data->Iitem(), false);
    RefreshButton();
}

void UIFragmentSynthesis::RefreshReward() {
    const int cells = static_cast<int>(m_listReward.size());
    if (cells == 0) return;
    const int price = std::max(0, m_payItem.priceInFragment);
    // Rounds up so that the cells together cover the whole price. A price of 10 over 4 cells gives
    // 3 each; with 7 fragments held the cells show 3, 3 and 1, and the fourth is drawn as missing.
    const int each = (price + cells - 1) / cells;
    const ItemManager* items = ItemManager::instance.get();
    const int held =
        items && m_payItem.buyInFragmentId > 0 ? items->GetItem(m_payItem.buyInFragmentId).Count() : 0;
    int total = 0;
    for (const Ref<RewardItemUI>& ref : m_listReward) {
        RewardItemUI* cell = ref.get();
        // An empty entry is passed over before `total` moves, so its share goes to the next cell
        // instead of being lost.
        if (!cell) continue;
        if (total < held) {
            cell->init(m_payItem.buyInFragmentId, std::min(each, held - total), "X{0}", false);
            tint(cell->object(), kHeld);
        } else {
            cell->init(m_payItem.buyInFragmentId, 0, "", false);
            tint(cell->object(), kMissing);
        }
        // An empty price moves nothing on, and every cell after it shows none.
        total += std::max(each, 1);
    }
}

// The enum cases return from inside the switch, so the last line is reached only by a value that
// has no case. Without a model nothing is allowed, whatever the type.
bool UIFragmentSynthesis::allowed() const {
    if (!m_data) return false;
    IPayData& d = *m_data;
    switch (m_type) {
        case TypeButtonPay::Unlock:
            return !d.isGet();
        case TypeButtonPay::Upgrade:
        case TypeButtonPay::Reborn:
        case TypeButtonPay::QuickUpgrade:
            return !GameHelper::isMaxLevel(d);
        case TypeButtonPay::QuickReborn:
            return !GameHelper::isRebornMax(d);
        case TypeButtonPay::None:
            return true;
    }
    return false;
}

void UIFragmentSynthesis::RefreshButton() {
    ButtonPayConfig* button = m_button.get();
    if (!button) return;
    // The button is given a `Ref` instead of a bare `this`, and the condition tests it on each
    // call, so it answers false once this component is gone.
    Ref<UIFragmentSynthesis> self = this;
    button->init(
        m_payItem, [self] { return self && self->allowed(); }, m_stringPay, m_stringGet, m_type, 0);
}

void UIFragmentSynthesis::OnClickGet() {
    // The rule is checked again on the click, since the model may have changed after the button
    // was drawn. `None` passes `allowed` but is refused here, as it names no deal.
    if (!m_data || m_type == TypeButtonPay::None || !allowed()) return;
    if (m_payItem.buyInFragmentId == -1) return;
    IPayData& d = *m_data;
    // `Unlock` is the one type that changes the reason; the others go out as `Upgrade` and differ
    // only in the target level.
    DealReason reason = DealReason::Upgrade;
    int to = 0;
    switch (m_type) {
        case TypeButtonPay::Unlock:
            reason = DealReason::Unlock;
            to = d.getMinLevel();
            break;
        case TypeButtonPay::QuickUpgrade:
            // The target is the top of the current stage: with a maximum of 10 per stage and 2
            // rebirths done, 10 * (2 + 1) = 30.
            to = d.getMaxLevel() * (GameHelper::getRebornCount(d) + 1);
            break;
        case TypeButtonPay::QuickReborn:
            to = GameHelper::getRebornLevel(d) + 1;
            break;
        default:
            to = GameHelper::getLevel(d) + 1;
            break;
    }
    // The fragments must be taken first: if `pay` fails, the method ends and the model's deal is
    // not applied.
    if (!PayPath::pay(m_payItem.buyInFragmentId, m_payItem.priceInFragment)) return;
    d.dealSuccess(reason, to);
}

void UIFragmentSynthesis::onLevelEvent(const EventSender&, const ItemUpgradeEvent& evt) {
    if (m_data && evt.itemId == m_data->Iitem().itemId) Refresh();
}
