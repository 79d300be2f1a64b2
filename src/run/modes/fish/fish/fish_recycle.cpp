/*
 * Arms itself by a delayed call once the fish comes into view, and returns the fish when it goes
 * out of view while armed.
 */
#include "run/modes/fish/fish/fish_recycle.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/modes/fish/fish/fish_spline_control.h"

void FishRecycle::describe(Type<FishRecycle>& type) {
    type.field("fish", &FishRecycle::fish);
    type.field("delay", &FishRecycle::delay);
}
RIPPLE_TYPE(FishRecycle);

void FishRecycle::onBecameVisible() {
    if (visible) return;
    // Dropping the pending call keeps a repeated report from leaving two timers running.
    cancelInvoke("seen");
    after(
        delay, [this] { visible = true; }, "seen");
}

void FishRecycle::onBecameInvisible() {
    if (!visible) return;
    visible = false;
    SceneObject* root = fish.get();
    // A fish that is already switched off is not returned again.
    if (!root || !root->activeInHierarchy()) return;
    if (FishSplineControl* control = root->getComponentInChildren<FishSplineControl>(Inactive::Include))
        control->DestoryFish();
}
