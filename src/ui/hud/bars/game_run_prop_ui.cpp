/*
 * Shows and hides the prop bar and keeps the cool-down its buttons share up to date. Show puts the
 * tips label away, then init recomputes s_cdTime, activates the object and initialises the listed
 * buttons. While the bar is enabled, each ItemUpgradeEvent recomputes the value as well.
 */
#include "ui/hud/bars/game_run_prop_ui.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/collection/addition_manager.h"
#include "ui/hud/bars/game_run_prop_button.h"
#include "ui/hud/bars/game_run_prop_tips_ui.h"

void GameRunPropUI::describe(Type<GameRunPropUI>& type) {
    type.field("m_listButton", &GameRunPropUI::m_listButton);
    type.field("m_propTips", &GameRunPropUI::m_propTips);
    type.method("Show", &GameRunPropUI::Show);
    type.method("Hide", &GameRunPropUI::Hide);
}
RIPPLE_TYPE(GameRunPropUI);

void GameRunPropUI::onEnabled() {
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &GameRunPropUI::onItemUpgrade));
}

void GameRunPropUI::onDisabled() {
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &GameRunPropUI::onItemUpgrade));
}

void GameRunPropUI::onItemUpgrade(const EventSender&, const ItemUpgradeEvent&) { initCDTime(); }

void GameRunPropUI::Show() {
    if (GameRunPropTipsUI* tips = m_propTips.get()) tips->Hide();
    init();
}

void GameRunPropUI::init() {
    // Upgrades made while the bar was disabled reached no listener here, so the value is computed
    // afresh.
    initCDTime();
    object().setActive(true);
    for (const Ref<GameRunPropButton>& button : m_listButton)
        if (GameRunPropButton* prop = button.get()) prop->init();
}

// Works from kBaseCDTime, not from the current s_cdTime, so repeated upgrade events do not pile
// bonus on bonus.
void GameRunPropUI::initCDTime() { s_cdTime = AdditionManager::instance().CalcPropCDTimeResult(kBaseCDTime); }

void GameRunPropUI::Hide() { object().setActive(false); }
