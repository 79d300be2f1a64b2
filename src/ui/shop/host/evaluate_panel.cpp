/*
 * Opens the rating prompt, remembers across runs that it was shown and whether the player agreed,
 * and handles its two buttons. Show saves the shown mark as it opens the panel. OK saves the
 * agreement, closes the panel and then asks for the review; cancel only closes it.
 */
#include "ui/shop/host/evaluate_panel.h"

#include "engine/data/type.h"
#include "foundation/values/player_utils.h"
#include "meta/music_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/shop/host/iap_request.h"

namespace {
// Player settings are stored under these two names; renaming one would make existing players fall
// back to its default.
constexpr const char* kFirstShowKey = "HasFirstShowInGame";
constexpr const char* kEvaluatedKey = "HasEvaluateGame";
}  // namespace

void EvaluatePanel::describe(Type<EvaluatePanel>& type) {
    type.method("OnClickToOK", &EvaluatePanel::OnClickToOK);
    type.method("OnClickToCancle", &EvaluatePanel::OnClickToCancle);
    type.method("OnClose", &EvaluatePanel::OnClose);
}
RIPPLE_TYPE(EvaluatePanel);

// The default here is 1 but 0 for HasEvaluateGame, so a new player counts as not yet asked and not
// yet rated.
bool EvaluatePanel::HasFirstShowInGame() { return PlayerUtils::GetInt(kFirstShowKey, 1) == 1; }
void EvaluatePanel::setHasFirstShowInGame(bool value) { PlayerUtils::Save(kFirstShowKey, value ? 1 : 0); }
bool EvaluatePanel::HasEvaluateGame() { return PlayerUtils::GetInt(kEvaluatedKey, 0) == 1; }
void EvaluatePanel::setHasEvaluateGame(bool value) { PlayerUtils::Save(kEvaluatedKey, value ? 1 : 0); }

void EvaluatePanel::onCreated() { Instance = this; }

void EvaluatePanel::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void EvaluatePanel::onEnabled() {
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiPanelOpen);
}

void EvaluatePanel::onDisabled() {
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiPanelclose);
}

void EvaluatePanel::Show(std::function<void(bool)>) {
    if (UIManager* ui = UIManager::instance.get()) ui->ShowPanel(PanelName, kDepth);
    beShowEvaluatePanel = true;
    // Saved on opening and not on an answer, so a prompt that is cancelled counts as shown too.
    setHasFirstShowInGame(false);
    // Starts the wait for another run: the flag stays false until something sets it again.
    beHasEnterGame = false;
}

void EvaluatePanel::OnClickToOK() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    // Saved before the review is requested, so the choice stands whatever comes of that request.
    setHasEvaluateGame(true);
    OnClose();
    IAPRequest::Review();
}

void EvaluatePanel::OnClickToCancle() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayBackButtonClick();
    OnClose();
}

void EvaluatePanel::OnClose() { pooled_panels::hide(PanelName, false); }
