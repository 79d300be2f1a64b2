/*
 * Supplies the rotation part of the shared shake cycle: the rest value and the tween.
 */
#include "ui/framework/effects/tween_shake_rotation.h"

#include "engine/animation/tween.h"
#include "engine/data/type.h"

void TweenShakeRotation::describe(Type<TweenShakeRotation>& type) {
    type.base<TweenShake>();
    type.field("strength", &TweenShakeRotation::strength);
}
RIPPLE_TYPE(TweenShakeRotation);

void TweenShakeRotation::onCreated() {
    // The quaternion constructor takes w first, so this is the identity, standing for a rest
    // rotation not yet recorded.
    if (rotation == glm::quat(1, 0, 0, 0)) rotation = object().localRotation();
}
void TweenShakeRotation::restore() { object().setLocalRotation(rotation); }
Tween TweenShakeRotation::shake() {
    return tween::shakeRotation(Ref<SceneObject>(object()), duration, strength, vibrato, randomess, true,
                                true);
}
