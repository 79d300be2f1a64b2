// The otter running, drawn by the real renderer through its skinned meshes:
// the animator moves the bones, the renderer bends the mesh by them. Each
// frame must differ from the one before. With RIPPLE_SHOTS set to a folder
// the strip is saved there as otter_run.png.
#include <cstdlib>
#include <cstring>

#include <fmt/core.h>

#include "animation_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/math/rotation.h"
#include "engine/platform/window.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/renderer.h"
#include "engine/render/camera.h"
#include "engine/render/models/model_asset.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

namespace {

constexpr int kCell = 160;  // pixels
constexpr int kFrames = 6;

TEST_F(AnimationTest, TheOtterRunsOnScreen) {
    std::unique_ptr<Window> window;
    try {
        window =
            std::make_unique<Window>(WindowOptions{.size = {64, 64}, .headless = true, .resizable = false});
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no drawing here: " << e.what();
    }
    Renderer renderer;
    RenderScene::setScreenSize(glm::vec2(kCell));
    auto asset = ModelAsset::load("models/otter.glb");
    SceneObject& otter = asset->instantiate();
    auto& animator = otter.addComponent<Animator>();
    animator.model.path = "models/otter.glb";
    animator.setController(AnimatorController::load("animation/player_normal.controller.json"));

    SceneObject& eye = SceneObject::create("Camera");
    auto& camera = eye.addComponent<Camera>();
    camera.fieldOfView = 30;
    camera.fog = false;
    glm::vec3 at(0, 0.5f, 0), from = at + math::rotate(math::euler(0, 130, 0), glm::vec3(0, 0.3f, -3.6f));
    eye.setPosition(from);
    eye.setRotation(math::lookRotation(at - from));

    Image strip{{kCell * kFrames, kCell}, {}};
    strip.rgba.assign(size_t(strip.size.x) * kCell * 4, 0);
    std::vector<uint8_t> last;
    for (int f = 0; f < kFrames; ++f) {
        world.run(4);  // 0.08 s a frame: most of a 0.5 s stride over the strip
        DrawList list;
        World::current().service<RenderScene>().build(list, 0);
        Image cell = renderer.renderToImage(list, glm::ivec2(kCell));
        size_t differing = 0, coloured = 0;
        for (size_t i = 0; i < cell.rgba.size(); i += 4) {
            if (!last.empty() && std::abs(int(cell.rgba[i]) - int(last[i])) > 8) ++differing;
            if (cell.rgba[i] > cell.rgba[i + 2]) ++coloured;  // warm fur against the blue background
        }
        EXPECT_GT(coloured, size_t(kCell * kCell / 40)) << "frame " << f;
        if (!last.empty()) {
            EXPECT_GT(differing, size_t(100)) << "frame " << f << " did not move";
        }
        last = cell.rgba;
        for (int y = 0; y < kCell; ++y)
            std::memcpy(&strip.rgba[(size_t(y) * strip.size.x + size_t(f) * kCell) * 4],
                        &cell.rgba[size_t(y) * kCell * 4], size_t(kCell) * 4);
    }
    if (const char* folder = std::getenv("RIPPLE_SHOTS"))
        Renderer::savePng(strip, fmt::format("{}/otter_run.png", folder));
}

}  // namespace
