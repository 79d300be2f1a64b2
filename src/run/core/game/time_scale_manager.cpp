/*
 * Closes a fraction of the gap between the global time scale and the target on each update while a
 * tween runs.
 */
#include "run/core/game/time_scale_manager.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"

void TimeScaleManager::describe(Type<TimeScaleManager>&) {}
RIPPLE_TYPE(TimeScaleManager);

void TimeScaleManager::TweenTo(float _targetScale, float _time) {
    targetScale = _targetScale;
    tweenTime = _time;
    isStart = true;
}

void TimeScaleManager::Reset(bool isTween) {
    if (isTween)
        TweenTo(1, 1);
    else
        Time::setScale(1);
}

void TimeScaleManager::onUpdate() {
    if (!isStart) return;
    // With target 0 and fraction 0.5, a scale of 1 becomes 0.5, then 0.25.
    Time::setScale(math::lerp(Time::scale(), targetScale, tweenTime));
    if (Time::scale() == targetScale) isStart = false;
}
