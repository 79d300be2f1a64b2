/*
 * Registers the fields of both clip records with the engine's type system, each under its member's
 * own name, so they can be reached by name.
 */
#include "run/obstacles/obstacle_anim_clip.h"

#include "engine/data/type.h"

void ObstacleAnimClip::describe(Type<ObstacleAnimClip>& type) {
    type.field("name", &ObstacleAnimClip::name);
    type.field("speed", &ObstacleAnimClip::speed);
    type.field("wrapMode", &ObstacleAnimClip::wrapMode);
}
RIPPLE_TYPE(ObstacleAnimClip);

void animValue::describe(Type<animValue>& type) {
    type.field("speed", &animValue::speed);
    type.field("wrapMode", &animValue::wrapMode);
}
RIPPLE_TYPE(animValue);
