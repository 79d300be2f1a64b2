/*
 * Creates panels by name from templates under UIRoot and keeps them for reuse. PanelsPool maps a
 * name to its object, shown or hidden, while showUIList holds the shown panels in the order they
 * were added. ShowPanel and HidePanel keep the two in step, and the lookups read them.
 */
#include "ui/front/legacy/kq_ui_manager.h"

#include <algorithm>

#include "engine/data/type.h"
#include "foundation/logs/log.h"

void KqUIManager::describe(Type<KqUIManager>& type) {
    type.field("UIRoot", &KqUIManager::UIRoot).required();
    type.field("AlertTipPanel", &KqUIManager::AlertTipPanel);
    type.field("AlertTip", &KqUIManager::AlertTip);
    type.method("showAlertTip", &KqUIManager::showAlertTip);
}
RIPPLE_TYPE(KqUIManager);

void KqUIManager::onCreated() {
    instance = this;
    showUIList.clear();
    // Only an object without a parent is marked to survive loads.
    if (!object().parent()) object().keepAcrossLoads();
    if (SceneObject* tips = AlertTipPanel.get(); tips && !tips->parent()) tips->keepAcrossLoads();
}

void KqUIManager::onDestroyed() {
    // The test keeps a manager that has since taken over `instance` registered.
    if (instance == this) instance = nullptr;
}

// Makes a new tip on each call. Neither the pool nor the shown list records it, so GetPanel and
// GetTopPanel do not see it.
void KqUIManager::showAlertTip(const std::string& tip) {
    if (!AlertTip || !AlertTipPanel) return;
    SceneObject& made = AlertTip.instantiate(AlertTipPanel.get());
    made.sendMessage("showTip", tip);
    made.setLocalScale(glm::vec3(1));
}

void KqUIManager::ShowPanel(const std::string& panelName, int priority) {
    Log::d("ShowPanel : " + panelName);
    // A higher priority gives a lower z: 500 becomes -500.
    const glm::vec3 depth(0, 0, -static_cast<float>(priority));
    SceneObject* panel = GetPanel(panelName);
    if (panel) {
        panel->setActive(true);
        panel->setLocalPosition(depth);
    } else {
        const std::string path = std::string(UIPrefabPath) + panelName;
        if (!UIRoot || !content::templateExists(path)) return;
        panel = &content::instantiate(path, UIRoot.get());
        panel->setLocalScale(glm::vec3(1));
        panel->setLocalPosition(depth);
        panel->setActive(true);
        PanelsPool[panelName] = panel;
    }
    // A panel already listed keeps its place: showing A, B, then A again leaves B last.
    if (std::find(showUIList.begin(), showUIList.end(), panel) == showUIList.end())
        showUIList.emplace_back(panel);
}

void KqUIManager::HidePanel(const std::string& panelName, bool isDestroy) {
    if (SceneObject* panel = GetPanel(panelName)) {
        // Unlisting lets the next ShowPanel append the panel at the end.
        std::erase_if(showUIList, [panel](const Ref<SceneObject>& p) { return p == panel; });
        if (isDestroy) {
            PanelsPool.erase(panelName);
            destroy(*panel);
        } else {
            panel->setActive(false);
        }
    } else if (SceneObject* child = UIRoot ? UIRoot->findChild(panelName) : nullptr) {
        if (isDestroy) {
            destroy(*child);
        } else {
            child->setActive(false);
            // Adopts a child the pool did not know, so the next ShowPanel reuses it instead of
            // creating a second one.
            PanelsPool[panelName] = child;
        }
    } else {
        Log::d("Can't HidePanel : " + panelName + " Because it not exist!");
    }
}

SceneObject* KqUIManager::GetPanel(const std::string& panelName) const {
    auto it = PanelsPool.find(panelName);
    return it == PanelsPool.end() ? nullptr : it->second.get();
}

// Goes by list order, not priority, and skips null references.
SceneObject* KqUIManager::GetTopPanel() const {
    for (auto it = showUIList.rbegin(); it != showUIList.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

void KqUIManager::CallPanelFunction(const std::string& panelName, std::string_view function, std::any param) {
    if (SceneObject* panel = GetPanel(panelName)) panel->sendMessage(function, std::move(param));
}
