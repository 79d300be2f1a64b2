// The prompt that asks the player to rate the game, once, after a run. Its
// switch is off in this game, so the callers never open it.
//
// Settings (scrambled): "HasFirstShowInGame" 1 until the prompt was shown
// (absent reads 1), "HasEvaluateGame" 1 once the player chose to rate.
#pragma once

#include <functional>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class EvaluatePanel : public Component {
public:
    static void describe(Type<EvaluatePanel>& type);
    static constexpr const char* PanelName = "EvaluatePanel";
    static constexpr int kDepth = 800;
    static inline Ref<EvaluatePanel> Instance;
    static inline bool beShowEvaluatePanel = false;
    /// A run was played since the prompt last opened.
    static inline bool beHasEnterGame = false;

    static bool HasFirstShowInGame();
    static void setHasFirstShowInGame(bool value);
    static bool HasEvaluateGame();
    static void setHasEvaluateGame(bool value);
    static constexpr bool CanShowEvaluate = false;

    /// `clickCall` is not called.
    static void Show(std::function<void(bool)> clickCall);
    void OnClickToOK();
    void OnClickToCancle();
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
};
