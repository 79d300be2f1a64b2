/*
 * Checks the Sorvik components that change how an object is drawn: render queue, canvas sorting
 * order, texture scrolling and animation playback. Several of them write to shared materials, so
 * the tests keep their own pointer to a material and read the result from it. The setters do their
 * work on the first step and then disable themselves, yet can still be called by hand afterwards.
 * When something they need is missing they log an error or switch off, and the fixture checks that
 * no fault was counted along the way.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/render/backend/texture.h"
#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/sorvik/sorvik_animator.h"
#include "foundation/sorvik/sorvik_render_queue.h"
#include "foundation/sorvik/sorvik_sorting_order.h"
#include "foundation/sorvik/sorvik_uv_anim.h"

namespace {

struct SorvikDrawingTest : testing::Test {
    SorvikDrawingTest() { Faults::reset(); }
    // The body runs before the members are destroyed, so faults raised while the world itself is
    // torn down are not counted here.
    ~SorvikDrawingTest() override { EXPECT_EQ(Faults::count(), 0); }

    // The texture matters: a material without one is not scrolled. The offset takes the first two
    // components of the vector, and offsetOf reads the same two back.
    static std::shared_ptr<Material> textured(glm::vec2 offset) {
        auto material = std::make_shared<Material>("Unlit");
        material->setTexture("_MainTex", Texture::solid({255, 255, 255, 255}));
        material->setVector(SorvikUVAnim::kOffsetProperty, {offset, 0, 0});
        return material;
    }
    static glm::vec2 offsetOf(const Material& material) {
        return glm::vec2(material.getVector(SorvikUVAnim::kOffsetProperty));
    }

    World world;
};

TEST_F(SorvikDrawingTest, RenderQueueSetsEverySharedMaterialOfItsOwnRenderersOnce) {
    SceneObject& holder = SceneObject::create("Effect");
    auto shared = std::make_shared<Material>();
    auto& first = holder.addComponent<MeshRenderer>();
    first.sharedMaterials = {shared, std::make_shared<Material>()};
    auto& second = holder.addComponent<MeshRenderer>();
    // The null entry has to be skipped, not collected or dereferenced.
    second.sharedMaterials = {std::make_shared<Material>(), nullptr, std::make_shared<Material>()};
    SceneObject& child = SceneObject::create("Child", &holder);
    auto childMaterial = std::make_shared<Material>();
    child.addComponent<MeshRenderer>().sharedMaterials = {childMaterial};
    auto& setter = holder.addComponent<SorvikRenderQueue>();
    setter.renderQueueBase = 3100;

    world.step();
    EXPECT_FALSE(setter.enabled());
    // Two materials from the first renderer and two from the second, without the null.
    EXPECT_EQ(setter.GetMaterial().size(), 4u);
    for (const auto& m : setter.GetMaterial()) EXPECT_EQ(m->queue(), 3100);
    EXPECT_NE(childMaterial->queue(), 3100) << "children keep their queue";

    // The material is shared: another object that draws with it moves too.
    setter.renderQueueBase = 2500;
    // Called directly, this applies the new base to the materials already collected, although the
    // component is disabled by now.
    setter.SetQueue();
    EXPECT_EQ(shared->queue(), 2500);
}

TEST_F(SorvikDrawingTest, RenderQueueNamesWhatIsMissing) {
    struct Case {
        bool renderer;
        const char* error;
    };
    // The first case has no renderer at all, the second has one whose only material is null. Each
    // must be reported with its own message.
    for (Case c : {Case{false, "当前对象找不到 渲染对象"}, Case{true, "当前对象找不到 材质球"}}) {
        SceneObject& holder = SceneObject::create();
        if (c.renderer) holder.addComponent<MeshRenderer>().sharedMaterials = {nullptr};
        auto& setter = holder.addComponent<SorvikRenderQueue>();
        // Otherwise the step below would already do the work and log the error before the capture
        // exists.
        setter.autoPlay = false;
        world.step();
        EXPECT_TRUE(setter.enabled()) << "waits for a call without autoPlay";
        LogCapture log;
        setter.SetRenderQueue();
        EXPECT_TRUE(setter.GetMaterial().empty());
        EXPECT_TRUE(log.contains(c.error)) << c.error;
        EXPECT_FALSE(setter.enabled());
    }
}

TEST_F(SorvikDrawingTest, SortingOrderMovesTheCanvasOnItsObject) {
    SceneObject& root = SceneObject::create("Root");
    root.addComponent<Canvas>();
    SceneObject& tip = SceneObject::create("Tip", &root);
    auto& canvas = tip.addComponent<Canvas>();
    canvas.overrideSorting = true;
    auto& setter = tip.addComponent<SorvikSortingOrder>();
    world.step();
    // The order comes from the setter's default, as the test assigns none. The canvas on the
    // parent keeps its 0.
    EXPECT_EQ(canvas.sortingOrder, 200);
    EXPECT_EQ(root.getComponent<Canvas>()->sortingOrder, 0);
    EXPECT_FALSE(setter.enabled());

    LogCapture log;
    // Logs the order in square brackets and works while the component is disabled.
    setter.GetOrder();
    EXPECT_TRUE(log.contains("当前序列"));
    EXPECT_TRUE(log.contains("[200]"));
}

// Follows one offset through both wraps. A single turn is added or taken away as the value leaves
// the range from -1 to 1, so negative offsets are valid and stay negative.
TEST_F(SorvikDrawingTest, UVAnimWrapsOncePerStepAndRestoresTheSharedOffset) {
    SceneObject& water = SceneObject::create("Water");
    auto material = textured({0.99f, 0.25f});
    water.addComponent<MeshRenderer>().sharedMaterials = {material};
    auto& scroll = water.addComponent<SorvikUVAnim>();
    scroll.offsetSpeed = {1, 0};

    world.step();  // 0.99 + 0.02 passes the maximum of 1 and wraps by 1
    EXPECT_NEAR(offsetOf(*material).x, 0.01f, 1e-5f);
    EXPECT_FLOAT_EQ(offsetOf(*material).y, 0.25f) << "an axis at speed 0 stays";
    scroll.offsetSpeed = {-30, 0};  // 0.6 a step: below -1 only after two steps
    world.run(2);
    // From 0.01 the steps give -0.59 and then -1.19, which is below -1 and wraps to -0.19.
    EXPECT_NEAR(offsetOf(*material).x, 0.01f - 1.2f + 1, 1e-5f);

    // The material outlives the object and may be drawn by others, so the offset it had before
    // scrolling has to come back.
    destroyImmediate(water);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(offsetOf(*material), glm::vec2(0.99f, 0.25f), 1e-6f)));
}

TEST_F(SorvikDrawingTest, UVAnimWithoutSomethingToScrollSwitchesOff) {
    auto untextured = std::make_shared<Material>("Unlit");
    untextured->setVector(SorvikUVAnim::kOffsetProperty, {0.5f, 0.5f, 0, 0});
    SceneObject& plain = SceneObject::create();
    plain.addComponent<MeshRenderer>().sharedMaterials = {untextured};
    auto& onPlain = plain.addComponent<SorvikUVAnim>();
    SceneObject& bare = SceneObject::create();
    auto& onBare = bare.addComponent<SorvikUVAnim>();
    world.step();
    EXPECT_FALSE(onPlain.enabled());
    EXPECT_FALSE(onBare.enabled());
    EXPECT_EQ(offsetOf(*untextured), glm::vec2(0.5f));
    // A component that never began scrolling has no saved offset, so its destruction must leave
    // the material's 0.5 alone.
    destroyImmediate(plain);
    EXPECT_EQ(offsetOf(*untextured), glm::vec2(0.5f));
}

TEST_F(SorvikDrawingTest, UVAnimGivenAMaterialInAdvanceStartsAndEndsAtZero) {
    SceneObject& holder = SceneObject::create();
    holder.addComponent<MeshRenderer>().sharedMaterials = {textured({0.7f, 0.7f})};
    auto given = textured({0.5f, 0.5f});
    auto& scroll = holder.addComponent<SorvikUVAnim>();
    // Assigned before the first step, this is scrolled although the renderer on the same object
    // holds another material.
    scroll.animMaterial = given;
    scroll.offsetSpeed = {0.5f, 0};
    world.step();
    // The material's own 0.5 is dropped: x starts from 0 and gains 0.5 * 0.02 in one step. The
    // same goes for y, which has no speed and stays at 0.
    EXPECT_NEAR(offsetOf(*given).x, 0.01f, 1e-6f);
    EXPECT_FLOAT_EQ(offsetOf(*given).y, 0);
    destroyImmediate(holder);
    // The offset is reset to zero, not to the 0.5 the material came with, unlike a material taken
    // from the renderer.
    EXPECT_EQ(offsetOf(*given), glm::vec2(0));
}

// One second slides Box from 0 to 10.
const char* kSlider = R"({
 "name": "slider", "clips": "", "defaultState": "Rest", "parameters": [],
 "states": [{"name": "Rest", "clip": "Still", "speed": 1}, {"name": "Slide", "clip": "Slide", "speed": 1}],
 "transitions": []
})";

// Builds a clip of one second that moves the child named Box along x from 0 to the given distance.
// The name passed in has to match a clip name in kSlider, and the track path has to match the
// child's name, for the pose to reach the box.
std::shared_ptr<AnimationClip> slide(const char* name, float distance) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = 1;
    TransformTrack track;
    track.path = "Box";
    track.times = {0, 1};
    track.values = {glm::vec4(0), glm::vec4(distance, 0, 0, 0)};
    clip->transforms.push_back(track);
    return clip;
}

TEST_F(SorvikDrawingTest, AnimatorPlaysTheStateAtItsTimeAndPosesAtOnce) {
    SceneObject& holder = SceneObject::create("Holder");
    SceneObject& box = SceneObject::create("Box", &holder);
    auto clips = std::make_shared<ClipSet>();
    clips->add(slide("Still", 0));
    clips->add(slide("Slide", 10));
    auto& animator = holder.addComponent<Animator>();
    animator.setClips(clips);
    // The controller has no transitions, so it stays in Rest until something plays another state.
    animator.setController(AnimatorController::parse(kSlider, "slider"));
    auto& player = holder.addComponent<SorvikAnimator>();
    player.anim = "Slide";
    player.time = 0.25f;
    world.step();
    EXPECT_EQ(animator.currentState().name, "Rest") << "nothing plays before the call";

    player.PlayAnim();
    EXPECT_EQ(animator.currentState().name, "Slide");
    // A quarter of the way through a slide of 10 is 2.5. No step runs between the call and this
    // check, so PlayAnim has to apply the pose itself.
    EXPECT_NEAR(box.localPosition().x, 2.5f, 1e-4f) << "posed before the next step";

    SceneObject& lone = SceneObject::create();
    LogCapture log;
    // Without an Animator on the object the call logs an error and returns.
    lone.addComponent<SorvikAnimator>().PlayAnim();
    EXPECT_TRUE(log.contains("找不到动画控制器"));
}

}  // namespace
