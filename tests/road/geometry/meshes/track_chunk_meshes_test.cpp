/*
 * Runs TrackChunkMeshes::init on small placed chunks and checks which parts exist, which are
 * active and which meshes they hold. Each test creates SampleMaterials first, because init looks
 * the surface material up by track type, then builds a chunk with chosen generators and passes it
 * in with a point generator and no previous chunk. The cases cover stacked shoulders, one object
 * reused for a second chunk, a chunk too short for a mesh and a type that has no material.
 */
#include <gtest/gtest.h>

#include "road/format/road_log.h"
#include "road/geometry/chunks/track_point_generator.h"
#include "road/geometry/meshes/road_shoulder_mesh_generator.h"
#include "road/geometry/meshes/sidewall_mesh_generator.h"
#include "road/geometry/meshes/track_chunk_meshes.h"
#include "road/geometry/meshes/track_mesh_generator.h"
#include "road/geometry/road_pieces.h"

namespace {

// Returns a chunk that is ready for TrackChunkMeshes::init: generators chosen, placed at the
// origin and interpolated. Init(8) turns the 32 unit road into five points 8 apart.
std::shared_ptr<TrackChunk> placedChunk(
    TrackMaterialType type, SidewallMeshGeneratorType walls,
    RoadShoulderMeshGeneratorType shoulders = RoadShoulderMeshGeneratorType::Default) {
    auto c = std::make_shared<TrackChunk>();
    c->waypoints = std::make_shared<std::vector<TrackWaypoint>>(
        std::vector<TrackWaypoint>{sampleWaypoint({0, 0, 0}), sampleWaypoint({0, 0, 32})});
    c->trackType = type;
    c->trackMeshGenerator = TrackMeshGeneratorFactory::GetGenerator(TrackMeshGeneratorType::Default);
    c->roadShoulderMeshGenerator = RoadShoulderMeshGeneratorFactory::GetGenerator(shoulders);
    c->sidewallMeshGenerator = SidewallMeshGeneratorFactory::GetGenerator(walls);
    c->InitPosition(glm::vec3(0), glm::quat(1, 0, 0, 0));
    c->Init(8);
    return c;
}

}  // namespace

TEST(TrackChunkMeshes, ShouldersStackAndTheWallsStartWhereTheyEnd) {
    SampleMaterials materials;  // Snow: left strips 2 wide flat and 1.5 upright, right 2 flat
    TrackPointGeneratorDefault points;
    TrackChunkMeshes b;
    auto chunk = placedChunk(TrackMaterialType::Snow, SidewallMeshGeneratorType::Wall);
    b.init(chunk, points, nullptr);
    ASSERT_EQ(b.roadShoulderStrips.size(), 3u);
    EXPECT_EQ(b.roadShoulderStrips[2].name, "RoadShoulder3");
    for (const TrackChunkPart& s : b.roadShoulderStrips) EXPECT_TRUE(s.mesh);
    // The flat strip moves the foot of the wall 2 out and the upright one moves it 1.5 up, so the
    // left offset is the sum of both, (2, 1.5).
    EXPECT_NEAR(chunk->sidewallMeshGenerator->offset_left.x, 2, 1e-5f);
    EXPECT_NEAR(chunk->sidewallMeshGenerator->offset_left.y, 1.5f, 1e-5f);
    EXPECT_NEAR(chunk->sidewallMeshGenerator->offset_right.x, 2, 1e-5f);
    EXPECT_TRUE(b.sidewall.active && b.sidewall.mesh);
    ASSERT_TRUE(b.track.mesh && b.track.colliderMesh);
    EXPECT_EQ(b.track.colliderMesh->positions, b.track.mesh->positions);  // solid where it is drawn

    // No shoulders: nothing created, walls at the road edges.
    TrackChunkMeshes bare;
    auto plain = placedChunk(TrackMaterialType::Snow, SidewallMeshGeneratorType::Empty,
                             RoadShoulderMeshGeneratorType::None);
    bare.init(plain, points, nullptr);
    EXPECT_FALSE(bare.roadShoulder.exists);
    EXPECT_EQ(plain->sidewallMeshGenerator->offset_left, glm::vec2(0));
    EXPECT_FALSE(bare.sidewall.exists);
}

TEST(TrackChunkMeshes, OnlyARiverChunkGetsTheSeparateFloorCollider) {
    SampleMaterials materials;
    TrackPointGeneratorDefault points;
    TrackChunkMeshes b;
    b.init(placedChunk(TrackMaterialType::River, SidewallMeshGeneratorType::Hill), points, nullptr);
    ASSERT_TRUE(b.track.mesh && b.track.colliderMesh);
    EXPECT_NE(b.track.colliderMesh, b.track.mesh);
    // 32 / 8 = 4 steps give five rows of four vertices.
    EXPECT_EQ(b.track.colliderMesh->vertexCount(), 5u * 4);  // the flat floor
    // Kept past the second init to show that the collider was replaced and is not a leftover of
    // the river.
    auto riverFloor = b.track.colliderMesh;

    // Reused for a plain chunk: the collider is that chunk's own surface.
    b.init(placedChunk(TrackMaterialType::Snow, SidewallMeshGeneratorType::Empty), points, nullptr);
    ASSERT_TRUE(b.track.mesh && b.track.colliderMesh);
    EXPECT_EQ(b.track.colliderMesh->positions, b.track.mesh->positions);
    EXPECT_EQ(b.track.colliderMesh->indices, b.track.mesh->indices);
    EXPECT_NE(b.track.colliderMesh, riverFloor);
    EXPECT_FALSE(b.sidewall.active);
    EXPECT_TRUE(b.sidewall.exists);  // deactivated, not destroyed, keeps its mesh
    EXPECT_TRUE(b.sidewall.keptMesh);
}

TEST(TrackChunkMeshes, AChunkOfOnePointHasNoMesh) {
    SampleMaterials materials;
    TrackPointGeneratorDefault points;
    auto c = placedChunk(TrackMaterialType::Snow, SidewallMeshGeneratorType::Wall);
    // Cut down after Init, which had filled in the points. One row cannot span a quad, so the
    // track part is created but both of its meshes stay empty.
    c->interpolatedWaypoints.resize(1);
    TrackChunkMeshes b;
    b.init(c, points, nullptr);
    EXPECT_TRUE(b.track.exists);
    EXPECT_FALSE(b.track.mesh);
    EXPECT_FALSE(b.track.colliderMesh);
}

TEST(TrackChunkMeshes, ASurfaceTypeWithoutMaterialBuildsNothing) {
    SampleMaterials materials;  // has no tiegui material
    std::vector<std::string> errors;
    // The sink writes into a local vector, so it is cleared right after init, before a failing
    // ASSERT can return from the test.
    road_log::setSink([&](road_log::Level, std::string_view line) { errors.emplace_back(line); });
    TrackPointGeneratorDefault points;
    TrackChunkMeshes b;
    b.init(placedChunk(TrackMaterialType::tiegui, SidewallMeshGeneratorType::Wall), points, nullptr);
    road_log::setSink({});
    EXPECT_FALSE(b.track.mesh);
    // Without a material not even the requested wall part is created.
    EXPECT_FALSE(b.sidewall.exists);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "No track material of type 'tiegui'");
    // A type with no material still reports a resolution.
    EXPECT_EQ(TrackMaterialFactory::interpolationResolution(TrackMaterialType::tiegui), 8);
}
