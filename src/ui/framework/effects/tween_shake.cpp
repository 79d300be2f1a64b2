/*
 * Runs the shake cycle shared by the subclasses, which supply `restore` and `shake`. Enabling
 * resets the object and starts a coroutine that launches the shakes.
 */
#include "ui/framework/effects/tween_shake.h"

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
    restore();
    tween::pause(*this);
    start(coroutne_play(), "coroutne_play");
}

Routine TweenShake::coroutne_play() {
    while (true) {
        beforeShake();
        shake().delay(delay).id(*this);
        if (oneTime) co_return;
        // Counted from the launch, so `delay` falls inside it: 4 s holds 0.2 s waiting, 0.3 s
        // shaking and 3.5 s rest.
        co_await seconds(cycleTime);
        if (!activeAndEnabled()) co_return;
    }
}
