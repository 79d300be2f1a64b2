// The confirmation before leaving a run ("TipsPanel_new"). Only OK answers;
// cancelling just closes it.
#pragma once

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;

class GameExitPanel : public Component {
public:
    static void describe(Type<GameExitPanel>& type);
    static constexpr const char* PanelName = "TipsPanel_new";
    static constexpr int kDepth = 800;
    static inline Ref<GameExitPanel> Instance;

    CallBack_Void_B clickCall;  ///< May be empty.

    static void Show(CallBack_Void_B clickCall);
    void OnClickToOK();
    void OnClickToCancle();
    void OnClose() { OnClickToCancle(); }

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
};
