// The names of the open screens, kept for the consumption log, and the log
// hooks, which send nothing. A screen carrying `UIPanelLog` registers itself
// while it is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;

class SendLogManager : public Component {
public:
    static void describe(Type<SendLogManager>& type);
    static inline Ref<SendLogManager> Instance;

    std::vector<std::string> panelLogList;

    void AddPanelLog(const std::string& name) { panelLogList.push_back(name); }
    /// Removes the first entry of that name.
    void RemovePanelLog(const std::string& name);
    /// The screen opened last; empty when none is listed.
    std::string TopPanelLog() const { return panelLogList.empty() ? std::string() : panelLogList.back(); }
    void SendConsumeLog() {}
    void SendChargeLog() {}

private:
    void onCreated() override;
    void onDestroyed() override;
};

class UIPanelLog : public Component {
public:
    static void describe(Type<UIPanelLog>& type);
    std::string panelName;

private:
    void onEnabled() override;
    void onDisabled() override;
};
