/*
 * Runs the panel that ends or pauses an activity run. Show opens the pooled panel and passes the
 * pause flag to init, which reads the game mode and uses the two values to pick the object list
 * and the sub-panel to show. The end view also stores the run's level and score at that point,
 * while the coins wait for gotoMenu. Both OnClose and OnClickMenu can lead to gotoMenu, which pays
 * before it changes the scene.
 */
#include "ui/result/end/game_over_ui.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "meta/fishing/ship_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/result/end/game_over_fish_ui.h"
#include "ui/result/end/game_over_run_ui.h"
#include "ui/result/end/game_over_shoot_ui.h"
#include "ui/result/run_links.h"

void GameOverUI::describe(Type<GameOverUI>& type) {
    type.field("m_fishUI", &GameOverUI::m_fishUI).required();
    type.field("m_runUI", &GameOverUI::m_runUI).required();
    type.field("m_shootUI", &GameOverUI::m_shootUI).required();
    type.field("m_listObjectPause", &GameOverUI::m_listObjectPause);
    type.field("m_listObejctOver", &GameOverUI::m_listObejctOver);
    type.method("OnClose", &GameOverUI::OnClose);
    type.method("Show", &GameOverUI::Show);
    type.method("OnClickMenu", &GameOverUI::OnClickMenu);
    type.method("OnClickLog", &GameOverUI::OnClickLog);
}
RIPPLE_TYPE(GameOverUI);

void GameOverUI::onCreated() { instance = this; }

void GameOverUI::onDestroyed() {
    // The check keeps a newer panel registered if it took over instance before this one was
    // destroyed.
    if (instance == this) instance = nullptr;
}

void GameOverUI::Show(bool isPause) {
    pooled_panels::show(c_name, 0);
    if (GameOverUI* panel = instance.get()) panel->init(isPause);
}

void GameOverUI::Hide() {
    if (instance) pooled_panels::hide(c_name, false);
}

void GameOverUI::init(bool isPause) {
    m_endlessType = GameDataManager::getVali(G_DataType::Game_Mode);
    m_isPause = isPause;
    run_links::playGameOver();
    for (const Ref<SceneObject>& o : m_listObjectPause)
        if (o) o->setActive(isPause);
    for (const Ref<SceneObject>& o : m_listObejctOver)
        if (o) o->setActive(!isPause);
    SendPlayLog();
    const auto mode = static_cast<GameModel>(m_endlessType);
    // At most one sub-panel stays visible: a mode that matches none of the three tests hides them
    // all, which also clears the sub-panel of a pooled panel's previous run.
    if (mode == GameModel::竞技场模式)
        m_runUI->Show();
    else
        m_runUI->Hide();
    if (mode == GameModel::捕鱼模式)
        m_fishUI->Show();
    else
        m_fishUI->Hide();
    if (mode == GameModel::射击模式)
        m_shootUI->Show();
    else
        m_shootUI->Hide();
}

void GameOverUI::SendPlayLog() {
    // A paused run goes on, so its level and score must stay untouched.
    if (m_isPause) return;
    GameDataManager::setVal(G_DataType::Game_Level, -1);
    GameDataManager::setVal(G_DataType::Score_Game, run_links::runScoreWithAdd());
}

void GameOverUI::OnClose() {
    // From the end view, closing means leaving with the coins paid; from pause it goes through
    // closePause and pays nothing here.
    if (!m_isPause) {
        pooled_panels::hide(c_name, false);
        gotoMenu();
        return;
    }
    run_links::closePause(c_name);
}

void GameOverUI::OnClickMenu() {
    pooled_panels::hide(c_name, false);
    gotoMenu();
}

void GameOverUI::gotoMenu() {
    if (ItemManager* items = ItemManager::instance.get())
        items->AddItem(kCoin, GameDataManager::getVali(G_DataType::Coin_Collection));
    // Paid here: the way back to the menu must not give a fishing run's wallet back a second time.
    ShipManager::instance().paidOut();
    run_links::gotoMenuScene(kActivityPage);
}
