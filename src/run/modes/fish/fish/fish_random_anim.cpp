/*
 * Gives the first clip a new start point and a speed between 0.7 and 1 at every enable, so a
 * reused fish is set anew; without an Animation or clips nothing changes.
 */
#include "run/modes/fish/fish/fish_random_anim.h"

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void FishRandomAnim::describe(Type<FishRandomAnim>&) {}
RIPPLE_TYPE(FishRandomAnim);

void FishRandomAnim::onEnabled() {
    Animation* anim = getComponent<Animation>();
    if (!anim) return;
    std::vector<AnimationState*> states = anim->states();
    if (states.empty()) return;
    AnimationState* first = states.front();
    anim->play(first->name());
    first->time = Random::range(0.0f, first->length());
    first->speed = Random::range(kSpeedMin, kSpeedMax);
}
