/*
 * Passes show and hide requests to the game helper together with the current panel manager;
 * without a manager they do nothing and the top depth reads 0.
 */
#include "ui/framework/pooled_panels.h"

#include "ui/framework/ui_manager.h"
#include "ui/front/game_helper.h"

void pooled_panels::show(const std::string& name, int depth) {
    if (UIManager* manager = UIManager::instance.get()) GameHelper::ShowPanelPoor(*manager, name, depth);
}

void pooled_panels::hide(const std::string& name, bool destroy) {
    if (UIManager* manager = UIManager::instance.get()) GameHelper::HidePanelPoor(*manager, name, destroy);
}

int pooled_panels::topDepth() {
    UIManager* manager = UIManager::instance.get();
    return manager ? manager->GetTopPanelZ() : 0;
}
