/*
 * Shows and hides a single panel by name through the shared UIManager, doing nothing while there
 * is no manager instance.
 */
#include "ui/front/about_ui.h"

#include "engine/data/type.h"
#include "meta/game_helper.h"
#include "ui/framework/panels/ui_manager.h"

void AboutUI::describe(Type<AboutUI>& type) { type.method("OnClose", &AboutUI::OnClose); }
RIPPLE_TYPE(AboutUI);

void AboutUI::Show() {
    if (UIManager* panels = UIManager::instance.get()) GameHelper::ShowPanelPoor(*panels, PanelName, 0);
}

void AboutUI::OnClose() {
    if (UIManager* panels = UIManager::instance.get()) GameHelper::HidePanelPoor(*panels, PanelName, false);
}
