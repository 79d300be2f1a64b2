// The scene side of drawing, without a screen: visibility hooks, cameras,
// per-renderer materials and the draw list a frame would get.
#include "engine/render/render_scene.h"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/canvas/canvas.h"
#include "engine/core/fault.h"
#include "engine/render/backend/texture.h"
#include "engine/render/backend/ui_batch.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/skybox.h"
#include "engine/render/text/text_renderer.h"
#include "engine/render/world_bend.h"
#include "engine/scene/world.h"

namespace {

class Watcher : public Component {
public:
    std::vector<std::string> seen;

private:
    void onBecameVisible() override { seen.push_back("visible"); }
    void onBecameInvisible() override { seen.push_back("invisible"); }
};

std::shared_ptr<Mesh> cubeMesh() {
    MeshData d;
    d.positions = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}};
    d.indices = {0, 3, 2, 2, 1, 0};
    auto mesh = std::make_shared<Mesh>(d);
    // A unit box for culling, as if it were a cube.
    return mesh;
}

class RenderSceneTest : public testing::Test {
protected:
    void SetUp() override {
        Faults::reset();
        RenderScene::setScreenSize({540, 960});
        SceneObject& eye = SceneObject::create("Camera");
        eye.setTag("MainCamera");
        camera = &eye.addComponent<Camera>();
        material = std::make_shared<Material>("Lit");
    }
    void TearDown() override { EXPECT_EQ(Faults::count(), 0); }

    MeshRenderer& prop(glm::vec3 at, Watcher** watcher = nullptr) {
        SceneObject& o = SceneObject::create("Prop");
        o.setPosition(at);
        if (watcher) *watcher = &o.addComponent<Watcher>();
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = cubeMesh();
        r.setSharedMaterial(material);
        return r;
    }

    World world;
    Camera* camera = nullptr;
    std::shared_ptr<Material> material;
};

TEST_F(RenderSceneTest, VisibilityChangesReachTheObjectInTheVisibilityPhase) {
    Watcher* w = nullptr;
    MeshRenderer& r = prop({0, 0, 10}, &w);
    EXPECT_FALSE(r.isVisible()) << "nothing is known before a step";
    world.step();
    EXPECT_TRUE(r.isVisible());
    r.object().setPosition({0, 0, -10});  // behind the camera
    world.step();
    world.step();
    EXPECT_FALSE(r.isVisible());
    r.object().setPosition({0, 0, 900});
    world.step();
    r.object().setPosition({0, 0, 1100});  // past the far plane
    world.step();
    EXPECT_EQ(w->seen, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
}

TEST_F(RenderSceneTest, DisabledRenderersAndHiddenLayersAreNotSeen) {
    Watcher* w = nullptr;
    MeshRenderer& r = prop({0, 0, 10}, &w);
    world.step();
    r.setEnabled(false);
    EXPECT_EQ(w->seen.back(), "invisible") << "at once";
    r.setEnabled(true);
    world.step();
    EXPECT_EQ(w->seen.back(), "visible");
    r.object().setLayer(5);
    camera->cullingMask = ~(1 << 5);
    world.step();
    EXPECT_EQ(w->seen.back(), "invisible");
    camera->setEnabled(false);
    camera->cullingMask = -1;
    world.step();
    EXPECT_FALSE(r.isVisible()) << "no camera, nothing seen";
}

TEST_F(RenderSceneTest, BendBringsFarSideThingsIntoView) {
    MeshRenderer& r = prop({75, 0, 100});  // right of the view when flat
    world.step();
    EXPECT_FALSE(r.isVisible());
    material->setVector("_Offset", {-60, 0, 0, 0});
    material->setFloat("_Distance", 100);
    world.step();
    EXPECT_TRUE(r.isVisible());
}

TEST_F(RenderSceneTest, KeptAnswersAgreeWithAFreshTestWhereverTheCameraGoes) {
    // Props in and out of view on every side; the camera runs, turns, jumps, zooms and
    // bends the world, and after every step each prop must be seen exactly when a fresh
    // test of its box says so, near the planes too.
    std::vector<MeshRenderer*> props;
    uint32_t seed = 7;
    auto next = [&](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * float(seed >> 8) / float(1u << 24);
    };
    SceneObject& eye = camera->object();
    auto scatter = [&](int count, glm::vec3 lo, glm::vec3 hi) {  // a box ahead of the camera, in its axes
        for (int i = 0; i < count; ++i)
            props.push_back(
                &prop(eye.position() +
                      eye.rotation() * glm::vec3(next(lo.x, hi.x), next(lo.y, hi.y), next(lo.z, hi.z))));
    };
    scatter(300, {-90, -40, -30}, {90, 40, 1100});
    MeshRenderer& mover = *props.front();
    struct Leg {
        int steps;
        glm::vec3 move;  // per step
        float yaw;       // degrees per step
        float fieldOfView;
        glm::vec2 bend;
    };
    const Leg legs[] = {
        {40, {0, 0, 1.4f}, 0, 60, {0, 0}},        // a run straight ahead, longer than answers are kept
        {20, {0.3f, 0, 1.4f}, 0.7f, 60, {0, 0}},  // a lane change while turning
        {1, {0, 0, 300}, 0, 60, {0, 0}},          // a jump
        {15, {0, 0.2f, 1}, -2, 60, {0, 0}},      {10, {0, 0, 1.4f}, 0, 45, {0, 0}},  // zoomed in
        {30, {0, 0, 1.4f}, 0, 60, {-15, -5}},                                        // the world bent
        {10, {0, 0, 0}, 0, 60, {-20, -5}},  // the bend moving, the camera still
    };
    float yaw = 0;
    int step = 0;
    for (const Leg& leg : legs) {
        camera->fieldOfView = leg.fieldOfView;
        material->setVector("_Offset", {leg.bend, 0, 0});
        if (leg.bend != glm::vec2(0))
            scatter(300, {-90, -40, 0}, {300, 60, 400});  // where the bend shows them
        for (int i = 0; i < leg.steps; ++i, ++step) {
            yaw += leg.yaw;
            eye.setRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
            eye.setPosition(eye.position() + eye.rotation() * leg.move);
            if (step % 7 == 0) mover.object().setPosition(eye.position() + eye.forward() * float(step % 50));
            world.step();
            const Frustum fresh(camera->viewMatrix(), camera->projectionMatrix(), material->bend());
            for (size_t p = 0; p < props.size(); ++p)
                ASSERT_EQ(props[p]->isVisible(), fresh.visible(props[p]->worldBounds()))
                    << "prop " << p << " after step " << step;
        }
    }
}

TEST_F(RenderSceneTest, FrameListHasAPassPerCameraInDepthOrderWithWhatEachSees) {
    prop({0, 0, 10});
    prop({0, 0, -10});  // behind
    SceneObject& overlay = SceneObject::create("Overlay");
    Camera& second = overlay.addComponent<Camera>();
    second.depth = 5;
    second.clear = CameraClear::Depth;
    camera->depth = 1;
    UiBatch hud;
    second.overlay = &hud;
    DrawList list;
    World::current().service<RenderScene>().build(list, 1.5f);
    ASSERT_EQ(list.passes.size(), 2u);
    EXPECT_EQ(list.passes[1].ui, &hud);
    EXPECT_EQ(list.passes[0].ui, nullptr);
    EXPECT_TRUE(list.passes[0].view.sky);
    EXPECT_FALSE(list.passes[1].view.clearColor);
    EXPECT_EQ(list.passes[0].items.size(), 1u);
    EXPECT_FLOAT_EQ(list.environment.time, 1.5f);
    EXPECT_EQ(Camera::main(), camera);
}

TEST_F(RenderSceneTest, TheSkyDrawsOnlyWithAPictureOnADomeAboutItsObjectAndGoesWithIt) {
    SceneObject& holder = SceneObject::create("Sky");
    auto& sky = holder.addComponent<Skybox>();
    sky.radius = 500;
    auto frame = [] {
        DrawList list;
        World::current().service<RenderScene>().build(list, 0);
        return list.environment.skyMaterial;
    };
    EXPECT_EQ(Skybox::current(), &sky);
    EXPECT_EQ(frame(), nullptr) << "no picture: the gradient alone";
    sky.material()->setTexture("_MainTex", Texture::solid({255, 255, 255, 128}));
    holder.setPosition({3, 0, 40});
    EXPECT_EQ(frame(), sky.material().get());
    EXPECT_EQ(sky.material()->getVector("_Dome"), glm::vec4(3, 0, 40, 500));
    holder.setPosition({3, 0, 90});
    frame();
    EXPECT_EQ(sky.material()->getVector("_Dome"), glm::vec4(3, 0, 90, 500)) << "the dome goes with it";
    holder.setActive(false);
    EXPECT_EQ(Skybox::current(), nullptr);
    EXPECT_EQ(frame(), nullptr);
}

TEST_F(RenderSceneTest, OwnMaterialLeavesTheSharedOneAlone) {
    MeshRenderer& a = prop({0, 0, 10});
    MeshRenderer& b = prop({1, 0, 10});
    a.material()->setColor("_Color", {1, 0, 0, 1});
    EXPECT_EQ(b.sharedMaterials[0], material);
    EXPECT_NE(a.sharedMaterials[0], material);
    EXPECT_EQ(material->getVector("_Color", glm::vec4(1)), glm::vec4(1));
    EXPECT_EQ(a.material(), a.material()) << "one copy, made once";
}

TEST_F(RenderSceneTest, WorldTextFollowsItsTextAndIsCulledLikeAMesh) {
    SceneObject& sign = SceneObject::create("Sign");
    sign.setPosition({0, 0, 10});
    auto& label = sign.addComponent<TextRenderer>();
    label.text = "加油";
    label.size = 2;
    Bounds one = label.worldBounds();
    EXPECT_NEAR(one.extents.y * 2, 2, 1.0f) << "about one line of two units";
    EXPECT_NEAR(one.center.z, 10, 1e-4);
    label.text = "加油加油";
    EXPECT_GT(label.worldBounds().extents.x, one.extents.x * 1.5f);
    world.step();
    EXPECT_TRUE(label.isVisible());
    DrawList list;
    World::current().service<RenderScene>().build(list, 0);
    ASSERT_EQ(list.passes[0].items.size(), 1u);
    EXPECT_EQ(list.passes[0].items[0].material->shader(), "Text");
}

TEST_F(RenderSceneTest, ScreenPointsRoundTrip) {
    camera->object().setPosition({1, 2, -3});
    camera->object().setEulerAngles({10, 20, 0});
    glm::vec3 world(4, 1, 12);
    glm::vec3 screen = camera->worldToScreenPoint(world);
    EXPECT_GT(screen.z, 0);
    glm::vec3 back = camera->screenToWorldPoint(screen);
    EXPECT_NEAR(glm::distance(back, world), 0, 1e-3);
    glm::vec3 centre =
        camera->worldToScreenPoint(camera->object().position() + camera->object().forward() * 5.0f);
    EXPECT_NEAR(centre.x, 270, 1e-2);
    EXPECT_NEAR(centre.y, 480, 1e-2);
    EXPECT_NEAR(centre.z, 5, 1e-4);
}

TEST_F(RenderSceneTest, ACanvasSpaceCameraMapsScreenPointsToTheCanvasDesignPointsAndDrawsNothingDisabled) {
    SceneObject& eye = SceneObject::create("Interface camera");
    Camera& mapper = eye.addComponent<Camera>();
    mapper.canvasSpace = true;
    mapper.setEnabled(false);
    // The design space follows the screen's shape: a phone, a tablet, a landscape window.
    for (const glm::vec2& screen : {glm::vec2(540, 960), glm::vec2(768, 1024), glm::vec2(1400, 1000)}) {
        RenderScene::setScreenSize(screen);
        Canvas::setScreenPixels(glm::ivec2(screen));
        for (const glm::vec2& at : {glm::vec2(0, 0), screen, screen * glm::vec2(0.3f, 0.8f)}) {
            // Screen points count from the bottom-left, the canvas's pixels from the top-left.
            const glm::vec2 design = Canvas::pixelsToDesign({at.x, screen.y - at.y});
            const glm::vec3 mapped = mapper.screenToWorldPoint({at, 0});
            EXPECT_EQ(mapped, glm::vec3(design, 0)) << screen.x << " " << at.x;
            EXPECT_NEAR(glm::distance(glm::vec2(mapper.worldToScreenPoint(mapped)), at), 0, 1e-3);
        }
    }
    // Moved and turned, it maps from where it stands.
    eye.setPosition({10, 20, -5});
    eye.setEulerAngles({0, 0, 90});
    const glm::vec3 centre = mapper.screenToWorldPoint({700, 500, 5});
    EXPECT_NEAR(glm::distance(centre, glm::vec3(10, 20, 0)), 0, 1e-3);
    EXPECT_NEAR(glm::distance(glm::vec2(mapper.worldToScreenPoint(centre)), glm::vec2(700, 500)), 0, 1e-3);
    Canvas::setScreenPixels({720, 1280});
    // Disabled, it is no camera of the frame: one pass, and the main camera stays the main one.
    DrawList list;
    World::current().service<RenderScene>().build(list, 0);
    EXPECT_EQ(list.passes.size(), 1u);
    EXPECT_EQ(Camera::main(), camera);
}

TEST_F(RenderSceneTest, AWidestAspectKeepsWhatIsSeenAcrossOnWiderScreens) {
    camera->fieldOfView = 50;
    camera->widestAspect = 540 / 960.0f;
    // A point on the right edge of the phone's view, 10 units ahead.
    const glm::vec3 edge(10 * std::tan(glm::radians(25.0f)) * camera->widestAspect, 0, 10);
    EXPECT_NEAR(camera->worldToScreenPoint(edge).x, 540, 0.1);
    EXPECT_NEAR(camera->verticalFieldOfView(), 50, 1e-4);
    struct Case {
        glm::vec2 screen;
        float fieldOfView;  // vertical, degrees
    };
    // Taller screens keep the field of view; wider ones see as far across and less up and down.
    for (const Case& c : {Case{{720, 1600}, 50}, Case{{768, 1024}, 38.55f}, Case{{1400, 1000}, 21.22f}}) {
        RenderScene::setScreenSize(c.screen);
        EXPECT_NEAR(camera->verticalFieldOfView(), c.fieldOfView, 0.01) << c.screen.x;
        if (c.screen.x / c.screen.y > camera->widestAspect) {
            EXPECT_NEAR(camera->worldToScreenPoint(edge).x, c.screen.x, 0.1) << c.screen.x;
        }
    }
    camera->widestAspect = 0;
    EXPECT_NEAR(camera->verticalFieldOfView(), 50, 1e-4);
}

TEST_F(RenderSceneTest, ATallScreenSlidesThePictureDownAndStillPicksWhatItShows) {
    camera->fieldOfView = 50;
    camera->tallestAspect = 540 / 960.0f;
    camera->tallSlide = 0.5f;
    const glm::vec3 ahead(0, 0, 10);
    struct Case {
        glm::vec2 screen;
        float centreY;  // pixels from the bottom of the point straight ahead
    };
    // The phone's shape and wider keep the picture centred; 720 × 1600 has a fifth of its
    // height beyond the shape, and the picture slides down by half of that.
    for (const Case& c : {Case{{540, 960}, 480}, Case{{768, 1024}, 512}, Case{{720, 1600}, 640}}) {
        RenderScene::setScreenSize(c.screen);
        const glm::vec3 shown = camera->worldToScreenPoint(ahead);
        EXPECT_NEAR(shown.y, c.centreY, 0.1) << c.screen.y;
        EXPECT_NEAR(camera->verticalFieldOfView(), 50, 1e-4) << c.screen.y;
        // A tap on the pixel finds the point it shows.
        EXPECT_NEAR(glm::distance(camera->screenToWorldPoint(shown), ahead), 0, 1e-3) << c.screen.y;
    }
    camera->tallestAspect = 0;
    EXPECT_NEAR(camera->worldToScreenPoint(ahead).y, 800, 0.1);
}

TEST_F(RenderSceneTest, SkinMatricesFollowBonesAndHoldTheRestPoseWithout) {
    SceneObject& body = SceneObject::create("Body");
    SceneObject& bone = SceneObject::create("Bone", &body);
    bone.setLocalPosition({0, 1, 0});
    auto& skinned = body.addComponent<SkinnedMeshRenderer>();
    skinned.bones = {Ref<SceneObject>(bone), Ref<SceneObject>()};
    skinned.bindPoses = {glm::inverse(bone.localToWorld()), glm::mat4(1)};
    auto rest = skinned.skinMatrices();
    EXPECT_EQ(rest[0], glm::mat4(1));
    EXPECT_EQ(rest[1], glm::mat4(1));
    bone.setLocalPosition({0, 3, 0});
    EXPECT_NEAR(skinned.skinMatrices()[0][3].y, 2, 1e-5);
}

}  // namespace

TEST_F(RenderSceneTest, AWorldBoxFollowsItsMeshAndEveryMoveAbove) {
    SceneObject& holder = SceneObject::create("Holder");
    MeshRenderer& r = prop({0, 0, 0});
    r.object().setParent(&holder);
    auto centre = [&] { return r.worldBounds().center; };
    EXPECT_EQ(r.worldBounds().extents, glm::vec3(1, 1, 0));

    holder.setLocalPosition({0, 0, 5});
    EXPECT_EQ(centre(), glm::vec3(0, 0, 4)) << "a parent's move";
    holder.setLocalScale({2, 2, 2});
    EXPECT_EQ(r.worldBounds().extents, glm::vec3(2, 2, 0)) << "a parent's scale";
    EXPECT_EQ(centre(), glm::vec3(0, 0, 3));

    for (glm::vec3& p : r.mesh->edit().positions) p += glm::vec3(1, 0, 0);
    r.mesh->recalculateBounds();
    EXPECT_EQ(centre(), glm::vec3(2, 0, 3)) << "the mesh's own box, worked out again";
    MeshData wide;
    wide.positions = {{-3, 0, 0}, {3, 0, 0}};
    r.mesh->setData(wide);
    EXPECT_EQ(r.worldBounds().extents, glm::vec3(6, 0, 0)) << "new data";
    r.mesh = cubeMesh();
    EXPECT_EQ(r.worldBounds().extents, glm::vec3(2, 2, 0)) << "another mesh";
}

TEST_F(RenderSceneTest, TheRenderersMadeStayListedInTheirOrderUntilFreedAsTheListClosesUp) {
    auto listed = [] {
        std::vector<Drawable*> found;
        for (Drawable* d : Drawable::made())
            if (d && d->madeIn() == &World::current()) found.push_back(d);
        return found;
    };
    std::vector<Drawable*> expected = listed();
    std::vector<MeshRenderer*> made;
    for (int i = 0; i < 40; ++i) made.push_back(&prop({0, 0, float(i)}));
    made[39]->object().setActive(false);  // inactive ones are listed too
    // Freeing most of them closes the list up; the rest keep their order and their places.
    for (int i = 0; i < 40; ++i)
        if (i % 10 != 0 && i != 39) destroy(made[i]->object());
    world.step();
    for (int i : {0, 10, 20, 30, 39}) expected.push_back(made[i]);
    EXPECT_EQ(listed(), expected);
    destroy(made[20]->object());
    world.step();
    std::erase(expected, made[20]);
    EXPECT_EQ(listed(), expected);
}

TEST_F(RenderSceneTest, TheRenderersChangedAreTakenOnceEachAndFreedOnesNever) {
    Drawable::takeChanged();
    MeshRenderer& kept = prop({0, 0, 1});
    MeshRenderer& freed = prop({0, 0, 2});
    kept.setSharedMaterial(std::make_shared<Material>("Lit"));  // made and handed one: listed once
    destroy(freed.object());
    world.step();
    EXPECT_EQ(Drawable::takeChanged(), std::vector<Drawable*>{&kept});
    EXPECT_TRUE(Drawable::takeChanged().empty());

    // A renderer changes again when it takes its own copy or is handed a material, and
    // an object's second renderer when its first is taken out.
    kept.material();
    kept.material();  // the copy is made once
    SceneObject& pair = prop({0, 0, 3}).object();
    MeshRenderer& second = pair.addComponent<MeshRenderer>();
    Drawable::takeChanged();
    kept.material();
    EXPECT_TRUE(Drawable::takeChanged().empty());
    pair.getComponent<MeshRenderer>()->setSharedMaterial(std::make_shared<Material>("Lit"));
    kept.setSharedMaterial(std::make_shared<Material>("Lit"));
    EXPECT_EQ(Drawable::takeChanged(), (std::vector<Drawable*>{pair.getComponent<MeshRenderer>(), &kept}));
    destroy(*pair.getComponent<MeshRenderer>());
    world.step();
    EXPECT_EQ(Drawable::takeChanged(), std::vector<Drawable*>{&second});
}
