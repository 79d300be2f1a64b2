/*
 * Merges three copies of a small quad, one of them mirrored, into the mesh of their group and
 * checks the result vertex by vertex. The fixture supplies the quad and a shared material, and the
 * test places the pieces, calls CombineWithLightMap and reads the group's own renderer. The pieces
 * must lose their renderers, or they would be drawn twice.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "run/core/combine_build_material.h"

namespace {

class MeshCombineTest : public testing::Test {
protected:
    MeshCombineTest() {
        MeshData quad;
        quad.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
        quad.uv0 = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        quad.uv1 = {{0.5f, 0.5f}, {1, 0.5f}, {0.5f, 1}, {1, 1}};
        quad.indices = {0, 2, 1, 1, 2, 3};
        piece = std::make_shared<Mesh>(std::move(quad));
    }
    // The pieces share one mesh and one material; they differ just in position and scale, so a
    // difference in the merged data comes from the transform.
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
    EXPECT_EQ(merged.positions[8 + 1], glm::vec3(4, 0, 0));   // mirrored in x
    EXPECT_EQ(merged.positions[12], glm::vec3(0));
    EXPECT_EQ(merged.uv1[4 + 1], glm::vec2(1, 0.5f));
    // The second piece is the quad's index list plus 4. The mirrored one is the list plus 8, read
    // backwards: 8, 10, 9, 9, 10, 11 becomes 11, 10, 9, 9, 10, 8, because a negative scale turns
    // the winding round.
    const std::vector<uint32_t> second{4, 6, 5, 5, 6, 7}, mirrored{11, 10, 9, 9, 10, 8};
    EXPECT_EQ(std::vector<uint32_t>(merged.indices.begin() + 6, merged.indices.begin() + 12), second);
    EXPECT_EQ(std::vector<uint32_t>(merged.indices.begin() + 12, merged.indices.begin() + 18), mirrored);
    EXPECT_EQ(merged.indices[18], 0u);
    for (SceneObject* child : group.children()) EXPECT_EQ(child->getComponent<MeshRenderer>(), nullptr);
    ASSERT_FALSE(own.sharedMaterials.empty());
    EXPECT_EQ(own.sharedMaterials.front(), brick);
}
