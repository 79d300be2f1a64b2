/*
 * Turns menu objects on and off, either one passed in by the caller or the top-level upgrade view
 * held in a field. The component publishes itself through `self` when it starts and withdraws when
 * destroyed; a null object is ignored.
 */
#include "ui/front/legacy/menu_ui_manager.h"

#include "engine/data/type.h"

void MenuUIManager::describe(Type<MenuUIManager>& type) {
    type.field("MenuUI", &MenuUIManager::MenuUI);
    type.field("SelectRoleUI", &MenuUIManager::SelectRoleUI);
    type.field("UpgradeUI", &MenuUIManager::UpgradeUI);
    type.field("UpgradeMaxUI", &MenuUIManager::UpgradeMaxUI);
    type.field("ExitUI", &MenuUIManager::ExitUI);
    type.method("ShowUpgradeMaxUI", &MenuUIManager::ShowUpgradeMaxUI);
    type.method("CloseUpgradeMaxUI", &MenuUIManager::CloseUpgradeMaxUI);
}
RIPPLE_TYPE(MenuUIManager);

void MenuUIManager::onDestroyed() {
    if (self == this) self = nullptr;
}

void MenuUIManager::ShowPanel(SceneObject* obj) {
    if (obj) obj->setActive(true);
}

void MenuUIManager::HidePanel(SceneObject* obj) {
    if (obj) obj->setActive(false);
}

void MenuUIManager::ShowUpgradeMaxUI() {
    if (SceneObject* view = UpgradeMaxUI.get()) {
        // Activated before the message goes out, so that "Flush" reaches a view that is already
        // switched on.
        view->setActive(true);
        view->sendMessage("Flush");
    }
}

void MenuUIManager::CloseUpgradeMaxUI() {
    if (SceneObject* view = UpgradeMaxUI.get()) view->setActive(false);
}
