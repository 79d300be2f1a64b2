/*
 * Reveals a hidden model and starts its clip, with the model's own active flag as the only memory
 * of having been triggered.
 */
#include "run/obstacles/volumes/mechanism.h"

#include "engine/animation/animation.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void Mechanism::describe(Type<Mechanism>& type) {
    type.field("model", &Mechanism::model);
    type.field("ani", &Mechanism::ani);
}
RIPPLE_TYPE(Mechanism);

bool Mechanism::Trigger() {
    SceneObject* shown = model.get();
    // A missing model also gives false; hiding the model again re-arms the switch.
    if (!shown || shown->activeSelf()) return false;
    shown->setActive(true);
    if (Animation* clips = ani.get(); clips && !clips->clip.empty()) {
        if (AnimationState* state = clips->state(clips->clip)) state->time = 0;
        clips->play();
    }
    return true;
}
