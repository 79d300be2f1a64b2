#include "ui/collection/ships/button_ship_ui.h"

#include <limits>

#include "engine/canvas/graphics/text.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/fishing/ship_manager.h"
#include "meta/game_helper.h"
#include "meta/roles/role_manager.h"
#include "ui/collection/upgrade_in_game.h"
#include "ui/framework/panels/ui_manager.h"

namespace {
constexpr int kPassedLevels = 1150;
constexpr float kTick = 1;  ///< s between timer checks
}  // namespace

void ShipPoint::describe(Type<ShipPoint>& type) {
    type.field("m_fromPosition", &ShipPoint::m_fromPosition);
    type.field("m_toPosition", &ShipPoint::m_toPosition);
    type.field("m_minLevel", &ShipPoint::m_minLevel);
    type.field("m_maxLevel", &ShipPoint::m_maxLevel);
}
RIPPLE_TYPE(ShipPoint);

void ButtonShipUI::describe(Type<ButtonShipUI>& type) {
    type.field("m_listShip", &ButtonShipUI::m_listShip);
    type.field("m_labelTime", &ButtonShipUI::m_labelTime);
    type.method("onClickButton", &ButtonShipUI::onClickButton);
}
RIPPLE_TYPE(ButtonShipUI);

void ButtonShipUI::onEnabled() {
    place();
    start(timer(), "timer");
}

void ButtonShipUI::onDisabled() { stop("timer"); }

void ButtonShipUI::place() {
    ItemManager* items = ItemManager::instance.get();
    // A count at the end of an int (a damaged save) is written back one short of it, so the next place is
    // counted.
    const int n = (items ? items->clampCount(kPassedLevels, std::numeric_limits<int>::max() - 1) : 0) + 1;
    for (const ShipPoint& point : m_listShip) {
        if (point.m_minLevel == n) return;
        if (point.m_minLevel < n && n < point.m_maxLevel) {
            object().setLocalPosition(point.m_toPosition);
            return;
        }
    }
}

bool ButtonShipUI::showTime() {
    std::string label;
    ShipTimeSystem& clock = ShipTimeSystem::instance();
    const bool ready = clock.showReadyTime(label);
    // Coins taken in this ready phase: the label counts down to the next ones, not "可领取".
    if (ready && PlayerUtils::GetInt(kTakenKey, 0) == 1) clock.showNextReadyTime(label);
    if (Text* time = m_labelTime.get()) time->setText(label);
    return ready;
}

Routine ButtonShipUI::timer() {
    for (;;) {
        // A waiting phase clears the mark, so the next ready phase gives coins again.
        if (!showTime()) PlayerUtils::Save(kTakenKey, 0);
        co_await seconds(kTick);
    }
}

void ButtonShipUI::onClickButton() {
    if (showTime() && PlayerUtils::GetInt(kTakenKey, 0) == 0) {
        PlayerUtils::Save(kTakenKey, 1);
        if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip("恭喜你获得100金币");
        if (ItemManager* items = ItemManager::instance.get()) items->AddItem(ItemID::Coin, kFreeCoins);
    }
    const float r = Random::value();
    if (r >= 0.333f && r < 0.666f)
        UpgradeInGame::Show(GameHelper::getDataCurrent(RoleManager::instance()), false);
}
