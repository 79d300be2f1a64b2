/*
 * Looks up the player's runner by object name on each call; isPlayer compares pointers.
 */
#include "run/track/ground/track_runner.h"

#include "engine/scene/scene_object.h"

TrackRunner* TrackRunner::player() {
    SceneObject* player = SceneObject::find("Player");
    return player ? player->getComponent<TrackRunner>() : nullptr;
}

bool TrackRunner::isPlayer() const { return player() == this; }
