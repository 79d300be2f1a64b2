/*
 * Falls back to the tagged main camera when no target is set, then turns the object towards the
 * target's current position on each update. If no target is found at the start, the component
 * switches itself off.
 */
#include "foundation/sorvik/sorvik_look_at.h"

#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"

void SorvikLookAt::describe(Type<SorvikLookAt>& type) {
    type.field("target", &SorvikLookAt::target);
    type.method("SetLook", &SorvikLookAt::SetLook);
}
RIPPLE_TYPE(SorvikLookAt);

void SorvikLookAt::onStart() {
    if (!target) target = SceneObject::findWithTag("MainCamera");
    if (!target) setEnabled(false);
}

void SorvikLookAt::onUpdate() {
    if (SceneObject* looked = target.get())
        object().setRotation(math::lookRotation(looked->position() - object().position()));
}

// Repeats the target lookup, then turns at once instead of waiting for the next update.
void SorvikLookAt::SetLook() {
    onStart();
    onUpdate();
}
