#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/models/mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/geometry/chunks/ground_wave.h"

namespace {

/// Rows of three vertices every 8 units along z, V growing along the road.
MeshData riverRows(int rows) {
    MeshData m;
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < 3; ++k) {
            m.positions.emplace_back(k * 2.0f - 2, 0, r * 8.0f);
            m.uv0.emplace_back(k * 0.5f, r * 0.25f);
        }
    return m;
}

/// Wave settings on an object of their own; the world must outlive them.
WaveCurve& waves(float height = 1) {
    WaveCurve& w = SceneObject::create("Waves").addComponent<WaveCurve>();
    w.Curve1 = Curve::linear(0, 0.5f, 2, 0.5f);
    w.Curve_H = Curve::linear(0, 0.25f, 1, 0.25f);
    w.Height = height;
    return w;
}

int movedVertices(const GroundWave& g) {
    int moved = 0;
    for (size_t i = 0; i < g.baseHeight.size(); ++i)
        moved += g.mesh->data().positions[i].y != g.baseHeight[i].y;
    return moved;
}

class GroundWaveTest : public ::testing::Test {
protected:
    World world;
};

}  // namespace

TEST_F(GroundWaveTest, InnerRowsInFrontOfTheCameraMove) {
    WaveCurve& w = waves();
    GroundWave g;
    ASSERT_TRUE(g.create(riverRows(5), 5, w));
    EXPECT_EQ(g.verticlesCountInRow, 3);
    g.SetMainCamera({{0, 5, -10}, glm::quat(1, 0, 0, 0), 1000});
    g.UpdateCurve(1, glm::mat4(1));
    EXPECT_EQ(movedVertices(g), 0);  // not yet visible
    g.Enabled = true;
    g.UpdateCurve(1, glm::mat4(1));
    EXPECT_EQ(movedVertices(g), 9);  // rows 1 to 3; the end rows touch the neighbours
    EXPECT_FLOAT_EQ(g.mesh->data().positions[3].y, 0.75f);

    // Camera between rows 2 and 3, looking ahead: only row 3 is in front.
    g.SetMainCamera({{0, 5, 20}, glm::quat(1, 0, 0, 0), 1000});
    g.UpdateCurve(1, glm::mat4(1));
    EXPECT_EQ(movedVertices(g), 3);
}

TEST_F(GroundWaveTest, RowsOnTurnedRoadAreTestedWhereTheyReallyAre) {
    WaveCurve& w = waves();
    GroundWave g;
    g.create(riverRows(5), 5, w);
    g.Enabled = true;
    // The chunk runs along -z from (0, 0, 100); the camera stands behind its start looking along -z.
    glm::quat back = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    glm::mat4 placed = glm::translate(glm::mat4(1), glm::vec3(0, 0, 100)) * glm::mat4_cast(back);
    g.SetMainCamera({{0, 5, 110}, back, 1000});
    g.UpdateCurve(1, placed);
    EXPECT_EQ(movedVertices(g), 9);
}

TEST_F(GroundWaveTest, ShortChunksAndFlatWavesNeverMove) {
    WaveCurve& w = waves();
    GroundWave two;
    two.create(riverRows(2), 2, w);
    two.Enabled = true;
    two.UpdateCurve(1, glm::mat4(1));
    EXPECT_EQ(movedVertices(two), 0);
    WaveCurve& flat = waves(0);
    GroundWave g;
    g.create(riverRows(5), 5, flat);
    g.Enabled = true;
    g.UpdateCurve(3, glm::mat4(1));
    EXPECT_EQ(movedVertices(g), 0);
    GroundWave none;
    EXPECT_FALSE(none.create(riverRows(5), 5, nullptr));
}
