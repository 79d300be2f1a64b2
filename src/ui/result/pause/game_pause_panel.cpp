/*
 * Shows the coins of the paused run, may bring up an advert, and offers to resume or leave. Show
 * opens the pooled panel and then calls opened on the live instance. OnClickMenu goes through
 * GameExitPanel, whose answer comes back in callback_menu, and only a yes leaves the run.
 */
#include "ui/result/pause/game_pause_panel.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/logs/log.h"
#include "foundation/values/game_data_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/result/pause/game_exit_panel.h"
#include "ui/result/run_links.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/adverts/control_manager.h"
#include "ui/shop/host/iap_request.h"

void GamePausePanel::describe(Type<GamePausePanel>& type) {
    type.field("coinNum", &GamePausePanel::coinNum);
    type.method("OnClose", &GamePausePanel::OnClose);
    type.method("Show", &GamePausePanel::Show);
    type.method("OnClickMenu", &GamePausePanel::OnClickMenu);
    type.method("OnMenuLoaded", &GamePausePanel::OnMenuLoaded);
}
RIPPLE_TYPE(GamePausePanel);

void GamePausePanel::onCreated() { instance = this; }

void GamePausePanel::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void GamePausePanel::onEnabled() { run_links::playPanelOpen(); }
void GamePausePanel::onDisabled() { run_links::playPanelClose(); }

void GamePausePanel::Show() {
    pooled_panels::show(c_name, kDepth);
    // The instance is read after the show call, since onCreated is what sets it.
    if (GamePausePanel* panel = instance.get()) panel->opened();
}

void GamePausePanel::opened() {
    Log::d("GamePausePanel Show");
    m_endlessType = GameDataManager::getVali(G_DataType::Game_Mode);
    if (Text* coins = coinNum.get())
        coins->setText(std::to_string(GameDataManager::getVali(G_DataType::Coin_Collection)));
    ControlManager* control = ControlManager::Instance();
    // Without a control manager the advert is allowed; with one, its check for the pause spot
    // decides. The action is logged even when there is no ADManager to show the advert.
    if (!control || control->CheckADPopIntersitial(ADPop::关卡暂停)) {
        IAPRequest::SendActionLog("广告_主推_暂停");
        if (ADManager* ads = ADManager::Instance.get()) ads->ShowAD(ADSite::AD_GamePausePanel);
    }
}

void GamePausePanel::OnClose() { run_links::closePause(c_name); }

void GamePausePanel::OnClickMenu() {
    run_links::playClick();
    // The answer comes later, when this panel may be gone, so the callback holds a Ref and checks
    // it before use.
    Ref<GamePausePanel> self(this);
    GameExitPanel::Show([self](bool ok) {
        if (self) self->callback_menu(ok);
    });
}

void GamePausePanel::callback_menu(bool isOK) {
    // GameExitPanel calls back only with true; this check keeps the run going should a caller pass
    // false.
    if (!isOK) return;
    run_links::leaveRun(c_name);
}

void GamePausePanel::OnMenuLoaded() {
    Log::d("GamePausePanel OnMenuLoaded");
    run_links::showMainPanel();
}
