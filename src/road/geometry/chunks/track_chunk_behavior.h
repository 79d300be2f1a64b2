// The scene side of one chunk of road: builds the chunk's meshes and puts
// them on child objects, "Track" (drawn, and solid on the "Ground" layer),
// "RoadShoulder" with its strips, "Sidewall" and "Extra Sidewall". Parts a
// later chunk does not need are deactivated, never destroyed, so a reused
// behaviour refills its meshes.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "road/geometry/meshes/track_chunk_meshes.h"

class Camera;
class Mesh;
class MeshCollider;
class MeshRenderer;
class TrackChunk;
class TrackPointGenerator;
template <class T>
class Type;

class TrackChunkBehavior : public Component {
public:
    static void describe(Type<TrackChunkBehavior>& type);

    /// Builds everything synchronously: the road is solid and drawn when this
    /// returns. `chunk` must be placed and interpolated; `lastChunk` (may be
    /// null) only decides which start and end hooks of the generators run;
    /// `model` receives "Track" (null: this component's own object).
    void Init(std::shared_ptr<TrackChunk> chunk, TrackPointGenerator& pointsGenerator,
              const TrackChunk* lastChunk, SceneObject* model = nullptr);
    /// Starts the river waves on "Track", seen by `mainCamera`.
    void AddGroundWave(Camera& mainCamera);
    /// Parents `go` to this chunk; `Clear` destroys it.
    void AddSceneObject(SceneObject& go);
    void Clear();
    /// The editor view of the chunk, in its own space: each interpolated waypoint's centre line
    /// (white), normal (red, 3 long) and cross-section (blue), and each track point's row (red).
    void MarkStep() const;

    const std::shared_ptr<TrackChunk>& chunk() const { return meshes.chunk; }

    TrackChunkMeshes meshes;
    std::vector<Ref<SceneObject>> otherSceneObjects;
    Ref<SceneObject> trackObj;
    Ref<SceneObject> roadShoulder;
    std::vector<Ref<SceneObject>> roadShoulderStrips;
    Ref<SceneObject> sidewall;
    Ref<SceneObject> extraSidewall;
    // The drawing and collision components of the children (a renderer carries its mesh).
    Ref<MeshRenderer> trackMeshRenderer;
    Ref<MeshCollider> trackMeshCollider;
    std::vector<Ref<MeshRenderer>> roadShoulderMeshRenderer;
    Ref<MeshRenderer> sidewallMeshRenderer;
    Ref<MeshRenderer> extraSidewallMeshRenderer;

private:
    void onUpdate() override;
    /// The child for `part`, made on first need under `parent`.
    Ref<SceneObject>& show(const TrackChunkPart& part, Ref<SceneObject>& slot, SceneObject& parent);
    /// Gives `part`'s mesh to the renderer of `target`: the data moves into the renderer's mesh
    /// and the part keeps none, so the chunk holds one copy of what it draws (the GPU's aside).
    static MeshRenderer& putMesh(SceneObject& target, TrackChunkPart& part);
    /// The mesh collider of "Track" (in its own file: the physics and render
    /// headers cannot meet in one file).
    void setTrackCollider(SceneObject& track, std::shared_ptr<MeshData> mesh);
};
