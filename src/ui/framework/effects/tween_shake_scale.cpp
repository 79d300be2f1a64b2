/*
 * Supplies the scale part of the shared shake cycle and raises events on completion. Its
 * `beforeShake` restores the rest scale in place of the base class's pause.
 */
#include "ui/framework/effects/tween_shake_scale.h"

#include "engine/animation/tween.h"
#include "engine/data/type.h"

void TweenShakeScale::describe(Type<TweenShakeScale>& type) {
    type.base<TweenShake>();
    type.field("strength", &TweenShakeScale::strength);
    type.field("m_event", &TweenShakeScale::m_event);
}
RIPPLE_TYPE(TweenShakeScale);

void TweenShakeScale::onCreated() {
    if (m_vec3Scale == glm::vec3(0)) m_vec3Scale = object().localScale();
}
void TweenShakeScale::restore() { object().setLocalScale(m_vec3Scale); }
Tween TweenShakeScale::shake() {
    // Captured by value below, so the callback does not read the component's list when the shake
    // ends.
    std::vector<MethodBinding> done = m_event;
    Tween t =
        tween::shakeScale(Ref<SceneObject>(object()), duration, strength, vibrato, randomess, true, true);
    t.onComplete([done] {
        for (const MethodBinding& b : done)
            if (b) b.invoke();
    });
    return t;
}
