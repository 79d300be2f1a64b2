// The laid road as a camera behind the runner sees it: the palm river's
// pieces joined one after another, drawn by the real renderer. With
// RIPPLE_SHOTS set the picture is saved there as "laid_road.png".
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/platform/window.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/renderer.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/geometry/materials/track_material.h"
#include "road/geometry/materials/track_material_factory.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/ground/track_info.h"
#include "run/track/sequence/map_random.h"
#include "track_fixture.h"

namespace {

// The window, the render scene, the rendered picture and the sampled pixels all take this one
// portrait size, so they have to change together.
constexpr glm::ivec2 kShot(540, 960);

std::shared_ptr<Material> lit(glm::vec4 colour) {
    auto m = std::make_shared<Material>("Lit");
    m->setColor("_Color", colour);
    return m;
}

}  // namespace

TEST_F(TrackTest, TheLaidRoadSeenFromBehindTheRunner) {
    const char* content = std::getenv("RIPPLE_CONTENT");
    ASSERT_TRUE(content && *content);
    std::ifstream in(std::filesystem::path(content) / "Segments/palm_river_01.bytes", std::ios::binary);
    ASSERT_TRUE(in);
    // The shipped river piece is stored under the name Road_1_1, the name the asset manager is
    // asked for further down, so the fixture's road system lays real content.
    put("Segments/Road_1_1.bytes", std::string(std::istreambuf_iterator<char>(in), {}));

    // Both are static and constructed in this order, so at program end the renderer is destroyed
    // before the window.
    static Window window({.title = "road", .size = kShot, .headless = true, .resizable = false});
    static Renderer renderer;
    RenderScene::setScreenSize(glm::vec2(kShot));

    SceneObject& materials = SceneObject::create("TrackMaterials");
    materials.addComponent<TrackMaterialFactory>();
    // The two materials share the same sand and water colours; only the river's is marked as an
    // open road material.
    for (TrackMaterialType type : {TrackMaterialType::Snow, TrackMaterialType::River}) {
        auto& m = SceneObject::create("Material", &materials).addComponent<TrackMaterial>();
        m.type = type;
        m.material = lit({0.93f, 0.82f, 0.55f, 1});  // sand banks and walls
        m.otherMaterial = lit({0.15f, 0.62f, 0.78f, 1});
        m.isOpenRoadMaterial = type == TrackMaterialType::River;
    }
    auto& assets = SceneObject::create("Assets").addComponent<AssetManager>();
    ProbeRunner& player = makePlayer({0, 0, 5});
    SceneObject& grounds = SceneObject::create("Grounds");
    Ground& first = straightPiece("First", 200, true);
    first.object().setParent(&grounds);
    first.trackNode = first.trackNodes[0].nodes;
    SceneObject& holder = SceneObject::create("GroundManager", &SceneObject::create("Managers"));
    MapRandom& sequence = holder.addComponent<MapRandom>();
    sequence.mapContentArrList = {MapContentArr{{MapContent(MapType::指定, 1, 1, 30, 0, 1, 1)}, 1, true}};
    sequence.begin();
    GroundManager& manager = holder.addComponent<GroundManager>();
    manager.mapRandom = &sequence;
    manager.roadWidth = {3};
    // The piece is asked for again on each pass, before the manager is initialized and starts to
    // lay the road.
    for (int i = 0; i < 3; ++i) assets.addObject(*assets.GetRoadSystemObj("Road_1_1"));
    world.step();
    manager.Initialize(false);

    // Run onto the river, following the nodes.
    glm::vec3 target = manager.nextMapGround->StartPoint()->position();
    // 200 steps of 1.4 units make a path of 280 units.
    for (int stepNo = 0; stepNo < 200; ++stepNo) {
        const glm::vec3 at = player.object().position();
        glm::vec3 ahead = target - at;
        // Height is dropped before normalizing, so each step covers its full 1.4 units on the
        // level even when the target lies higher or lower.
        ahead.y = 0;
        player.object().setPosition(at + math::normalize(ahead) * 1.4f);
        const TrackInfo& info = manager.GetMoveDirection(player.object().position(), true, &player);
        // The target is put two units past the end just reported, so a runner close to that end
        // still has a clear direction to head in.
        target = info.end + math::normalize(info.direct) * 2.f;
        player.object().setRotation(math::lookRotation(glm::vec3(info.direct.x, 0, info.direct.z)));
        world.step();
    }

    SceneObject& eye = SceneObject::create("Camera");
    const glm::vec3 p = player.object().position();
    const glm::vec3 back = player.object().forward();
    // `back` holds the runner's forward direction, so subtracting it goes behind. With the runner
    // at (0, 0, 100) facing +z the camera stands at (0, 12, 86) and looks at (0, 0, 140), about
    // 12.5 degrees downwards.
    eye.setPosition(p - back * 14.f + glm::vec3(0, 12, 0));
    eye.setRotation(math::lookRotation(p + back * 40.f - eye.position()));
    Camera& camera = eye.addComponent<Camera>();
    camera.clear = CameraClear::Color;
    camera.background = {0.55f, 0.8f, 0.95f, 1};
    camera.farClip = 400;
    camera.fog = false;
    DrawList list;
    World::current().service<RenderScene>().build(list, 0);
    Image image = renderer.renderToImage(list, kShot);
    // Saved ahead of the pixel checks, so the picture is there to look at when one of them fails.
    if (const char* dir = std::getenv("RIPPLE_SHOTS"))
        Renderer::savePng(image, std::string(dir) + "/laid_road.png");

    // The water fills the bottom middle of the picture; the sky the top.
    const glm::u8vec4 water = image.at(kShot.x / 2, kShot.y * 7 / 8);
    const glm::u8vec4 sky = image.at(kShot.x / 2, 10);
    // The river colour has far more blue than red while the sand has more red than blue, so a bank
    // at this spot fails. The casts make the message print numbers; a bare 8-bit channel would
    // print as a character.
    EXPECT_GT(int(water.z), int(water.x) + 40) << int(water.x) << " " << int(water.y) << " " << int(water.z);
    EXPECT_NE(water, sky);
}
