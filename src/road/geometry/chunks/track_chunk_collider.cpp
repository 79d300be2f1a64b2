// The collider half of `TrackChunkBehavior`.
#include "engine/physics/mesh_collider.h"
#include "engine/scene/scene_object.h"
#include "road/geometry/chunks/track_chunk_behavior.h"

// A collider already on the track is reused, so repeated calls add no second one. Its old mesh is
// dropped before the new one is handed over.
void TrackChunkBehavior::setTrackCollider(SceneObject& track, std::shared_ptr<MeshData> mesh) {
    auto* collider = track.getComponent<MeshCollider>();
    if (!collider) collider = &track.addComponent<MeshCollider>();
    collider->setMesh(nullptr);
    collider->setMesh(std::move(mesh));
    trackMeshCollider = collider;
}
