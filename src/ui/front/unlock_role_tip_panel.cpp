/*
 * Shows the tip through the UI manager at a fixed depth and hides it through GameHelper. Both
 * button handlers play the click sound and then share OnClose, which is silent itself. A missing
 * music manager skips only the sound; a missing UI manager skips only the showing or hiding.
 */
#include "ui/front/unlock_role_tip_panel.h"

#include "engine/data/type.h"
#include "meta/game_helper.h"
#include "meta/music_manager.h"
#include "ui/framework/panels/ui_manager.h"

void UnlockRoleTipPanel::describe(Type<UnlockRoleTipPanel>& type) {
    type.method("OnClickToOK", &UnlockRoleTipPanel::OnClickToOK);
    type.method("OnClickToCancle", &UnlockRoleTipPanel::OnClickToCancle);
    type.method("OnClose", &UnlockRoleTipPanel::OnClose);
}
RIPPLE_TYPE(UnlockRoleTipPanel);

void UnlockRoleTipPanel::Show() {
    if (UIManager* panels = UIManager::instance.get()) panels->ShowPanel(PanelName, kDepth);
}

void UnlockRoleTipPanel::OnClickToOK() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    OnClose();
}

void UnlockRoleTipPanel::OnClickToCancle() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    OnClose();
}

void UnlockRoleTipPanel::OnClose() {
    if (UIManager* panels = UIManager::instance.get()) GameHelper::HidePanelPoor(*panels, PanelName, false);
}
