// Sample road pieces for tests and contact sheets: a river, a path, a hill
// and a cave, each a few chained chunks built the way the run builds them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/materials/track_material.h"
#include "road/geometry/materials/track_material_factory.h"
#include "road/geometry/meshes/track_chunk_meshes.h"

/// A waypoint of the default profile (half width 17, bed +-5 two below),
/// turned `yaw` degrees about y and pitched `pitch` degrees about x.
TrackWaypoint sampleWaypoint(glm::vec3 position, float yaw = 0, float pitch = 0);

struct BuiltChunk {
    std::shared_ptr<TrackChunk> chunk;
    std::unique_ptr<TrackChunkMeshes> behavior;
};

struct RoadPiece {
    std::string name;
    std::vector<BuiltChunk> chunks;
};

/// A world with the scene's material factory: one material of each type the
/// pieces use, with shoulders on Snow.
struct SampleMaterials {
    World world;
    TrackMaterialFactory* factory = nullptr;
    SampleMaterials();
};

RoadPiece buildRiverPiece();
RoadPiece buildPathPiece();
RoadPiece buildHillPiece();
RoadPiece buildCavePiece();

/// A copy of `mesh` moved into world space by the chunk's placement.
MeshData toWorld(const MeshData& mesh, const TrackChunk& chunk);
