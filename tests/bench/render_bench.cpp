// Drawing benchmarks on the software driver, offscreen at 540 × 960:
// a run scene as heavy as the game's, and a full screen of interface.
// Set RIPPLE_BENCH_SHOTS to a folder to keep a picture of each.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/ui_batch.h"
#include "run_scene.h"

namespace {

constexpr glm::ivec2 kPhone(540, 960);

struct Screen {
    Window window{{.title = "bench", .size = kPhone, .headless = true, .resizable = false}};
    Renderer renderer;
};

Screen& screen() {
    static Screen s;
    return s;
}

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
        auto t0 = std::chrono::steady_clock::now();
        draw();
        screen().renderer.finish();
        double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(t);
        ms.push_back(t * 1000);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["draws"] = screen().renderer.stats().draws;
    state.counters["triangles"] = screen().renderer.stats().triangles;
}

void BM_RunScene(benchmark::State& state) {
    Screen& s = screen();
    RunScene scene(kPhone);
    DrawList list;
    float t = 0;
    scene.build(list, t);
    s.renderer.render(list, kPhone);  // uploads meshes before timing
    timeFrames(state, [&] {
        t += 0.02f;
        scene.build(list, t);
        s.renderer.render(list, kPhone);
    });
    state.counters["items"] = double(scene.itemCount());
    shot("run_scene.png");
}
BENCHMARK(BM_RunScene)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A result screen over the run: backdrop, dialog, ribbon, numbers, reward cells,
// buttons, a scroll list and text, all from one kit atlas and the glyph atlas.
void BM_InterfaceScreen(benchmark::State& state) {
    Screen& s = screen();
    static Font font(Font::defaultFiles());
    auto kit = std::make_shared<Texture>(glm::ivec2(64), TextureFormat::Rgba8);
    std::fill(kit->editPixels().begin(), kit->editPixels().end(), 255);
    Sprite panel{kit, {0, 0, 0.5f, 0.5f}, {12, 12, 12, 12}, {32, 32}};
    UiBatch ui;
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
        ui.setClip({-220, -240, 220, -140});  // a scrolling list of rows
        for (int i = 0; i < 8; ++i) {
            float y = -150 - i * 30.0f;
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
    v.projection = glm::orthoLH_NO(-360.0f, 360.0f, -360.0f / aspect, 360.0f / aspect, -5000.0f, 5000.0f);
    v.background = {0.1f, 0.4f, 0.7f, 1};
    DrawList list;
    list.addPass(v).ui = &ui;
    timeFrames(state, [&] {
        fill();
        s.renderer.render(list, kPhone);
    });
    shot("interface.png");
}
BENCHMARK(BM_InterfaceScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
