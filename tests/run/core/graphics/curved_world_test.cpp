/*
 * Checks how CurvedShaderManager writes a bend, as _Offset and _Distance, into the materials it
 * holds, and how it gathers those materials from the scene. The early tests drive the blend by
 * hand with SetCurved and then UpdateCurved, reading the result back from one road material. The
 * later ones step the world instead, so that collecting and blending run together as they do in a
 * scene. Flat means a zero offset with distance 100, and each blend is reckoned from there or from
 * the previous target.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "run/core/graphics/curved_shader_manager.h"

namespace {

class CurvedWorldTest : public testing::Test {
protected:
    CurvedWorldTest() {
        SceneObject& managers = SceneObject::create("Managers");
        bend = &SceneObject::create("CurvedShaderManager", &managers).addComponent<CurvedShaderManager>();
        // A straight curve makes the blend equal to elapsed time over duration, so the expected
        // values can be worked out by hand.
        bend->animCurve = Curve::linear(0, 0, 1, 1);
        // The empty slot stands for a gap in the list: writing a bend must pass over it, and
        // collecting must fill it before it appends.
        bend->materialList = {road, nullptr};
    }
    // The static instance outlives the fixture's world, so it is cleared lest the next test find a
    // manager that is gone.
    ~CurvedWorldTest() override { CurvedShaderManager::instance = nullptr; }

    static ObstacleComponentCurvedVO setting(glm::vec2 target, float distance, float duration,
                                             bool open = true) {
        ObstacleComponentCurvedVO v;
        v.isOpen = open;
        v.target = target;
        v.distance = distance;
        v.duration = duration;
        return v;
    }
    glm::vec4 offset() const { return road->getVector("_Offset"); }

    // Declared first, so the world exists before the constructor's body creates scene objects, and
    // goes after the other members.
    World world;
    std::shared_ptr<Material> road = std::make_shared<Material>("Unlit");
    CurvedShaderManager* bend = nullptr;
};

}  // namespace

TEST_F(CurvedWorldTest, TheInstanceIsFoundByPathAndStartsFlat) {
    EXPECT_EQ(CurvedShaderManager::Instance(), bend);
    road->setVector("_Offset", {5, 5, 0, 0});
    bend->InitCurved();
    EXPECT_EQ(offset(), glm::vec4(0));
    EXPECT_FLOAT_EQ(road->getFloat("_Distance"), 100);
}

TEST_F(CurvedWorldTest, ABendBlendsOverItsDurationAndASecondStartsFromTheFirstTarget) {
    bend->SetCurved(setting({4, -2}, 60, 2));
    // One second of two is halfway: the offset goes from (0, 0) to half of (4, -2), and the
    // distance from 100 towards 60 stands at 80.
    bend->UpdateCurved(1);
    EXPECT_EQ(offset(), glm::vec4(2, -1, 0, 0));
    EXPECT_FLOAT_EQ(road->getFloat("_Distance"), 80);
    bend->SetCurved(setting({0, 2}, 40, 1));
    // Halfway from (4, -2) to (0, 2) is (2, 0), and from 60 to 40 is 50. A start from the
    // interrupted blend, (2, -1) and 80, would give (1, 0.5) and 60.
    bend->UpdateCurved(0.5f);  // halfway from the first target, not from where its blend stood
    EXPECT_EQ(offset(), glm::vec4(2, 0, 0, 0));
    EXPECT_FLOAT_EQ(road->getFloat("_Distance"), 50);
    bend->UpdateCurved(5);  // held at the end, written every frame
    bend->UpdateCurved(5);
    EXPECT_EQ(offset(), glm::vec4(0, 2, 0, 0));
    EXPECT_FLOAT_EQ(bend->curvedCurrTime, 1);
}

TEST_F(CurvedWorldTest, ZeroDurationAppliesAtOnceAndAClosedTriggerSnapsFlat) {
    // With no duration there is no fraction to work out: the first update, however short, must
    // write the full target.
    bend->SetCurved(setting({3, 1}, 70, 0));
    bend->UpdateCurved(0.016f);
    EXPECT_EQ(offset(), glm::vec4(3, 1, 0, 0));
    // A closed setting's own target, distance and duration are ignored, and the materials are flat
    // before any UpdateCurved.
    bend->SetCurved(setting({9, 9}, 10, 5, false));
    EXPECT_FALSE(bend->isCurved);
    EXPECT_EQ(offset(), glm::vec4(0));
    EXPECT_FLOAT_EQ(road->getFloat("_Distance"), 100);
    EXPECT_FLOAT_EQ(bend->curvedTarget.distance, 100);
}

TEST_F(CurvedWorldTest, EditingSwitchesShadersAndCollectsEachMaterialOnce) {
    bend->EditorLoop(0);  // no roots: logged, nothing else
    EXPECT_EQ(bend->materialList.size(), 2u);

    SceneObject& root = SceneObject::create("Scenery");
    SceneObject& house = SceneObject::create("House", &root);
    SceneObject& glass = SceneObject::create("Glass", &house);
    auto wall = std::make_shared<Material>("Legacy Diffuse");
    auto window = std::make_shared<Material>("Unlit Transparent");
    auto rock = std::make_shared<Material>("Lit");
    house.addComponent<MeshRenderer>().sharedMaterials = {wall, nullptr, rock};
    glass.addComponent<MeshRenderer>().sharedMaterials = {window, wall};
    bend->EditorObjHandler9();
    bend->shaderTransformList->push_back(&root);

    // The two known shaders are exchanged for their curved counterparts; a material with another
    // shader, such as Lit, keeps it.
    bend->EditorObjHandler1();
    EXPECT_EQ(wall->shader(), CurvedShaderManager::SHADER_UNLIT);
    EXPECT_EQ(window->shader(), CurvedShaderManager::SHADER_TRANSPARENT);
    EXPECT_EQ(rock->shader(), "Lit");

    bend->EditorObjHandler0();
    const std::vector<std::shared_ptr<Material>> expected{road, wall, rock, window};
    EXPECT_EQ(bend->materialList, expected);  // the empty slot filled first, the rest appended once
}

TEST_F(CurvedWorldTest, ABendReachesTheWholeSceneAndWhatIsLaidWhileItHolds) {
    SceneObject& grounds = SceneObject::create("Grounds");
    SceneObject& pooled = SceneObject::create("Rock", &grounds);
    pooled.setActive(false);  // a pooled copy bends too, for when it is taken
    auto water = std::make_shared<Material>("Water");
    auto rock = std::make_shared<Material>("Lit");
    grounds.addComponent<MeshRenderer>().sharedMaterials = {water};
    pooled.addComponent<MeshRenderer>().sharedMaterials = {rock, water};

    bend->SetCurved(setting({6, -2}, 100, 0));
    world.step();
    EXPECT_EQ(water->getVector("_Offset"), glm::vec4(6, -2, 0, 0));
    EXPECT_EQ(rock->getVector("_Offset"), glm::vec4(6, -2, 0, 0));

    // A piece laid ahead after the bend began takes it within a few steps.
    auto palm = std::make_shared<Material>("Lit");
    // Laid after the bend has settled, so palm gets the offset only if collecting goes on and the
    // finished bend is still written.
    SceneObject::create("Palm", &grounds).addComponent<MeshRenderer>().sharedMaterials = {palm};
    // One step more than kCollectSteps, so a collecting pass falls inside the loop wherever the
    // count stood when palm was laid.
    for (uint64_t i = 0; i <= CurvedShaderManager::kCollectSteps; ++i) world.step();
    EXPECT_EQ(palm->getVector("_Offset"), glm::vec4(6, -2, 0, 0));
    const std::vector<std::shared_ptr<Material>> expected{road, water, rock, palm};
    EXPECT_EQ(bend->materialList, expected);  // each once
}

TEST_F(CurvedWorldTest, ABendReachesMaterialsHandedToRenderersWhileItHolds) {
    SceneObject& grounds = SceneObject::create("Grounds");
    auto water = std::make_shared<Material>("Water");
    MeshRenderer& ground = grounds.addComponent<MeshRenderer>();
    ground.sharedMaterials = {water};
    SceneObject& pair = SceneObject::create("Pair", &grounds);
    auto first = std::make_shared<Material>("Lit");
    auto second = std::make_shared<Material>("Lit");
    pair.addComponent<MeshRenderer>().sharedMaterials = {first};
    // While an object has two renderers only the first one's materials are collected, which is why
    // second is still zero below.
    pair.addComponent<MeshRenderer>().sharedMaterials = {second};  // not the first: not bent
    bend->SetCurved(setting({6, -2}, 100, 0));
    world.step();
    EXPECT_EQ(second->getVector("_Offset"), glm::vec4(0));

    // Handed a new material, given its own copy, left first by the one taken out.
    auto handed = std::make_shared<Material>("Lit");
    SceneObject& prop = SceneObject::create("Prop", &grounds);
    prop.addComponent<MeshRenderer>().sharedMaterials = {water};
    // A step passes with prop still on water, so handed arrives as a swap on a renderer already in
    // the scene.
    world.step();
    prop.getComponent<MeshRenderer>()->setSharedMaterial(handed);
    // The copy is a different material from the shared water, so a bend written to water alone
    // would not reach it.
    Material* own = ground.material();
    destroy(*pair.getComponent<MeshRenderer>());
    for (uint64_t i = 0; i <= 2 * CurvedShaderManager::kCollectSteps; ++i) world.step();
    for (const Material* m : {handed.get(), own, second.get()})
        EXPECT_EQ(m->getVector("_Offset"), glm::vec4(6, -2, 0, 0)) << m->shader();
}
