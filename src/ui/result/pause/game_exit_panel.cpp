/*
 * Asks for confirmation and hands a yes to the callback given to Show. The callback stays in the
 * live instance until the next Show replaces it, and cancelling never calls it.
 */
#include "ui/result/pause/game_exit_panel.h"

#include "engine/data/type.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/result/run_links.h"

void GameExitPanel::describe(Type<GameExitPanel>& type) {
    type.method("OnClickToOK", &GameExitPanel::OnClickToOK);
    type.method("OnClickToCancle", &GameExitPanel::OnClickToCancle);
    type.method("OnClose", &GameExitPanel::OnClose);
}
RIPPLE_TYPE(GameExitPanel);

void GameExitPanel::onCreated() { Instance = this; }

void GameExitPanel::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void GameExitPanel::onEnabled() { run_links::playPanelOpen(); }
void GameExitPanel::onDisabled() { run_links::playPanelClose(); }

void GameExitPanel::Show(CallBack_Void_B call) {
    if (UIManager* ui = UIManager::instance.get()) ui->ShowPanel(PanelName, kDepth);
    // An empty callback also replaces the old one, so an earlier caller is not answered by
    // mistake.
    if (GameExitPanel* panel = Instance.get()) panel->clickCall = std::move(call);
}

void GameExitPanel::OnClickToOK() {
    run_links::playClick();
    pooled_panels::hide(PanelName, false);
    // Calls a local copy, so the running callback stays alive even if it opens this panel again
    // and clickCall is replaced.
    CallBack_Void_B call = clickCall;
    if (call) call(true);
}

void GameExitPanel::OnClickToCancle() {
    run_links::playBackClick();
    pooled_panels::hide(PanelName, false);
}
