/*
 * Replays a shake on every enable, with the subclasses supplying the rest value and the tween.
 * onEnabled restores the rest value, pauses tweens tagged with this component and starts the loop,
 * which tags each new shake the same way so that the next pause can find it. onCreated must have
 * run before the first restore, because it captures the rest value that restore writes back.
 */
#include "ui/framework/tween_shake.h"

#include "engine/animation/tween.h"
#include "engine/data/type.h"

void TweenShake::describe(Type<TweenShake>& type) {
    type.field("delay", &TweenShake::delay);
    type.field("duration", &TweenShake::duration);
    type.field("vibrato", &TweenShake::vibrato);
    type.field("randomess", &TweenShake::randomess);
    type.field("oneTime", &TweenShake::oneTime);
    type.field("cycleTime", &TweenShake::cycleTime);
}
RIPPLE_TYPE(TweenShake);

void TweenShake::beforeShake() { tween::pause(*this); }

void TweenShake::onEnabled() {
    // A shake cut short by disabling can leave the object displaced, so each enable begins from
    // rest.
    restore();
    tween::pause(*this);
    start(coroutne_play(), "coroutne_play");
}

Routine TweenShake::coroutne_play() {
    while (true) {
        beforeShake();
        shake().delay(delay).id(*this);
        if (oneTime) co_return;
        // The wait counts from the start of the shake, delay included: with the base defaults, 4 s
        // less 0.2 s and 0.3 s leaves 3.5 s of stillness.
        co_await seconds(cycleTime);
        if (!activeAndEnabled()) co_return;
    }
}

void TweenShakePosition::describe(Type<TweenShakePosition>& type) {
    type.base<TweenShake>();
    type.field("strenth", &TweenShakePosition::strenth);
}
RIPPLE_TYPE(TweenShakePosition);

void TweenShakePosition::onCreated() {
    // Zero stands for "not set"; a position given beforehand is kept.
    if (position == glm::vec3(0)) position = object().localPosition();
}
void TweenShakePosition::restore() { object().setLocalPosition(position); }
Tween TweenShakePosition::shake() {
    return tween::shakePosition(Ref<SceneObject>(object()), duration, strenth, vibrato, randomess);
}

void TweenShakeRotation::describe(Type<TweenShakeRotation>& type) {
    type.base<TweenShake>();
    type.field("strength", &TweenShakeRotation::strength);
}
RIPPLE_TYPE(TweenShakeRotation);

void TweenShakeRotation::onCreated() {
    if (rotation == glm::quat(1, 0, 0, 0)) rotation = object().localRotation();
}
void TweenShakeRotation::restore() { object().setLocalRotation(rotation); }
Tween TweenShakeRotation::shake() {
    return tween::shakeRotation(Ref<SceneObject>(object()), duration, strength, vibrato, randomess);
}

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
    // The completion callback gets its own copy of the bindings, so it does not reach back into
    // this component when the tween ends.
    std::vector<MethodBinding> done = m_event;
    Tween t = tween::shakeScale(Ref<SceneObject>(object()), duration, strength, vibrato, randomess);
    t.onComplete([done] {
        for (const MethodBinding& b : done)
            if (b) b.invoke();
    });
    return t;
}
