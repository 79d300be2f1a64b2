/*
 * Changes which lanes the runner may use and then requests a lane change. The bounds are written
 * first, so ChangeTrack runs with the new range in place. Codes that leave a single lane return
 * early without marking the volume as used; the others go on to the target lane and spend it.
 */
#include "run/track/volumes/road_change_trigger.h"

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"

void RoadChangeTrigger::describe(Type<RoadChangeTrigger>& type) {
    type.field("swipeDir", &RoadChangeTrigger::swipeDir);
    type.field("disableTrack", &RoadChangeTrigger::disableTrack);
    type.field("targetTrack", &RoadChangeTrigger::targetTrack);
}
RIPPLE_TYPE(RoadChangeTrigger);

void RoadChangeTrigger::onTriggerEnter(Collider& other) {
    // Other colliders leave the volume unspent, and so does a contact while there is no character.
    if (used || !other.object().hasTag("Player") || other.object().name() != "Player") return;
    PlayerControl* player = PlayerControl::Instance();
    Character* c = player ? player->character.get() : nullptr;
    if (!c) return;
    // Cleared on each accepted contact, so lane skipping set by code 5 lasts until the next such
    // volume is hit.
    c->doubleChangeTrack = false;
    auto bounds = [c](int min, int max) {
        c->minTrackIndex = min;
        c->maxTrackIndex = max;
    };
    switch (disableTrack) {
        case -1:
            bounds(-1, 1);
            break;
        case 0:
            bounds(0, 1);
            break;
        case 1:
            bounds(1, 1);
            c->ChangeTrack(3);
            return;
        case 2:
            bounds(-1, 0);
            break;
        case 3:
            bounds(-1, -1);
            c->ChangeTrack(-3);
            return;
        case 4:
            bounds(0, 0);
            c->ChangeTrack(0);
            return;
        case 5:
            c->doubleChangeTrack = true;
            break;
        default:
            break;
    }
    // 0 gives -3 (the leftmost allowed lane), 1 the middle, 2 +3 (the rightmost).
    c->ChangeTrack(3 * targetTrack - 3);
    used = true;
}
