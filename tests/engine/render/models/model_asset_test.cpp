/*
 * Checks the way from a model file in the content folder to objects in a world: loading, placing
 * copies, skinning and per-copy materials. Each test gets a freshly written blob and its own
 * world, then reaches the model either through ModelAsset directly or through a ModelRenderer
 * component. The expected numbers come from the fixture's node tree, where the head rests one unit
 * above the hips.
 */
#include "engine/render/models/model_asset.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/data/templates.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/model_fixture.h"
#include "engine/render/models/mesh.h"
#include "engine/render/models/model_renderer.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/world.h"

namespace {

// Points the content root at a temporary folder for one test and puts the old root back
// afterwards. The process id in the folder's name keeps test processes running side by side from
// deleting each other's files.
class ModelAssetTest : public testing::Test {
protected:
    void SetUp() override {
        Faults::reset();
        saved = content::root();
        root = std::filesystem::temp_directory_path() / fmt::format("ripple_models_{}", ::getpid());
        std::filesystem::create_directories(root / "models");
        writeFixtureModel((root / "models/blob.glb").string());
        content::setRoot(root.string());
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        content::setRoot(saved);
    }
    std::filesystem::path root;
    std::string saved;
    World world;
};

// Follows one copy from loading to being seen, with its parent moved away from the origin so that
// world and local positions differ.
TEST_F(ModelAssetTest, PlacesTheNodeTreeWithASkinnedRendererOnItsBones) {
    auto asset = ModelAsset::load("models/blob.glb");
    EXPECT_EQ(ModelAsset::load("models/blob.glb"), asset) << "loaded once";
    SceneObject& parent = SceneObject::create("Stage");
    parent.setPosition({0, 0, 10});
    SceneObject& top = asset->instantiate(&parent);
    SceneObject* head = top.findChild("Root/Hips/Head");
    ASSERT_NE(head, nullptr);
    // The head's own offset gives y = 1, and the stage gives z = 10.
    EXPECT_NEAR(head->position().y, 1, 1e-5);
    EXPECT_NEAR(head->position().z, 10, 1e-5);
    auto* skinned = top.getComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_NE(skinned, nullptr);
    ASSERT_EQ(skinned->bones.size(), 2u);
    EXPECT_EQ(skinned->bones[1].get(), head);
    EXPECT_EQ(skinned->mesh, asset->meshes()[0]) << "meshes are shared by every copy";
    // Column 3 is the translation. It must be zero at rest even though the stage stands at z = 10,
    // so the parent's position has to cancel out.
    for (const auto& m : skinned->skinMatrices())
        EXPECT_NEAR(glm::length(m[3] - glm::vec4(0, 0, 0, 1)), 0, 1e-4);
    head->setLocalPosition({0, 1.5f, 0});
    // The head now stands at 1.5 and its inverse bind matrix takes off 1, which leaves 0.5.
    EXPECT_NEAR(skinned->skinMatrices()[1][3].y, 0.5f, 1e-4);

    // Visibility is worked out in a step and needs a camera, so both come before the check.
    SceneObject::create("Camera").addComponent<Camera>();
    world.step();
    EXPECT_TRUE(skinned->isVisible());
    EXPECT_EQ(Faults::count(), 0);
}

TEST_F(ModelAssetTest, ModelRendererBuildsItsModelAndNamesAMissingFile) {
    SceneObject& o = SceneObject::create("Runner");
    ModelRenderer* shown = nullptr;
    {
        // The batch holds hooks back until the closing brace. By then the model's name is set,
        // which is why the instance is looked at only after the block.
        World::HookBatch fieldsFirst;  // as a template sets fields before created
        shown = &o.addComponent<ModelRenderer>();
        shown->model = {"models/blob.glb"};
    }
    ASSERT_NE(shown->instance(), nullptr);
    EXPECT_EQ(shown->instance()->parent(), &o);
    EXPECT_NE(o.getComponentInChildren<SkinnedMeshRenderer>(), nullptr);
    EXPECT_THROW(ModelAsset::load("models/missing.glb"), std::runtime_error);
    EXPECT_THROW(ModelAsset::load("../outside.glb"), std::runtime_error)
        << "names cannot leave the content folder";
}

TEST_F(ModelAssetTest, AFarLandmarksFogReachTouchesOnlyItsOwnCopy) {
    // The batch ends as the lambda returns, so the caller gets an object whose model is already
    // built with its fog reach.
    auto place = [](float reach) {
        SceneObject& o = SceneObject::create("Landmark");
        World::HookBatch fieldsFirst;
        auto& shown = o.addComponent<ModelRenderer>();
        shown.model = {"models/blob.glb"};
        shown.fogReach = reach;
        return &o;
    };
    SceneObject* far = place(2.8f);
    SceneObject* near = place(1);
    auto* farPart = far->getComponentInChildren<SkinnedMeshRenderer>();
    auto* nearPart = near->getComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(farPart && nearPart);
    ASSERT_FALSE(farPart->sharedMaterials.empty());
    EXPECT_FLOAT_EQ(farPart->sharedMaterials[0]->getFloat("_FogReach", 1), 2.8f);
    // Every other copy of the model keeps the shared material, fogged as everything else.
    EXPECT_NE(farPart->sharedMaterials[0], nearPart->sharedMaterials[0]);
    // The fallback is 1 as well, so this holds whether the shared material stores the value or
    // leaves it unset.
    EXPECT_FLOAT_EQ(nearPart->sharedMaterials[0]->getFloat("_FogReach", 1), 1);
    // A copy placed without any ModelRenderer shows which material the asset itself hands out; the
    // near landmark must hold that very one.
    EXPECT_EQ(nearPart->sharedMaterials[0], ModelAsset::load("models/blob.glb")
                                                ->instantiate()
                                                .getComponentInChildren<SkinnedMeshRenderer>()
                                                ->sharedMaterials[0]);
}

}  // namespace
