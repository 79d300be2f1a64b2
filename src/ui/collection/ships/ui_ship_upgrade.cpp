/*
 * Fills the popup from one shared `ShipConfig` and turns a quick-upgrade click into a deal. `Show`
 * opens the pooled panel, then `init` stores the ship and the close callback and calls `Refresh`,
 * which sets the buttons and bonus rows anew. The click handler redraws nothing itself: while the
 * popup is enabled, an `ItemUpgradeEvent` for the ship's item leads back to `Refresh`. `OnClose`
 * ends the round by handing control to the stored callback.
 */
#include "ui/collection/ships/ui_ship_upgrade.h"

#include <algorithm>

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item.h"
#include "meta/collection/addition_manager.h"
#include "meta/fishing/ship_manager.h"
#include "meta/game_helper.h"
#include "ui/collection/gear/gear_page.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/front/button_pay_config.h"

void UIShipUpgrade::describe(Type<UIShipUpgrade>& type) {
    type.field("m_listTextProperty", &UIShipUpgrade::m_listTextProperty);
    type.field("m_buttonUnlock", &UIShipUpgrade::m_buttonUnlock);
    type.field("m_stringUnlockMax", &UIShipUpgrade::m_stringUnlockMax);
    type.field("m_buttonUpgrade", &UIShipUpgrade::m_buttonUpgrade);
    type.field("m_stringUpgrade", &UIShipUpgrade::m_stringUpgrade);
    type.field("m_stringUpgradeMax", &UIShipUpgrade::m_stringUpgradeMax);
    type.field("m_buttonQuickUpgrade", &UIShipUpgrade::m_buttonQuickUpgrade);
    type.field("m_stringQuickUpgrade", &UIShipUpgrade::m_stringQuickUpgrade);
    type.field("m_stringQuickUpgradeMax", &UIShipUpgrade::m_stringQuickUpgradeMax);
    type.field("m_objectMax", &UIShipUpgrade::m_objectMax);
    type.method("OnClickUpgrade", &UIShipUpgrade::OnClickUpgrade);
    type.method("OnClickQuickUpgrade", &UIShipUpgrade::OnClickQuickUpgrade);
    type.method("OnClose", &UIShipUpgrade::OnClose);
}
RIPPLE_TYPE(UIShipUpgrade);

void UIShipUpgrade::onEnabled() {
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &UIShipUpgrade::onLevelEvent));
}

void UIShipUpgrade::onDisabled() {
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &UIShipUpgrade::onLevelEvent));
}

void UIShipUpgrade::Show(std::shared_ptr<ShipConfig> config, int depth, CallBack_Void callback) {
    // With the top panel at depth 30, a `depth` of 2 opens the popup at 32.
    pooled_panels::show(c_name, depth == -1 ? 0 : pooled_panels::topDepth() + depth);
    // `instance` is read only after the panel is shown, because `onCreated` sets it and a first
    // show may be what creates the popup.
    if (UIShipUpgrade* popup = instance.get()) popup->init(std::move(config), std::move(callback));
}

void UIShipUpgrade::init(std::shared_ptr<ShipConfig> config, CallBack_Void callback) {
    m_shipConfig = std::move(config);
    m_callback = std::move(callback);
    Refresh();
}

// "Coins:+10%:note" yields "Coins:+10%", while a text with fewer than two colons comes back whole.
// The second search starts at `first + 1`, or it would find the first colon again.
std::string UIShipUpgrade::rowText(const std::string& desc) {
    const size_t first = desc.find(':');
    if (first == std::string::npos) return desc;
    const size_t second = desc.find(':', first + 1);
    return second == std::string::npos ? desc : desc.substr(0, second);
}

void UIShipUpgrade::Refresh() {
    ShipConfig* ship = m_shipConfig.get();
    if (!ship) return;
    const int itemLevel = ship->Iitem().Level();
    const int maxLevel = ship->maxLevel;
    const int level = GameHelper::getLevel(*ship);
    // Both levels are captured by value, since the buttons are handed this test and may run it
    // after the locals are gone. Its answer is fixed until the next `Refresh` hands over a new
    // one.
    auto below = [itemLevel, maxLevel] { return itemLevel < maxLevel; };
    // The last argument is the number of levels still open: 3 for an item at level 7 of 10, and 0
    // rather than a negative number once the item is at or past the maximum.
    gear_page::pay(m_buttonUpgrade, ship->getPayConfigIDUpgradeByLevel(level), below, m_stringUpgrade,
                   m_stringUpgradeMax, TypeButtonPay::Upgrade, std::max(0, maxLevel - itemLevel));
    gear_page::pay(m_buttonQuickUpgrade, ship->QuickUpgradeID, below, m_stringQuickUpgrade,
                   m_stringQuickUpgradeMax, TypeButtonPay::None, 0);
    gear_page::free(m_buttonUnlock, below, "", m_stringUnlockMax, TypeButtonPay::None, 0);
    const AdditionManager& bonuses = AdditionManager::instance();
    const bool top = GameHelper::isMaxLevel(*ship);
    for (size_t row = 0; row < m_listTextProperty.size(); ++row) {
        const Ref<Text>& label = m_listTextProperty[row];
        if (row < 4) {
            gear_page::setText(
                label,
                rowText(
                    bonuses.GetAddition(ship->getPropertyDataByLevel(level, static_cast<int>(row))).desc));
            continue;
        }
        // Rows from 4 on repeat the properties from 0 on, one level higher: row 5 shows property 1
        // at `level + 1`. At the top level they are hidden and not filled, so no bonus is asked
        // for beyond the maximum.
        gear_page::showText(label, !top);
        if (!top)
            gear_page::setText(
                label,
                rowText(
                    bonuses.GetAddition(ship->getPropertyDataByLevel(level + 1, static_cast<int>(row) - 4))
                        .desc));
    }
    gear_page::show(m_objectMax, top);
}

void UIShipUpgrade::OnClickQuickUpgrade() {
    ShipConfig* ship = m_shipConfig.get();
    if (ship && ship->isGet() && ship->Iitem().Level() < ship->maxLevel)
        GameHelper::dealPay(m_shipConfig, DealReason::QuickUpgrade, PayPosCustom::船升级界面, nullptr);
}

void UIShipUpgrade::OnClose() {
    pooled_panels::hide(c_name, false);
    // The callback is taken out of the field before it runs. A second close then finds nothing to
    // call, and a callback that opens the popup again can store its own without having it cleared
    // here.
    CallBack_Void callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback) callback();
}

void UIShipUpgrade::onLevelEvent(const EventSender&, const ItemUpgradeEvent& evt) {
    if (m_shipConfig && evt.itemId == m_shipConfig->itemID) Refresh();
}
