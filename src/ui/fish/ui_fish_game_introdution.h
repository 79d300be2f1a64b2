// The introduction of the fishing game ("UIFishGameIntrodution"), which the
// fishing display shows over a paused first fishing run; closing it calls the
// callback it was opened with, which lets the run go on.
#pragma once

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

class UIFishGameIntrodution : public Component {
public:
    static void describe(Type<UIFishGameIntrodution>& type);
    static constexpr const char* c_name = "UIFishGameIntrodution";
    static inline Ref<UIFishGameIntrodution> instance;

    CallBack_Void m_callback;  ///< kept until the next `Show`; may be empty

    static void Show(CallBack_Void callback);
    void init(CallBack_Void callback) { m_callback = std::move(callback); }
    void OnClose();

private:
    void onCreated() override { instance = this; }
    void onDestroyed() override;
};
