/*
 * Holds the net at the first pose of its clip and starts the clip when the boat is near. The
 * isPlay flag allows one start per enabling, so coming back into view rewinds the net and arms it
 * again.
 */
#include "run/modes/fish/river/fish_net_ctrl.h"

#include "engine/animation/animation.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/modes/boat/pendra_boat_control.h"

void FishNetCtrl::describe(Type<FishNetCtrl>& type) {
    type.field("ani", &FishNetCtrl::ani);
    type.field("AnimName", &FishNetCtrl::AnimName);
    type.field("gap", &FishNetCtrl::gap);
}
RIPPLE_TYPE(FishNetCtrl);

void FishNetCtrl::onCreated() {
    // Blocks onUpdate from starting the clip until onEnabled has cleared the flag.
    isPlay = true;
    Self = &object();
}

void FishNetCtrl::onStart() {
    if (PendraBoatControl* control = PendraBoatControl::instance.get()) boat = &control->object();
}

void FishNetCtrl::onEnabled() {
    isPlay = false;
    Animation* clip = ani.get();
    if (!clip) return;
    // Rewound to its first pose and held there.
    clip->play(AnimName);
    clip->rewind(AnimName);
    // Applies the rewound pose before the clip stops.
    clip->sample();
    clip->stop();
}

void FishNetCtrl::onUpdate() {
    const SceneObject* target = boat.get();
    if (!target) return;
    const glm::vec3 d = target->position() - object().position();
    dis = glm::dot(d, d);
    // Compares squares and needs no root: a gap of 20 triggers below 400.
    if (dis < gap * gap && !isPlay) {
        isPlay = true;
        if (Animation* clip = ani.get()) clip->play(AnimName);
    }
}
