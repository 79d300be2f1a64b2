/*
 * Moves an object between a start point and its recorded rest position. `init` returns the object
 * to rest, pauses the previous tween and builds a new one with both event lists attached.
 */
#include "ui/framework/effects/tween_position.h"

#include "engine/animation/tween.h"
#include "engine/data/type.h"

void TweenPosition::describe(Type<TweenPosition>& type) {
    type.field("delayTime", &TweenPosition::delayTime);
    type.field("beOffestPos", &TweenPosition::beOffestPos);
    type.field("beMoveForm", &TweenPosition::beMoveForm);
    type.field("m_vec3From", &TweenPosition::m_vec3From);
    type.field("duration", &TweenPosition::duration);
    type.field("m_ease", &TweenPosition::m_ease);
    type.field("m_eventStart", &TweenPosition::m_eventStart);
    type.field("m_eventComplete", &TweenPosition::m_eventComplete);
    type.method("init", &TweenPosition::init);
}
RIPPLE_TYPE(TweenPosition);

namespace {
// The callback owns a copy of the list, so it does not refer to the component's vector.
std::function<void()> raiser(const std::vector<MethodBinding>& list) {
    return [list] {
        for (const MethodBinding& b : list)
            if (b) b.invoke();
    };
}
}  // namespace

void TweenPosition::onCreated() {
    if (m_vec3 == glm::vec3(0)) m_vec3 = object().localPosition();
}

void TweenPosition::init() {
    object().setLocalPosition(m_vec3);
    tween::pause(*this);
    // With rest (100, 50, 0) and the default offset the point is (100, -1230, 0); without the flag
    // it is (0, -1280, 0).
    glm::vec3 point = beOffestPos ? m_vec3 + m_vec3From : m_vec3From;
    Tween t = tween::moveLocal(Ref<SceneObject>(object()), point, duration);
    t.ease(m_ease)
        .delay(delayTime)
        .onStart(raiser(m_eventStart))
        .onComplete(raiser(m_eventComplete))
        .id(*this);
    // Turns the tween round: it ends where the object stands now, which is why the rest position
    // is set first.
    if (beMoveForm) t.from();
}
