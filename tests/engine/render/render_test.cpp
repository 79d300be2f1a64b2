// Draws small scenes offscreen and checks what must be where: order,
// clipping, depth against panels, culling and counts. Colours are compared
// loosely; no picture is compared pixel for pixel.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include <stb_image.h>
#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "engine/platform/window.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/renderer.h"
#include "engine/render/backend/shader_library.h"
#include "engine/render/backend/texture.h"
#include "engine/render/backend/ui_batch.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_mesh.h"
#include "engine/render/world_bend.h"

namespace {

constexpr glm::ivec2 kSize(200, 300);
const glm::vec4 kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1), kWhite(1), kBlack(0, 0, 0, 1);

class RenderTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        window = new Window({.size = kSize, .headless = true, .resizable = false});
        renderer = new Renderer();
    }
    static void TearDownTestSuite() {
        delete renderer;
        delete window;
    }

    Image draw(const DrawList& list) {
        renderer->render(list, kSize);
        return renderer->readPixels(kSize);
    }

    static Window* window;
    static Renderer* renderer;
};

Window* RenderTest::window = nullptr;
Renderer* RenderTest::renderer = nullptr;

TEST_F(RenderTest, EveryProgramCompilesAndLinks) {
    // The renderer builds programs as it first draws with them; this builds them all.
    ShaderLibrary library;
    EXPECT_NO_THROW(library.compileAll());
    for (const std::string& name : ShaderLibrary::names())
        EXPECT_NE(library.program(name, false).id, 0u) << name;
}

bool close(glm::u8vec4 got, glm::vec4 want, int slack = 12) {
    glm::ivec3 w(glm::round(glm::vec3(want) * 255.0f));
    return std::abs(got.x - w.x) <= slack && std::abs(got.y - w.y) <= slack && std::abs(got.z - w.z) <= slack;
}

std::string show(glm::u8vec4 c) { return fmt::format("({}, {}, {})", c.x, c.y, c.z); }

#define EXPECT_COLOR(image, x, y, want)        \
    EXPECT_TRUE(close((image).at(x, y), want)) \
        << "at " << (x) << ", " << (y) << ": " << show((image).at(x, y))

// A canvas camera: one unit per pixel, origin in the centre, y up, depth ±5000.
View canvasView(glm::vec4 background = kBlack) {
    View v;
    v.projection =
        glm::orthoLH_NO(-kSize.x / 2.0f, kSize.x / 2.0f, -kSize.y / 2.0f, kSize.y / 2.0f, -5000.0f, 5000.0f);
    v.background = background;
    return v;
}

// A perspective camera at the origin looking along +z.
View sceneView() {
    View v;
    v.view = glm::lookAtLH(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    v.projection = glm::perspectiveLH_NO(glm::radians(60.0f), float(kSize.x) / kSize.y, 0.3f, 500.0f);
    v.background = kBlack;
    return v;
}

// An axis-aligned box, clockwise front faces seen from outside.
Mesh box(glm::vec3 half) {
    MeshData d;
    const glm::vec3 n[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& axis : n) {
        glm::vec3 u = glm::abs(axis.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 w = glm::cross(axis, u);  // left-handed: (axis, u, w) clockwise seen from outside
        uint32_t base = uint32_t(d.positions.size());
        for (auto [a, b] : {std::pair{-1, -1}, std::pair{-1, 1}, std::pair{1, 1}, std::pair{1, -1}}) {
            d.positions.push_back((axis + u * float(a) + w * float(b)) * half);
            d.normals.push_back(axis);
        }
        d.indices.insert(d.indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    // Keep clockwise-from-outside: flip the faces whose winding came out the other way.
    for (size_t i = 0; i < d.indices.size(); i += 3) {
        glm::vec3 a = d.positions[d.indices[i]], b = d.positions[d.indices[i + 1]],
                  c = d.positions[d.indices[i + 2]];
        if (glm::dot(glm::cross(b - a, c - a), a) < 0) std::swap(d.indices[i + 1], d.indices[i + 2]);
    }
    return Mesh(std::move(d));
}

Material unlit(glm::vec4 color, const char* shader = "Unlit") {
    Material m(shader);
    m.setColor("_Color", color);
    return m;
}

TEST_F(RenderTest, ModelInPanelSitsBetweenTheGraphicsBehindAndInFront) {
    // Back panel at depth 100 (far), a model at 0, a front panel over the right half at -100.
    Mesh cube = box(glm::vec3(40));
    Material red = unlit(kRed);
    UiBatch ui;
    ui.setDepth(100);
    ui.image({-100, -150, 100, 150}, {}, kBlue);
    ui.setDepth(-100);
    ui.image({0, -150, 100, 150}, {}, kGreen);

    DrawList list;
    Pass& pass = list.addPass(canvasView());
    list.add(pass, cube, red, glm::mat4(1));
    pass.ui = &ui;
    Image image = draw(list);
    EXPECT_COLOR(image, 80, 150, kRed);     // model over the back panel
    EXPECT_COLOR(image, 130, 150, kGreen);  // front panel over the model
    EXPECT_COLOR(image, 20, 150, kBlue);    // back panel where no model is
    EXPECT_COLOR(image, 100, 20, kGreen);   // front panel alone
}

TEST_F(RenderTest, GraphicsDrawInOrderAndClipToTheirMask) {
    UiBatch ui;
    ui.image({-100, -150, 100, 150}, {}, kBlue);
    ui.image({-50, -50, 50, 50}, {}, kRed);  // later: on top, although at the same depth
    ui.setClip({-20, -20, 20, 20});          // a mask 40 units wide
    ui.image({-100, -150, 100, 150}, {}, kGreen);
    ui.noClip();
    ui.image({60, 100, 90, 140}, {}, kWhite);
    DrawList list;
    list.addPass(canvasView()).ui = &ui;
    Image image = draw(list);
    EXPECT_COLOR(image, 100, 150, kGreen);  // inside the mask
    EXPECT_COLOR(image, 130, 150, kRed);    // outside the mask, inside the red square
    EXPECT_COLOR(image, 10, 10, kBlue);
    EXPECT_COLOR(image, 175, 30, kWhite);  // after the mask ended
    EXPECT_EQ(renderer->stats().draws, 1u) << "masks and colours break no batch";
}

TEST_F(RenderTest, SlicedAndFilledImagesCoverWhatTheyShould) {
    // A 4 × 4 picture: a 1-pixel red frame around white, sliced into a wide panel.
    auto frame = std::make_shared<Texture>(glm::ivec2(4), TextureFormat::Rgba8);
    frame->filter = TextureFilter::Nearest;
    frame->wrap = TextureWrap::Clamp;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            bool edge = x == 0 || y == 0 || x == 3 || y == 3;
            uint8_t* p = &frame->editPixels()[size_t(y * 4 + x) * 4];
            p[0] = 255, p[1] = edge ? 0 : 255, p[2] = edge ? 0 : 255, p[3] = 255;
        }
    Sprite sprite{frame, {0, 0, 1, 1}, {1, 1, 1, 1}, {4, 4}};
    UiBatch ui;
    ui.sliced({-90, 0, 90, 140}, sprite, kWhite, 10);  // borders 10 units thick
    ui.filled({-90, -140, 90, -10}, {}, kGreen, FillMethod::Horizontal, 0.25f);
    ui.filled({-90, -140, 90, -10}, {}, kBlue, FillMethod::Radial360, 0.5f, 2);  // right half, from the top
    DrawList list;
    list.addPass(canvasView()).ui = &ui;
    Image image = draw(list);
    EXPECT_COLOR(image, 100, 148, kRed);   // top border
    EXPECT_COLOR(image, 15, 80, kRed);     // left border, stretched along
    EXPECT_COLOR(image, 100, 80, kWhite);  // middle
    EXPECT_COLOR(image, 20, 230, kGreen);  // first quarter of the bar
    EXPECT_COLOR(image, 160, 230, kBlue);  // right half of the radial fill
    EXPECT_COLOR(image, 70, 230, kBlack);  // neither

    // A picture that never changes gives up its memory copy once on the GPU, and
    // still draws the same in later frames.
    frame->keepPixels = false;
    frame->touch();
    EXPECT_COLOR(draw(list), 100, 148, kRed);
    EXPECT_TRUE(frame->pixels().empty());
    EXPECT_COLOR(draw(list), 100, 80, kWhite);
}

TEST_F(RenderTest, PictureFromItsFileIsReadOnlyToBeDrawnAndKeptOnlyOnTheGpu) {
    const std::string path =
        (std::filesystem::temp_directory_path() / fmt::format("ripple_page_{}.png", ::getpid())).string();
    Image red{{8, 4}, std::vector<uint8_t>(8 * 4 * 4)};
    for (size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
    Renderer::savePng(red, path);
    auto page = Texture::fromFile(path);
    EXPECT_EQ(page->size(), glm::ivec2(8, 4));
    EXPECT_TRUE(page->pixels().empty()) << "nothing decoded before a draw";
    page->filter = TextureFilter::Nearest;
    UiBatch ui;
    ui.image({-90, -140, 90, 140}, Sprite{page, {0, 0, 1, 1}, {}, {8, 4}}, kWhite);
    DrawList list;
    list.addPass(canvasView()).ui = &ui;
    EXPECT_COLOR(draw(list), 100, 150, kRed);
    EXPECT_TRUE(page->pixels().empty()) << "the decoded picture went once uploaded";
    EXPECT_EQ(renderer->filePicturesOnGpu(), 1);
    // Undrawn for a while, it leaves the GPU; drawn again, it is read again.
    DrawList empty;
    empty.addPass(canvasView());
    for (int frame = 0; frame < 700; ++frame) renderer->render(empty, kSize);
    EXPECT_EQ(renderer->filePicturesOnGpu(), 0);
    EXPECT_COLOR(draw(list), 100, 150, kRed);
    EXPECT_EQ(renderer->filePicturesOnGpu(), 1);
    // Drawing into it decodes the file first, so the rest of the picture stays.
    page->editPixels()[0] = 0;
    EXPECT_COLOR(draw(list), 100, 150, kRed);
    std::filesystem::remove(path);
    EXPECT_THROW(Texture::fromFile(path), std::runtime_error);
}

TEST_F(RenderTest, BlocksWrittenIntoATextureWithoutAMemoryCopyReachTheGpuAlone) {
    // A glyph atlas's way: cleared, then filled a block at a time, never held in memory.
    auto atlas = Texture::blank({8, 4}, TextureFormat::Rgba8);
    atlas->filter = TextureFilter::Nearest;
    auto block = [](glm::u8vec4 colour) {
        std::vector<uint8_t> px(4 * 4 * 4);
        for (size_t i = 0; i < px.size(); i += 4) std::copy_n(&colour.x, 4, &px[i]);
        return px;
    };
    UiBatch ui;
    ui.image({-90, -140, 90, 140}, Sprite{atlas, {0, 0, 1, 1}, {}, {8, 4}}, kWhite);
    DrawList list;
    list.addPass(canvasView(kBlue)).ui = &ui;
    atlas->write({0, 0}, {4, 4}, block({255, 0, 0, 255}).data());
    Image first = draw(list);
    EXPECT_COLOR(first, 50, 150, kRed);
    EXPECT_COLOR(first, 150, 150, kBlue) << "cleared to nothing";
    atlas->write({4, 0}, {4, 4}, block({0, 255, 0, 255}).data());
    Image second = draw(list);
    EXPECT_COLOR(second, 50, 150, kRed) << "the first block stays on the GPU";
    EXPECT_COLOR(second, 150, 150, kGreen);
    EXPECT_TRUE(atlas->pixels().empty());
    atlas->clear();
    EXPECT_COLOR(draw(list), 50, 150, kBlue);
    EXPECT_THROW(atlas->write({6, 0}, {4, 4}, block({0, 0, 0, 255}).data()), std::invalid_argument);
}

TEST_F(RenderTest, ASpriteWithItsAlikeMiddleCutDrawsAsTheWholeOneEveryWay) {
    // 16 × 4: borders of 4 with colours of their own, and a middle like the borders' inner columns.
    auto picture = [](const std::vector<int>& columns) {
        auto t = std::make_shared<Texture>(glm::ivec2(int(columns.size()), 4), TextureFormat::Rgba8);
        t->filter = TextureFilter::Linear;
        t->wrap = TextureWrap::Clamp;
        for (int y = 0; y < 4; ++y)
            for (size_t x = 0; x < columns.size(); ++x) {
                uint8_t* p = &t->editPixels()[(size_t(y) * columns.size() + x) * 4];
                p[0] = uint8_t(columns[x]), p[1] = uint8_t(255 - columns[x]), p[2] = uint8_t(y * 60),
                p[3] = 255;
            }
        return t;
    };
    const std::vector<int> left{0, 80, 160, 200}, right{200, 120, 60, 30};
    std::vector<int> whole = left, cut = left;
    whole.insert(whole.end(), 8, 200);
    cut.insert(cut.end(), 2, 200);
    whole.insert(whole.end(), right.begin(), right.end());
    cut.insert(cut.end(), right.begin(), right.end());
    const Sprite full{picture(whole), {0, 0, 1, 1}, {4, 0, 4, 0}, {16, 4}};
    const Sprite trimmed{picture(cut), {0, 0, 1, 1}, {4, 0, 4, 0}, {16, 4}, {10, 4}};
    auto drawn = [&](const Sprite& sprite) {
        UiBatch ui;
        ui.image({-95, 80, 95, 140}, sprite, kWhite);
        ui.sliced({-95, 10, 95, 70}, sprite, kWhite, 3);
        ui.filled({-95, -60, 95, 0}, sprite, kWhite, FillMethod::Horizontal, 0.6f);
        ui.filled({-95, -130, 95, -70}, sprite, kWhite, FillMethod::Vertical, 0.4f, 1);
        DrawList list;
        list.addPass(canvasView()).ui = &ui;
        return draw(list);
    };
    const Image a = drawn(full), b = drawn(trimmed);
    int worst = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) worst = std::max(worst, std::abs(a.rgba[i] - b.rgba[i]));
    EXPECT_LE(worst, 3);
    size_t painted = 0;
    for (size_t i = 0; i < b.rgba.size(); i += 4) painted += b.rgba[i] + b.rgba[i + 1] > 0;
    EXPECT_GT(painted, a.rgba.size() / 4 / 3) << "the four drawings cover much of the screen";
}

TEST_F(RenderTest, DepthOrdersMeshesWhateverTheListOrder) {
    Mesh near = box(glm::vec3(1)), far = box(glm::vec3(4));
    Material red = unlit(kRed), blue = unlit(kBlue);
    for (bool nearFirst : {true, false}) {
        DrawList list;
        Pass& pass = list.addPass(sceneView());
        glm::mat4 atNear = glm::translate(glm::mat4(1), {0, 0, 6}),
                  atFar = glm::translate(glm::mat4(1), {0, 0, 20});
        if (nearFirst) list.add(pass, near, red, atNear);
        list.add(pass, far, blue, atFar);
        if (!nearFirst) list.add(pass, near, red, atNear);
        Image image = draw(list);
        EXPECT_COLOR(image, 100, 150, kRed);
        EXPECT_COLOR(image, 100 + 58, 150, kBlue);  // the near box covers ±52 pixels, the far one ±65
    }
}

// An interface pass alone need not clear the depth it asks cleared; whatever reads
// the depth after it, in the same frame or the next, must still find it cleared.
TEST_F(RenderTest, APassAfterTheInterfaceFindsTheDepthItAskedCleared) {
    Mesh near = box(glm::vec3(3)), far = box(glm::vec3(4));
    Material red = unlit(kRed), blue = unlit(kBlue);
    const glm::mat4 atNear = glm::translate(glm::mat4(1), {0, 0, 6}),
                    atFar = glm::translate(glm::mat4(1), {0, 0, 20});
    UiBatch ui;
    ui.image({-5, -5, 5, 5}, {}, kWhite);
    View over = canvasView();
    over.clearColor = false;
    View keep = sceneView();
    keep.clearColor = false;
    keep.clearDepth = false;
    struct Case {
        const char* name;
        int interfaces;      // interface passes after the world's, the first asking the depth cleared
        bool nextFrame;      // the pass that keeps the depth opens the next frame
        glm::vec4 viewport;  // of the pass that keeps the depth
        glm::ivec2 probe;    // its centre
    };
    const Case cases[] = {
        {"right after", 1, false, {0, 0, 1, 1}, {100, 150}},
        {"after a second interface", 2, false, {0, 0, 1, 1}, {100, 150}},
        {"on a part of the target", 1, false, {0, 0, 0.5f, 1}, {50, 150}},
        {"in the next frame", 1, true, {0, 0, 1, 1}, {100, 150}},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.add(list.addPass(sceneView()), near, red, atNear);
        for (int i = 0; i < c.interfaces; ++i) {
            View v = over;
            v.clearDepth = i == 0;
            list.addPass(v).ui = &ui;
        }
        DrawList next;
        DrawList& later = c.nextFrame ? next : list;
        keep.viewport = c.viewport;
        later.add(later.addPass(keep), far, blue, atFar);
        Image image = draw(list);
        if (c.nextFrame) image = draw(next);
        EXPECT_COLOR(image, c.probe.x, c.probe.y, kBlue)
            << c.name << ": the far box is tested against a cleared depth";
        if (c.viewport.z < 1) {
            EXPECT_COLOR(image, 150, 150, kRed) << c.name << ": the world outside the part stays";
        }
    }
}

TEST_F(RenderTest, ChangedAndCopiedMeshesDrawTheirOwnData) {
    Mesh a = box(glm::vec3(1));
    Material red = unlit(kRed);
    glm::mat4 at = glm::translate(glm::mat4(1), {0, 0, 10});
    DrawList list;
    list.add(list.addPass(sceneView()), a, red, at);
    draw(list);  // a now has a GPU copy
    Mesh b = a;
    std::vector<glm::vec3> moved = b.data().positions;
    for (auto& p : moved) p.x += 2.5f;
    b.setPositions(moved);
    list.clear();
    Pass& pass = list.addPass(sceneView());
    list.add(pass, a, red, at);
    list.add(pass, b, red, at);
    Image image = draw(list);
    int right = 100 + int(2.5f / (10 * std::tan(glm::radians(30.0f)) * 2 / 3) * 100);
    EXPECT_COLOR(image, 100, 150, kRed) << "the original stays";
    EXPECT_COLOR(image, right, 150, kRed) << "the copy moved";
    EXPECT_THROW(b.setPositions(std::vector<glm::vec3>(3)), std::invalid_argument);
}

TEST_F(RenderTest, TransparentItemsBlendBackToFront) {
    Mesh quad = box(glm::vec3(3, 3, 0.01f));
    Material red = unlit({1, 0, 0, 0.5f}, "Unlit Transparent"),
             blue = unlit({0, 0, 1, 0.5f}, "Unlit Transparent");
    DrawList list;
    Pass& pass = list.addPass(sceneView());
    // Listed near first; drawn far first, so the near (red) one shows more.
    list.add(pass, quad, red, glm::translate(glm::mat4(1), {0, 0, 8}));
    list.add(pass, quad, blue, glm::translate(glm::mat4(1), {0, 0, 12}));
    Image image = draw(list);
    glm::u8vec4 c = image.at(100, 150);
    EXPECT_GT(c.x, c.z + 40) << show(c);
}

TEST_F(RenderTest, RepeatedMeshesDrawAsOneInstancedDraw) {
    Mesh coin = box(glm::vec3(0.3f));
    Material gold = unlit({1, 0.8f, 0.1f, 1});
    DrawList list;
    Pass& pass = list.addPass(sceneView());
    for (int i = 0; i < 100; ++i)
        list.add(pass, coin, gold, glm::translate(glm::mat4(1), {(i % 10) - 4.5f, (i / 10) - 4.5f, 15}));
    Image image = draw(list);
    EXPECT_EQ(renderer->stats().draws, 1u);
    EXPECT_EQ(renderer->stats().instances, 100u);
    EXPECT_EQ(renderer->stats().triangles, 1200u);
    renderer->setInstancing(false);
    draw(list);
    EXPECT_EQ(renderer->stats().draws, 100u);
    renderer->setInstancing(true);
    EXPECT_TRUE(close(image.at(100, 150), {1, 0.8f, 0.1f, 1}, 30) || close(image.at(100, 150), kBlack))
        << "coins or the gaps between them";
}

// A sphere of `rings` × 2·`rings` quads, clockwise from outside.
Mesh sphere(float radius, int rings) {
    MeshData d;
    const int segments = rings * 2;
    for (int i = 0; i <= rings; ++i)
        for (int j = 0; j <= segments; ++j) {
            float phi = float(M_PI) * i / rings, theta = 2 * float(M_PI) * j / segments;
            glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            d.positions.push_back(n * radius);
            d.normals.push_back(n);
        }
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            uint32_t a = uint32_t(i * (segments + 1) + j), b = a + 1, c = a + uint32_t(segments + 1),
                     e = c + 1;
            d.indices.insert(d.indices.end(), {a, c, e, e, b, a});
        }
    for (size_t i = 0; i < d.indices.size(); i += 3) {
        glm::vec3 a = d.positions[d.indices[i]], b = d.positions[d.indices[i + 1]],
                  c = d.positions[d.indices[i + 2]];
        if (glm::dot(glm::cross(b - a, c - a), a) < 0) std::swap(d.indices[i + 1], d.indices[i + 2]);
    }
    return Mesh(std::move(d));
}

// The toy light on a grey ball lit from the right, probed where the pixel's own normal is
// known: the light's colour past the soft terminator, the cool shade before it, and the rim
// growing with the cube of how far the surface turns from the eye. A double-sided surface
// seen from behind is lit as the side facing the eye.
TEST_F(RenderTest, LitSurfacesShowTheLightTheShadeAndTheRim) {
    DrawList list;
    Environment& env = list.environment;
    env.lightDirection = {1, 0, 0};
    env.rimStrength = 1;
    const glm::vec3 albedo(0.5f);
    auto toy = [&](glm::vec3 n, glm::vec3 toEye) {
        float x = glm::clamp((glm::dot(n, env.lightDirection) + 0.25f) / 0.8f, 0.0f, 1.0f);
        glm::vec3 lit = albedo * glm::mix(env.shadeColor, env.lightColor, x * x * (3 - 2 * x));
        float edge = 1 - glm::clamp(glm::dot(n, toEye), 0.0f, 1.0f);
        return glm::vec4(lit + edge * edge * edge * glm::mix(env.horizon, glm::vec3(1), 0.5f), 1);
    };
    // The eye's ray through a pixel's centre (the camera at the origin looking along +z).
    const float focal = kSize.y / 2.0f / std::tan(glm::radians(30.0f));
    auto ray = [&](int x, int y) {
        return glm::normalize(
            glm::vec3((x + 0.5f - kSize.x / 2.0f) / focal, (kSize.y / 2.0f - y - 0.5f) / focal, 1));
    };
    Mesh ball = sphere(2, 24), room = sphere(20, 24);
    Material grey("Lit");
    grey.setColor("_Color", glm::vec4(albedo, 1));
    Pass& pass = list.addPass(sceneView());
    const glm::vec3 centre(0, 0, 6);
    list.add(pass, ball, grey, glm::translate(glm::mat4(1), centre));
    Image image = draw(list);
    struct Probe {
        int x;
        const char* what;
    };
    for (auto [x, what] : {Probe{150, "light side"}, Probe{50, "shade side"}, Probe{16, "rim"}}) {
        glm::vec3 d = ray(x, 150);
        float along = glm::dot(d, centre), across = glm::length(centre - d * along);
        ASSERT_LT(across, 2.0f) << what << " misses the ball";
        glm::vec3 n = (d * (along - std::sqrt(4 - across * across)) - centre) / 2.0f;
        EXPECT_COLOR(image, x, 150, toy(n, -d)) << what;
    }

    // Inside a hollow ball every face is seen from behind: culled, the background shows;
    // double-sided, the inner side is lit (in shade here, without a rim).
    DrawList inside;
    inside.environment = env;
    Pass& in = inside.addPass(sceneView());
    inside.add(in, room, grey, glm::mat4(1));
    EXPECT_COLOR(draw(inside), 170, 150, kBlack) << "culled";
    Material twoSided("Lit");
    twoSided.setColor("_Color", glm::vec4(albedo, 1));
    twoSided.setFloat("_Cull", 0);
    in.items.clear();
    inside.add(in, room, twoSided, glm::mat4(1));
    glm::vec3 d = ray(170, 150);
    EXPECT_COLOR(draw(inside), 170, 150, toy(-d, -d)) << "double-sided";
}

TEST_F(RenderTest, FarMeshesDrawFewerTrianglesAndLongOnesKeepTheirs) {
    Mesh ball = sphere(2, 24);  // 2,304 triangles
    const uint32_t full = uint32_t(ball.data().triangleCount());
    Material red = unlit(kRed);
    auto trianglesAt = [&](float depth, Image* image = nullptr) {
        DrawList list;
        list.add(list.addPass(sceneView()), ball, red, glm::translate(glm::mat4(1), {0, 0, depth}));
        Image drawn = draw(list);
        if (image) *image = drawn;
        return renderer->stats().triangles;
    };
    EXPECT_EQ(trianglesAt(6), full);
    Image far;
    uint32_t atDistance = trianglesAt(120, &far);
    EXPECT_LT(atDistance, full / 2);
    EXPECT_COLOR(far, 100, 150, kRed) << "still there";

    // A far rival's skinned body is simpler too, and still follows its bones.
    MeshData withSkin = ball.data();
    withSkin.skin.assign(withSkin.positions.size(), BoneWeights{{0, 0, 0, 0}, {1, 0, 0, 0}});
    Mesh body(std::move(withSkin));
    auto skinnedAt = [&](float depth, Image& image) {
        DrawList list;
        list.addSkinned(list.addPass(sceneView()), body, red, glm::translate(glm::mat4(1), {0, 0, depth}),
                        {glm::translate(glm::mat4(1), {0, 6, 0})});
        image = draw(list);
        return renderer->stats().triangles;
    };
    Image moved;
    EXPECT_EQ(skinnedAt(6, moved), full);
    EXPECT_LT(skinnedAt(120, moved), full / 2);
    EXPECT_COLOR(moved, 100, 150, kBlack) << "moved up by its bone";
    EXPECT_COLOR(moved, 100, 150 - int(6 / (120 * std::tan(glm::radians(30.0f))) * 150), kRed);

    // A road-like strip reaching far ahead keeps every triangle, or it would stop following the bend.
    MeshData strip;
    for (int r = 0; r <= 200; ++r)
        for (float x : {-2.0f, 2.0f}) strip.positions.push_back({x, -2, 10.0f + r});
    for (uint32_t r = 0; r < 200; ++r) {
        uint32_t a = r * 2;
        strip.indices.insert(strip.indices.end(), {a, a + 2, a + 3, a + 3, a + 1, a});
    }
    Mesh road(std::move(strip));
    Material bent = unlit(kGreen);
    bent.setVector("_Offset", {-6, -7, 0, 0});
    bent.setFloat("_Distance", 100);
    DrawList list;
    list.add(list.addPass(sceneView()), road, bent, glm::mat4(1));
    draw(list);
    EXPECT_EQ(renderer->stats().triangles, 400u);
}

// However far a simplified copy is drawn, its outline stays within a couple of pixels of the
// mesh's: a ball's chords lie inside its true outline, and every pixel further in is covered.
TEST_F(RenderTest, SimplifiedCopiesStrayByAFewPixelsAtMost) {
    constexpr float kRadius = 2;
    Mesh ball = sphere(kRadius, 24);
    Material red = unlit(kRed);
    const float focal = kSize.y / 2.0f / std::tan(glm::radians(30.0f));
    uint32_t fewest = ~0u;
    for (float depth = 8; depth <= 160; depth *= 1.15f) {
        DrawList list;
        list.add(list.addPass(sceneView()), ball, red, glm::translate(glm::mat4(1), {0, 0, depth}));
        const Image drawn = draw(list);
        fewest = std::min(fewest, renderer->stats().triangles);
        // The sphere's outline seen from its axis is a circle of this radius in pixels.
        const float outline = focal * kRadius / std::sqrt(depth * depth - kRadius * kRadius);
        int uncovered = 0;
        for (int y = 0; y < kSize.y; ++y)
            for (int x = 0; x < kSize.x; ++x) {
                const float r = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(kSize) * 0.5f);
                if (r < outline - 3 && !close(drawn.at(x, y), kRed)) ++uncovered;
            }
        EXPECT_EQ(uncovered, 0) << "at depth " << depth << ", outline " << outline << " pixels, "
                                << renderer->stats().triangles << " triangles";
    }
    EXPECT_LT(fewest, ball.data().triangleCount() / 4) << "simplified at all";
}

// A figure's patches (eyes, spots) are surfaces of their own, set into holes of its skin: a
// simpler skin keeps its edges where they are, or it closes over the patches.
TEST_F(RenderTest, ASimplerFigureKeepsTheEdgesOfItsSkin) {
    constexpr float kHole = 1.5f, kSheet = 4;
    constexpr int kSegments = 64, kRings = 8;
    MeshData d;
    // A flat sheet facing the camera with a round hole, in rings out from the hole's edge.
    for (int i = 0; i <= kRings; ++i)
        for (int j = 0; j < kSegments; ++j) {
            const float r = kHole + (kSheet - kHole) * float(i) / kRings,
                        a = 2 * float(M_PI) * float(j) / kSegments;
            d.positions.push_back({r * std::cos(a), r * std::sin(a), 0});
        }
    for (int i = 0; i < kRings; ++i)
        for (int j = 0; j < kSegments; ++j) {
            const uint32_t a = uint32_t(i * kSegments + j), b = uint32_t(i * kSegments + (j + 1) % kSegments),
                           c = a + kSegments, e = b + kSegments;
            d.indices.insert(d.indices.end(), {a, b, e, e, c, a});
        }
    d.normals.assign(d.positions.size(), glm::vec3(0, 0, -1));
    d.skin.assign(d.positions.size(), BoneWeights{{0, 0, 0, 0}, {1, 0, 0, 0}});
    Mesh figure(std::move(d));
    Material green = unlit(kGreen);
    uint32_t fewest = ~0u;
    for (float depth = 20; depth <= 60; depth += 5) {
        DrawList list;
        list.addSkinned(list.addPass(sceneView()), figure, green, glm::translate(glm::mat4(1), {0, 0, depth}),
                        {glm::mat4(1)});
        draw(list);
        fewest = std::min(fewest, renderer->stats().triangles);
    }
    // A ring between two edges of so many points each takes twice as many triangles at the
    // fewest: both edges kept whole, the rings between them gone.
    EXPECT_EQ(fewest, uint32_t(2 * kSegments));
}

// A copy made for far off (what a coin's hard edges keep the simplification from) is drawn once
// its error is under a couple of pixels, after the simplified levels, and looks like the mesh.
TEST_F(RenderTest, AMadeFarCopyIsDrawnFarOffOnly) {
    MeshData d = sphere(2, 24).data();
    const uint32_t full = uint32_t(d.triangleCount());
    // An octahedron around the ball, over vertices of its own.
    const uint32_t base = uint32_t(d.positions.size());
    for (glm::vec3 p : {glm::vec3(2, 0, 0), glm::vec3(-2, 0, 0), glm::vec3(0, 2, 0), glm::vec3(0, -2, 0),
                        glm::vec3(0, 0, 2), glm::vec3(0, 0, -2)}) {
        d.positions.push_back(p);
        d.normals.push_back(glm::normalize(p));
    }
    for (uint32_t x : {0u, 1u})
        for (uint32_t y : {2u, 3u})
            for (uint32_t z : {4u, 5u}) {
                std::array<uint32_t, 3> t{base + x, base + y, base + z};
                const glm::vec3 a = d.positions[t[0]], b = d.positions[t[1]], c = d.positions[t[2]];
                if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0) std::swap(t[1], t[2]);
                d.farIndices.insert(d.farIndices.end(), t.begin(), t.end());
            }
    d.farError = 0.8f;
    Mesh ball(std::move(d));
    Material red = unlit(kRed);
    auto trianglesAt = [&](float depth, Image* image = nullptr) {
        DrawList list;
        list.add(list.addPass(sceneView()), ball, red, glm::translate(glm::mat4(1), {0, 0, depth}));
        Image drawn = draw(list);
        if (image) *image = drawn;
        return renderer->stats().triangles;
    };
    EXPECT_EQ(trianglesAt(6), full);
    const uint32_t middle = trianglesAt(60);
    EXPECT_LT(middle, full / 2) << "simplified";
    EXPECT_GT(middle, 8u) << "too near for the far copy";
    Image far;
    EXPECT_EQ(trianglesAt(400, &far), 8u);
    EXPECT_COLOR(far, 100, 150, kRed) << "still there";
}

// A far copy strays by its error in the mesh's units times the model's scale: a small ball
// scaled up is the large ball on screen, and draws as many triangles at every depth.
TEST_F(RenderTest, AFarCopyIsChosenWithTheModelsScale) {
    Mesh small = sphere(1, 24), large = sphere(4, 24);
    const uint32_t full = uint32_t(small.data().triangleCount());
    Material red = unlit(kRed);
    auto trianglesOf = [&](const Mesh& mesh, float scale, float depth) {
        DrawList list;
        list.add(list.addPass(sceneView()), mesh, red,
                 glm::scale(glm::translate(glm::mat4(1), {0, 0, depth}), glm::vec3(scale)));
        draw(list);
        return renderer->stats().triangles;
    };
    std::set<uint32_t> copies;  // of the large ball, from whole to coarse
    for (float depth : {20.0f, 30.0f, 50.0f, 80.0f, 120.0f, 200.0f, 320.0f}) {
        SCOPED_TRACE(depth);
        const uint32_t scaled = trianglesOf(small, 4, depth);
        EXPECT_EQ(scaled, trianglesOf(large, 1, depth));
        copies.insert(scaled);
    }
    EXPECT_TRUE(copies.contains(full));
    EXPECT_GE(copies.size(), 3u) << "the depths pass from one copy to the next";
}

// The scale that counts is the largest: a ball stretched four times along any one axis keeps at
// least the triangles of one scaled evenly to the same reach (√6 on every axis), and more at
// some depth. A skinned body's bones scale it too.
TEST_F(RenderTest, AFarCopyFollowsTheLargestScaleOfTheModelAndOfItsBones) {
    Mesh ball = sphere(1, 24);
    MeshData withSkin = ball.data();
    withSkin.skin.assign(withSkin.positions.size(), BoneWeights{{0, 0, 0, 0}, {1, 0, 0, 0}});
    Mesh body(std::move(withSkin));
    Material red = unlit(kRed);
    const std::vector<float> depths{24, 32, 40, 50, 64, 80, 100, 128, 160, 200, 256, 320};
    auto trianglesOf = [&](glm::vec3 scale, float bone, float depth) {
        DrawList list;
        Pass& pass = list.addPass(sceneView());
        const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1), {0, 0, depth}), scale);
        if (bone > 0)
            list.addSkinned(pass, body, red, model, {glm::scale(glm::mat4(1), glm::vec3(bone))});
        else
            list.add(pass, ball, red, model);
        draw(list);
        return renderer->stats().triangles;
    };
    struct Case {
        const char* what;
        glm::vec3 scale, evenScale;
        float bone, evenBone;
    } cases[] = {
        {"stretched along x", {4, 1, 1}, glm::vec3(std::sqrt(6.0f)), 0, 0},
        {"stretched along y", {1, 4, 1}, glm::vec3(std::sqrt(6.0f)), 0, 0},
        {"stretched along z", {1, 1, 4}, glm::vec3(std::sqrt(6.0f)), 0, 0},
        {"a bone four times the body", glm::vec3(1), glm::vec3(1), 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool finer = false;
        for (float depth : depths) {
            SCOPED_TRACE(depth);
            const uint32_t scaled = trianglesOf(c.scale, c.bone, depth);
            const uint32_t even = trianglesOf(c.evenScale, c.evenBone, depth);
            EXPECT_GE(scaled, even);
            finer = finer || scaled > even;
        }
        EXPECT_TRUE(finer) << "its scale never chose a finer copy";
    }
}

TEST_F(RenderTest, WorldBendShiftsFarThingsAndCullingFollowsIt) {
    Mesh post = box(glm::vec3(1, 1, 1));
    Material bent = unlit(kRed);
    bent.setVector("_Offset", {30, 0, 0, 0});  // 30 units right at depth 100
    bent.setFloat("_Distance", 100);
    View v = sceneView();
    glm::mat4 at = glm::translate(glm::mat4(1), {0, 0, 100});

    DrawList list;
    list.add(list.addPass(v), post, bent, at);
    Image image = draw(list);
    EXPECT_COLOR(image, 100, 150, kBlack) << "moved away from the centre";
    // 30 units right at depth 100 with a 60-degree vertical view: x = 100 + 30 / (100·tan 30° · 2/3) · 100.
    int expectX =
        100 + int(30.0f / (100.0f * std::tan(glm::radians(30.0f)) * float(kSize.x) / kSize.y) * 100.0f);
    EXPECT_COLOR(image, expectX, 150, kRed);

    // A box just off the right edge when flat is seen when bent towards the centre.
    Bounds offRight{{60, 0, 100}, {1, 1, 1}};  // the view is ±38.5 units wide there
    EXPECT_FALSE(Frustum(v.view, v.projection).visible(offRight));
    EXPECT_TRUE(Frustum(v.view, v.projection, {{-30, 0}, 100}).visible(offRight));
    EXPECT_TRUE(Frustum(v.view, v.projection).visible({{0, 0, 50}, {1, 1, 1}}));
    EXPECT_FALSE(Frustum(v.view, v.projection).visible({{0, 0, -5}, {1, 1, 1}})) << "behind the camera";
}

TEST_F(RenderTest, SkinnedMeshFollowsItsBones) {
    Mesh body = box(glm::vec3(1));
    MeshData d = body.data();
    d.skin.assign(d.positions.size(), BoneWeights{{0, 0, 0, 0}, {1, 0, 0, 0}});
    Mesh skinned(d);
    Material red = unlit(kRed);
    DrawList list;
    Pass& pass = list.addPass(sceneView());
    list.addSkinned(pass, skinned, red, glm::translate(glm::mat4(1), {0, 0, 10}),
                    {glm::translate(glm::mat4(1), {3, 0, 0})});
    Image image = draw(list);
    EXPECT_COLOR(image, 100, 150, kBlack);
    int expectX =
        100 + int(3.0f / (10.0f * std::tan(glm::radians(30.0f)) * float(kSize.x) / kSize.y) * 100.0f);
    EXPECT_COLOR(image, expectX, 150, kRed);
}

TEST_F(RenderTest, SkyFogAndTintReachTheScreen) {
    Mesh wall = box(glm::vec3(50, 50, 1));
    Material lit("Lit");
    lit.setColor("_Color", kRed);
    View v = sceneView();
    v.sky = true;
    v.fog = true;
    DrawList list;
    list.environment.fogStart = 10;
    list.environment.fogEnd = 100;
    Pass& pass = list.addPass(v);
    list.add(pass, wall, lit, glm::translate(glm::mat4(1), {0, -52, 150}));  // a floor far below the horizon
    Image image = draw(list);
    glm::vec4 horizon(list.environment.horizon, 1);
    EXPECT_COLOR(image, 100, 5, glm::vec4(list.environment.skyTop, 1)) << "sky up top";
    EXPECT_COLOR(image, 100, 152, horizon) << "horizon straight ahead";
    EXPECT_COLOR(image, 100, 290, horizon) << "fully fogged floor";

    list.environment.screenTint = {0.5f, 0.5f, 0.5f, 1};
    Image dark = draw(list);
    glm::u8vec4 a = image.at(100, 5), b = dark.at(100, 5);
    EXPECT_NEAR(b.z, a.z / 2, 3);

    // The interface drawn over the world keeps its colours through a fade.
    UiBatch ui;
    ui.image({-20, -20, 20, 20}, {}, kWhite);
    View over = canvasView();
    over.clearColor = false;
    list.addPass(over).ui = &ui;
    Image fadedUnderHud = draw(list);
    EXPECT_COLOR(fadedUnderHud, 100, 150, kWhite) << "the interface is not darkened";
    EXPECT_NEAR(fadedUnderHud.at(100, 5).z, a.z / 2, 3) << "the world still is";
}

TEST_F(RenderTest, PlainSkyIsRightEverywhereWhateverTheCameraTilt) {
    // Below the horizon only the clear shows; each pixel must still be the sky's own colour.
    struct Case {
        const char* what;
        float pitch, roll;  // degrees, up and anticlockwise
    } cases[] = {{"looking down", -25, 0}, {"level and rolled", 0, 35}, {"up and rolled", 20, -60}};
    for (const Case& c : cases) {
        View v = sceneView();
        const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(c.roll), glm::vec3(0, 0, 1)) *
                               glm::rotate(glm::mat4(1), glm::radians(c.pitch), glm::vec3(1, 0, 0));
        v.view = glm::inverse(turn) * v.view;
        v.sky = true;
        DrawList list;
        list.environment.horizon = {0.9f, 0.6f, 0.2f};
        list.environment.skyTop = {0.1f, 0.2f, 0.9f};
        list.addPass(v);
        Image image = draw(list);
        const glm::mat4 inverse = glm::inverse(v.projection * v.view);
        int wrong = 0;
        for (int y = 5; y < kSize.y; y += 10)
            for (int x = 5; x < kSize.x; x += 10) {
                glm::vec2 ndc((x + 0.5f) / kSize.x * 2 - 1, 1 - (y + 0.5f) / kSize.y * 2);
                glm::vec4 far = inverse * glm::vec4(ndc, 1, 1), near = inverse * glm::vec4(ndc, -1, 1);
                glm::vec3 dir = glm::normalize(glm::vec3(far) / far.w - glm::vec3(near) / near.w);
                float up = std::pow(glm::smoothstep(-0.02f, 0.55f, dir.y), 0.8f);
                glm::vec4 want(glm::mix(list.environment.horizon, list.environment.skyTop, up), 1);
                if (!close(image.at(x, y), want, 6) && ++wrong < 4)
                    ADD_FAILURE() << c.what << " at " << x << ", " << y << ": " << show(image.at(x, y));
            }
        EXPECT_EQ(wrong, 0) << c.what;
    }
}

TEST_F(RenderTest, WhatTheFogWhollyHidesIsNotDrawn) {
    Mesh rock = box(glm::vec3(1));  // 12 triangles
    struct Case {
        const char* what;
        glm::vec3 at;
        bool fog;
        float fogReach;
        uint32_t triangles;
    } cases[] = {
        {"past the fog's end, below the eye", {0, -3, 130}, true, 1, 0},
        {"reaching back into the fog", {0, -3, 100.5f}, true, 1, 12},
        {"in the fog", {0, -3, 80}, true, 1, 12},
        {"floating above the eye", {0, 5, 130}, true, 1, 12},
        {"a far landmark's own fog", {0, -3, 130}, true, 2, 12},
        {"without fog", {0, -3, 130}, false, 1, 12},
    };
    for (const Case& c : cases) {
        Material grey = unlit({0.5f, 0.5f, 0.5f, 1});
        grey.setFloat("_FogReach", c.fogReach);
        View v = sceneView();
        v.sky = true;
        v.fog = c.fog;
        DrawList list;
        list.environment.fogStart = 20;
        list.environment.fogEnd = 100;
        list.add(list.addPass(v), rock, grey, glm::translate(glm::mat4(1), c.at));
        draw(list);
        EXPECT_EQ(renderer->stats().triangles, c.triangles + 1) << c.what << " (and the sky's one)";
    }
}

TEST_F(RenderTest, LongShaderNamesDrawWithTheirLastParts) {
    Mesh quad = box(glm::vec3(3, 3, 0.01f));
    Material half = unlit({1, 0, 0, 0.5f}, "Studio/Curved/Unlit Transparent");
    DrawList list;
    list.add(list.addPass(sceneView()), quad, half, glm::translate(glm::mat4(1), {0, 0, 8}));
    Image image = draw(list);
    EXPECT_COLOR(image, 100, 150, glm::vec4(0.75f, 0, 0, 1))
        << "blended: both faces of the thin box, half each";
    EXPECT_EQ(half.queue(), RenderQueue::Transparent);
}

TEST_F(RenderTest, SkyMaterialShowsItsPanoramaTurnedByRotation) {
    // A panorama: top half red (overhead), bottom half green; left half of the top brighter.
    auto panorama = std::make_shared<Texture>(glm::ivec2(4, 2), TextureFormat::Rgba8);
    panorama->filter = TextureFilter::Nearest;
    const uint8_t pixels[] = {255, 0,   0, 255, 255, 0,   0, 255, 255, 0, 0,   255, 255, 0, 0,   255,
                              0,   255, 0, 255, 0,   255, 0, 255, 0,   0, 255, 255, 0,   0, 255, 255};
    panorama->editPixels().assign(std::begin(pixels), std::end(pixels));
    Material sky("Sky");
    sky.setTexture("_MainTex", panorama);
    View v = sceneView();
    v.sky = true;
    DrawList list;
    list.environment.skyMaterial = &sky;
    list.addPass(v);
    Image image = draw(list);
    EXPECT_COLOR(image, 100, 10, kRed) << "overhead";
    EXPECT_COLOR(image, 100, 290, kGreen) << "below, looking along +z";
    sky.setFloat("_Rotation", 180);  // half a turn: the blue side comes round
    image = draw(list);
    EXPECT_COLOR(image, 100, 290, kBlue);
}

TEST_F(RenderTest, ADomeSkyLiesOverTheGradientByItsAlphaAndLeavesTheHorizonClear) {
    Material dome("Sky Dome");
    dome.setTexture("_MainTex", Texture::solid({255, 0, 0, 128}));
    dome.setVector("_Dome", glm::vec4(0, -2, 0, 400));  // the eye a little above its centre
    View v = sceneView();
    v.sky = true;
    DrawList list;
    list.environment.horizon = list.environment.skyTop = glm::vec3(0, 0, 1);
    list.environment.skyMaterial = &dome;
    list.addPass(v);
    Image image = draw(list);
    EXPECT_COLOR(image, 100, 5, glm::vec4(0.5f, 0, 0.5f, 1)) << "half the picture over the blue";
    EXPECT_COLOR(image, 100, 290, kBlue) << "below the horizon the gradient alone";
    EXPECT_EQ(renderer->stats().draws, 1u);
}

TEST_F(RenderTest, FullScreenOfInterfaceTakesFewDraws) {
    Font font(Font::defaultFiles());
    auto atlas = std::make_shared<Texture>(glm::ivec2(64), TextureFormat::Rgba8);  // every kit picture
    auto photo = std::make_shared<Texture>(glm::ivec2(8), TextureFormat::Rgba8);   // one outside the kit
    UiBatch ui;
    Sprite kit{atlas, {0, 0, 0.5f, 0.5f}, {8, 8, 8, 8}, {32, 32}};
    ui.text(font.layout("标题", {.size = 14}), {-80, 150},
            kWhite);  // text first: the draw waits for a picture
    ui.image({-100, -150, 100, 150}, {atlas, {0.5f, 0.5f, 1, 1}}, kWhite);  // backdrop
    for (int i = 0; i < 12; ++i) {
        float y = 120 - i * 22.0f;
        ui.sliced({-90, y - 20, 90, y}, kit, kWhite, 0.5f);
        ui.text(font.layout("按钮 Go 12 480", {.size = 14, .outline = 2}), {-80, y}, kWhite, kBlack);
    }
    ui.setClip({-80, -100, 80, 0});  // a scroll list
    for (int i = 0; i < 20; ++i)
        ui.filled({-70, -100 + i * 8.0f, 70, -94 + i * 8.0f}, kit, kGreen, FillMethod::Horizontal, 0.7f);
    ui.noClip();
    ui.image({60, 100, 90, 140}, {photo}, kWhite);
    ui.text(font.layout("本次成绩", {.size = 24, .outline = 3}), {-50, 140}, kWhite, kRed);
    DrawList list;
    list.addPass(canvasView()).ui = &ui;
    draw(list);
    EXPECT_LE(renderer->stats().draws, 10u);
    EXPECT_EQ(renderer->stats().draws, 2u) << "the kit atlas, then the photo; text continues either";
}

TEST_F(RenderTest, TextAndPicturesShowRightInDrawsWithAndWithoutGlyphs) {
    Font font(Font::defaultFiles());
    auto solid = [](glm::u8vec4 c) {
        auto t = std::make_shared<Texture>(glm::ivec2(4), TextureFormat::Rgba8);
        for (size_t i = 0; i < t->editPixels().size(); i += 4)
            std::copy_n(&c.x, 4, t->editPixels().begin() + long(i));
        return t;
    };
    auto green = solid({0, 255, 0, 255}), red = solid({255, 0, 0, 255});
    UiBatch ui;
    TextLayout text = font.layout("口", {.size = 70});
    const glm::vec2 at(-90, 100);
    ui.text(text, at, kWhite);                        // glyphs first: the draw takes the next picture
    ui.image({0, 60, 100, 150}, {green}, kWhite);     // a draw with glyphs and a picture
    ui.image({-100, -150, 100, -50}, {red}, kWhite);  // a draw of a picture alone
    DrawList list;
    list.addPass(canvasView()).ui = &ui;
    Image image = draw(list);
    EXPECT_EQ(renderer->stats().draws, 2u);
    EXPECT_COLOR(image, 150, 20, kGreen);
    EXPECT_COLOR(image, 100, 250, kRed);
    int white = 0, all = 0;  // the glyphs' strokes, not their whole boxes
    for (int y = int(150 - at.y); y < int(150 - at.y + text.size.y); ++y)
        for (int x = int(100 + at.x); x < int(100 + at.x + text.size.x); ++x, ++all)
            white += close(image.at(x, y), kWhite, 40);
    EXPECT_GT(white, all / 20);
    EXPECT_LT(white, all / 2);
}

TEST_F(RenderTest, WarmingUpLeavesNoTraceAndCountsNothing) {
    renderer->warmUp();
    EXPECT_EQ(renderer->stats().draws, 0u);
    UiBatch ui;
    ui.image({-10, -10, 10, 10}, {}, kRed);
    DrawList list;
    list.addPass(canvasView()).ui = &ui;
    Image image = draw(list);
    EXPECT_COLOR(image, 100, 150, kRed);
    EXPECT_COLOR(image, 0, 299, kBlack) << "no warm-up pixel left in the corner";
}

TEST_F(RenderTest, SmallerRenderSizeStretchesOverTheTarget) {
    UiBatch ui;
    ui.image({-100, -150, 0, 150}, {}, kRed);  // left half
    ui.image({0, -150, 100, 150}, {}, kBlue);  // right half
    DrawList list;
    list.addPass(canvasView()).ui = &ui;
    renderer->setRenderSize({50, 1000});  // a quarter of the width; the shape is kept
    Image image = draw(list);
    renderer->setRenderSize({0, 0});
    EXPECT_COLOR(image, 20, 150, kRed);
    EXPECT_COLOR(image, 180, 150, kBlue);
    glm::u8vec4 edge = image.at(100, 150);  // stretched pixels blend across the seam
    EXPECT_TRUE(edge.x > 20 && edge.z > 20) << show(edge);
    Image sharp = draw(list);
    EXPECT_TRUE(close(sharp.at(99, 150), kRed) && close(sharp.at(100, 150), kBlue));
}

TEST_F(RenderTest, ScreenshotIsAReadablePng) {
    UiBatch ui;
    ui.image({-100, 0, 100, 150}, {}, kRed);  // top half
    DrawList list;
    list.addPass(canvasView(kBlue)).ui = &ui;
    Image image = draw(list);
    std::string path =
        (std::filesystem::temp_directory_path() / fmt::format("ripple_shot_{}.png", ::getpid())).string();
    Renderer::savePng(image, path);
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    std::filesystem::remove(path);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(glm::ivec2(w, h), kSize);
    EXPECT_EQ(data[0], 255) << "top rows come first";
    EXPECT_EQ(data[(size_t(h - 1) * w) * 4 + 2], 255);
    stbi_image_free(data);
    EXPECT_THROW(Renderer::savePng(image, "/nonexistent-folder/x.png"), std::runtime_error);
}

TEST_F(RenderTest, ParticlesTrailsAndWorldTextAppearWhereTheyAre) {
    Material sparks("Particles/Additive");
    sparks.setColor("_TintColor", {1, 0.5f, 0, 1});
    Material ribbon("Particles/Alpha");
    ribbon.setColor("_TintColor", kGreen);
    DrawList list;
    Pass& pass = list.addPass(sceneView());
    list.addBillboards(pass, sparks, {{{-2, 2, 10}, 1.5f, 30, kWhite}});
    list.addTrail(pass, ribbon,
                  {{{-3, -2, 10}, 0.8f, kWhite}, {{0, -2, 10}, 0.8f, kWhite}, {{3, -2, 10}, 0.8f, kWhite}});
    Font font(Font::defaultFiles());
    Mesh label(buildTextMesh(font.layout("金", {.size = 64}), 0.05f, kWhite));
    Material text("Text");
    text.setTexture("_MainTex", font.atlas());
    list.add(pass, label, text, glm::translate(glm::mat4(1), {2, 2, 10}));
    Image image = draw(list);
    // Screen x of a point at depth 10: half width is 10·tan 30°·(2/3) = 3.85 units.
    auto sx = [](float x) { return int(100 + x / 3.849f * 100); };
    auto sy = [](float y) { return int(150 - y / 5.774f * 150); };
    EXPECT_COLOR(image, sx(-2), sy(2), glm::vec4(1, 0.5f, 0, 1));  // additive spark on black
    EXPECT_COLOR(image, sx(0), sy(-2), kGreen);                    // trail
    EXPECT_COLOR(image, sx(-2), sy(-0.5f), kBlack);
    int lit = 0;  // the glyph covers part of its square
    for (int y = sy(2) - 12; y <= sy(2) + 12; ++y)
        for (int x = sx(2) - 12; x <= sx(2) + 12; ++x) lit += image.at(x, y).x > 200;
    EXPECT_GT(lit, 40);
    EXPECT_LT(lit, 25 * 25);
}

// How many pixels of two pictures of one size differ by more than `slack` in any channel.
int differing(const Image& a, const Image& b, int slack = 8) {
    int count = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > slack) {
                ++count;
                break;
            }
    return count;
}

TEST_F(RenderTest, PartsDrawnAloneThatShareAMaterialDrawAsOneAndLookTheSame) {
    // Lit, so the parts' turned normals show; the far ball draws a simpler copy of itself.
    Mesh post = box({0.5f, 1.5f, 0.5f}), crate = box(glm::vec3(0.8f)), ball = sphere(1.5f, 16);
    Material wood("Lit");
    wood.setColor("_Color", {0.9f, 0.6f, 0.3f, 1});
    Material stone = unlit({0.5f, 0.5f, 0.5f, 1}), glass = unlit({0, 0, 1, 0.5f}, "Unlit Transparent");
    DrawList list;
    Pass& pass = list.addPass(sceneView());
    const glm::mat4 turned = glm::rotate(glm::translate(glm::mat4(1), {-1.5f, 0, 9}), 0.7f, {0.3f, 1, 0.2f});
    list.add(pass, post, wood, turned);
    list.add(pass, crate, wood, glm::scale(glm::translate(glm::mat4(1), {1.5f, 1, 10}), glm::vec3(1.3f)));
    list.add(pass, ball, wood, glm::translate(glm::mat4(1), {0, -8, 90}));
    list.add(pass, crate, stone, glm::translate(glm::mat4(1), {1.5f, -2.5f, 11}));  // its material alone
    list.add(pass, crate, glass, glm::translate(glm::mat4(1), {0, -0.5f, 7}));      // transparent: alone
    Image batched = draw(list);
    const RenderStats together = renderer->stats();
    renderer->setInstancing(false);
    Image apart = draw(list);
    const RenderStats alone = renderer->stats();
    renderer->setInstancing(true);
    EXPECT_EQ(together.draws, 3u) << "the wood as one, the stone and the glass";
    EXPECT_EQ(alone.draws, 5u);
    EXPECT_EQ(together.triangles, alone.triangles) << "the far ball keeps its simpler copy";
    EXPECT_LT(together.triangles, uint32_t(ball.data().triangleCount()));
    EXPECT_LE(differing(batched, apart), 3) << "the same picture, but for rounding at an edge";
    EXPECT_FALSE(close(batched.at(100 - int(1.5f / 9 / 0.577f * 150), 150), kBlack)) << "the post shows";

    // Moved, a part is drawn where it now stands: nothing of a batch is kept.
    list.passes.front().items[1].model = glm::translate(glm::mat4(1), {-1.5f, -3, 10});
    Image moved = draw(list);
    renderer->setInstancing(false);
    EXPECT_LE(differing(moved, draw(list)), 3);
    renderer->setInstancing(true);
    EXPECT_GT(differing(moved, batched), 100);

    // Standing still, the parts are drawn from what the batch kept of them; a part whose
    // shape changes in place is moved into the world again.
    EXPECT_EQ(differing(draw(list), moved), 0);
    std::vector<glm::vec3> taller = crate.data().positions;
    for (glm::vec3& p : taller) p.y *= 2.5f;
    crate.setPositions(taller);
    Image grown = draw(list);
    renderer->setInstancing(false);
    EXPECT_LE(differing(grown, draw(list)), 3);
    renderer->setInstancing(true);
    EXPECT_GT(differing(grown, moved), 100);
}

TEST_F(RenderTest, PartsMarkedStillBatchOnlyWithStillPartsAndLookTheSame) {
    Mesh post = box({0.5f, 1.5f, 0.5f}), crate = box(glm::vec3(0.8f)), rock = box(glm::vec3(0.6f));
    Material wood("Lit");
    wood.setColor("_Color", {0.9f, 0.6f, 0.3f, 1});
    DrawList list;
    Pass& pass = list.addPass(sceneView());
    list.add(pass, post, wood, glm::translate(glm::mat4(1), {-1.5f, 0, 9}));
    list.add(pass, crate, wood, glm::translate(glm::mat4(1), {1.5f, 1, 10}));
    list.add(pass, rock, wood, glm::translate(glm::mat4(1), {0, -2, 10}));
    Image mixed = draw(list);
    EXPECT_EQ(renderer->stats().draws, 1u) << "unmarked, the three share one batch";

    pass.items[0].still = pass.items[1].still = true;  // the rock is a mover
    renderer->setDrawLog(true);
    Image split = draw(list);
    std::vector<std::string> drawn;
    for (const DrawnEntry& e : renderer->drawLog())
        drawn.push_back(e.kind + " " + std::to_string(e.instances));
    renderer->setDrawLog(false);
    EXPECT_EQ(renderer->stats().draws, 2u);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "batch 2"), drawn.end()) << "the still two as one";
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "mesh 1"), drawn.end()) << "the mover alone";
    EXPECT_LE(differing(split, mixed), 3);

    // The mover moves; the still batch draws what it kept, the picture follows the mover.
    pass.items[2].model = glm::translate(glm::mat4(1), {0, -3, 10});
    Image moved = draw(list);
    renderer->setInstancing(false);
    EXPECT_LE(differing(moved, draw(list)), 3);
    renderer->setInstancing(true);
    EXPECT_GT(differing(moved, split), 20);
}

TEST_F(RenderTest, RepeatsAtTwoDistancesAndSkinnedPartsOfAMaterialDrawAsOneAndLookTheSame) {
    // Near balls draw whole and far ones a simpler copy: two instanced runs, one batch.
    Mesh ball = sphere(1, 16), crate = box(glm::vec3(0.3f));
    MeshData d = box(glm::vec3(0.6f)).data();
    d.skin.assign(d.positions.size(), BoneWeights{{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}});
    Mesh body(d);
    Material wood("Lit");
    wood.setColor("_Color", {0.9f, 0.6f, 0.3f, 1});
    Material stone("Lit");
    const std::string named = "reef";
    DrawList list;
    Pass& pass = list.addPass(sceneView());
    for (float x : {-2.0f, 2.0f}) list.add(pass, ball, wood, glm::translate(glm::mat4(1), {x, 2, 12}));
    for (float x : {-20.0f, 0.0f, 20.0f})
        list.add(pass, ball, wood, glm::translate(glm::mat4(1), {x, 10, 90}));
    const glm::mat4 lean = glm::rotate(glm::mat4(1), 0.5f, {0, 0, 1});
    for (float x : {-1.5f, 1.5f})
        list.addSkinned(pass, body, wood, glm::translate(glm::mat4(1), {x, -1, 9}),
                        {glm::translate(glm::mat4(1), {0, 0.5f, 0}), lean});
    DrawList::label(pass, 0, 0, named);
    // Too many repeats to move on the CPU each frame: they stay one instanced draw.
    for (int i = 0; i < 300; ++i)
        list.add(pass, crate, stone, glm::translate(glm::mat4(1), {(i % 20) - 9.5f, (i / 20) - 12.0f, 40}));
    list.add(pass, ball, stone, glm::translate(glm::mat4(1), {0, -4, 15}));
    renderer->setDrawLog(true);
    Image batched = draw(list);
    const RenderStats together = renderer->stats();
    const std::vector<DrawnEntry> log = renderer->drawLog();
    renderer->setDrawLog(false);
    renderer->setInstancing(false);
    Image apart = draw(list);
    const RenderStats alone = renderer->stats();
    renderer->setInstancing(true);
    EXPECT_EQ(together.draws, 3u) << "the wood as one, the crates instanced, the stone ball alone";
    EXPECT_EQ(alone.draws, 308u);
    EXPECT_EQ(together.triangles, alone.triangles) << "each part keeps the copy its distance chose";
    EXPECT_LE(differing(batched, apart), 6) << "the same picture, but for rounding at an edge";
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind + " " + log[0].source, "batch reef");
    EXPECT_EQ(log[0].instances, 7u);
    EXPECT_TRUE(renderer->drawLog().empty()) << "the log is kept only while asked for";

    // The bones move from frame to frame, and the skinned parts of the batch with them.
    for (glm::mat4& bone : list.bones)
        if (bone == lean) bone = glm::rotate(glm::mat4(1), -0.6f, {0, 0, 1});
    Image bent = draw(list);
    renderer->setInstancing(false);
    EXPECT_LE(differing(bent, draw(list)), 6);
    renderer->setInstancing(true);
    EXPECT_GT(differing(bent, batched), 50);
}

TEST_F(RenderTest, TrailsThatLookAlikeAndFollowOnTakeOneDraw) {
    // Each trail has a material of its own; the two green ones are alike.
    Material first("Particles/Alpha"), second("Particles/Alpha"), red("Particles/Alpha");
    first.setColor("_TintColor", kGreen);
    second.setColor("_TintColor", kGreen);
    red.setColor("_TintColor", kRed);
    auto trail = [](float y) {
        return std::vector<TrailPoint>{{{-3, y, 10}, 0.6f, kWhite}, {{3, y, 10}, 0.6f, kWhite}};
    };
    for (bool between : {false, true}) {
        DrawList list;
        Pass& pass = list.addPass(sceneView());
        list.addTrail(pass, first, trail(1));
        if (between) list.addTrail(pass, red, trail(0));
        list.addTrail(pass, second, trail(-1));
        Image image = draw(list);
        EXPECT_EQ(renderer->stats().draws, between ? 3u : 1u) << "a trail unlike them keeps the order apart";
        EXPECT_COLOR(image, 100, int(150 + 1 / 5.774f * 150), kGreen);
        EXPECT_COLOR(image, 100, int(150 - 1 / 5.774f * 150), kGreen);
    }
}

TEST_F(RenderTest, InterfaceGoingBackAndForthBetweenTwoPicturesTakesOneDraw) {
    auto solid = [](glm::u8vec4 c) {
        auto t = std::make_shared<Texture>(glm::ivec2(4), TextureFormat::Rgba8);
        for (size_t i = 0; i < t->editPixels().size(); i += 4)
            std::copy_n(&c.x, 4, t->editPixels().begin() + long(i));
        return t;
    };
    auto kit = solid({255, 0, 0, 255}), icons = solid({0, 255, 0, 255}), photo = solid({0, 0, 255, 255});
    Font font(Font::defaultFiles());
    struct Case {
        std::vector<std::shared_ptr<Texture>> pictures;  // one square each, left to right, top to bottom
        uint32_t draws;
    } cases[] = {
        {{kit, icons, kit, icons, kit}, 1},
        {{kit, icons}, 2},  // two draws: joining them would save one only
        {{kit, icons, kit, photo, kit, photo}, 2},
        {{kit, icons, kit, photo}, 2},
    };
    for (const Case& c : cases) {
        UiBatch ui;
        ui.text(font.layout("口", {.size = 30}), {-95, 145}, kWhite);
        for (size_t i = 0; i < c.pictures.size(); ++i) {
            const float x = -90 + float(i % 3) * 60, y = 60 - float(i / 3) * 60;
            ui.image({x, y, x + 50, y + 50}, {c.pictures[i]}, kWhite);
        }
        DrawList list;
        list.addPass(canvasView()).ui = &ui;
        Image image = draw(list);
        EXPECT_EQ(renderer->stats().draws, c.draws) << c.pictures.size() << " pictures";
        for (size_t i = 0; i < c.pictures.size(); ++i) {
            const int x = 100 + -90 + int(i % 3) * 60 + 25, y = 150 - (60 - int(i / 3) * 60 + 25);
            const glm::u8vec4 want = c.pictures[i] == kit     ? glm::u8vec4(255, 0, 0, 255)
                                     : c.pictures[i] == icons ? glm::u8vec4(0, 255, 0, 255)
                                                              : glm::u8vec4(0, 0, 255, 255);
            EXPECT_COLOR(image, x, y, glm::vec4(want) / 255.0f) << "picture " << i;
        }
        int white = 0;  // the glyph's strokes still read the font's sheet
        for (int y = 5; y < 40; ++y)
            for (int x = 5; x < 40; ++x) white += close(image.at(x, y), kWhite, 40);
        EXPECT_GT(white, 20);
    }
}

TEST_F(RenderTest, AMaskAnywhereInAJoinedDrawStillClips) {
    // Draws wholly inside their masks skip the mask test: one masked quad, first, in the
    // middle or last of a run joined into one draw, must still be cut to its mask.
    auto solid = [](glm::u8vec4 c) {
        auto t = std::make_shared<Texture>(glm::ivec2(4), TextureFormat::Rgba8);
        for (size_t i = 0; i < t->editPixels().size(); i += 4)
            std::copy_n(&c.x, 4, t->editPixels().begin() + long(i));
        return t;
    };
    auto kit = solid({255, 0, 0, 255}), icons = solid({0, 255, 0, 255});
    const std::shared_ptr<Texture> pictures[] = {kit, icons, kit, icons, kit};
    for (size_t masked : {0u, 2u, 4u}) {
        UiBatch ui;
        for (size_t i = 0; i < std::size(pictures); ++i) {
            const float x = -90 + float(i % 3) * 60, y = 60 - float(i / 3) * 60;
            if (i == masked) ui.setClip({x, y, x + 25, y + 50});  // the square's left half
            ui.image({x, y, x + 50, y + 50}, {pictures[i]}, kWhite);
            ui.noClip();
        }
        DrawList list;
        list.addPass(canvasView()).ui = &ui;
        Image image = draw(list);
        EXPECT_EQ(renderer->stats().draws, 1u) << "masked quad " << masked;
        const int x = 100 - 90 + int(masked % 3) * 60, y = 150 - (60 - int(masked / 3) * 60 + 25);
        EXPECT_COLOR(image, x + 12, y, kRed) << "inside the mask, quad " << masked;
        EXPECT_COLOR(image, x + 38, y, kBlack) << "outside the mask, quad " << masked;
        EXPECT_COLOR(image, 100 - 90 + 60 + 38, 150 - 85, kGreen) << "an unmasked quad, quad " << masked;
    }
}

TEST_F(RenderTest, InterfaceRunOfLargePicturesKeepsItsDraws) {
    auto solid = [](glm::u8vec4 c) {
        auto t = std::make_shared<Texture>(glm::ivec2(4), TextureFormat::Rgba8);
        for (size_t i = 0; i < t->editPixels().size(); i += 4)
            std::copy_n(&c.x, 4, t->editPixels().begin() + long(i));
        return t;
    };
    auto kit = solid({255, 0, 0, 255}), icons = solid({0, 255, 0, 255});
    // Three bands over the whole target, back and forth: joined, every pixel would read both.
    UiBatch ui;
    const std::shared_ptr<Texture> bands[] = {kit, icons, kit};
    for (int i = 0; i < 3; ++i) ui.image({-100, 50 - i * 100.0f, 100, 150 - i * 100.0f}, {bands[i]}, kWhite);
    DrawList list;
    list.addPass(canvasView()).ui = &ui;
    Image image = draw(list);
    EXPECT_EQ(renderer->stats().draws, 3u);
    EXPECT_COLOR(image, 100, 50, kRed);
    EXPECT_COLOR(image, 100, 150, kGreen);
    EXPECT_COLOR(image, 100, 250, kRed);
}

}  // namespace

// What reaches from behind the camera into the distance (the river, the banks) is
// the ground the rest stands on: it goes after every other opaque draw, so the depth
// test skips its pixels under them, and the sky and what is see-through still follow.
TEST_F(RenderTest, GroundReachingBehindTheCameraDrawsAfterWhatStandsOnIt) {
    Mesh ground = box({10, 0.1f, 20}), post = box({0.5f, 1, 0.5f}), pane = box({3, 3, 0.01f});
    Material river = unlit(kBlue), nearPost = unlit(kRed), farPost = unlit(kGreen),
             glass = unlit({1, 1, 1, 0.5f}, "Unlit Transparent");
    river.name = "river";
    nearPost.name = "near";
    farPost.name = "far";
    glass.name = "glass";
    View view = sceneView();
    view.sky = true;
    DrawList list;
    Pass& pass = list.addPass(view);
    list.add(pass, ground, river,
             glm::translate(glm::mat4(1), {0, -2, 10}));  // z -10 to 30, centred before the far post
    list.add(pass, post, farPost, glm::translate(glm::mat4(1), {1.5f, -1, 25}));
    list.add(pass, pane, glass, glm::translate(glm::mat4(1), {0, 0, 15}));
    list.add(pass, post, nearPost, glm::translate(glm::mat4(1), {-1.5f, -1, 8}));
    renderer->setDrawLog(true);
    Image image = draw(list);
    std::vector<std::string> order;
    for (const DrawnEntry& e : renderer->drawLog())
        order.push_back(e.kind == "sky" ? "sky" : e.material.substr(0, e.material.find(' ')));
    renderer->setDrawLog(false);
    EXPECT_EQ(order, (std::vector<std::string>{"near", "far", "river", "sky", "glass"}));
    // Drawn last, the ground is still hidden where a post stands in front of it.
    const int nearX = 100 - int(1.5f / (8 * std::tan(glm::radians(30.0f)) * 2 / 3) * 100);
    const int nearY = 150 + int(1.0f / (8 * std::tan(glm::radians(30.0f))) * 150);
    EXPECT_TRUE(close(image.at(nearX, nearY), kRed, 40)) << show(image.at(nearX, nearY));
}

// The river's look from above: the deep colour in the middle turning to the bank
// colour, foam at the very edge, sparse glints, and the board's wake only behind it.
TEST_F(RenderTest, WaterShowsItsBandsGlintsAndAWakeOnlyBehindTheBoard) {
    // A 20 × 30 unit sheet seen straight down, 10 pixels a unit; U runs 0..1 with x.
    MeshData d;
    for (auto [x, z] : {std::pair{-10, -15}, std::pair{10, -15}, std::pair{10, 15}, std::pair{-10, 15}}) {
        d.positions.push_back({x, 0, z});
        d.normals.push_back({0, 1, 0});
        d.uv0.push_back({(x + 10) / 20.0f, 0});
    }
    d.indices = {0, 1, 2, 2, 3, 0, 0, 2, 1, 2, 0, 3};  // both faces
    Mesh sheet(std::move(d));
    const glm::vec4 deep(0.05f, 0.36f, 0.78f, 1), bank(0.22f, 0.86f, 0.92f, 1), foam(0.93f, 0.98f, 1, 1);
    Material water("Water");
    water.setColor("_Color", kWhite);
    water.setColor("_DeepColor", deep);
    water.setColor("_BankColor", bank);
    water.setColor("_FoamColor", foam);
    water.setVector("_Wake", {0, 5, 0.05f, 1});  // the board at x 0, z 5
    View view;
    view.position = {0, 10, 0};
    view.view = glm::lookAtLH(view.position, glm::vec3(0), glm::vec3(0, 0, 1));
    view.projection = glm::orthoLH_NO(-10.0f, 10.0f, -15.0f, 15.0f, 0.1f, 100.0f);
    DrawList list;
    list.environment.time = 3;
    list.add(list.addPass(view), sheet, water, glm::mat4(1));
    Image image = draw(list);

    auto median = [&](int x) {  // of a column: its plain colour, whatever glints it holds
        std::vector<glm::u8vec4> column;
        for (int y = 0; y < kSize.y; ++y) column.push_back(image.at(x, y));
        std::sort(column.begin(), column.end(),
                  [](auto a, auto b) { return a.x + a.y + a.z < b.x + b.y + b.z; });
        return column[column.size() / 2];
    };
    struct Band {
        int column;
        glm::vec4 want;
        const char* what;
    } bands[] = {
        {100, deep, "the middle"},
        {160, glm::mix(deep, bank, 0.593f), "halfway to the bank"},
        {185, glm::mix(deep, bank, 0.961f), "by the bank, short of the foam"},
        {199, foam, "the foam at the edge"},
    };
    for (const Band& b : bands)
        EXPECT_TRUE(close(median(b.column), b.want)) << b.what << ": " << show(median(b.column));

    // Glints: a few per cent of the middle, each well lighter than the water round it.
    int glints = 0, pixels = 0;
    for (int x = 40; x < 160; ++x) {
        const glm::u8vec4 plain = median(x);
        for (int y = 0; y < kSize.y; ++y, ++pixels) glints += image.at(x, y).x > plain.x + 40;
    }
    EXPECT_GT(glints, pixels / 200) << glints << " of " << pixels;
    EXPECT_LT(glints, pixels / 12) << glints << " of " << pixels;

    // Two wake lines 0.75 out, 4 units behind the board (z 1), none 4 units ahead (z 9):
    // the least red along a unit of each, which a glint cannot lift.
    auto least = [&](int x, int y) {
        int red = 255;
        for (int dy = -5; dy <= 5; ++dy) red = std::min<int>(red, image.at(x, y + dy).x);
        return red;
    };
    for (int x : {92, 107}) {
        EXPECT_GT(least(x, 140), 160) << "behind, at " << x;
        EXPECT_LT(least(x, 60), 60) << "ahead, at " << x;
    }
}
