/*
 * Switches the path of the current ground piece while the player is inside a junction trigger.
 * Both triggers leave a piece alone if it already follows their roadID. At a fork, entry stores
 * the player control and clears the old turn, and the stay calls then wait for a matching one.
 */
#include "run/track/volumes/change_track_node.h"

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"

namespace {

bool isPlayer(const Collider& other) { return other.object().hasTag("Player"); }

}  // namespace

void ChangeTrackNode::describe(Type<ChangeTrackNode>& type) {
    type.field("roadID", &ChangeTrackNode::roadID);
    type.field("changeMapRandom", &ChangeTrackNode::changeMapRandom);
}
RIPPLE_TYPE(ChangeTrackNode);

void ChangeTrackNode::onTriggerEnter(Collider& other) {
    if (!isPlayer(other) || other.object().name() != "Player") return;
    GroundManager* manager = GroundManager::Instance();
    if (!manager) return;
    // This runs before the path comparison, so the map sequence can change even when the piece
    // already follows path 2.
    if (roadID == 2 && changeMapRandom) manager->ChangeMapRandom(2);
    Ground* piece = manager->curGround.get();
    if (piece && piece->curRoadID != roadID) {
        piece->SetTrackNode(roadID);
        manager->ResetNextMapByChangeTrack();
    }
}

void ChangeTrackNodeByTouch::describe(Type<ChangeTrackNodeByTouch>& type) {
    type.field("turnInput", &ChangeTrackNodeByTouch::turnInput);
    type.field("points", &ChangeTrackNodeByTouch::points);
    type.field("roadID", &ChangeTrackNodeByTouch::roadID);
    type.field("changeMapRandom", &ChangeTrackNodeByTouch::changeMapRandom);
}
RIPPLE_TYPE(ChangeTrackNodeByTouch);

void ChangeTrackNodeByTouch::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    playerControl = PlayerControl::Instance();
    if (PlayerControl* player = playerControl.get())
        if (Character* c = player->character.get()) c->turnInput = TurnDir::None;
}

int ChangeTrackNodeByTouch::BranchLane() const {
    const PlayerControl* player = playerControl.get();
    if (!player) return 1;
    const SceneObject& body = player->object();
    // Searches from the last marker back, and a dot product of 0 or less means the marker is level
    // or behind. With three markers and the player past the first two, index 2 fails and index 1
    // returns -1. An empty list gives 1.
    for (int i = int(points.size()) - 1; i >= 0; --i)
        if (const SceneObject* p = points[size_t(i)].get())
            if (glm::dot(body.forward(), p->position() - body.position()) <= 0) return -i;
    return 1;
}

void ChangeTrackNodeByTouch::onTriggerStay(Collider& other) {
    if (!isPlayer(other)) return;
    GroundManager* manager = GroundManager::Instance();
    PlayerControl* player = playerControl.get();
    Character* c = player ? player->character.get() : nullptr;
    Ground* piece = manager ? manager->curGround.get() : nullptr;
    if (!c || !piece || piece->curRoadID == roadID || c->turnInput != turnInput) return;
    piece->SetTrackNode(roadID);
    // The following piece, if there is one, gets the same path so that the route continues across
    // the join.
    if (Ground* next = manager->nextMapGround.get()) next->SetTrackNode(roadID);
    c->trackId = BranchLane();  // as it stands, without the lane bounds
    if (changeMapRandom) manager->ChangeMapRandom(roadID);
}
