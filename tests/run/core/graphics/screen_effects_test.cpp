/*
 * Runs the run's screen-side components in a stepped World: the fade, the drawing size, the time
 * scale, scene effects and weather, camera planes, and the sky with its fog, bank and water
 * colours. The tests set a component's fields, step the world and read the result where it lands:
 * in the RenderScene environment, in Time, in a material or in an object's active flag. The sky
 * tests steer by GroundManager's SceneID, which the components pick up during later steps. Time
 * scale, game state and run time outlive a World, so the fixture puts them back.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/backend/texture.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/skybox.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/values/dynamic_data.h"
#include "road/geometry/materials/track_material.h"
#include "run/core/camera/camera_effect_plane.h"
#include "run/core/game/master.h"
#include "run/core/game/time_scale_manager.h"
#include "run/core/graphics/run_effects.h"
#include "run/core/graphics/screen_autoset.h"
#include "run/core/graphics/screen_effects.h"
#include "run/core/graphics/sky_box.h"
#include "run/core/runner/player_control.h"
#include "run/track/ground/ground_manager.h"

namespace {

class ScreenEffectsTest : public testing::Test {
protected:
    // This body runs before the members are destroyed, so the world still exists while the shared
    // values are put back. The game state returns to what it was when the fixture was built; the
    // time scale and run time go to fixed values.
    ~ScreenEffectsTest() override {
        Time::setScale(1);
        Master::gameState = before;
        DynamicData::setRunTime(0);
    }
    World world;
    GameState before = Master::gameState;
};

}  // namespace

TEST_F(ScreenEffectsTest, TheScreenDarkensGraduallyAndStartOutBeginsFromBlack) {
    auto& fade = SceneObject::create("Main Camera").addComponent<ScreenEffects>();
    fade.shader = "Screen Fade";
    fade.StartIn();
    // The division is cut to whole steps, so this covers at most half a second. The fade must then
    // lie strictly between 0.3 and 0.5, which rules out both a jump to black and a fade that has
    // not begun.
    world.run(int(0.5f / Time::kStep));
    EXPECT_GT(fade.darkPercent, 0.3f);
    EXPECT_LT(fade.darkPercent, 0.5f);  // eases, never snaps
    EXPECT_EQ(World::current().service<RenderScene>().environment.screenTint, fade.color);
    // Starting out sets darkPercent to 1 at once, before a step runs, even though the fade in had
    // not reached 0.5. The tint follows on the next step, hence the step before it is read.
    fade.StartOut();
    EXPECT_FLOAT_EQ(fade.darkPercent, 1);
    world.step();
    EXPECT_LT(World::current().service<RenderScene>().environment.screenTint.x, 0.05f);
    world.run(int(6 / Time::kStep));
    EXPECT_GT(World::current().service<RenderScene>().environment.screenTint.x, 0.99f);
    // The ease is only required to pass 0.99 after six seconds; disabling the component is what
    // must leave the tint at exactly white.
    fade.setEnabled(false);
    EXPECT_EQ(World::current().service<RenderScene>().environment.screenTint, glm::vec4(1));
}

TEST_F(ScreenEffectsTest, LargeScreensGetTheDesignSizeWithAWidthThatFlipsOnEachResume) {
    struct Case {
        glm::ivec2 screen;
        std::vector<glm::ivec2> sizes;  // when created, then after each resume
    };
    // The smaller scale wins, and the first call adds one pixel to the width. For 1440 x 1920 the
    // height limits: 1280 / 1920 gives 960 x 1280, so 961 is expected. For 1080 x 2160 the width
    // limits: 720 / 1080 gives 720 x 1440, so 721. Screens of 720 x 1280 or less get 0 x 0, on
    // repeated calls too.
    for (const Case& c : {Case{{1080, 1920}, {{721, 1280}, {720, 1280}, {721, 1280}}},
                          Case{{1080, 2160}, {{721, 1440}}}, Case{{1440, 1920}, {{961, 1280}}},
                          Case{{720, 1280}, {{0, 0}, {0, 0}}}, Case{{480, 800}, {{0, 0}}}}) {
        // Whether the extra pixel is added alternates from call to call within one component, so
        // every case starts with a new one.
        ScreenAutoset autoset;
        for (const glm::ivec2& size : c.sizes)
            EXPECT_EQ(autoset.setDesignContentScale(c.screen), size) << c.screen.x << " x " << c.screen.y;
    }
    // A height set beforehand with no width switches the scaling off: the same screen that gave
    // 721 x 1280 above now gives zero.
    ScreenAutoset heightOnly;
    heightOnly.scaleHeight = 1280;
    EXPECT_EQ(heightOnly.setDesignContentScale({1080, 1920}), glm::ivec2(0));

    // Made on a large screen, it lowers what frames are drawn at, and a resume flips the width;
    // the screen that cameras and the canvas see stays the screen's.
    RenderScene::setScreenSize({1080, 1920});
    auto& autoset = SceneObject::create("ScreenAutoset").addComponent<ScreenAutoset>();
    EXPECT_EQ(RenderScene::renderSize(), glm::ivec2(721, 1280));
    // One pause and resume counts as one flip, from 721 to 720. The resume is the second half of
    // the pair; the creation above already made the first call.
    world.pause(true);
    world.pause(false);
    EXPECT_EQ(RenderScene::renderSize(), glm::ivec2(720, 1280));
    EXPECT_EQ(RenderScene::screenSize(), glm::vec2(1080, 1920));
    EXPECT_EQ(autoset.scaleWidth, 720);
    // Both sizes are set through static calls and the fixture's destructor does not touch them, so
    // the test has to put them back itself or later tests would see the large screen.
    RenderScene::setRenderSize({0, 0});
    RenderScene::setScreenSize({720, 1280});
}

TEST_F(ScreenEffectsTest, TheTimeScaleEasesAndAResetTweenArrivesInOneFrame) {
    auto& scale = SceneObject::create("TimeScale").addComponent<TimeScaleManager>();
    EXPECT_EQ(TimeScaleManager::instance.get(), &scale);
    // The second argument is the share of the way covered in a step: from 1 towards 0.2 at 0.5,
    // the first step gives 1 - 0.8 * 0.5 = 0.6.
    scale.TweenTo(0.2f, 0.5f);
    world.step();
    EXPECT_FLOAT_EQ(Time::scale(), 0.6f);
    world.run(60);
    EXPECT_NEAR(Time::scale(), 0.2f, 1e-3f);
    // Reset(true) still needs a step to arrive, and clears isStart when it does. Reset(false),
    // below, writes the scale at once, so no step stands between that call and its check.
    scale.Reset(true);
    world.step();
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    EXPECT_FALSE(scale.isStart);
    Time::setScale(0.3f);
    scale.Reset(false);
    EXPECT_FLOAT_EQ(Time::scale(), 1);
}

TEST_F(ScreenEffectsTest, EachSceneShowsItsOwnRunningEffectAndWeather) {
    SceneObject& player = SceneObject::create("Player");
    std::vector<SceneObject*> run;
    // The order of the names matters: the index in this list is what the assignments below and the
    // runFor table refer to.
    for (const char* name : {"putong", "xuedi", "shadi", "dianliu", "qipao"})
        run.push_back(&SceneObject::create(name, &player));
    std::vector<SceneObject*> weather;
    for (const char* name : {"xuehua", "shuipao", "fengsha"}) weather.push_back(&SceneObject::create(name));
    // Fields are set before the components' objects first activate, as a template does.
    player.setActive(false);
    auto& runEffects = player.addComponent<RunEffects>();
    runEffects.putong = run[0], runEffects.xuedi = run[1], runEffects.shadi = run[2];
    runEffects.dianliu = run[3], runEffects.qipao = run[4];
    player.setActive(true);
    SceneObject& box = SceneObject::create("CameraBox");
    box.setActive(false);
    auto& camera = box.addComponent<CameraEnvironmentEffects>();
    camera.xuehua = weather[0], camera.shuipao = weather[1], camera.fengsha = weather[2];
    box.setActive(true);
    // Scene id -> the one running effect and the one weather shown (-1: none).
    const int runFor[] = {-1, 0, 2, 2, 2, 1, 3, 4, -1};
    const int weatherFor[] = {-1, -1, -1, 2, 2, 0, 1, 1, -1};
    // The same components go through the ids in order without a reset, so a scene also has to
    // switch off what the scene before it showed.
    for (int id = 0; id <= 8; ++id) {
        runEffects.ShowEffect(id);
        camera.ShowEffect(id);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(run[i]->activeSelf(), i == runFor[id]) << "scene " << id;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(weather[i]->activeSelf(), i == weatherFor[id]) << "scene " << id;
    }
}

TEST_F(ScreenEffectsTest, TheCameraPlanesCoverTheScreenAndStayHidden) {
    SceneObject& box = SceneObject::create("CameraBox");
    auto& camera = SceneObject::create("Main Camera", &box).addComponent<Camera>();
    SceneObject& holder = SceneObject::create("Planes");
    // The planes are built when the holder becomes active and are attached to the camera object,
    // so Cam and MainCam have to be set while it is still inactive.
    holder.setActive(false);
    auto& planes = holder.addComponent<CameraEffectPlane>();
    planes.Cam = &camera;
    planes.MainCam = &camera.object();
    holder.setActive(true);
    SceneObject* droplet = planes.WaterDroplet.get();
    ASSERT_NE(droplet, nullptr);
    ASSERT_NE(planes.Spe.get(), nullptr);
    EXPECT_EQ(droplet->parent(), &camera.object());
    EXPECT_EQ(droplet->localPosition(), glm::vec3(0, 0, -0.6f));
    EXPECT_FALSE(droplet->activeSelf());
    EXPECT_FALSE(planes.Spe->activeSelf());

    // Corners 1 and 2 are the shared diagonal of the two triangles, and both triangles wind
    // counter-clockwise seen from positive z. Changing the corner order without the indices would
    // turn faces round. The texture runs against the position here: corner (-1, -1) has uv (1, 1).
    const MeshData& quad = planes.CreateNewPlane().getComponent<MeshRenderer>()->mesh->data();
    const std::vector<glm::vec3> corners{{1, 1, 0}, {1, -1, 0}, {-1, 1, 0}, {-1, -1, 0}};
    EXPECT_EQ(quad.positions, corners);
    EXPECT_EQ(quad.indices, (std::vector<uint32_t>{0, 2, 1, 1, 2, 3}));
    EXPECT_EQ(quad.uv0[3], glm::vec2(1, 1));
}

TEST_F(ScreenEffectsTest, TheSkyTurnsAStepAFrameFollowsThePlayerAndTakesThePictureOfItsScene) {
    SceneObject& holder = SceneObject::create("Sky");
    holder.setActive(false);
    auto& dome = holder.addComponent<Skybox>();
    auto& turn = holder.addComponent<SkyBoxRotation>();
    turn.originalRotate = 10;
    holder.addComponent<SkyboxCtrl>();
    auto& set = holder.addComponent<SkyBoxSet>();
    for (int i = 0; i < 4; ++i) set.textures.push_back(std::make_shared<Texture>());
    auto& ground = SceneObject::create("GroundManager").addComponent<GroundManager>();
    set.groundsManager = &ground;
    SceneObject& runner = SceneObject::create("Player");
    runner.setActive(false);
    runner.addComponent<PlayerControl>();
    holder.setActive(true);
    runner.setActive(true);

    // Scene ids count from 1 and the pictures from 0, so scene 3 takes textures[2].
    ground.SceneID = 3;
    runner.setPosition({2, 1, 120});
    world.run(10);
    const Material& sky = *dome.material();
    // The angle starts at originalRotate and grows by 0.05 a step: ten steps from 10 give 10.5,
    // both in the material and in val.
    EXPECT_NEAR(sky.getFloat("_Rotation"), 10 + 10 * 0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(turn.val, 10 + 10 * 0.05f);
    EXPECT_EQ(sky.getTexture("_MainTex"), set.textures[2]);
    EXPECT_EQ(holder.position(), runner.position());
    ground.SceneID = 7;  // no picture for it: the last one stays
    turn.enableRotate = false;
    world.step();
    EXPECT_EQ(sky.getTexture("_MainTex"), set.textures[2]);
    EXPECT_NEAR(sky.getFloat("_Rotation"), 10 + 10 * 0.05f, 1e-4f) << "held";
}

TEST_F(ScreenEffectsTest, EachSceneGivesTheSkyAndFogItsColoursAndLaterScenesKeepTheLast) {
    Environment& environment = World::current().service<RenderScene>().environment;
    // A copy, not a reference, taken before SkyBoxSet exists, so it still holds the untouched
    // values when the end of the test compares against it.
    const Environment before = environment;
    SceneObject& holder = SceneObject::create("Sky");
    auto& set = holder.addComponent<SkyBoxSet>();
    auto& ground = SceneObject::create("GroundManager").addComponent<GroundManager>();
    set.groundsManager = &ground;
    set.skyTops = {glm::vec4(0.1f, 0.4f, 0.9f, 1), glm::vec4(0.9f, 0.4f, 0.5f, 1)};
    set.horizons = {glm::vec4(0.8f, 0.9f, 1, 1), glm::vec4(1, 0.8f, 0.6f, 1)};
    set.fogRanges = {glm::vec2(45, 150), glm::vec2(30, 120)};
    // The extra step makes up for the cut to whole steps, so a run of this length reaches the end
    // of the blend.
    const int settle = int(SkyBoxSet::kBlendSeconds / Time::kStep) + 1;
    // While the road loads a scene's sky is there at once; in the run the next comes in over a
    // second and a half.
    Master::gameState = GameState::Start;
    ground.SceneID = 2;
    world.step();
    EXPECT_EQ(environment.skyTop, glm::vec3(set.skyTops[1]));
    ground.SceneID = 1;
    world.step();
    EXPECT_EQ(environment.skyTop, glm::vec3(set.skyTops[0]));
    Master::gameState = GameState::Running;
    DynamicData::setRunTime(60);
    ground.SceneID = 2;
    // Halfway through, the sky must match neither scene, and the fog end must lie strictly between
    // scene 1's 150 and scene 2's 120.
    world.run(settle / 2);
    EXPECT_NE(environment.skyTop, glm::vec3(set.skyTops[0]));
    EXPECT_NE(environment.skyTop, glm::vec3(set.skyTops[1]));
    EXPECT_GT(environment.fogEnd, 120);
    EXPECT_LT(environment.fogEnd, 150);
    struct Case {
        int sceneId;
        int entry;
    };
    // The lists have two entries. Scene 6 is past their end and shows the last, entry 1. Scene 0
    // shows entry 0, and as the sky stood at entry 1 just before, that is a real change and not a
    // leftover. The exact comparisons need the blend to land on its target without a remainder.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{6, 1}, Case{0, 0}}) {
        ground.SceneID = c.sceneId;
        world.run(settle);
        const auto e = std::size_t(c.entry);
        EXPECT_EQ(environment.skyTop, glm::vec3(set.skyTops[e])) << "scene " << c.sceneId;
        EXPECT_EQ(environment.horizon, glm::vec3(set.horizons[e])) << "scene " << c.sceneId;
        EXPECT_EQ(environment.fogStart, set.fogRanges[e].x) << "scene " << c.sceneId;
        EXPECT_EQ(environment.fogEnd, set.fogRanges[e].y) << "scene " << c.sceneId;
    }
    // The next scene finds the sky as it was.
    destroy(holder);
    world.step();
    EXPECT_EQ(environment.skyTop, before.skyTop);
    EXPECT_EQ(environment.horizon, before.horizon);
    EXPECT_EQ(environment.fogEnd, before.fogEnd);
}

TEST_F(ScreenEffectsTest, EachSceneColoursTheRiversBanksAndWaterAndEmptyListsKeepTheMaterials) {
    auto& track = SceneObject::create("River").addComponent<TrackMaterial>();
    track.material = std::make_shared<Material>("Lit");
    track.otherMaterial = std::make_shared<Material>("Water");
    const glm::vec4 ownShallow(0.2f, 0.85f, 0.88f, 1);
    // The set gets no list for this property, so the value must survive the whole test unchanged,
    // while the deep and foam colours of the same material are replaced.
    track.otherMaterial->setColor("_BankColor", ownShallow);
    auto& set = SceneObject::create("Sky").addComponent<SkyBoxSet>();
    auto& ground = SceneObject::create("GroundManager").addComponent<GroundManager>();
    set.groundsManager = &ground;
    set.trackMaterial = &track;
    set.banks = {glm::vec4(0.9f, 0.85f, 0.6f, 1), glm::vec4(0.95f, 0.97f, 1, 1)};
    set.waterDeeps = {glm::vec4(0.1f, 0.5f, 0.9f, 1), glm::vec4(0.2f, 0.6f, 0.85f, 1)};
    set.waterFoams = {glm::vec4(0.8f, 0.9f, 1, 1), glm::vec4(0.9f, 0.8f, 0.6f, 1)};
    // The sandbar the run sets off from takes the banks' colour too, on its own copy of a
    // material that other models share.
    SceneObject& start = SceneObject::create("StartSand");
    auto& sand = SceneObject::create("Mesh", &start).addComponent<MeshRenderer>();
    const auto shared = std::make_shared<Material>("Lit");
    shared->setColor("_Color", glm::vec4(1));
    sand.setSharedMaterial(shared);
    set.startGround = &start;
    struct Case {
        int sceneId;
        int entry;
    };
    // Scene 7 is past the two entries and shows the last one; the return to scene 1 shows that the
    // colours can still change afterwards.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{7, 1}, Case{1, 0}}) {
        ground.SceneID = c.sceneId;
        world.run(int(SkyBoxSet::kBlendSeconds / Time::kStep) + 1);
        const auto e = std::size_t(c.entry);
        EXPECT_EQ(track.material->getVector("_Color"), set.banks[e]) << "scene " << c.sceneId;
        EXPECT_EQ(sand.material()->getVector("_Color"), set.banks[e]) << "scene " << c.sceneId;
        EXPECT_EQ(shared->getVector("_Color"), glm::vec4(1)) << "the shared material stays as it was";
        EXPECT_EQ(track.otherMaterial->getVector("_DeepColor"), set.waterDeeps[e]) << "scene " << c.sceneId;
        EXPECT_EQ(track.otherMaterial->getVector("_FoamColor"), set.waterFoams[e]) << "scene " << c.sceneId;
        EXPECT_EQ(track.otherMaterial->getVector("_BankColor"), ownShallow) << "no list: the material's own";
    }
}
