#include "ui/framework/pooled_panels.h"

#include "engine/core/pending.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/ui_manager.h"

void pooled_panels::show(const std::string& name, int depth) {
    pending("GameHelper::ShowPanelPoor");
    UIManager* manager = UIManager::instance.get();
    if (!manager) return;
    manager->ShowPanel(name, depth);
    if (SceneObject* panel = manager->GetPanel(name)) panel->setLocalScale(glm::vec3(1));
}

void pooled_panels::hide(const std::string& name, bool destroy) {
    pending("GameHelper::HidePanelPoor");
    if (UIManager* manager = UIManager::instance.get()) manager->HidePanel(name, destroy);
}

int pooled_panels::topDepth() {
    UIManager* manager = UIManager::instance.get();
    return manager ? manager->GetTopPanelZ() : 0;
}
