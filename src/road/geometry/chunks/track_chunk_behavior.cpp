/*
 * Builds a chunk's meshes and hands them to child scene objects. Init fills the mesh parts first;
 * show then finds or creates the child for a part, and putMesh moves the part's data into that
 * child's renderer. The children stay in their slots between calls, so a later Init refills them.
 * Objects added through AddSceneObject are kept apart, and Clear destroys only those.
 */
#include "road/geometry/chunks/track_chunk_behavior.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/camera.h"
#include "engine/render/models/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "road/editing/waypoint_marks.h"
#include "road/geometry/chunks/ground_wave.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/materials/track_material.h"

void TrackChunkBehavior::describe(Type<TrackChunkBehavior>&) {}
RIPPLE_TYPE(TrackChunkBehavior);

namespace {
/// Local pose zero, identity rotation, scale one.
void resetPose(SceneObject& o) {
    o.setLocalPosition(glm::vec3(0));
    o.setLocalRotation(glm::quat(1, 0, 0, 0));
    o.setLocalScale(glm::vec3(1));
}
}  // namespace

// Returns the slot by reference, so the caller sees a child made here. A part that does not exist
// creates nothing and leaves the slot as it was, possibly empty, which is why callers test the
// result. The pose is reset only on creation.
Ref<SceneObject>& TrackChunkBehavior::show(const TrackChunkPart& part, Ref<SceneObject>& slot,
                                           SceneObject& parent) {
    if (!part.exists) return slot;
    if (!slot) {
        SceneObject& child = SceneObject::create(part.name, &parent);
        resetPose(child);
        slot = child;
    }
    slot->setActive(part.active);
    return slot;
}

// Empties the part: afterwards its mesh and keptMesh are null, so anything else that needs the
// data must read it before this call. A part without a mesh clears the renderer's mesh, so an
// earlier chunk's shape does not remain.
MeshRenderer& TrackChunkBehavior::putMesh(SceneObject& target, TrackChunkPart& part) {
    auto* renderer = target.getComponent<MeshRenderer>();
    if (!renderer) renderer = &target.addComponent<MeshRenderer>();
    if (!part.mesh) {
        renderer->mesh = nullptr;
    } else {
        // The builder may still point at the data; it starts a new mesh for the next chunk.
        MeshData data = std::move(*part.mesh);
        // Refills the existing Mesh object where there is one, so other holders of it see the new
        // data.
        if (renderer->mesh)
            renderer->mesh->setData(std::move(data));
        else
            renderer->mesh = std::make_shared<Mesh>(std::move(data));
    }
    part.mesh = nullptr;
    part.keptMesh = nullptr;
    renderer->setSharedMaterial(part.material);
    return *renderer;
}

// The order matters: meshes.init must run before any part is read, and the shoulder parent must
// exist before its strips.
void TrackChunkBehavior::Init(std::shared_ptr<TrackChunk> chunk, TrackPointGenerator& pointsGenerator,
                              const TrackChunk* lastChunk, SceneObject* model) {
    meshes.init(std::move(chunk), pointsGenerator, lastChunk);
    SceneObject& self = object();

    if (SceneObject* track = show(meshes.track, trackObj, model ? *model : self).get()) {
        track->setLayer(layers::index("Ground"));
        // Runs before putMesh, which moves the drawn mesh's data away; a collider mesh sharing
        // that data would otherwise arrive emptied.
        setTrackCollider(*track, meshes.track.colliderMesh);
        trackMeshRenderer = &putMesh(*track, meshes.track);
    }
    if (SceneObject* shoulders = show(meshes.roadShoulder, roadShoulder, self).get()) {
        // Both lists are indexed like the mesh strips, so they are sized together before the loop
        // writes to slot i.
        roadShoulderStrips.resize(meshes.roadShoulderStrips.size());
        roadShoulderMeshRenderer.resize(meshes.roadShoulderStrips.size());
        for (size_t i = 0; i < meshes.roadShoulderStrips.size(); ++i)
            if (SceneObject* strip =
                    show(meshes.roadShoulderStrips[i], roadShoulderStrips[i], *shoulders).get())
                roadShoulderMeshRenderer[i] = &putMesh(*strip, meshes.roadShoulderStrips[i]);
    }
    // An inactive part still goes through show, which switches its child off, but its mesh is not
    // handed over and the renderer keeps what it had.
    if (SceneObject* walls = show(meshes.sidewall, sidewall, self).get(); walls && meshes.sidewall.active)
        sidewallMeshRenderer = &putMesh(*walls, meshes.sidewall);
    if (SceneObject* hall = show(meshes.extraSidewall, extraSidewall, self).get();
        hall && meshes.extraSidewall.active)
        extraSidewallMeshRenderer = &putMesh(*hall, meshes.extraSidewall);
}

// Does nothing until Init has made the track object. Each call adds another wave component, so
// call it once per track.
void TrackChunkBehavior::AddGroundWave(Camera& mainCamera) {
    if (SceneObject* track = trackObj.get()) track->addComponent<GroundWave>().SetMainCamera(mainCamera);
}

void TrackChunkBehavior::AddSceneObject(SceneObject& go) {
    go.setParent(&object());
    otherSceneObjects.push_back(go);
}

void TrackChunkBehavior::Clear() {
    for (const Ref<SceneObject>& o : otherSceneObjects)
        if (o) destroy(*o);
    // Drops the references as well, so a second Clear has nothing left to destroy.
    otherSceneObjects.clear();
}

void TrackChunkBehavior::onUpdate() { meshes.update(static_cast<float>(Time::realNow())); }

void TrackChunkBehavior::MarkStep() const {
    using editing::Gizmos;
    const TrackChunk* c = meshes.chunk.get();
    if (!c) return;
    // Waypoints and track points are in local space, so the matrix has to be set before the first
    // line is drawn.
    Gizmos::matrix = object().localToWorld();
    editing::markWaypoints(c->interpolatedWaypoints);
    // Set after the waypoint marks, which use several colours of their own.
    Gizmos::color = editing::colors::red;
    for (const TrackPoint& p : meshes.trackPoints) {
        Gizmos::DrawLine(p.left, p.leftSegment);
        Gizmos::DrawLine(p.leftSegment, p.rightSegment);
        Gizmos::DrawLine(p.rightSegment, p.right);
    }
}
