// Turns one placed and interpolated chunk into its meshes: road surface,
// shoulder strips, side walls and extra walls, each for a part of the chunk's
// model ("Track", "RoadShoulder1".., "Sidewall", "Extra Sidewall"). The parts
// are plain records here; `TrackChunkBehavior` puts each on a child object
// with a mesh renderer, and "Track" also a mesh collider on the "Ground" layer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/models/mesh_data.h"
#include "road/geometry/chunks/track_waypoint.h"

class Material;
class MeshBuilder;
class TrackChunk;
class TrackMaterial;
class TrackPointGenerator;

/// One child of the chunk's model. Parts appear on the first build that needs
/// them and are deactivated, never destroyed, when a later build does not.
struct TrackChunkPart {
    std::string name;
    bool exists = false;
    bool active = false;
    std::shared_ptr<MeshData> mesh;      ///< drawn; null: nothing to draw
    std::shared_ptr<Material> material;  ///< may be null
    /// "Track" only, its triangles alone; null: no collider shape
    std::shared_ptr<MeshData> colliderMesh;
    /// The builder's mesh, held until the part's renderer takes the data.
    std::shared_ptr<MeshData> keptMesh;
};

class TrackChunkMeshes {
public:
    std::shared_ptr<TrackChunk> chunk;    ///< the chunk last built
    Ref<TrackMaterial> trackMaterial;     ///< of the chunk's type; empty when the scene has none
    std::vector<TrackPoint> trackPoints;  ///< one per interpolated waypoint of `chunk`

    TrackChunkPart track{"Track"};
    TrackChunkPart roadShoulder{"RoadShoulder"};
    /// Named "RoadShoulder1", "RoadShoulder2", ...; their number is fixed on creation.
    std::vector<TrackChunkPart> roadShoulderStrips;
    TrackChunkPart sidewall{"Sidewall"};
    TrackChunkPart extraSidewall{"Extra Sidewall"};
    /// The river's collider floor, kept for reuse.
    std::shared_ptr<MeshData> colliderMesh;

    /// Builds every mesh of `chunk`, which must be placed and interpolated.
    /// `lastChunk` (may be null) only decides which start and end hooks of the
    /// generators run. Main thread only; not re-entrant.
    void init(std::shared_ptr<TrackChunk> chunk, TrackPointGenerator& pointsGenerator,
              const TrackChunk* lastChunk);
    /// Lets the material animate itself; call every frame.
    void update(float realTimeSeconds);

    // Builders shared by every chunk behaviour; their lists keep their capacity.
    static MeshBuilder& meshBuilder();
    static MeshBuilder& sidewallMeshBuilder();
    static MeshBuilder& extraSidewallMeshBuilder();
    static MeshBuilder& colliderMeshBuilder();
    static std::vector<MeshBuilder>& roadShoulderMeshBuilder();

    /// Hand a finished mesh (null: nothing to draw) and its material to a
    /// part: shoulder strip `index` (outside the strips: nothing), the side
    /// wall or the extra side wall.
    void AddRoadShoulderMesh(std::shared_ptr<MeshData> mesh, std::shared_ptr<Material> material, int index);
    void AddSidewallMesh(std::shared_ptr<MeshData> mesh, std::shared_ptr<Material> material);
    void AddExtraSidewallMesh(std::shared_ptr<MeshData> mesh, std::shared_ptr<Material> material);

private:
    void InitTrackComponents();
    void InitRoadShoulderComponts(int count);
    void InitSideWallComponents();
    void InitExtraSidewallComponents();
    void AddMesh(std::shared_ptr<MeshData> mesh, std::shared_ptr<Material> material,
                 std::shared_ptr<MeshData> collider);
};
