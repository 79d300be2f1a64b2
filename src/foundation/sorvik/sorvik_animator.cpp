/*
 * Looks up the Animator on its own object at each PlayAnim call, so one added later is found, and
 * exposes the method by name to the type system.
 */
#include "foundation/sorvik/sorvik_animator.h"

#include "engine/animation/animator.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"

void SorvikAnimator::describe(Type<SorvikAnimator>& type) {
    type.field("anim", &SorvikAnimator::anim);
    type.field("layer", &SorvikAnimator::layer);
    type.field("time", &SorvikAnimator::time);
    type.method("PlayAnim", &SorvikAnimator::PlayAnim);
}
RIPPLE_TYPE(SorvikAnimator);

void SorvikAnimator::PlayAnim() {
    Animator* animator = object().getComponent<Animator>();
    if (!animator) {
        SorvikLog::Error("找不到动画控制器");
        return;
    }
    animator->play(anim, time);
    // A step of 0 evaluates the pose without moving time on.
    animator->update(0);  // the pose applies now, not at the next animator phase
}
