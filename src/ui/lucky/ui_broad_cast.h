// The broadcast bar ("UIBroadCast"), meant to carry short announcement lines
// above another screen. It selects the wheel's broadcast lines of one id and
// shows none: it hides its tip and waits in a loop. `UIBroadCastPanel` is one
// announcement strip, which hides itself when its scroll ends.
#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "ui/lucky/ui_big_wheel_manager.h"

class Text;

class UIBroadCast : public Component {
public:
    static void describe(Type<UIBroadCast>& type);
    static constexpr const char* c_name = "UIBroadCast";
    static inline Ref<UIBroadCast> instance;

    std::vector<BigWheelBroadCastConfig> m_listBroadConfig;
    int typeID = 0;
    float m_FMinTime = 0, m_FMaxTime = 0;  ///< s, the loop's random pause
    Ref<Text> m_textTips;
    Ref<SceneObject> m_animatorTips;  ///< the tip animation's object

    static void Show(int id);
    static void Hide();
    void setToTop();
    void HideBradCast();

private:
    void onCreated() override { instance = this; }
    void onDestroyed() override;
    void init(int id);
    void Refresh() { RefreshBroadCast(); }
    void RefreshBroadCast();
    Routine RefreshBroadCast1();
};

class UIBroadCastPanel : public Component {
public:
    static void describe(Type<UIBroadCastPanel>& type);
    void OnPlayEnd();
};
