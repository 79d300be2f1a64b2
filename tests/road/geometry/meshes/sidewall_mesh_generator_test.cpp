/*
 * Feeds short straight roads to the sidewall, cave, shoulder and hall mesh generators and compares
 * what they leave in a MeshBuilder with hand-worked numbers. The tests turn sample waypoints into
 * track points, call a generator with a material, a chunk and, for walls and hills, the previous
 * chunk, then pick vertices by their place in a row. Wall texture progress is static, so the test
 * that checks it sets it first. The last test covers a waypoint modifier, which recolours
 * waypoints and builds no mesh.
 */
#include <gtest/gtest.h>

#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/chunks/track_point_generator.h"
#include "road/geometry/chunks/waypoint_modifier.h"
#include "road/geometry/materials/track_material.h"
#include "road/geometry/meshes/extra_sidewall_mesh_generator.h"
#include "road/geometry/meshes/mesh_builder.h"
#include "road/geometry/meshes/road_shoulder_mesh_generator.h"
#include "road/geometry/meshes/sidewall_mesh_generator_cave.h"
#include "road/geometry/meshes/sidewall_mesh_generator_hill.h"
#include "road/geometry/meshes/sidewall_mesh_generator_wall.h"
#include "road/geometry/road_pieces.h"

namespace {

std::vector<TrackPoint> straightPoints(int n) {
    std::vector<TrackWaypoint> w;
    for (int i = 0; i < n; ++i) w.push_back(sampleWaypoint({0, 0, i * 8.0f}));
    return TrackPointGeneratorDefault::GeneratePointsDefault(w);
}

struct Chunks {
    TrackChunk previous, current;
};

void expectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_LT(glm::length(a - b), 1e-3f) << a.x << "," << a.y << "," << a.z;
}

}  // namespace

TEST(SidewallMeshGeneratorWall, StripsHangFromTheFeetAndCapsCloseHeightChanges) {
    TrackMaterial m;
    auto points = straightPoints(3);
    auto tall = std::make_shared<SidewallMeshGeneratorWall>();
    auto low = std::make_shared<SidewallMeshGeneratorWall>();
    low->sideWallHeight = 150;
    Chunks c;
    c.previous.sidewallMeshGenerator = tall;
    c.current.sidewallMeshGenerator = low;
    // Set by hand because the static offset carries over between calls: GenerateMesh starts from
    // it and leaves the new end value in it.
    SidewallMeshGeneratorWall::lastUVoffset = 0.25f;
    MeshBuilder b;
    low->GenerateMesh(b, points, m, c.current, &c.previous);
    // End cap of the old wall (200, counterclockwise), start cap of the new (150), then rows.
    ASSERT_EQ(b.vertices.size(), 12u + 12u + 3 * 4u);
    expectNear(b.vertices[3], points[0].left + glm::vec3(0, -200, 0));
    expectNear(b.vertices[15], points[0].left + glm::vec3(0, -150, 0));
    EXPECT_EQ(b.triangles[0], 2);  // counterclockwise first
    // Each cap has 12 vertices and 18 indices, so index 18 opens the second cap, whose first
    // vertex is number 12.
    EXPECT_EQ(b.triangles[18], 12);
    expectNear(b.vertices[24], points[0].left + glm::vec3(0, -150, 0));
    EXPECT_NEAR(SidewallMeshGeneratorWall::lastUVoffset, 0.25f + 2 * 0.0625f, 1e-5f);  // texture continues
    // A low wall pulls the texture's bottom towards its top.
    float vTop = 1 - m.WallTextureRect.y / 1024, vBottom = 1 - (m.WallTextureRect.yMax() - 1) / 1024;
    // The factor 0.75 is the low wall's height of 150 over the tall wall's 200.
    EXPECT_NEAR(b.uvs[24].y, vTop + (vBottom - vTop) * 0.75f, 1e-5f);

    MeshBuilder same;
    tall->GenerateMesh(same, points, m, c.current, &c.previous);  // shares nothing, equal height
    c.current.sidewallMeshGenerator = tall;
    MeshBuilder shared;
    tall->GenerateMesh(shared, points, m, c.current, &c.previous);
    EXPECT_EQ(same.vertices.size(), 12u);
    EXPECT_EQ(shared.vertices.size(), 12u);
}

TEST(SidewallMeshGeneratorHill, SlopeLengthBlendsFromThePreviousHill) {
    TrackMaterial m;
    auto points = straightPoints(9);
    auto first = std::make_shared<SidewallMeshGeneratorHill>();
    auto second = std::make_shared<SidewallMeshGeneratorHill>();
    second->sidewallLength = 100;
    Chunks c;
    c.previous.sidewallMeshGenerator = first;
    c.current.sidewallMeshGenerator = second;
    MeshBuilder b;
    second->GenerateMesh(b, points, m, c.current, &c.previous);
    auto slope = [&](int row) { return glm::length(b.vertices[row * 4 + 1] - b.vertices[row * 4]); };
    EXPECT_NEAR(slope(0), 200, 1e-3f);
    // Eight steps carry the length from 200 down to 100, 12.5 a row, so row 1 has 187.5.
    EXPECT_NEAR(slope(1), 187.5f, 1e-3f);
    EXPECT_NEAR(slope(8), 100, 1e-3f);
    // Row 4 is halfway, with length 150. Vertices 2 and 3 of a row are the inner and outer ends on
    // the right side, and the 15 degree angle splits the length into about 144.9 across and 38.8
    // up.
    glm::vec3 out = b.vertices[4 * 4 + 3] - b.vertices[4 * 4 + 2];
    EXPECT_NEAR(out.x, std::cos(glm::radians(15.0f)) * 150, 1e-2f);
    EXPECT_NEAR(out.y, std::sin(glm::radians(15.0f)) * 150, 1e-2f);
    // The first hill of a road has its own length throughout.
    MeshBuilder alone;
    // With a null previous chunk there is nothing to blend from, so even row 0 has length 100.
    second->GenerateMesh(alone, points, m, c.current, nullptr);
    EXPECT_NEAR(glm::length(alone.vertices[1] - alone.vertices[0]), 100, 1e-3f);
    EXPECT_EQ(alone.uv2s.size(), alone.vertices.size());
}

TEST(SidewallMeshGeneratorCave, ArchRisesFromTheFeetOverAnApex) {
    TrackMaterial m;
    // The far edge of a window is taken one texel in, so a width of 1025 gives (1025 - 1) / 1024 =
    // 1.
    m.CaveTextureRect = {0, 0, 1025, 64};  // U from 0 to 1
    auto points = straightPoints(2);
    SidewallMeshGeneratorCave cave;
    TrackChunk chunk;
    MeshBuilder b;
    cave.GenerateMesh(b, points, m, chunk);
    ASSERT_EQ(b.vertices.size(), 10u);
    expectNear(b.vertices[0], {17, 0, 0});
    expectNear(b.vertices[1], {17, 17, 0});
    expectNear(b.vertices[2], {0, 22, 0});
    expectNear(b.vertices[4], {-17, 0, 0});
    const float us[] = {1, 0.75f, 0.5f, 0.25f, 0};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(b.uvs[i].x, us[i], 1e-5f);
    // The left foot moves out by 3 to -20 and the right foot by 1 to 18. The apex follows their
    // middle, (18 - 20) / 2 = -1.
    cave.offset({3, 0}, {1, 0});
    MeshBuilder shifted;
    cave.GenerateMesh(shifted, points, m, chunk);
    expectNear(shifted.vertices[2], {-1, 22, 0});
    cave.isTopCenter = true;
    MeshBuilder centred;
    cave.GenerateMesh(centred, points, m, chunk);
    expectNear(centred.vertices[2], {0, 22, 0});
}

TEST(RoadShoulderMeshGenerator, StripsStackOutwards) {
    TrackMaterial m;
    // The last two numbers of a strip are its width and its angle in degrees: 2 wide and flat,
    // then 1 wide and upright.
    m.leftRoadShoulder = {{{0, 0, 32, 32}, 32, 2, 0}, {{0, 0, 32, 32}, 32, 1, 90}};
    auto points = straightPoints(2);
    RoadShoulderMeshGeneratorDefult g;
    TrackChunk chunk;
    MeshBuilder flat, upright;
    g.SetRoadShoulderAttribute(true, {0, 0}, 0);
    g.GenerateMesh(flat, points, m, chunk);
    expectNear(flat.vertices[0], {-19, 0, 0});
    expectNear(flat.vertices[1], {-17, 0, 0});
    // The caller says where a strip starts. Strip 0 ends 2 units out, so strip 1 rises from x =
    // -17 - 2 = -19.
    g.SetRoadShoulderAttribute(true, {2, 0}, 1);
    g.GenerateMesh(upright, points, m, chunk);
    expectNear(upright.vertices[0], {-19, 1, 0});
    expectNear(upright.vertices[1], {-19, 0, 0});
}

TEST(ExtraSidewallMeshGeneratorBigCave, BuildsEveryFourthPointAndTheLast) {
    TrackMaterial m;
    ExtraSidewallMeshGeneratorBigCave hall;
    TrackChunk chunk;
    // With 6 points the rows come from points 0, 4 and 5. With 5 points the last one is already a
    // fourth point and is not built twice.
    for (auto [n, rows] : {std::pair{2, 2}, {5, 2}, {6, 3}, {9, 3}}) {
        MeshBuilder b;
        hall.GenerateMesh(b, straightPoints(n), m, chunk);
        EXPECT_EQ(b.vertices.size(), static_cast<size_t>(rows) * 5) << n;
    }
    MeshBuilder b;
    hall.GenerateMesh(b, straightPoints(2), m, chunk);
    expectNear(b.vertices[0], {200, -370, 0});
    expectNear(b.vertices[2], {0, 130, 0});
}

TEST(WaypointModifierCaveLighting, LightsEveryFewWaypoints) {
    TrackChunk chunk;
    std::vector<TrackWaypoint> w(7);
    for (int i = 0; i < 7; ++i) w[i].trackDistanceAbsolute = i * 8.0f;
    WaypointModifierCaveLighting lamps;
    lamps.Modify(chunk, w);
    // The waypoints stand 8 apart, so the lamps fall on distances 0, 24 and 48.
    const bool lit[] = {true, false, false, true, false, false, true};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(w[i].trackColor == lamps.lightColor, lit[i]) << i;
    std::vector<TrackWaypoint> one(1);
    lamps.Modify(chunk, one);
    EXPECT_EQ(one[0].trackColor, (Color32{0, 0, 0, 0}));
    std::vector<TrackWaypoint> exact(2);
    // A gap of 20 is still too short for the next lamp, while the 24 above is enough.
    exact[1].trackDistanceAbsolute = 20;
    lamps.Modify(chunk, exact);
    EXPECT_EQ(exact[1].sidewallColor, lamps.noLightColor);
}
