/*
 * Scales an object between a start scale and its recorded rest scale. `init` can be called
 * repeatedly, because it begins from the rest scale and retires the earlier tween.
 */
#include "ui/framework/effects/tween_scale.h"

#include "engine/animation/tween.h"
#include "engine/data/type.h"

void TweenScale::describe(Type<TweenScale>& type) {
    type.field("delayTime", &TweenScale::delayTime);
    type.field("beForm", &TweenScale::beForm);
    type.field("m_scaleFrom", &TweenScale::m_scaleFrom);
    type.field("duration", &TweenScale::duration);
    type.field("m_ease", &TweenScale::m_ease);
    type.field("loopNum", &TweenScale::loopNum);
    type.field("m_eventStart", &TweenScale::m_eventStart);
    type.field("m_eventComplete", &TweenScale::m_eventComplete);
    type.method("init", &TweenScale::init);
}
RIPPLE_TYPE(TweenScale);

void TweenScale::onCreated() {
    if (m_scale3 == glm::vec3(0)) m_scale3 = object().localScale();
}

void TweenScale::init() {
    object().setLocalScale(m_scale3);
    // Tweens tagged by an earlier `init` would otherwise go on writing the scale alongside the new
    // one.
    tween::pause(*this);
    // The callbacks own these copies, so later edits to the lists reach only tweens built by a
    // later `init`.
    std::vector<MethodBinding> started = m_eventStart, completed = m_eventComplete;
    Tween t = tween::scale(Ref<SceneObject>(object()), m_scaleFrom, duration);
    t.ease(m_ease).delay(delayTime).loops(loopNum).id(*this);
    t.onStart([started] {
        for (const MethodBinding& b : started)
            if (b) b.invoke();
    });
    t.onComplete([completed] {
        for (const MethodBinding& b : completed)
            if (b) b.invoke();
    });
    if (beForm) t.from();
}
