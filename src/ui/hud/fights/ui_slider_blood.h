// A health bar with a level label: the bar is the x scale of a transform,
// (value - min) / (max - min); a hurt shrinks it over `m_time` game seconds.
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;

class UISliderBlood : public Component {
public:
    static void describe(Type<UISliderBlood>& type);

    Ref<Text> m_textLevel;
    float m_IValue = 0;
    int m_ILevel = 0;
    std::string m_stringFLevel = "{0}";  ///< Level text, the level as {0}.
    float m_time = 0.3f;                 ///< Seconds of the bar's shrink.
    int m_maxValue = 100;                ///< Must differ from `m_minValue`.
    int m_minValue = 0;
    Ref<SceneObject> m_transformScale;
    std::string m_stringID;  ///< Id of its bar tweens, unique per bar.

    void init(int level, int value, int maxValue, int minValue);
    void Refresh();
    /// True while health is left; false (and nothing changes) when already at the minimum.
    bool hurtBlood(int hurt);
    void test0() { init(5, 100, 100, 0); }
    void test1() { hurtBlood(50); }

private:
    void onCreated() override;
    float share() const;
};
