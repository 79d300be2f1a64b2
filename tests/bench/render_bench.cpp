// Drawing benchmarks on the software driver, offscreen at 540 × 960:
// a run scene as heavy as the game's, and a full screen of interface.
// Set RIPPLE_BENCH_SHOTS to a folder to keep a picture of each.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/window.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/renderer.h"
#include "engine/render/backend/texture.h"
#include "engine/render/backend/ui_batch.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_layout.h"
#include "engine/scene/world.h"
#include "run_scene.h"

namespace {

constexpr glm::ivec2 kPhone(540, 960);

// Members are built in the order they are declared and destroyed in reverse, so the window exists
// before the renderer is made and until after it is gone. Keep this order.
struct Screen {
    Window window{{.title = "bench", .size = kPhone, .headless = true, .resizable = false}};
    Renderer renderer;
};

// Built on the first call and shared by both benchmarks. They call it before their timed loops, so
// opening the window and setting up the renderer is not measured.
Screen& screen() {
    static Screen s;
    return s;
}

// Reads back what the renderer drew last, so call it straight after rendering at kPhone size.
// Without the environment variable it does nothing.
void shot(const char* name) {
    if (const char* dir = std::getenv("RIPPLE_BENCH_SHOTS"))
        Renderer::savePng(screen().renderer.readPixels(kPhone), std::string(dir) + "/" + name);
}

// Times each frame through glFinish and reports the median, which a busy
// machine disturbs less than the mean.
template <typename Draw>
void timeFrames(benchmark::State& state, Draw draw) {
    std::vector<double> ms;
    for (auto _ : state) {
        // The clock covers everything draw() does on the processor as well as the drawing, so a
        // caller that rebuilds its list inside draw() has that work counted.
        auto t0 = std::chrono::steady_clock::now();
        draw();
        // Waits until the drawing is done. Without it the clock would stop once the commands were
        // handed over, not when the frame was finished.
        screen().renderer.finish();
        double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // Takes seconds, while the list for the median holds milliseconds. The value counts only
        // for benchmarks registered with UseManualTime, as both callers are.
        state.SetIterationTime(t);
        ms.push_back(t * 1000);
    }
    std::sort(ms.begin(), ms.end());
    // For an even number of frames this is the upper of the two middle values: with 4 frames it
    // takes index 2, the third smallest. The check for an empty list guards the index.
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["draws"] = screen().renderer.stats().draws;
    state.counters["triangles"] = screen().renderer.stats().triangles;
}

// The run with its interface over it, at phone, tall phone and tablet sizes:
// outlined Chinese text, a sliced dialog, a clipped list and a coin model
// between the dialog and a ribbon in front of it.
void sampleShots(const char* dir) {
    static Font font(Font::defaultFiles());
    auto kit = std::make_shared<Texture>(glm::ivec2(32), TextureFormat::Rgba8);
    for (int y = 0; y < 32; ++y)  // a rounded, lit panel: bright top, darker lip at the bottom
        for (int x = 0; x < 32; ++x) {
            // Distance from a box reaching 9.5 texels either way from the centre, with corners
            // rounded by a radius of 6. Texel (0, 15) gives (6, 0), length 6, and is inside; the
            // corner (0, 0) gives (6, 6), length about 8.5, and becomes transparent.
            glm::vec2 d = glm::max(glm::abs(glm::vec2(x, y) - 15.5f) - 9.5f, glm::vec2(0));
            bool inside = glm::length(d) <= 6;
            uint8_t shade = uint8_t(y > 25 ? 200 : 255);
            uint8_t* p = &kit->editPixels()[size_t(y * 32 + x) * 4];
            p[0] = p[1] = p[2] = shade;
            p[3] = inside ? 255 : 0;
        }
    kit->filter = TextureFilter::Linear;
    Sprite panel{kit, {0, 0, 1, 1}, {12, 12, 12, 12}, {32, 32}};
    MeshData coinShape;  // a thick disc facing the reader
    for (int i = 0; i < 24; ++i) {
        float a = 2 * float(M_PI) * i / 24, b = 2 * float(M_PI) * (i + 1) / 24;
        glm::vec3 p0(std::cos(a), std::sin(a), 0), p1(std::cos(b), std::sin(b), 0);
        // Each slice brings its own three vertices, 72 in all, so base is the index of the slice's
        // first one and has to be taken before the insert.
        uint32_t base = uint32_t(coinShape.positions.size());
        coinShape.positions.insert(coinShape.positions.end(),
                                   {{0, 0, -0.2f}, p1 + glm::vec3(0, 0, -0.2f), p0 + glm::vec3(0, 0, -0.2f)});
        coinShape.indices.insert(coinShape.indices.end(), {base, base + 1, base + 2});
    }
    Mesh coin(coinShape);
    coin.recalculateNormals();
    Material gold("Lit");
    gold.setColor("_Color", {1, 0.78f, 0.15f, 1});
    gold.setFloat("_Cull", 0);

    for (glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(720, 1600), glm::ivec2(768, 1024)}) {
        // Each size gets a world of its own, declared before the scene that puts its objects
        // there, so props of one picture do not show up in the next.
        World world;
        RunScene scene(size);
        DrawList list;
        scene.build(list, 3.2f);
        // Design units: 720 × 1280 fit inside the screen, the rest of the screen extends them.
        float scale = std::min(size.x / 720.0f, size.y / 1280.0f);
        // Half the visible area in design units. At 720 × 1600 the scale is min(1, 1.25) = 1 and
        // half is (360, 800), so height is gained; at 768 × 1024 it is min(1.07, 0.8) = 0.8 and
        // half is (480, 640), so width is gained.
        glm::vec2 half = glm::vec2(size) / scale * 0.5f;
        View canvas;
        canvas.projection = glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -5000.0f, 5000.0f);
        // Keeps the picture of the run that the earlier pass has drawn; clearing here would leave
        // the interface on a plain background.
        canvas.clearColor = false;
        Pass& ui = list.addPass(canvas);
        // Scaled by 80, the coin's face at z = -0.2 lands at -16, between the dialog at depth 100
        // and the ribbon at -100. The projection is left-handed, so smaller depths are nearer.
        list.add(ui, coin, gold,
                 glm::translate(glm::mat4(1), {0, 60, 0}) * glm::scale(glm::mat4(1), glm::vec3(80)));
        UiBatch batch;
        batch.image({-half.x, -half.y, half.x, half.y}, {}, {0.05f, 0.1f, 0.25f, 0.35f});  // dim the run
        batch.setDepth(100);                                                               // behind the coin
        batch.sliced({-280, -330, 280, 300}, panel, {1, 0.96f, 0.86f, 1}, 2);
        batch.setDepth(-100);  // in front of it
        batch.sliced({-200, 110, 200, 200}, panel, {0.93f, 0.33f, 0.3f, 1}, 1.6f);
        batch.text(
            font.layout("本次成绩", {.size = 56, .outline = 4, .wrapWidth = 400, .align = TextAlign::Center}),
            {-200, 190}, glm::vec4(1), {0.45f, 0.08f, 0.08f, 1});
        batch.setDepth(0);
        batch.text(
            font.layout("12 480", {.size = 80, .outline = 6, .wrapWidth = 560, .align = TextAlign::Center}),
            {-280, -25}, {1, 0.82f, 0.2f, 1}, {0.45f, 0.22f, 0, 1});
        // Rows are 34 units apart from -140 down. The fourth covers -242 to -272 and is cut at
        // -250; the last two lie wholly below the clip.
        batch.setClip({-240, -250, 240, -140});
        for (int i = 0; i < 6; ++i) {
            float y = -140 - i * 34.0f;
            batch.sliced({-240, y - 30, 240, y}, panel, {0.98f, 0.9f, 0.75f, 1}, 0.8f);
            batch.text(font.layout(fmt::format("第{}名  溜溜  {}", i + 1, 9000 - i * 731), {.size = 24}),
                       {-220, y - 2}, {0.35f, 0.25f, 0.15f, 1});
        }
        // The buttons reach down to -320, below the list's clip, so the clip has to be lifted
        // before they are added.
        batch.noClip();
        batch.sliced({-250, -320, -20, -262}, panel, {0.25f, 0.6f, 1, 1}, 1.4f);
        batch.sliced({20, -320, 250, -262}, panel, {0.35f, 0.8f, 0.3f, 1}, 1.4f);
        batch.text(
            font.layout("返回", {.size = 36, .outline = 3, .wrapWidth = 230, .align = TextAlign::Center}),
            {-250, -268}, glm::vec4(1), {0.1f, 0.2f, 0.5f, 1});
        batch.text(
            font.layout("再来一次", {.size = 36, .outline = 3, .wrapWidth = 230, .align = TextAlign::Center}),
            {20, -268}, glm::vec4(1), {0.1f, 0.35f, 0.1f, 1});
        // The pass holds a pointer to the batch, which therefore has to live, filled, until
        // renderToImage has returned.
        ui.ui = &batch;
        Renderer::savePng(screen().renderer.renderToImage(list, size),
                          fmt::format("{}/sample_{}x{}.png", dir, size.x, size.y));
    }
}

void BM_RunScene(benchmark::State& state) {
    Screen& s = screen();
    World world;
    RunScene scene(kPhone);
    DrawList list;
    float t = 0;
    scene.build(list, t);
    s.renderer.render(list, kPhone);  // uploads meshes before timing
    timeFrames(state, [&] {
        // Time moves on by a fixed 0.02 s a frame, however long the frame took, so runs go through
        // the same sequence of scenes on a fast or a slow machine.
        t += 0.02f;
        scene.build(list, t);
        s.renderer.render(list, kPhone);
    });
    state.counters["items"] = double(scene.itemCount());
    // Taken before sampleShots, which renders other scenes at other sizes with the same renderer.
    shot("run_scene.png");
    if (const char* dir = std::getenv("RIPPLE_BENCH_SHOTS")) sampleShots(dir);
}
BENCHMARK(BM_RunScene)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A result screen over the run: backdrop, dialog, ribbon, numbers, reward cells,
// buttons, a scroll list and text, all from one kit atlas and the glyph atlas.
void BM_InterfaceScreen(benchmark::State& state) {
    Screen& s = screen();
    static Font font(Font::defaultFiles());
    auto kit = std::make_shared<Texture>(glm::ivec2(64), TextureFormat::Rgba8);
    // The whole atlas is opaque white, so each element shows just the colour it is given.
    std::fill(kit->editPixels().begin(), kit->editPixels().end(), 255);
    // The sprite is the first quarter of the atlas: half of 64 texels each way, which gives the 32
    // × 32 size.
    Sprite panel{kit, {0, 0, 0.5f, 0.5f}, {12, 12, 12, 12}, {32, 32}};
    UiBatch ui;
    // Rebuilds the whole interface from empty. It is called inside the timed frame, so laying out
    // the text and batching are measured along with drawing.
    auto fill = [&] {
        ui.clear();
        ui.image({-360, -640, 360, 640}, {kit}, {0, 0, 0, 0.45f});  // dimmer over the game
        ui.sliced({-250, -330, 250, 300}, panel, {1, 0.96f, 0.86f, 1}, 2);
        ui.sliced({-200, 250, 200, 340}, panel, {0.93f, 0.33f, 0.3f, 1}, 2);
        ui.text(font.layout("本次成绩", {.size = 52, .outline = 4}), {-104, 326}, glm::vec4(1),
                {0.5f, 0.1f, 0.1f, 1});
        ui.text(font.layout("12 480", {.size = 120, .outline = 8}), {-170, 220}, {1, 0.8f, 0.2f, 1},
                {0.5f, 0.25f, 0, 1});
        ui.text(font.layout("最高分 31 905", {.size = 30}), {-90, 80}, {0.5f, 0.4f, 0.3f, 1});
        for (int i = 0; i < 3; ++i) {
            float x = -225 + i * 155.0f;
            ui.sliced({x, -120, x + 140, 30}, panel, {0.98f, 0.9f, 0.75f, 1}, 1.5f);
            ui.text(font.layout(fmt::format("x{}", 236 - i * 100), {.size = 34, .outline = 3}), {x + 30, -70},
                    glm::vec4(1), {0.1f, 0.1f, 0.3f, 1});
        }
        // Eight rows are added but only the first three, from -150 down to -234, fall within the
        // clip. The fourth starts at its lower edge, -240, so the rest cost batching without being
        // seen.
        ui.setClip({-220, -240, 220, -140});  // a scrolling list of rows
        for (int i = 0; i < 8; ++i) {
            float y = -150 - i * 30.0f;
            // The filled part grows from 0.3 in the first row to 0.3 + 0.08 × 7 = 0.86 in the
            // last, so it stays below full.
            ui.filled({-210, y - 24, 210, y}, panel, {0.8f, 0.9f, 1, 1}, FillMethod::Horizontal,
                      0.3f + 0.08f * i);
            ui.text(font.layout(fmt::format("第{}名 溜溜 {}", i + 1, 9000 - i * 731), {.size = 22}),
                    {-200, y}, {0.2f, 0.2f, 0.3f, 1});
        }
        ui.noClip();
        ui.sliced({-230, -320, -20, -250}, panel, {0.25f, 0.6f, 1, 1}, 2);
        ui.sliced({20, -320, 230, -250}, panel, {0.35f, 0.8f, 0.3f, 1}, 2);
        ui.text(font.layout("返回", {.size = 40, .outline = 3}), {-165, -262}, glm::vec4(1),
                {0.1f, 0.2f, 0.5f, 1});
        ui.text(font.layout("再来一次", {.size = 40, .outline = 3}), {45, -262}, glm::vec4(1),
                {0.1f, 0.35f, 0.1f, 1});
        for (int i = 0; i < 2; ++i) {  // currency pills at the top
            float x = -340 + i * 260.0f;
            ui.sliced({x, 560, x + 230, 620}, panel, {0.1f, 0.15f, 0.3f, 0.75f}, 2);
            ui.text(font.layout(i ? "42" : "8 650", {.size = 34, .outline = 2}), {x + 90, 608}, glm::vec4(1),
                    glm::vec4(0, 0, 0, 1));
        }
    };
    View v;
    float aspect = float(kPhone.x) / kPhone.y;  // 720 design units across, more or less height
    // The aspect is 540 / 960 = 0.5625, so the half height is 360 / 0.5625 = 640, which is the
    // extent of the dimmer above.
    v.projection = glm::orthoLH_NO(-360.0f, 360.0f, -360.0f / aspect, 360.0f / aspect, -5000.0f, 5000.0f);
    v.background = {0.1f, 0.4f, 0.7f, 1};
    DrawList list;
    // The pass is added once and points at the batch, which fill() empties and refills in place,
    // so the list itself need not be rebuilt each frame.
    list.addPass(v).ui = &ui;
    timeFrames(state, [&] {
        fill();
        s.renderer.render(list, kPhone);
    });
    shot("interface.png");
}
BENCHMARK(BM_InterfaceScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
