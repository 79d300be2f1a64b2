/*
 * Measures turning two authored waypoints into a meshed stretch of track, once as snow with walls
 * and once as river with hills. Both benchmarks go through buildChunk, which sets up the world,
 * the material and an authored chunk before the timing starts. Each timed pass clones that chunk,
 * positions it, interpolates it and then has it meshed, in that order.
 */
#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/chunks/track_point_generator.h"
#include "road/geometry/materials/track_material.h"
#include "road/geometry/materials/track_material_factory.h"
#include "road/geometry/meshes/road_shoulder_mesh_generator.h"
#include "road/geometry/meshes/sidewall_mesh_generator.h"
#include "road/geometry/meshes/track_chunk_meshes.h"
#include "road/geometry/meshes/track_mesh_generator.h"

namespace {

// The yaw is in degrees about +y. Everything else is the same for both ends, so only position and
// heading differ along the chunk.
TrackWaypoint waypoint(glm::vec3 position, float yaw) {
    TrackWaypoint w = TrackWaypoint::makeDefault();
    w.position = position;
    w.rotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
    w.halfWidth = 17;
    w.leftSegment = {-5, -2};
    w.rightSegment = {5, -2};
    return w;
}

/// One curved chunk of 128 units laid, interpolated and meshed as the road builder does.
void buildChunk(benchmark::State& state, TrackMaterialType type, SidewallMeshGeneratorType walls) {
    World world;
    SceneObject& root = SceneObject::create("TrackMaterials");
    root.addComponent<TrackMaterialFactory>();
    auto& m = SceneObject::create("Material", &root).addComponent<TrackMaterial>();
    m.type = type;
    m.leftRoadShoulder = {{{600, 0, 64, 128}, 32, 2, 0}};
    m.rightRoadShoulder = {{{600, 0, 64, 128}, 32, 2, 0}};
    auto authored = std::make_shared<TrackChunk>();
    // The ends are about 126.5 units apart in a straight line, and the heading turns by 35 degrees
    // between them.
    authored->waypoints = std::make_shared<std::vector<TrackWaypoint>>(
        std::vector<TrackWaypoint>{waypoint({0, 0, 0}, 0), waypoint({40, 0, 120}, 35)});
    authored->trackType = type;
    authored->trackMeshGenerator = TrackMeshGeneratorFactory::GetGenerator(TrackMeshGeneratorType::Default);
    authored->roadShoulderMeshGenerator =
        RoadShoulderMeshGeneratorFactory::GetGenerator(RoadShoulderMeshGeneratorType::Default);
    authored->sidewallMeshGenerator = SidewallMeshGeneratorFactory::GetGenerator(walls);
    TrackPointGeneratorDefault points;
    // Kept across the passes, so each init after the first runs on an object that already holds a
    // chunk's meshes.
    TrackChunkMeshes behavior;
    size_t triangles = 0;
    for (auto _ : state) {
        // Positioning and interpolation are done on a clone, so every pass starts from the same
        // authored configuration.
        auto chunk = authored->CloneConfiguration();
        chunk->InitPosition(glm::vec3(0), glm::quat(1, 0, 0, 0));
        chunk->Init(TrackMaterialFactory::interpolationResolution(type));
        behavior.init(chunk, points, nullptr);
        // Counts the track and sidewall meshes; the shoulders are built but not included in the
        // reported number.
        triangles = behavior.track.mesh->triangleCount() + behavior.sidewall.mesh->triangleCount();
        benchmark::DoNotOptimize(triangles);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}

void BM_RoadChunkWithWalls(benchmark::State& state) {
    buildChunk(state, TrackMaterialType::Snow, SidewallMeshGeneratorType::Wall);
}
void BM_RiverChunkWithHills(benchmark::State& state) {
    buildChunk(state, TrackMaterialType::River, SidewallMeshGeneratorType::Hill);
}

}  // namespace

BENCHMARK(BM_RoadChunkWithWalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RiverChunkWithHills)->Unit(benchmark::kMicrosecond);
