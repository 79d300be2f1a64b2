/*
 * Supplies the position part of the shared shake cycle: the rest value and the tween.
 */
#include "ui/framework/effects/tween_shake_position.h"

#include "engine/animation/tween.h"
#include "engine/data/type.h"

void TweenShakePosition::describe(Type<TweenShakePosition>& type) {
    type.base<TweenShake>();
    type.field("strenth", &TweenShakePosition::strenth);
}
RIPPLE_TYPE(TweenShakePosition);

void TweenShakePosition::onCreated() {
    if (position == glm::vec3(0)) position = object().localPosition();
}
void TweenShakePosition::restore() { object().setLocalPosition(position); }
// The tween goes back untagged; the base class adds the tag by which its pause finds it later.
Tween TweenShakePosition::shake() {
    return tween::shakePosition(Ref<SceneObject>(object()), duration, strenth, vibrato, randomess, true,
                                true);
}
