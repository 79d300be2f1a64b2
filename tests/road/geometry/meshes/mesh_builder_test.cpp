/*
 * Checks how the mesh builder turns rows and quads of vertices into indexed triangles, and two
 * neighbouring helpers: circle geometry and an editor grid. Rows are added from left to right and
 * each further row is stitched to the one before, while quads stand alone. GetMesh hands over the
 * collected data and empties the builder, so index expectations are checked before it is called.
 * The log sink and the editing state are global, so the tests that change them set them again
 * before they end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/editing/editing.h"
#include "road/format/road_log.h"
#include "road/geometry/meshes/mesh_builder.h"
#include "road/geometry/meshes/square_gridding.h"

namespace {

const Color32 kWhite{255, 255, 255, 255};
const MeshBuilder::Colors<4> kWhite4{kWhite, kWhite, kWhite, kWhite};

// Four vertices across, from x -2 to 2, facing up once joined to a row with a larger z.
MeshBuilder::Positions<4> row(float z) { return {glm::vec3(-2, 0, z), {-1, 0, z}, {1, 0, z}, {2, 0, z}}; }
MeshBuilder::Uvs<4> uvRow(float v) { return {glm::vec2(0, v), {0.3f, v}, {0.6f, v}, {1, v}}; }

}  // namespace

TEST(MeshBuilder, RowsJoinByTheStripRule) {
    MeshBuilder b;
    b.CreateNewMesh();
    b.StartDefaultTrack(row(0), kWhite4, uvRow(0), uvRow(0));
    b.AddDefaultTrack(row(1), kWhite4, uvRow(1), uvRow(1));
    // For column i the triangles are (i+1, i, i+4) and (i+4, i+5, i+1), where i+4 is the same
    // column in the new row. Three columns give 18 indices.
    EXPECT_EQ(b.triangles, (std::vector<int>{1, 0, 4, 4, 5, 1, 2, 1, 5, 5, 6, 2, 3, 2, 6, 6, 7, 3}));
    // The outermost vertices of each row, collected for the merging of seam tangents.
    EXPECT_EQ(b.sidewallConnectors, (std::vector<int>{0, 3, 4, 7}));
    EXPECT_EQ(b.trackEndOffset, 8);
    auto mesh = b.GetMesh(false);
    // Rows left to right, forward: the surface faces up.
    for (const glm::vec3& n : mesh->normals) EXPECT_NEAR(n.y, 1, 1e-5f);
    EXPECT_TRUE(b.IsEmpty());
}

TEST(MeshBuilder, AFirstRowAloneHasNothingToDraw) {
    MeshBuilder b;
    // Works without a preceding CreateNewMesh. The vertices are kept, but triangles need a second
    // row.
    b.StartDefaultTrack(row(0), kWhite4, uvRow(0), uvRow(0));
    auto mesh = b.GetMesh(false);
    EXPECT_EQ(mesh->vertexCount(), 4u);
    EXPECT_EQ(mesh->triangleCount(), 0u);
}

TEST(MeshBuilder, EndlessRowsOfFiveGiveFourQuads) {
    MeshBuilder b;
    std::vector<glm::vec3> p(5);
    std::vector<Color32> c(5, kWhite);
    std::vector<glm::vec2> uv(5);
    b.StartEndless(p, c, uv);
    b.AddEndless(p, c, uv);
    // The row width comes from the input: five vertices make four quads, or eight triangles. All
    // positions are zero because the indices don't depend on them.
    EXPECT_EQ(b.triangles.size(), 8u * 3);
}

TEST(MeshBuilder, QuadOrdersWindOppositeWays) {
    MeshBuilder b;
    MeshBuilder::Positions<4> quad{glm::vec3(0, 0, 0), {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    MeshBuilder::Uvs<4> uv{};
    b.AddQuadNCT(quad, kWhite4, uv, MeshBuilder::TriangleOrder::Clockwise);
    b.AddQuadNCT(quad, kWhite4, uv, MeshBuilder::TriangleOrder::Counterclockwise);
    // The second quad has its own vertices 4 to 7 although the positions repeat, so the two faces
    // keep opposite normals instead of averaging them out.
    EXPECT_EQ(b.triangles, (std::vector<int>{0, 1, 2, 2, 3, 0, 6, 5, 4, 4, 7, 6}));
    EXPECT_EQ(b.tangents.size(), 8u);
    auto mesh = b.GetMesh(false);
    EXPECT_NEAR(mesh->normals[0].z, -1, 1e-5f);
    EXPECT_NEAR(mesh->normals[4].z, 1, 1e-5f);
}

TEST(MeshBuilder, VerticesWithoutASecondSetStayInStep) {
    // Wall caps (first set only) before and after rows with both sets.
    MeshBuilder b;
    b.AddQuadNCT(row(0), kWhite4, uvRow(0), MeshBuilder::TriangleOrder::Clockwise);
    b.StartSidewallHill(row(1), kWhite4, uvRow(1), uvRow(0.5f));
    b.AddQuadNCT(row(2), kWhite4, uvRow(0), MeshBuilder::TriangleOrder::Clockwise);
    b.AddSidewallHill(row(3), kWhite4, uvRow(1), uvRow(0.75f));
    auto mesh = b.GetMesh(false);
    // Vertices 0-3 and 8-11 come from the quads and are filled with zero in the second set, so
    // that 4-7 and 12-15 keep their own coordinates at the right index.
    ASSERT_EQ(mesh->uv1.size(), mesh->positions.size());
    EXPECT_EQ(mesh->uv1[0], glm::vec2(0));
    EXPECT_EQ(mesh->uv1[4], glm::vec2(0, 0.5f));
    EXPECT_EQ(mesh->uv1[8], glm::vec2(0));
    EXPECT_EQ(mesh->uv1[12], glm::vec2(0, 0.75f));

    MeshBuilder walls;
    walls.StartSidewallWall(row(0), kWhite4, uvRow(0));
    walls.AddSidewallWall(row(1), kWhite4, uvRow(1));
    // With no vertex supplying a second set, it stays empty instead of being filled with zeros.
    EXPECT_TRUE(walls.GetMesh(false)->uv1.empty());
}

TEST(MeshBuilder, ReusedMeshIsClearedAndRefilled) {
    MeshBuilder b;
    b.StartDefaultTrack(row(0), kWhite4, uvRow(0), uvRow(0));
    b.AddDefaultTrack(row(1), kWhite4, uvRow(1), uvRow(1));
    auto mesh = b.GetMesh(false);
    b.ReuseMesh(mesh);
    EXPECT_TRUE(mesh->empty());
    b.StartSharedQuads1({glm::vec3(0), glm::vec3(1, 0, 0)}, {kWhite, kWhite}, {},
                        {glm::vec2(7), glm::vec2(7)});
    auto again = b.GetMesh(true);
    // The returned pointer is the mesh given to ReuseMesh, so its holders see the new content
    // without being handed another object.
    EXPECT_EQ(again, mesh);
    EXPECT_EQ(again->vertexCount(), 2u);
    EXPECT_TRUE(again->uv1.empty());  // untouched by GetMesh(true), cleared by the reuse
}

TEST(MeshBuilder, SeamTangentsMergeInPairsAndAnOddSeamIsAWarning) {
    std::vector<std::pair<road_log::Level, std::string>> lines;
    // The sink captures a local vector by reference, so it must be replaced before the test
    // returns.
    road_log::setSink([&](road_log::Level level, std::string_view line) { lines.emplace_back(level, line); });
    MeshBuilder b;
    b.tangents = {glm::vec4(1, 0, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 1, 0, 0)};
    b.mergeSidewall = true;
    b.sidewallConnectors = {0, 1, 2};
    const std::vector<glm::vec4> before = b.tangents;
    b.SmoothSidewallTangents();
    EXPECT_EQ(b.tangents, before) << "an odd count merges nothing";
    // The sum of (1, 0, 0) and (0, 0, 1), brought back to unit length, is (0.707, 0, 0.707), and
    // both ends of the seam receive it.
    b.sidewallConnectors = {0, 1};  // connector 0 pairs with connector 1
    b.SmoothSidewallTangents();
    road_log::setSink({});
    const float h = std::sqrt(0.5f);
    EXPECT_LT(glm::distance(b.tangents[0], glm::vec4(h, 0, h, 0)), 1e-5f);
    EXPECT_EQ(b.tangents[0], b.tangents[1]);
    EXPECT_EQ(b.tangents[2], before[2]);
    // One line in total means the even call logged nothing; asserting the count first keeps the
    // indexing below valid.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, road_log::Level::Warning);
    EXPECT_EQ(lines[0].second, "Missing sidewall vertices to merge: 3");
}

TEST(Triangle, CircleThroughThreePoints) {
    // Excenter returns the centre of the circle through the corners. For a right triangle that is
    // the midpoint of the longest side, (1, 1, 0).
    EXPECT_LT(glm::length(Triangle::Excenter({0, 0, 0}, {2, 0, 0}, {0, 2, 0}) - glm::vec3(1, 1, 0)), 1e-5f);
    // The sides 2, 2 and 2.828 multiply to 11.31 and the cross product's length is 4, so 11.31 /
    // 16 = 0.707, whereas the circle's radius is 1.414.
    EXPECT_NEAR(Triangle::CircumcircleRaduis({0, 0, 0}, {2, 0, 0}, {0, 2, 0}), 0.70711f, 1e-4f)
        << "half the radius of the circle: abc over four times the cross product's length";
    EXPECT_NEAR(Triangle::CircumcircleRaduis({1, 0, 0}, {-1, 0, 0}, {0, 1, 0}), 0.5f, 1e-4f);
}

TEST(SquareGridding, LinesAcrossAndAlongAroundTheObjectOnTheGround) {
    World world;
    SceneObject& holder = SceneObject::create("Grid");
    holder.setPosition({5, 2, 1});
    holder.setRotation(math::euler(0, 90, 0));  // not applied
    auto& grid = holder.addComponent<SquareGridding>();
    grid.row = 2;
    grid.column = 1;
    grid.size = 1;
    // Playing is switched off for the marking and on again afterwards; marks are cleared at both
    // ends so that none leak between tests.
    editing::setPlaying(false);
    editing::Gizmos::clear();
    grid.MarkStep();
    EXPECT_TRUE(editing::Gizmos::marks().empty()) << "only when shown";
    grid.showGizmos = true;
    grid.MarkStep();
    editing::setPlaying(true);
    const glm::vec3 at(5, 2, 1);
    // Two rows of size 1 give three lines along z at x -1, 0 and 1, then one column gives two
    // lines along x at z 0 and 1. The order matters because marks are compared by index.
    const std::vector<std::pair<glm::vec3, glm::vec3>> lines = {
        {{-1, 0, 0}, {-1, 0, 1}}, {{0, 0, 0}, {0, 0, 1}},  {{1, 0, 0}, {1, 0, 1}},
        {{-1, 0, 0}, {1, 0, 0}},  {{-1, 0, 1}, {1, 0, 1}},
    };
    const auto& marks = editing::Gizmos::marks();
    ASSERT_EQ(marks.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(marks[i].color, editing::colors::red);
        // Offsets are added to the object's position unrotated, so the 90 degree turn set above
        // must leave no trace.
        EXPECT_EQ(marks[i].a, at + lines[i].first) << i;
        EXPECT_EQ(marks[i].b, at + lines[i].second) << i;
    }
    editing::Gizmos::clear();
}
