// The boss display of a run: the boss's health bar, shaken on every hit; a
// finger that shows where to tap the boss; and the boss warning, a short
// show with a wave text whose end calls the run back so that the boss comes.
// Screen points become display points through the canvas.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

class Animation;
class Slider;
class Text;
template <class T>
class Type;

class GameRunBossUI : public Component {
public:
    static void describe(Type<GameRunBossUI>& type);

    /// Rewards received per opened boss slot (0 to 3), in slot order: (item id, count) in the
    /// order received. The in-run tips fill it; the shooting mode's game over shows it; cleared
    /// before each run.
    static inline std::vector<std::vector<std::pair<int, int>>> s_bossCount;
    /// Boss boxes opened in the run, which picks the next box's reward row; zeroed before each run.
    static inline int s_bossIndex = 0;

    Ref<Slider> m_sliderBoss;
    Ref<SceneObject> m_objectBossShake;
    glm::vec3 m_strength{10, 10, 0};
    int m_vibrato = 10;
    float m_randomness = 90;   ///< degrees
    float m_Fduration = 0.3f;  ///< seconds of the health tween and of the shake
    Tween m_tweenShake;
    /// The warning's clip player; its events call `PlayBossTips`, `HideBossTips` and `showBossCallback`.
    Ref<Animation> m_animatorTips;
    std::string m_tipsClip = "BossTips";
    Ref<SceneObject> m_objectTips;  ///< what the warning shows
    CallBack_Void m_callback;
    Ref<SceneObject> m_objectBossFinger, m_objectBossFinger1;
    Ref<Text> m_textBossBlood, m_textWave;
    std::string m_stringWaveFormat = "第{0}波";

    /// Activates the display with a full bar of `maxBlood`.
    void Show(int maxBlood);
    void init(int maxBlood);
    /// Tweens the bar to `blood` and shakes; below 1 the bar hides.
    void RefreshBlood(int blood);
    void RefreshBossBlood();
    /// `position` a screen point (pixels from the bottom left).
    void ShowBossFinger(bool isShow, glm::vec3 position);
    /// Plays the warning; `callback` runs when it ends.
    void ShowBossTips(CallBack_Void callback);
    void PlayBossTips();
    void HideBossTips();
    void showBossCallback();
    void Hide();
    void Refresh() {}
};
