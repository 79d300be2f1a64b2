/*
 * Replays a scale pop on its object, once or in a loop. Enabling calls `init`, which resets the
 * scale, pauses earlier tweens and starts the coroutine; disabling stops that coroutine.
 */
#include "ui/framework/effects/tween_pop.h"

#include "engine/animation/tween.h"
#include "engine/data/type.h"

namespace {
constexpr glm::vec3 kPopFrom{0.8f, 0.8f, 1};
}

void TweenPop::describe(Type<TweenPop>& type) {
    type.field("delay", &TweenPop::delay);
    type.field("duration", &TweenPop::duration);
    type.field("easeType", &TweenPop::easeType);
    type.field("cycleTime", &TweenPop::cycleTime);
    type.field("oneTime", &TweenPop::oneTime);
    type.field("auto", &TweenPop::autoPlay);
    type.method("init", static_cast<void (TweenPop::*)()>(&TweenPop::init));
}
RIPPLE_TYPE(TweenPop);

void TweenPop::onCreated() {
    if (m_vec3Scale == glm::vec3(0)) m_vec3Scale = object().localScale();
}

void TweenPop::onEnabled() {
    if (autoPlay) init();
}

void TweenPop::onDisabled() { stop("coroutne_play"); }

void TweenPop::init() {
    // The rest scale must be back before the coroutine runs, since that reads its tween target
    // from the object's current scale.
    object().setLocalScale(m_vec3Scale);
    tween::pause(*this);
    if (!activeAndEnabled()) return;
    stop("coroutne_play");
    start(coroutne_play(), "coroutne_play");
}

Routine TweenPop::coroutne_play() {
    co_await seconds(delay);
    while (true) {
        Ref<SceneObject> self(object());
        glm::vec3 rest = object().localScale();
        object().setLocalScale(kPopFrom);
        tween::scale(self, rest, duration).ease(easeType).id(*this);
        if (oneTime) co_return;
        // Counted from the start of the pop, not its end: with the default times, 0.8 s of tween
        // leaves 3.2 s before `delay` begins.
        co_await seconds(cycleTime);
        if (!activeAndEnabled()) co_return;
        co_await seconds(delay);
    }
}
