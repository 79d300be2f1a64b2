// The sample screen drawn offscreen: what must be where (hierarchy order,
// the list's mask, a model between the list panel and the dialog), and the
// number of draws a full screen of interface takes. With RIPPLE_SHOTS set to
// a folder it also saves the screen at three phone and tablet sizes.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/fault.h"
#include "engine/data/templates.h"
#include "engine/platform/host_desktop.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model_data.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

constexpr glm::ivec2 kLargest(800, 1600);  // the window; smaller screens draw into its corner

class CanvasRenderTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        window = new Window({.size = kLargest, .headless = true, .resizable = false});
        renderer = new Renderer();
        // Models in panels: whatever stands on an object named "ModelSlot" draws there.
        Canvas::addModelSource([](const Canvas& root, const glm::mat4& toCanvas, DrawList& list, Pass& pass) {
            if (!drawModels) return;
            SceneObject* slot = root.object().findChild("ModelSlot");
            if (!slot) return;
            glm::mat4 at = toCanvas * slot->localToWorld();
            for (auto& [mesh, matrix] : models) list.add(pass, *mesh, *modelMaterial, at * matrix);
        });
    }
    static void TearDownTestSuite() {
        models.clear();
        modelMaterial.reset();
        delete renderer;
        delete window;
    }

    void SetUp() override {
        Faults::reset();
        screen = &content::instantiate("Sample/Screen");
        useBox(glm::vec4(0, 1, 0, 1));
    }
    void TearDown() override { EXPECT_EQ(Faults::count(), 0); }

    /// A green box 160 units across, unlit, so its colour is exact.
    static void useBox(glm::vec4 color) {
        MeshData d;
        for (int face = 0; face < 6; ++face) {
            glm::vec3 n(0);
            n[face / 2] = face % 2 ? -1.0f : 1.0f;
            glm::vec3 u(0), w(0);
            u[(face / 2 + 1) % 3] = 1;
            w = glm::cross(n, u);
            uint32_t base = uint32_t(d.positions.size());
            for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)})
                d.positions.push_back((n + u * c.x + w * c.y) * 80.0f);
            d.indices.insert(d.indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
        }
        models.clear();
        models.push_back({std::make_shared<Mesh>(std::move(d)), glm::mat4(1)});
        modelMaterial = std::make_shared<Material>("Unlit");
        modelMaterial->setColor("_Color", color);
        modelMaterial->setFloat("_Cull", 0);
    }

    /// The otter from the content build, facing the viewer, when it is there.
    static bool useOtter() {
        const char* root = std::getenv("RIPPLE_CONTENT");
        std::string path = std::string(root ? root : "content") + "/models/otter.glb";
        if (!std::filesystem::exists(path)) return false;
        ModelData model = loadModel(path);
        models.clear();
        glm::mat4 turn =
            glm::scale(glm::rotate(glm::mat4(1), glm::radians(200.0f), glm::vec3(0, 1, 0)), glm::vec3(170));
        for (size_t n = 0; n < model.nodes.size(); ++n)
            if (model.nodes[n].mesh >= 0)
                models.push_back({std::make_shared<Mesh>(model.meshes[size_t(model.nodes[n].mesh)]),
                                  glm::translate(turn, glm::vec3(0, -0.45f, 0)) * model.worldOf(int(n))});
        modelMaterial = std::make_shared<Material>("Lit");
        return !models.empty();
    }

    Image draw(glm::ivec2 size, const HostCard* card = nullptr) {
        Canvas::setScreenPixels(size);
        world.step();
        DrawList list;
        Canvas::drawAll(list, card);
        renderer->render(list, size);
        return renderer->readPixels(size);
    }

    /// The pixel at a design point of the last screen drawn.
    static glm::u8vec4 at(const Image& image, glm::vec2 design) {
        glm::vec2 p = Canvas::designToPixels(design);
        return image.at(int(p.x), int(p.y));
    }

    static bool near(glm::u8vec4 got, const char* hex, int slack = 14) {
        unsigned r = 0, g = 0, b = 0;
        std::sscanf(hex, "#%02x%02x%02x", &r, &g, &b);
        return std::abs(int(got.x) - int(r)) <= slack && std::abs(int(got.y) - int(g)) <= slack &&
               std::abs(int(got.z) - int(b)) <= slack;
    }

    static Window* window;
    static Renderer* renderer;
    static inline std::vector<std::pair<std::shared_ptr<Mesh>, glm::mat4>> models;
    static inline std::shared_ptr<Material> modelMaterial;
    static inline bool drawModels = true;

    World world;
    SceneObject* screen = nullptr;
};

Window* CanvasRenderTest::window = nullptr;
Renderer* CanvasRenderTest::renderer = nullptr;

#define EXPECT_PIXEL(image, design, hex)                                                               \
    do {                                                                                               \
        glm::u8vec4 got = at(image, design);                                                           \
        EXPECT_TRUE(near(got, hex)) << "at " << (design).x << ", " << (design).y << ": " << int(got.x) \
                                    << " " << int(got.y) << " " << int(got.z) << ", want " << hex;     \
    } while (0)

TEST_F(CanvasRenderTest, PanelsDrawInOrderTheListClipsAndTheModelStandsBetweenThem) {
    Image image = draw({540, 960});
    const char* sea = "#3E86C8";
    const char* cream = "#FFF6E5";
    // The dialog comes later in the hierarchy, so it covers the list panel.
    EXPECT_PIXEL(image, glm::vec2(-200, 0), cream);
    // Rows below the list's rectangle are cut off by its mask.
    EXPECT_PIXEL(image, glm::vec2(0, -560), sea);
    EXPECT_PIXEL(image, glm::vec2(-100, -300), "#FFF3D6");  // a row inside the list
    // The model at depth 50: over the list panel (depth 0), under the dialog's ribbon (depth 100).
    EXPECT_PIXEL(image, glm::vec2(0, 455), "#00FF00");
    EXPECT_PIXEL(image, glm::vec2(-150, 330), "#F0554A");
    // The title's outline is drawn: somewhere in the ribbon's middle there is dark red.
    bool outlined = false;
    for (float x = -100; x <= 100 && !outlined; x += 1) outlined = near(at(image, {x, 356}), "#7A1E1E", 40);
    EXPECT_TRUE(outlined);
}

TEST_F(CanvasRenderTest, AFullScreenDrawsInAtMostTenDraws) {
    drawModels = false;
    draw({540, 960});
    drawModels = true;
    EXPECT_GE(renderer->stats().draws, 1u);
    EXPECT_LE(renderer->stats().draws, 10u);
    EXPECT_EQ(int(renderer->stats().draws), Canvas::lastBatchDraws());
}

TEST_F(CanvasRenderTest, TheHostCardCoversEverything) {
    HostCard card{"广告", "这里会播放一段视频", 2.4f};
    Image image = draw({540, 960}, &card);
    glm::u8vec4 corner = at(image, {-300, -600});
    EXPECT_LT(int(corner.x) + corner.y + corner.z, 120);    // dimmed
    EXPECT_PIXEL(image, glm::vec2(-250, -140), "#FFF7E6");  // the card, over the list and the model
}

TEST_F(CanvasRenderTest, ScreenshotsAtPhoneAndTabletSizes) {
    const char* folder = std::getenv("RIPPLE_SHOTS");
    if (!folder) GTEST_SKIP() << "set RIPPLE_SHOTS to a folder to save the pictures";
    if (!useOtter()) useBox({1, 0.5f, 0.2f, 1});
    for (glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(720, 1600), glm::ivec2(768, 1024)}) {
        Image image = draw(size);
        Renderer::savePng(image, fmt::format("{}/canvas_{}x{}.png", folder, size.x, size.y));
    }
}

}  // namespace
