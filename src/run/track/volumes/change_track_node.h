// Junction triggers of a road piece with several track-node paths. The
// first switches the path the piece follows when the player enters; the
// second, at a fork, takes the branch the player turns toward and puts the
// player on the branch's lane.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/core/runner/run_types.h"

class PlayerControl;
class SceneObject;
template <class T>
class Type;

class ChangeTrackNode : public Component {
public:
    static void describe(Type<ChangeTrackNode>& type);

    int roadID = 1;                ///< the piece's path to follow
    bool changeMapRandom = false;  ///< with path 2, also switch the map sequence

protected:
    void onTriggerEnter(Collider& other) override;
};

class ChangeTrackNodeByTouch : public Component {
public:
    static void describe(Type<ChangeTrackNodeByTouch>& type);

    TurnDir turnInput = TurnDir::None;     ///< the turn that picks this branch
    std::vector<Ref<SceneObject>> points;  ///< lane markers across the junction, in order
    int roadID = 1;
    bool changeMapRandom = false;
    Ref<PlayerControl> playerControl;

    /// The lane on the branch: minus the index of the last marker at or behind
    /// the player (can leave the usual bounds), 1 when none is.
    int BranchLane() const;

protected:
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
};
