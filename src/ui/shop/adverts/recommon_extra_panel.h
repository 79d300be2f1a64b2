// Extra free spins of the lucky turntable offered for a rewarded video.
// Template "RecommonExtraPanel"; the last created is `Instance`.
#pragma once

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Text;

enum class RecommonExtraGifts : int { NONE = 0, TURNTABLE = 1, SPEED_UP = 2 };
void describe(Enum<RecommonExtraGifts>& e);

class RecommonExtraPanel : public Component {
public:
    static void describe(Type<RecommonExtraPanel>& type);
    static constexpr const char* PanelName = "RecommonExtraPanel";
    static constexpr int kDepth = 800;
    static constexpr int kTurntableSpins = 3;
    static inline Ref<RecommonExtraPanel> Instance;

    RecommonExtraGifts type = RecommonExtraGifts::NONE;
    Ref<Text> Description;
    Ref<SceneObject> CancelButton;
    Ref<SceneObject> CloseButton;

    static void Show(RecommonExtraGifts type);
    void ClickOnConfirm();
    void ClickOnCancel();
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
    bool waiting_ = false;  ///< between the video request and its answer
};
