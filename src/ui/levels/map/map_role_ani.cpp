/*
 * Swaps a map between its open and closed ground and plays the role's matching clip. Both play
 * methods go through `play`, which shows one ground, hides the other and starts the animations.
 */
#include "ui/levels/map/map_role_ani.h"

#include "engine/animation/animation.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void MapRoleAni::describe(Type<MapRoleAni>& type) {
    type.field("rlGroundOpen", &MapRoleAni::rlGroundOpen);
    type.field("rlGroundClose", &MapRoleAni::rlGroundClose);
    type.field("rlRole", &MapRoleAni::rlRole);
    type.method("Reset", &MapRoleAni::Reset);
    type.method("PlayGroundOpen", &MapRoleAni::PlayGroundOpen);
    type.method("PlayGroundClose", &MapRoleAni::PlayGroundClose);
}
RIPPLE_TYPE(MapRoleAni);

namespace {
void show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.get()) o->setActive(shown);
}
// Takes an `Animation` from the object or its children; null when either is absent, and `play`
// then skips that clip.
Animation* clipsOf(const Ref<SceneObject>& object) {
    SceneObject* o = object.get();
    return o ? o->getComponentInChildren<Animation>() : nullptr;
}
}  // namespace

// Leaves the role as it is and starts no clip.
void MapRoleAni::Reset() {
    show(rlGroundClose, false);
    show(rlGroundOpen, true);
}

void MapRoleAni::PlayGroundOpen() { play(rlGroundOpen, rlGroundClose, kDown); }

void MapRoleAni::PlayGroundClose() { play(rlGroundClose, rlGroundOpen, kJump); }

void MapRoleAni::play(const Ref<SceneObject>& ground, const Ref<SceneObject>& other, const char* clip) {
    show(rlRole, true);
    show(ground, true);
    show(other, false);
    // The ground plays its default clip and the role a named one; both objects were made active
    // above.
    if (Animation* clips = clipsOf(ground)) clips->play();
    if (Animation* role = clipsOf(rlRole)) role->play(clip);
}
