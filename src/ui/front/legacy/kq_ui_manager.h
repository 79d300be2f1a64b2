// An earlier, simpler panel manager than `UIManager`: panels from "UI/" by
// name, pooled, placed at a depth under its root, and a list of those shown.
// No screen opens through it; the interface stub asks it for a panel.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/templates.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class KqUIManager : public Component {
public:
    static void describe(Type<KqUIManager>& type);

    static inline Ref<KqUIManager> instance;
    static constexpr std::string_view UIPrefabPath = "UI/";

    Ref<SceneObject> UIRoot;
    Ref<SceneObject> AlertTipPanel;
    TemplateRef AlertTip;
    std::map<std::string, Ref<SceneObject>> PanelsPool;
    std::vector<Ref<SceneObject>> showUIList;

    void showAlertTip(const std::string& tip);
    void ShowPanel(const std::string& panelName, int priority);
    void HidePanel(const std::string& panelName, bool isDestroy);
    /// Null when not pooled.
    SceneObject* GetPanel(const std::string& panelName) const;
    /// Null when nothing is shown.
    SceneObject* GetTopPanel() const;
    void CallPanelFunction(const std::string& panelName, std::string_view function, std::any param = {});
    void DestroyMenuscenePanel() { HidePanel("MainPanel", true); }
    void ShowGameStartPopWindows() {}

private:
    void onCreated() override;
    void onStart() override { PanelsPool.clear(); }
    void onDestroyed() override;
};
