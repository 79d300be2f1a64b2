// What the interface costs each frame without a GPU: laying out and batching
// the sample screen (a list panel, a dialog, a scroll list of rows), once and
// stacked four deep as a busy menu would be.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "built_content.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_layout.h"
#include "engine/data/templates.h"
#include "engine/render/backend/draw_list.h"
#include "engine/scene/world.h"

namespace {

void BM_CanvasLayoutAndBatch(benchmark::State& state) {
    useBuiltContent();
    World world;
    Canvas::setScreenPixels({540, 960});
    for (int i = 0; i < state.range(0); ++i) content::instantiate("Sample/Screen");
    world.run(2);
    DrawList list;
    for (auto _ : state) {
        list.clear();
        Canvas::drawAll(list);
        benchmark::DoNotOptimize(list.passes.data());
    }
    state.counters["graphics"] = double(CanvasLayout::last().nodes.size());
    state.counters["draws"] = Canvas::lastBatchDraws();
}
BENCHMARK(BM_CanvasLayoutAndBatch)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
