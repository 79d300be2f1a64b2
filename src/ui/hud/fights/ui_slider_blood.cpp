/*
 * m_IValue changes at once on a hurt, while the bar's x scale follows in a tween named by
 * m_stringID. init() drops that tween and sets the bar directly.
 */
#include "ui/hud/fights/ui_slider_blood.h"

#include "engine/animation/tween.h"
#include "engine/canvas/graphics/text.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"

void UISliderBlood::describe(Type<UISliderBlood>& type) {
    type.field("m_textLevel", &UISliderBlood::m_textLevel);
    type.field("m_stringFLevel", &UISliderBlood::m_stringFLevel);
    type.field("m_time", &UISliderBlood::m_time);
    type.field("m_transformScale", &UISliderBlood::m_transformScale).required();
    type.method("test0", &UISliderBlood::test0);
    type.method("test1", &UISliderBlood::test1);
}
RIPPLE_TYPE(UISliderBlood);

void UISliderBlood::onCreated() {
    // Object ids are unique for the whole run, which is all the tween id needs.
    m_stringID = "ui_slider_blood_" + std::to_string(id().slot) + "_" + std::to_string(id().generation);
}

float UISliderBlood::share() const {
    // The cast comes before the division, which would otherwise be one of integers: 50 in a range
    // of 0 to 200 gives 0.25.
    return (m_IValue - static_cast<float>(m_minValue)) / static_cast<float>(m_maxValue - m_minValue);
}

void UISliderBlood::init(int level, int value, int maxValue, int minValue) {
    m_ILevel = level;
    m_IValue = static_cast<float>(value);
    m_maxValue = maxValue;
    m_minValue = minValue;
    // A shrink still running would overwrite the scale that Refresh() sets.
    tween::kill(m_stringID);
    Refresh();
}

void UISliderBlood::Refresh() {
    if (Text* label = m_textLevel.get()) label->setText(text::format(m_stringFLevel, m_ILevel));
    if (SceneObject* bar = m_transformScale.get()) bar->setLocalScale({share(), 1, 1});
}

bool UISliderBlood::hurtBlood(int hurt) {
    if (m_IValue <= static_cast<float>(m_minValue)) return false;
    SceneObject* bar = m_transformScale.get();
    // Read before the value changes, so the shrink starts from what is on screen even if the last
    // one has not ended.
    float from = bar ? bar->localScale().x : share();
    // A hurt larger than what is left stops at the minimum: 30 less 50 gives 0, and the call
    // returns false.
    m_IValue = std::max(m_IValue - static_cast<float>(hurt), static_cast<float>(m_minValue));
    tween::pause(m_stringID);
    Ref<SceneObject> target(bar);
    tween::value(from, share(), m_time, [target](float x) {
        if (SceneObject* o = target.get()) o->setLocalScale({x, 1, 1});
    }).id(m_stringID);
    return m_IValue > static_cast<float>(m_minValue);
}
