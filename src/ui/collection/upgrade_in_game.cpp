/*
 * Shows one collectible's progress and turns its two buttons into payments through
 * GameHelper::dealPay. Show opens the pooled panel and hands the model to init, which stores it in
 * m_payData and runs Refresh; Refresh works out once whether the model is at its top level and
 * passes that flag to the helpers. The click handlers do not redraw anything themselves: the
 * redraw comes from onItemUpgrade, when an event carries the shown item's id. The Refresh helpers
 * use m_payData unchecked, so they must be reached through Refresh.
 */
#include "ui/collection/upgrade_in_game.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/game_helper.h"
#include "ui/collection/gear/gear_page.h"
#include "ui/collection/role_stage/ui_model_helper.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/widgets/ui_level_star.h"
#include "ui/front/button_pay_config.h"
#include "ui/teach/guid_manager.h"

namespace {

void place(const Ref<ButtonPayConfig>& button, glm::vec3 at) {
    if (ButtonPayConfig* b = button.get()) b->object().setLocalPosition(at);
}

/// Writes bonus `index` of the model at `level` into `label`, when the row has such a label.
void bonusText(const std::vector<Ref<Text>>& labels, size_t row, IPayData& data, int level, int index) {
    auto* property = dynamic_cast<IPropertyData*>(&data);
    if (row >= labels.size() || !property) return;
    gear_page::setText(
        labels[row],
        AdditionManager::instance().GetAddition(property->getPropertyDataByLevel(level, index)).desc);
}

// A bar that the layout lacks, by a short list or an empty reference, is skipped.
void stars(const std::vector<Ref<UILevelStar>>& bars, size_t bar, int count) {
    if (bar < bars.size())
        if (UILevelStar* row = bars[bar].get()) row->init(count);
}

}  // namespace

void UpgradeInGame::describe(Type<UpgradeInGame>& type) {
    type.field("m_listTextProperty2", &UpgradeInGame::m_listTextProperty2);
    type.field("m_objectProperty2", &UpgradeInGame::m_objectProperty2);
    type.field("m_listTextProperty4", &UpgradeInGame::m_listTextProperty4);
    type.field("m_objectProperty4", &UpgradeInGame::m_objectProperty4);
    type.field("m_listLevelStar", &UpgradeInGame::m_listLevelStar);
    type.field("m_listObjectUpgradeNext", &UpgradeInGame::m_listObjectUpgradeNext);
    type.field("m_buttonUpgrade", &UpgradeInGame::m_buttonUpgrade).required();
    type.field("m_vec3OneUpgrade", &UpgradeInGame::m_vec3OneUpgrade);
    type.field("m_vec3TwoUpgrade", &UpgradeInGame::m_vec3TwoUpgrade);
    type.field("m_stringUpgrade", &UpgradeInGame::m_stringUpgrade);
    type.field("m_stringUpgradeMax", &UpgradeInGame::m_stringUpgradeMax);
    type.field("m_stringReborn", &UpgradeInGame::m_stringReborn);
    type.field("m_buttonQuickUpgrade", &UpgradeInGame::m_buttonQuickUpgrade).required();
    type.field("m_stringQuickUpgrade", &UpgradeInGame::m_stringQuickUpgrade);
    type.field("m_stringQuickUpgradeMax", &UpgradeInGame::m_stringQuickUpgradeMax);
    type.field("m_vec3One", &UpgradeInGame::m_vec3One);
    type.field("m_vec3Two", &UpgradeInGame::m_vec3Two);
    type.field("m_obejectFinger", &UpgradeInGame::m_obejectFinger);
    type.field("m_guid", &UpgradeInGame::m_guid);
    type.field("m_model", &UpgradeInGame::m_model);
    type.field("m_objectMax", &UpgradeInGame::m_objectMax);
    type.method("OnClickUpgradeReborn", &UpgradeInGame::OnClickUpgradeReborn);
    type.method("OnClickQuickUpgrade", &UpgradeInGame::OnClickQuickUpgrade);
    type.method("OnClose", &UpgradeInGame::OnClose);
    type.method("test", &UpgradeInGame::test);
}
RIPPLE_TYPE(UpgradeInGame);

void UpgradeInGame::onCreated() {
    instance = this;
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &UpgradeInGame::onItemUpgrade));
}

void UpgradeInGame::onDestroyed() {
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &UpgradeInGame::onItemUpgrade));
    // Cleared only while it still points here, so a popup created later keeps its own
    // registration.
    if (instance == this) instance = nullptr;
}

void UpgradeInGame::Show(PayDataPtr payData, bool isGuid) {
    // The panel has to be shown first, because init is reached through `instance`, which onCreated
    // fills. If there is still no popup afterwards, the model is dropped.
    pooled_panels::show(Name, kDepth);
    if (UpgradeInGame* popup = instance.get()) popup->init(std::move(payData), isGuid);
}

void UpgradeInGame::init(PayDataPtr payData, bool isGuid) {
    m_payData = std::move(payData);
    // The guide moves on even when the model is empty, since only Refresh checks for that.
    if (GuidManager* guide = m_guid.get(); guide && isGuid) guide->ShowNextStep();
    Refresh();
}

// The cast of an empty model gives null, so both kind tests answer false without a model.
bool UpgradeInGame::isWeapon() const { return dynamic_cast<EquipmentConfig*>(m_payData.get()) != nullptr; }

bool UpgradeInGame::isBackpack() const { return dynamic_cast<BackpackConfig*>(m_payData.get()) != nullptr; }

void UpgradeInGame::Refresh() {
    // Without a model the popup keeps what it showed before.
    if (!m_payData) return;
    const bool top = GameHelper::isMaxLevel(*m_payData);
    RefreshUpgradeNext(top);
    RefreshFinger(top);
    RefreshProperty(top);
    RefreshButton(top);
    RefreshModel();
    RefreshStar();
}

void UpgradeInGame::RefreshUpgradeNext(bool top) { gear_page::showAll(m_listObjectUpgradeNext, !top); }

void UpgradeInGame::RefreshFinger(bool top) { gear_page::show(m_obejectFinger, top); }

void UpgradeInGame::RefreshProperty(bool top) {
    IPayData& data = *m_payData;
    const int level = GameHelper::getLevel(data);
    const bool weapon = isWeapon();
    gear_page::show(m_objectProperty4, weapon);
    gear_page::show(m_objectProperty2, !weapon);
    if (weapon) {
        // A weapon shows its four bonuses now and at the top of its current stage.
        const int stageTop = GameHelper::getRebornLevel(data);
        // Bonus i goes to label i for the current level and to label i + 4 for the stage's top, so
        // bonus 2 fills labels 2 and 6. At the top level the second group is not written and keeps
        // its old text.
        for (int i = 0; i < 4; ++i) {
            bonusText(m_listTextProperty4, size_t(i), data, level, i);
            if (!top) bonusText(m_listTextProperty4, size_t(i + 4), data, stageTop, i);
        }
    } else {
        for (int i = 0; i < 2; ++i) {
            bonusText(m_listTextProperty2, size_t(i), data, level, i);
            // The next level is looked up only below the top, so no level past the last one is
            // asked for.
            if (!top) bonusText(m_listTextProperty2, size_t(i + 2), data, level + 1, i);
        }
    }
    gear_page::show(m_objectMax, top);
}

void UpgradeInGame::RefreshButton(bool top) {
    IPayData& data = *m_payData;
    // Both buttons go back to their two-button places first, because the branches below move a
    // lone button elsewhere and the same popup is refreshed for different models.
    place(m_buttonQuickUpgrade, m_vec3Two);
    place(m_buttonUpgrade, m_vec3TwoUpgrade);
    if (!gear_page::owned(data)) {
        gear_page::hide(m_buttonQuickUpgrade);
        gear_page::hide(m_buttonUpgrade);
        return;
    }
    // The condition holds its own shared pointer: it keeps the model alive and goes on testing the
    // model the button was set up for, even after m_payData is replaced.
    PayDataPtr shown = m_payData;
    auto belowTop = [shown] { return !GameHelper::isMaxLevel(*shown); };
    gear_page::pay(m_buttonQuickUpgrade, data.getPayConfigIDQuickUpgrade(), belowTop, m_stringQuickUpgrade,
                   m_stringQuickUpgradeMax, TypeButtonPay::None, 0);
    const bool weapon = isWeapon();
    // While rebirths are left, the upgrade button sells the rebirth, and for a weapon it stands
    // alone. Once they are used up, a weapon keeps only the quick upgrade, a backpack only the
    // single upgrade, and other models have both.
    if (!GameHelper::isRebornMax(data)) {
        gear_page::pay(m_buttonUpgrade, data.getPayConfigIDQuickReborn(), gear_page::always(), m_stringReborn,
                       "", TypeButtonPay::None, 0);
        if (weapon) {
            gear_page::hide(m_buttonQuickUpgrade);
            place(m_buttonUpgrade, m_vec3One);
        }
        return;
    }
    if (weapon) {
        place(m_buttonQuickUpgrade, m_vec3One);
        gear_page::hide(m_buttonUpgrade);
        return;
    }
    // The price entry depends on the current level, so this button must be set up again after each
    // upgrade; onItemUpgrade does that through Refresh.
    gear_page::pay(m_buttonUpgrade, data.getPayConfigIDUpgradeByLevel(GameHelper::getLevel(data)), belowTop,
                   m_stringUpgrade, m_stringUpgradeMax, TypeButtonPay::Upgrade, 0);
    if (isBackpack()) {
        place(m_buttonUpgrade, m_vec3OneUpgrade);
        gear_page::hide(m_buttonQuickUpgrade);
    }
}

void UpgradeInGame::RefreshModel() {
    if (UIModelHelper* stage = m_model.get()) stage->init(m_payData->Iitem(), false);
}

void UpgradeInGame::RefreshStar() {
    IPayData& data = *m_payData;
    const int level = GameHelper::getLevel(data), perStage = data.getMaxLevel();
    // Stars count levels within the current stage. With 5 levels per stage and 1 rebirth, the base
    // is 5, so level 7 shows 2 stars.
    const int stageBase = perStage * GameHelper::getRebornCount(data);
    stars(m_listLevelStar, 0, level - stageBase);
    stars(m_listLevelStar, 2, level - stageBase);
    if (level >= perStage) return;  // the bars of the next step keep what they showed
    const int next = isWeapon() ? perStage - stageBase : level + 1;
    stars(m_listLevelStar, 1, next);
    stars(m_listLevelStar, 3, next);
}

void UpgradeInGame::OnClickUpgradeReborn() {
    if (!m_payData || GameHelper::isMaxLevel(*m_payData)) return;
    // This must stay the same test as in RefreshButton, so that the click pays for what the label
    // offers: a plain upgrade with no rebirths left, otherwise the rebirth. The rebirth passes the
    // level just past the stage's top, 11 when the top is 10.
    if (GameHelper::isRebornMax(*m_payData)) {
        GameHelper::dealPay(m_payData, DealReason::Upgrade, PayPosCustom::提升战力界面, nullptr);
        return;
    }
    GameHelper::dealPay(m_payData, DealReason::Upgrade, PayPosCustom::提升战力界面,
                        m_payData->getPayConfigIDQuickReborn(), GameHelper::getRebornLevel(*m_payData) + 1,
                        nullptr);
}

void UpgradeInGame::OnClickQuickUpgrade() {
    // The level is tested again at the click, so a model that has reached the top since the last
    // redraw starts no payment.
    if (m_payData && !GameHelper::isMaxLevel(*m_payData))
        GameHelper::dealPay(m_payData, DealReason::QuickUpgrade, PayPosCustom::提升战力界面, nullptr);
}

void UpgradeInGame::OnClose() { pooled_panels::hide(Name, false); }

void UpgradeInGame::test() { Show(GameHelper::getDataByItemID(BackpackManager::instance(), 500), false); }

void UpgradeInGame::onItemUpgrade(const EventSender&, const ItemUpgradeEvent& evt) {
    // The listener lives from creation to destruction, so events also arrive while the popup is
    // hidden. Skipping them loses nothing, as the next Show redraws from the model's current
    // state.
    if (!m_payData || !GameHelper::isOnEnable(*this)) return;
    if (evt.itemId != m_payData->Iitem().itemId) return;
    // Upgrading the shown item is what completes guide step 1; in other steps the guide stays
    // where it is.
    if (GuidManager* guide = m_guid.get(); guide && guide->isGuiding() && guide->isCurStep(1))
        guide->ShowNextStep();
    Refresh();
}
