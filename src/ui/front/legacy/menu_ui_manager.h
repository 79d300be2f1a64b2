// Switches five menu objects set in a scene on and off.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class MenuUIManager : public Component {
public:
    static void describe(Type<MenuUIManager>& type);

    static inline Ref<MenuUIManager> self;

    Ref<SceneObject> MenuUI, SelectRoleUI, UpgradeUI, UpgradeMaxUI, ExitUI;

    void ShowPanel(SceneObject* obj);
    void HidePanel(SceneObject* obj);
    /// Shows the top-level upgrade view and asks it to refresh ("Flush").
    void ShowUpgradeMaxUI();
    void CloseUpgradeMaxUI();

private:
    void onStart() override { self = this; }
    void onDestroyed() override;
};
