/*
 * Enabling hides the target and starts a timer routine that shows it again.
 */
#include "ui/framework/effects/delay_show.h"

#include "engine/data/type.h"

void DelayShow::describe(Type<DelayShow>& type) {
    type.field("showObj", &DelayShow::showObj).required();
    type.field("delayTime", &DelayShow::delayTime);
}
RIPPLE_TYPE(DelayShow);

void DelayShow::onEnabled() {
    if (SceneObject* shown = showObj.get()) shown->setActive(false);
    start(showLater(), "showLater");
}

Routine DelayShow::showLater() {
    co_await realSeconds(delayTime);
    // The reference is resolved again after the wait, as the object may have gone in the meantime.
    if (SceneObject* shown = showObj.get()) shown->setActive(true);
}
