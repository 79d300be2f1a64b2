/*
 * Checks the floor, river and water track generators, the water material's wave offset and the
 * material factory's lookups. The generator tests turn sample roads into track points, run a
 * generator into a MeshBuilder and read the rows back. Floor texture progress is static, an offset
 * within the window plus a direction sign, so the tests that depend on it set both first. Tests
 * that expect errors route the log into a local vector and clear the sink before that vector goes
 * out of scope.
 */
#include <gtest/gtest.h>

#include "road/format/road_log.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/chunks/track_point_generator.h"
#include "road/geometry/materials/track_material.h"
#include "road/geometry/materials/track_material_factory.h"
#include "road/geometry/meshes/mesh_builder.h"
#include "road/geometry/meshes/track_mesh_generator.h"
#include "road/geometry/road_pieces.h"

namespace {

/// Track points of a straight road, one every `step` units.
std::vector<TrackPoint> straightPoints(int n, float step = 8) {
    std::vector<TrackWaypoint> w;
    for (int i = 0; i < n; ++i) w.push_back(sampleWaypoint({0, 0, i * step}));
    return TrackPointGeneratorDefault::GeneratePointsDefault(w);
}

/// First-set V of each row's left vertex, as a fraction of the floor window.
std::vector<float> rowOffsets(const MeshBuilder& b, const TrackMaterial& m, size_t rows) {
    // V is 1 - y / height, so vA at the window's top stands for fraction 0 and vB, one texel
    // inside its bottom, for fraction 1.
    float vA = 1 - m.FloorTextureRect.y / m.TextureHeight;
    float vB = 1 - (m.FloorTextureRect.yMax() - 1) / m.TextureHeight;
    std::vector<float> out;
    // The step of 4 is the number of vertices in a row of the flat floor. River rows have a
    // different length, so this helper does not fit them.
    for (size_t r = 0; r < rows; ++r) out.push_back((b.uvs[r * 4].y - vA) / (vB - vA));
    return out;
}

// One run of the floor texture: the static offset and sign before the call, the expected fraction
// at each row, and the statics expected afterwards.
struct TextureCase {
    float startOffset, startSign;
    std::vector<float> offsets;
    float endOffset, endSign;
};

}  // namespace

TEST(TrackMeshGeneratorDefault, FloorTextureRunsForthAndBack) {
    TrackMaterial m;
    TrackChunk chunk;
    // Each 8 unit step moves the texture by a quarter of the window. The first run climbs from 0
    // to 1 and turns, leaving sign -1. The second falls from 0.5 to 0, turns there and is back at
    // 0.5 with sign 1.
    for (const TextureCase& run : {TextureCase{0, 1, {0, 0.25f, 0.5f, 0.75f, 1}, 1, -1},
                                   TextureCase{0.5f, -1, {0.5f, 0.25f, 0, 0.25f, 0.5f}, 0.5f, 1}}) {
        TrackMeshGeneratorDefault::lastUVoffset = run.startOffset;
        TrackMeshGeneratorDefault::lastUVsign = run.startSign;
        TrackMeshGeneratorDefault g;
        MeshBuilder b;
        g.GenerateMesh(b, straightPoints(5), m, chunk);
        auto offsets = rowOffsets(b, m, 5);
        for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(offsets[i], run.offsets[i], 1e-4f) << i;
        EXPECT_NEAR(TrackMeshGeneratorDefault::lastUVoffset, run.endOffset, 1e-4f);
        EXPECT_EQ(TrackMeshGeneratorDefault::lastUVsign, run.endSign);
        // Four gaps between five rows, three quads across, two triangles per quad and three
        // indices per triangle make 72.
        EXPECT_EQ(b.triangles.size(), 4u * 3 * 2 * 3);
    }
    // Texture window of the default atlas.
    TrackMeshGeneratorDefault::lastUVoffset = 0;
    TrackMeshGeneratorDefault::lastUVsign = 1;
    MeshBuilder b;
    TrackMeshGeneratorDefault().GenerateMesh(b, straightPoints(2), m, chunk);
    // This U is 511 / 1024, one texel short of half the atlas. The V below is 1 - 1/32, as the
    // window starts that far down.
    EXPECT_FLOAT_EQ(b.uvs[3].x, 0.4990234375f);
    EXPECT_FLOAT_EQ(b.uvs[0].y, 0.96875f);
}

TEST(TrackMeshGeneratorDefault, ShortStepsAndSharpTurnsPaintTheRowRed) {
    TrackMaterial m;
    TrackChunk chunk;
    auto points = straightPoints(4);
    points[2] = points[1];  // a step of zero
    // All four points of row 2 move on by 0.3, so that row lies 0.3 past row 1 and turns red,
    // while row 3 is 15.7 further on and does not.
    for (glm::vec3* p : {&points[2].left, &points[2].right, &points[2].leftSegment, &points[2].rightSegment})
        p->z += 0.3f;
    MeshBuilder b;
    TrackMeshGeneratorDefault().GenerateMesh(b, points, m, chunk);
    const Color32 red{255, 0, 0, 255};
    // Colours go four to a row: index 4 is in row 1, 8 to 11 are row 2, and 12 opens row 3.
    EXPECT_NE(b.colors[4], red);
    EXPECT_EQ(b.colors[8], red);
    EXPECT_EQ(b.colors[11], red);
    EXPECT_NE(b.colors[12], red);
}

TEST(TrackMeshGeneratorDefault, RiverSurfaceAndFloorGoToSeparateBuilders) {
    TrackMaterial m;
    m.type = TrackMaterialType::River;
    TrackChunk chunk;
    MeshBuilder surface, floor;
    TrackMeshGeneratorDefault g;
    // The generator uses this pointer during the later GenerateMesh call, so the floor builder has
    // to be alive until then. It is declared before g and outlives it.
    g.SetColliderMeshCollider(&floor);
    TrackMeshGeneratorDefault::lastUVoffset = 0;
    TrackMeshGeneratorDefault::lastUVsign = 1;
    g.GenerateMesh(surface, straightPoints(3), m, chunk);
    EXPECT_EQ(floor.vertices.size(), 12u);
    // Rows of the river: 17 half width, bed +-5 two below, 2 apart: 7 + 5 + 7 vertices.
    EXPECT_EQ(surface.vertices.size() % 3, 0u);
    EXPECT_GT(surface.vertices.size(), 12u);
    EXPECT_TRUE(surface.uv2s.empty());
}

TEST(TrackMeshGeneratorDefault, RiverRowRunsRightToLeftThenIsReversed) {
    TrackMaterial m;
    TrackPoint p;
    p.left = {-5, 0, 0};
    p.leftSegment = {-3, 0, 0};
    p.rightSegment = {3, 0, 0};
    p.right = {5, 0, 0};
    VerticesAttribute row;
    // U is the distance from the right edge over the width of 10: x = 3 gives 2 / 10 = 0.2.
    TrackMeshGeneratorDefault::AddRiverAllUV(p, m, Color32{}, 0.5f, row);
    const float xs[] = {5, 3, 1, -1, -3, -5};
    const float us[] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
    ASSERT_EQ(row.vertices.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(row.vertices[i].x, xs[i], 1e-5f);
        EXPECT_NEAR(row.uvs[i].x, us[i], 1e-5f);
        EXPECT_EQ(row.uvs[i].y, 0.5f);
    }
    // The starting edge counts towards the first part, which holds x = 5 and 3. The middle part
    // holds 1, -1 and -3, and the last part only -5.
    EXPECT_EQ(row.counts, (std::array<int, 3>{2, 3, 1}));
    // A middle part of 5 with spacing 2: vertices 2, 4 and 5 units in.
    p.leftSegment = {-2, 0, 0};
    VerticesAttribute odd;
    TrackMeshGeneratorDefault::AddRiverAllUV(p, m, Color32{}, 0, odd);
    EXPECT_EQ(odd.counts[1], 3);
    // The last step of a part is shortened so that it ends on the boundary: from 3 the middle
    // vertices are at 1, -1 and -2.
    EXPECT_NEAR(odd.vertices[4].x, -2, 1e-5f);
}

TEST(TrackMeshGeneratorDefault, RiverSpacingWithoutLengthStillGivesRows) {
    TrackMaterial m;
    // Zero spacing gives no usable number of steps, so each of the three parts falls back to a
    // single one: 1 + 3 = 4 vertices.
    m.RIVER_MESH_WIDTH = 0;
    VerticesAttribute row;
    TrackMeshGeneratorDefault::AddRiverAllUV(straightPoints(1)[0], m, Color32{}, 0, row);
    EXPECT_EQ(row.vertices.size(), 4u);  // the edge, then one step per part
}

TEST(TrackMeshGeneratorDefault, NarrowRiverRowsArePaddedToTheWidestRow) {
    TrackMaterial m;
    m.type = TrackMaterialType::River;
    std::vector<TrackWaypoint> w{sampleWaypoint({0, 0, 0}), sampleWaypoint({0, 0, 8}),
                                 sampleWaypoint({0, 0, 16})};
    w[1].halfWidth = 9;
    w[2].leftSegment = {-5, 0};  // the left part has no length on this row only
    // With a half width of 5 the left edge and the left segment point meet at (-5, 0), so this row
    // needs fewer vertices than row 0 and has to be padded.
    w[2].halfWidth = 5;
    auto points = TrackPointGeneratorDefault::GeneratePointsDefault(w);
    MeshBuilder b;
    TrackChunk chunk;
    TrackMeshGeneratorDefault().GenerateMeshRiver(b, points, m, chunk);
    ASSERT_EQ(b.vertices.size() % 3, 0u);
    size_t perRow = b.vertices.size() / 3;
    // Two gaps between three rows. Equal row lengths are what lets r * perRow find the start of a
    // row below.
    EXPECT_EQ(b.triangles.size(), 2 * (perRow - 1) * 2 * 3);
    for (size_t r = 0; r < 3; ++r) {
        // Reversed: each row runs from its left edge to its right edge.
        EXPECT_NEAR(b.vertices[r * perRow].x, -w[r].halfWidth, 1e-4f);
        EXPECT_NEAR(b.vertices[r * perRow + perRow - 1].x, w[r].halfWidth, 1e-4f);
    }
}

TEST(TrackMeshGenerator, KindChangeHooksDecideWhereTheTextureStarts) {
    TrackMaterial m;
    auto points = straightPoints(3);
    auto shared = std::make_shared<TrackMeshGeneratorDefault>();
    TrackChunk previous, chunk;
    chunk.trackMeshGenerator = shared;
    MeshBuilder b;
    // Returns the window fraction of the first row when the previous chunk used the given
    // generator. Both statics are set again on each call, because three points move the offset on
    // by 0.5 and the next case would start elsewhere.
    auto startOffsetAfter = [&](std::shared_ptr<TrackMeshGenerator> last) {
        previous.trackMeshGenerator = last;
        TrackMeshGeneratorDefault::lastUVoffset = 0.5f;
        TrackMeshGeneratorDefault::lastUVsign = 1;
        b.CreateNewMesh();
        shared->GenerateMesh(b, points, m, chunk, &previous);
        return rowOffsets(b, m, 1)[0];
    };
    EXPECT_NEAR(startOffsetAfter(shared), 0.5f, 1e-4f);
    EXPECT_NEAR(startOffsetAfter(std::make_shared<TrackMeshGeneratorDefault>()), 0.5f, 1e-4f);
    // After water the texture starts anew at 0. After a default generator, the same object or
    // another, it carries on at 0.5.
    EXPECT_NEAR(startOffsetAfter(std::make_shared<TrackMeshGeneratorWater>()), 0, 1e-4f);
}

TEST(TrackMeshGeneratorWater, NeedsAWaterMaterial) {
    std::vector<std::string> errors;
    road_log::setSink([&](road_log::Level, std::string_view line) { errors.emplace_back(line); });
    TrackMaterial plain;
    // The type field alone is not enough: this object is a plain TrackMaterial, so the generator
    // logs one error and adds no vertices.
    plain.type = TrackMaterialType::Water;
    TrackChunk chunk;
    MeshBuilder b;
    TrackMeshGeneratorWater().GenerateMesh(b, straightPoints(3), plain, chunk);
    road_log::setSink({});
    EXPECT_TRUE(b.IsEmpty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "错误: 道路类型应设为Water类型!");

    TrackMaterialWater water;
    TrackMeshGeneratorWater().GenerateMesh(b, straightPoints(3), water, chunk);
    // Three rows of two vertices. U at the second vertex is the full road width, 2 * 17 = 34, over
    // 64.
    EXPECT_EQ(b.vertices.size(), 6u);
    EXPECT_FLOAT_EQ(b.uvs[1].x, 34.0f / 64);
}

TEST(TrackMaterialWater, WaveOffsetPingPongs) {
    TrackMaterialWater m;
    // The expected y rises by 0.05 per unit of time and turns at 1, reached at t = 20. So 5 gives
    // 0.25, 15 gives 0.75, and 25 is 5 past the turn and gives 0.75 again.
    for (auto [t, expected] :
         {std::pair{15.0f, glm::vec2(0.5f, 0.75f)}, std::pair{25.0f, glm::vec2(0.5f, 0.75f)},
          std::pair{5.0f, glm::vec2(0.5f, 0.25f)}}) {
        glm::vec4 o = m.waveOffsetAt(t);
        EXPECT_NEAR(o.x, expected.x, 1e-5f) << t;
        EXPECT_NEAR(o.y, expected.y, 1e-5f) << t;
    }
}

TEST(TrackMaterialFactory, FirstChildOfATypeWins) {
    std::vector<std::string> errors;
    road_log::setSink([&](road_log::Level, std::string_view line) { errors.emplace_back(line); });
    {
        // The inner block destroys the world while the sink is still attached.
        World world;
        SceneObject& root = SceneObject::create("Materials");
        // The factory is added before its children exist, so the lookups below depend on it
        // reading them after that point.
        auto& f = root.addComponent<TrackMaterialFactory>();
        auto& a = SceneObject::create("first", &root).addComponent<TrackMaterial>();
        a.type = TrackMaterialType::River;
        SceneObject::create("second", &root).addComponent<TrackMaterial>().type = TrackMaterialType::River;
        SceneObject::create("bare", &root);
        EXPECT_EQ(TrackMaterialFactory::Instance(), &f);
        EXPECT_EQ(f.GetMaterial(TrackMaterialType::River), &a);
        EXPECT_EQ(f.GetMaterial(TrackMaterialType::tiegui), nullptr);
        // A second factory logs an error and does not replace the first one as Instance.
        SceneObject::create("Other").addComponent<TrackMaterialFactory>();
        EXPECT_EQ(TrackMaterialFactory::Instance(), &f);
    }
    road_log::setSink({});
    ASSERT_GE(errors.size(), 3u);
    // Messages follow the order of the children: 'second' clashes with 'first', then 'bare' has no
    // component. The extra singleton comes last.
    EXPECT_EQ(errors[0], "Duplicated track material type 'River' in child 'second'");
    EXPECT_EQ(errors[1], "The child 'bare' doesn't contain an 'TrackMaterial' component");
    EXPECT_EQ(errors.back(), "Two instances of the same singleton 'Other'");
}
