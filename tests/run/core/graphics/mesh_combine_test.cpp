/*
 * Merges small groups of quads by each of the combining components and checks the resulting
 * vertices, indices, second coordinates, materials and what becomes of the pieces. The light map
 * merges size the mesh by the first piece for every renderer in the group, the group's own
 * included, while the plain merge sizes it to the pieces. The preparation pass first sorts a
 * road's children into groups by name and then has each group merged. Since the pieces share one
 * quad, piece n starts at vertex 4n and index 6n, which is how the expected positions are found.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "run/core/graphics/combine_build_material.h"
#include "run/core/graphics/combine_road_mesh_material_utils.h"

namespace {

class MeshCombineTest : public testing::Test {
protected:
    MeshCombineTest() {
        MeshData quad;
        quad.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
        quad.uv0 = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        // The second coordinates fill only the quarter from 0.5 to 1 and differ from the first, so
        // a mix-up of the two sets or a lost scale or offset shows.
        quad.uv1 = {{0.5f, 0.5f}, {1, 0.5f}, {0.5f, 1}, {1, 1}};
        quad.indices = {0, 2, 1, 1, 2, 3};
        piece = std::make_shared<Mesh>(std::move(quad));
    }
    // Each piece has the same name, mesh and material, which is what lets the pieces be merged
    // together. A negative scale on one axis makes a mirrored piece.
    SceneObject& addPiece(SceneObject& group, glm::vec3 at, glm::vec3 scale = glm::vec3(1)) {
        SceneObject& child = SceneObject::create("House_01", &group);
        child.setLocalPosition(at);
        child.setLocalScale(scale);
        auto& renderer = child.addComponent<MeshRenderer>();
        renderer.mesh = piece;
        renderer.setSharedMaterial(brick);
        return child;
    }

    World world;
    std::shared_ptr<Mesh> piece;
    std::shared_ptr<Material> brick = std::make_shared<Material>("Unlit");
};

}  // namespace

TEST_F(MeshCombineTest, LikePiecesMergeIntoTheGroupsMeshAndMirroredOnesKeepTheirFaces) {
    SceneObject& group = SceneObject::create("Houses");
    // Moving the group away from the origin tells its own space from the world's: a merge in world
    // space would put x at 101 where 1 is expected.
    group.setPosition({100, 0, 0});
    auto& own = group.addComponent<MeshRenderer>();
    addPiece(group, {0, 0, 0});
    addPiece(group, {0, 0, 10});
    addPiece(group, {5, 0, 0}, {-1, 1, 1});
    auto& combine = group.addComponent<CombineBuildMaterial>();
    combine.CombineWithLightMap();

    ASSERT_TRUE(own.mesh);
    const MeshData& merged = own.mesh->data();
    // Sized for every renderer, the group's own included: the spare slot stays zero.
    ASSERT_EQ(merged.positions.size(), 16u);
    ASSERT_EQ(merged.indices.size(), 24u);
    EXPECT_EQ(merged.positions[4 + 3], glm::vec3(1, 1, 10));  // in the group's own space
    // Vertex 1 of the third piece: x is 5 + (-1 x 1) = 4.
    EXPECT_EQ(merged.positions[8 + 1], glm::vec3(4, 0, 0));   // mirrored in x
    EXPECT_EQ(merged.positions[12], glm::vec3(0));
    EXPECT_EQ(merged.uv1[4 + 1], glm::vec2(1, 0.5f));
    // The quad's 0 2 1 1 2 3 is shifted by 4 for the second piece. For the mirrored one it is
    // shifted by 8 and the whole list is read backwards, because mirroring turns the faces round
    // and the reversal turns them back.
    const std::vector<uint32_t> second{4, 6, 5, 5, 6, 7}, mirrored{11, 10, 9, 9, 10, 8};
    EXPECT_EQ(std::vector<uint32_t>(merged.indices.begin() + 6, merged.indices.begin() + 12), second);
    EXPECT_EQ(std::vector<uint32_t>(merged.indices.begin() + 12, merged.indices.begin() + 18), mirrored);
    // The spare slot's indices are zero as well, so its triangles have no area and draw nothing.
    EXPECT_EQ(merged.indices[18], 0u);
    for (SceneObject* child : group.children()) EXPECT_EQ(child->getComponent<MeshRenderer>(), nullptr);
    ASSERT_FALSE(own.sharedMaterials.empty());
    EXPECT_EQ(own.sharedMaterials.front(), brick);
}

TEST_F(MeshCombineTest, ThePreparationPassGroupsSingleMaterialMeshesByNameAndMergesEachPair) {
    SceneObject& road = SceneObject::create("Road");
    SceneObject& street = SceneObject::create("Street", &road);
    for (float z : {0.0f, 10.0f}) addPiece(street, {0, 0, z});
    // Same name, mesh and material as its neighbours, but its collider keeps it out of the group
    // and under its own parent.
    SceneObject& solid = addPiece(street, {0, 0, 20});
    solid.addComponent<BoxCollider>();
    SceneObject& lamp = SceneObject::create("Lamp", &road);
    lamp.addComponent<MeshRenderer>().mesh = piece;
    lamp.getComponent<MeshRenderer>()->setSharedMaterial(brick);
    SceneObject& rock = SceneObject::create("Rock", &road);
    auto& twoMaterials = rock.addComponent<MeshRenderer>();
    twoMaterials.mesh = piece;
    // Two slots disqualify a mesh even when both hold the same material.
    twoMaterials.sharedMaterials = {brick, brick};

    auto& tool = road.addComponent<CombineRoadMeshMaterialUtils>();
    tool.resetRoadChilds();
    // The result is looked at only after two steps, by which time the tool has taken itself off
    // the road and the CombineMeshes it used is gone from the group.
    world.step();
    world.step();

    EXPECT_EQ(road.getComponent<CombineRoadMeshMaterialUtils>(), nullptr);
    EXPECT_EQ(solid.parent(), &street);
    EXPECT_EQ(rock.parent(), &road);
    SceneObject* houses = nullptr;
    for (SceneObject* child : road.children())
        if (child->name().rfind("House_01_", 0) == 0) houses = child;
    ASSERT_NE(houses, nullptr);
    EXPECT_EQ(houses->childCount(), 0);  // the pieces went into the merged mesh
    const MeshRenderer* merged = houses->getComponent<MeshRenderer>();
    ASSERT_TRUE(merged && merged->mesh);
    // Two pieces and the group's own renderer: 3 x 4, the last four vertices being spare.
    EXPECT_EQ(merged->mesh->data().positions.size(), 12u);
    EXPECT_EQ(merged->mesh->data().positions[0], glm::vec3(0, 0, 10));  // last child first
    ASSERT_FALSE(merged->sharedMaterials.empty());
    EXPECT_EQ(merged->sharedMaterials.front(), brick);
    EXPECT_EQ(houses->getComponent<CombineMeshes>(), nullptr);
    // A group of one keeps its piece.
    EXPECT_EQ(lamp.parent()->parent(), &road);
    EXPECT_NE(lamp.getComponent<MeshRenderer>(), nullptr);
}

TEST_F(MeshCombineTest, APieceLargerThanTheFirstIsLeftOutRatherThanOverrunningTheMesh) {
    SceneObject& group = SceneObject::create("Houses");
    auto& own = group.addComponent<MeshRenderer>();
    addPiece(group, {0, 0, 0});
    SceneObject& big = addPiece(group, {0, 0, 10});
    MeshData grid;
    // Forty vertices and sixty indices against slots of four and six, as the first piece sets
    // them. Copied in, they would run past the twelve vertices that three renderers are given.
    grid.positions.assign(40, glm::vec3(1));
    grid.indices.assign(60, 0);
    big.getComponent<MeshRenderer>()->mesh = std::make_shared<Mesh>(std::move(grid));
    group.addComponent<CombineBuildMaterial>().CombineWithLightMap();
    ASSERT_TRUE(own.mesh);
    EXPECT_EQ(own.mesh->data().positions.size(), 12u);
    EXPECT_NE(big.getComponent<MeshRenderer>(), nullptr);  // kept its own mesh
}

// Each piece's place in its light map goes into the merged second coordinates; the group takes the
// map of the last piece that lies in one, in either kind of merge.
TEST_F(MeshCombineTest, LightMapPlacesAreBakedIntoTheMergeAndTheLastMapWins) {
    for (bool roadGroup : {false, true}) {
        SceneObject& group = SceneObject::create("Houses");
        auto& own = group.addComponent<MeshRenderer>();
        const struct {
            int index;
            glm::vec4 scaleOffset;
        } pieces[] = {{2, {0.5f, 0.5f, 0.25f, 0}}, {3, {1, 1, 0, 0}}, {-1, {0.5f, 0.5f, 0, 0.5f}}};
        for (int i = 0; i < 3; ++i) {
            auto* renderer = addPiece(group, {0, 0, 10.0f * i}).getComponent<MeshRenderer>();
            renderer->lightmapIndex = pieces[i].index;
            renderer->lightmapScaleOffset = pieces[i].scaleOffset;
        }
        if (roadGroup)
            group.addComponent<CombineMeshes>().CombineWithLightMap();
        else
            group.addComponent<CombineBuildMaterial>().CombineWithLightMap();
        ASSERT_TRUE(own.mesh);
        const MeshData& merged = own.mesh->data();
        EXPECT_EQ(own.lightmapIndex, 3) << roadGroup;
        EXPECT_EQ(merged.uv1[1], glm::vec2(0.75f, 0.25f)) << roadGroup;  // (1, 0.5) halved, moved right
        EXPECT_EQ(merged.uv1[4 + 1], glm::vec2(1, 0.5f)) << roadGroup;
        EXPECT_EQ(merged.uv1[8 + 3], glm::vec2(0.5f, 1)) << roadGroup;  // (1, 1) halved, moved up
        // Removed at once, so the second round starts without the first round's group in the
        // world.
        destroyImmediate(group);
    }
}

// The plain merge sizes the mesh to the pieces, keeps a mirrored piece facing out and switches the pieces
// off.
TEST_F(MeshCombineTest, ThePlainMergeJoinsThePiecesAsTheyStand) {
    SceneObject& group = SceneObject::create("Houses");
    group.setPosition({100, 0, 0});
    auto& combine = group.addComponent<CombineMeshes>();
    // No renderer is added to the group by hand, so the one read below must come with the
    // component or from the merge.
    SceneObject& plain = addPiece(group, {0, 0, 10});
    SceneObject& mirrored = addPiece(group, {5, 0, 0}, {-1, 1, 1});
    combine.combineMesh();

    const MeshRenderer* own = group.getComponent<MeshRenderer>();
    ASSERT_TRUE(own && own->mesh);
    const MeshData& merged = own->mesh->data();
    // Two pieces of four vertices: here the group itself takes no spare slot.
    ASSERT_EQ(merged.positions.size(), 8u);
    ASSERT_EQ(merged.indices.size(), 12u);
    EXPECT_EQ(merged.positions[3], glm::vec3(1, 1, 10));
    EXPECT_EQ(merged.positions[4 + 1], glm::vec3(4, 0, 0));
    EXPECT_EQ(merged.uv1[4 + 1], glm::vec2(1, 0.5f)) << "second coordinates as they were";
    // Unlike the light map merge, which reverses the whole list, this one swaps the last two
    // corners of each triangle: 4 6 5 becomes 4 5 6, and 5 6 7 becomes 5 7 6.
    const std::vector<uint32_t> faces{4, 5, 6, 5, 7, 6};  // each triangle's winding reversed
    EXPECT_EQ(std::vector<uint32_t>(merged.indices.begin() + 6, merged.indices.end()), faces);
    // The pieces stay in the scene switched off, so they are not drawn on top of the merged mesh.
    EXPECT_FALSE(plain.activeSelf());
    EXPECT_FALSE(mirrored.activeSelf());
    ASSERT_FALSE(own->sharedMaterials.empty());
    EXPECT_EQ(own->sharedMaterials.front(), brick);
}
