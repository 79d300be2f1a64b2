// The sample screen drawn offscreen: what must be where (hierarchy order,
// the list's mask, a model between the list panel and the dialog), and the
// number of draws a full screen of interface takes. The model is a real
// renderer inside the canvas, drawn by the canvas's own pass. With RIPPLE_SHOTS set to
// a folder it also saves the screen at three phone and tablet sizes.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/core/fault.h"
#include "engine/data/templates.h"
#include "engine/platform/host_desktop.h"
#include "engine/platform/window.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/renderer.h"
#include "engine/render/backend/texture.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"
#include "engine/render/models/model_renderer.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/text/font.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

constexpr glm::ivec2 kLargest(800, 1600);  // the window; smaller screens draw into its corner

class CanvasRenderTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        window = new Window({.size = kLargest, .headless = true, .resizable = false});
        renderer = new Renderer();
    }
    static void TearDownTestSuite() {
        delete renderer;
        delete window;
    }

    void SetUp() override {
        Faults::reset();
        screen = &content::instantiate("Sample/Screen");
        // The otter from the content build stands in the screen's model slot.
        const char* root = std::getenv("RIPPLE_CONTENT");
        if (std::filesystem::exists(std::string(root ? root : "content") + "/models/otter.glb")) {
            World::HookBatch batch;
            screen->findChild("ModelSlot")->addComponent<ModelRenderer>().model = {"models/otter.glb"};
        }
    }
    void TearDown() override { EXPECT_EQ(Faults::count(), 0); }

    /// Puts a green box 160 units across, unlit so its colour is exact, in the otter's place.
    void useBox() {
        MeshData d;
        for (int face = 0; face < 6; ++face) {
            glm::vec3 n(0);
            n[face / 2] = face % 2 ? -1.0f : 1.0f;
            glm::vec3 u(0);
            u[(face / 2 + 1) % 3] = 1;
            glm::vec3 w = glm::cross(n, u);
            uint32_t base = uint32_t(d.positions.size());
            for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)})
                d.positions.push_back((n + u * c.x + w * c.y) * 80.0f);
            d.indices.insert(d.indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
        }
        if (SceneObject* otter = screen->findChild("ModelSlot")) otter->setActive(false);
        SceneObject& box = SceneObject::create("Box", screen);
        box.setLocalPosition({0, 400, -50});
        auto& renderer = box.addComponent<MeshRenderer>();
        renderer.mesh = std::make_shared<Mesh>(std::move(d));
        auto material = std::make_shared<Material>("Unlit");
        material->setColor("_Color", {0, 1, 0, 1});
        material->setFloat("_Cull", 0);
        renderer.setSharedMaterial(material);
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
    useBox();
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

TEST_F(CanvasRenderTest, APanelStackedBeyondTheCameraStillDrawsOnTop) {
    SceneObject& tip = SceneObject::create("Tip", screen);
    tip.addComponent<RectTransform>().size = {200, 200};
    tip.setLocalPosition({0, 0, -6000});  // depth 6000, past the camera's 5000
    tip.addComponent<UiImage>().color = {1, 0, 1, 1};
    Image image = draw({540, 960});
    EXPECT_PIXEL(image, glm::vec2(0, 0), "#FF00FF");
}

TEST_F(CanvasRenderTest, AFullScreenDrawsInAtMostTenDraws) {
    screen->findChild("ModelSlot")->setActive(false);
    draw({540, 960});
    EXPECT_GE(renderer->stats().draws, 1u);
    EXPECT_LE(renderer->stats().draws, 10u);
    EXPECT_EQ(int(renderer->stats().draws), Canvas::lastBatchDraws());
}

// A text laid out before the glyph atlas starts over in the same frame still draws:
// the frame is laid out again into the fresh atlas.
TEST_F(CanvasRenderTest, ATextLaidOutBeforeTheGlyphAtlasStartsOverStillDraws) {
    screen->findChild("ModelSlot")->setActive(false);
    Font& font = *Text::font();
    font.layout("浪", {.size = 1400});  // larger than any atlas: leaves it empty and at its tallest
    ASSERT_EQ(font.atlas()->size().y, Font::kAtlasHeight);
    // Big characters, `count` of them from `first`: some 78 fill the atlas.
    auto characters = [](char32_t first, int count) {
        std::string out;
        for (char32_t c = first; c < first + char32_t(count); ++c) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
        return out;
    };
    font.layout(characters(U'一' + 100, 40), {.size = 160});  // half of it already taken
    auto addText = [&](const char* name, std::string text, glm::vec2 at, float size) {
        SceneObject& o = SceneObject::create(name, screen);
        o.addComponent<RectTransform>().size = {700, 300};
        o.setLocalPosition({at, -200});
        Text& t = o.addComponent<Text>();
        t.text = std::move(text);
        t.size = size;
        t.color = {0, 0, 0, 1};
        t.alignment = TextAnchor::UpperCenter;
        return &t;
    };
    addText("Square", "■", {0, 450}, 240);
    // More than the rest of the atlas holds, and less than a fresh one.
    addText("Many", characters(U'一', 50), {0, -300}, 213);  // laid out after the square, drawn below it
    const uint32_t before = font.generation();
    Image image = draw({540, 960});
    EXPECT_GT(font.generation(), before) << "the atlas started over while the frame was laid out";
    EXPECT_PIXEL(image, glm::vec2(0, 450), "#000000");
}

TEST_F(CanvasRenderTest, ColourTagsColourTheirCharactersAndTakeNoRoom) {
    screen->findChild("ModelSlot")->setActive(false);
    SceneObject& o = SceneObject::create("Tagged", screen);
    o.addComponent<RectTransform>().size = {700, 300};
    o.setLocalPosition({0, 400, -200});
    Text& t = o.addComponent<Text>();
    t.text = "[D90303]■[2A7A18]■[-]■[-]■[-]";  // a stray close keeps the label's own colour
    t.richText = true;
    t.size = 150;
    t.wrap = false;
    t.color = {0, 0, 0, 1};
    Image image = draw({540, 960});
    const glm::vec2 plain = t.preferredSize(0, GraphicFrame{});
    // The squares' colours from left to right along their middle, each run once.
    std::vector<std::string> seen;
    for (float x = -350; x <= 350; x += 2) {
        const glm::u8vec4 got = at(image, {x, 400});
        for (const char* hex : {"#D90303", "#2A7A18", "#000000"})
            if (near(got, hex, 8) && (seen.empty() || seen.back() != hex)) seen.push_back(hex);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"#D90303", "#2A7A18", "#D90303", "#000000"}));
    t.text = "■■■■";
    EXPECT_FLOAT_EQ(t.preferredSize(0, GraphicFrame{}).x, plain.x);
    // Not a tag: kept as it is written.
    const Text::Coloured kept = Text::parseColourTags("[D9030]x[-", glm::vec4(1));
    EXPECT_EQ(kept.text, "[D9030]x[-");
    EXPECT_EQ(kept.colours.size(), 10u);
}

TEST_F(CanvasRenderTest, TheHostCardCoversEverything) {
    useBox();
    HostCard card{"广告", "这里会播放一段视频", 2.4f};
    Image image = draw({540, 960}, &card);
    glm::u8vec4 corner = at(image, {-300, -600});
    EXPECT_LT(int(corner.x) + corner.y + corner.z, 120);    // dimmed
    EXPECT_PIXEL(image, glm::vec2(-250, -140), "#FFF7E6");  // the card, over the list and the model
}

TEST_F(CanvasRenderTest, ScreenshotsAtPhoneAndTabletSizes) {
    const char* folder = std::getenv("RIPPLE_SHOTS");
    if (!folder) GTEST_SKIP() << "set RIPPLE_SHOTS to a folder to save the pictures";
    for (glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(720, 1600), glm::ivec2(768, 1024)}) {
        Image image = draw(size);
        Renderer::savePng(image, fmt::format("{}/canvas_{}x{}.png", folder, size.x, size.y));
    }
    HostCard card{"广告", "这里会播放一段视频广告（video_01）", 2.4f};
    Renderer::savePng(draw({540, 960}, &card), fmt::format("{}/canvas_card.png", folder));
}

}  // namespace
