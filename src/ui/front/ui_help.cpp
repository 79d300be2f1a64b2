/*
 * Shows and hides the help panel through the UI manager singleton; while there is no manager, both
 * calls do nothing.
 */
#include "ui/front/ui_help.h"

#include "engine/data/type.h"
#include "meta/game_helper.h"
#include "ui/framework/panels/ui_manager.h"

void UIHelp::describe(Type<UIHelp>& type) { type.method("OnClose", &UIHelp::OnClose); }
RIPPLE_TYPE(UIHelp);

void UIHelp::Show() {
    if (UIManager* panels = UIManager::instance.get()) GameHelper::ShowPanelPoor(*panels, PanelName, 0);
}

void UIHelp::OnClose() {
    if (UIManager* panels = UIManager::instance.get()) GameHelper::HidePanelPoor(*panels, PanelName, false);
}
