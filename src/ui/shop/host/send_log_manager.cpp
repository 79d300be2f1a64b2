/*
 * Keeps the manager's list of panel names in step with the screens: `UIPanelLog` adds its name
 * when enabled and removes it when disabled, if a manager exists.
 */
#include "ui/shop/host/send_log_manager.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void SendLogManager::describe(Type<SendLogManager>& type) {}
RIPPLE_TYPE(SendLogManager);

void SendLogManager::onCreated() {
    Instance = this;
    if (!object().parent()) object().keepAcrossLoads();
}

void SendLogManager::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void SendLogManager::RemovePanelLog(const std::string& name) {
    auto first = std::find(panelLogList.begin(), panelLogList.end(), name);
    // From A, B, A, removing A leaves B, A. An unlisted name changes nothing.
    if (first != panelLogList.end()) panelLogList.erase(first);
}

void UIPanelLog::describe(Type<UIPanelLog>& type) { type.field("panelName", &UIPanelLog::panelName); }
RIPPLE_TYPE(UIPanelLog);

void UIPanelLog::onEnabled() {
    if (SendLogManager* logs = SendLogManager::Instance.get()) logs->AddPanelLog(panelName);
}

void UIPanelLog::onDisabled() {
    // `panelName` must not change while enabled, or the old entry stays listed.
    if (SendLogManager* logs = SendLogManager::Instance.get()) logs->RemovePanelLog(panelName);
}
