// A tip that a new role can be unlocked; both its buttons close it.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class UnlockRoleTipPanel : public Component {
public:
    static void describe(Type<UnlockRoleTipPanel>& type);
    static constexpr const char* PanelName = "UnlockRoleTipPanel";
    static constexpr int kDepth = 800;
    static inline Ref<UnlockRoleTipPanel> Instance;

    static void Show();
    void OnClickToOK();
    void OnClickToCancle();
    void OnClose();

private:
    void onCreated() override { Instance = this; }
};
