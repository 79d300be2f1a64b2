/*
 * Starts a clip on an animation player with the wanted wrap mode, and registers the key frame's
 * two counters as data fields.
 */
#include "run/paths/animation_expend.h"

#include "engine/animation/animation.h"
#include "engine/data/type.h"

void AnimationKeyFrame::describe(Type<AnimationKeyFrame>& type) {
    type.field("keyFrame", &AnimationKeyFrame::keyFrame);
    type.field("totalFrame", &AnimationKeyFrame::totalFrame);
}
RIPPLE_TYPE(AnimationKeyFrame);

void AnimationExpend::PlayAnimation(Animation& ani, const std::string& name, bool loop, bool isCrossFade) {
    if (ani.isPlaying()) ani.stop();
    if (isCrossFade)
        ani.crossFade(name);
    else
        ani.play(name);
    // A name without a state leaves every wrap mode as it was.
    if (AnimationState* state = ani.state(name)) state->wrapMode = loop ? WrapMode::Loop : WrapMode::Once;
}
