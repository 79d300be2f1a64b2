// The loading panel ("GetLoadingPanel_new") in front of every scene load after
// start-up: a ripple that widens over the screen, then a tip and a bar that
// creeps up by itself to 0.8, follows the real progress and never goes back.
// It switches the pool state for the coming scene.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
class Slider;
class Text;

class LoadGameSceneUI : public Component {
public:
    static void describe(Type<LoadGameSceneUI>& type);
    static inline Ref<LoadGameSceneUI> Instance;
    /// Pool state to switch to once the panel shows; "GAME" from the level entry.
    static inline std::string PanelPoor;

    static constexpr float kCreepCeiling = 0.8f;  ///< the bar creeps up by itself to here
    static constexpr float kCreepPerSecond = 0.1f;

    float MaxThickness = 1;   ///< the ripple's full size (its scale)
    float intervalT = 0.05f;  ///< change of the ripple's size per frame
    Ref<SceneObject> circleImage;
    Ref<SceneObject> loadingShow;           ///< tip and bar, shown after `delayShow`
    float delayShow = 0.5f;                 ///< real seconds
    std::vector<std::string> m_stringTips;  ///< the first two are for the first load ever
    Ref<Slider> progressBar;
    Ref<Text> m_labelTips;

    bool beEnterCircle = false, beExitCircle = false;
    float thickness = 0;
    float uptime = 0, targetProgress = 0, progress = 0;

    void SetProgress(float p);
    /// The ripple shrinks away and the tip and bar vanish within 0.2 s.
    void SetExitCircle();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;
    Routine showTips();
    Routine switchPool();
    void applyThickness();
};
