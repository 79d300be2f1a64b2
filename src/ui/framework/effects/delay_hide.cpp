/*
 * Two independent ways lead to hiding: a timer started on enabling unless `delayAniOver` is set,
 * and a check of the animator on each update. The check does not look at the flag, so with both in
 * play the first to finish hides the object.
 */
#include "ui/framework/effects/delay_hide.h"

#include "engine/animation/animator.h"
#include "engine/data/type.h"

void DelayHide::describe(Type<DelayHide>& type) {
    type.field("delayTime", &DelayHide::delayTime);
    type.field("delayAniOver", &DelayHide::delayAniOver);
    type.field("delayAni", &DelayHide::delayAni);
}
RIPPLE_TYPE(DelayHide);

void DelayHide::onEnabled() {
    if (!delayAniOver) start(hideLater(), "hideLater");
}

Routine DelayHide::hideLater() {
    co_await realSeconds(delayTime);
    object().setActive(false);
}

void DelayHide::onUpdate() {
    Animator* animator = delayAni.get();
    if (animator && animator->currentState().normalizedTime >= 1) object().setActive(false);
}
