// What a step costs: idle objects should cost nothing, and a thousand
// trivial updates well under 20 µs.
#include <benchmark/benchmark.h>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace {
/// A component with no per-frame hook, like most of a scene.
struct Idle : Component {
    int value = 0;
};

struct Counter : Component {
    static inline int64_t total = 0;
    void onUpdate() override { ++total; }
};

void build(int idle, int updating) {
    for (int i = 0; i < idle; ++i) {
        SceneObject& o = SceneObject::create("idle");
        o.addComponent<Idle>();
    }
    for (int i = 0; i < updating; ++i) SceneObject::create("busy").addComponent<Counter>();
}

void BM_StepWithIdleObjects(benchmark::State& state) {
    World world;
    build(int(state.range(0)), 0);
    world.run(2);  // starts done, empty hooks found out
    for (auto _ : state) world.step();
    state.counters["objects"] = double(world.objectCount());
}
BENCHMARK(BM_StepWithIdleObjects)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StepWithTrivialUpdates(benchmark::State& state) {
    World world;
    build(0, int(state.range(0)));
    world.run(2);
    for (auto _ : state) world.step();
    benchmark::DoNotOptimize(Counter::total);
}
BENCHMARK(BM_StepWithTrivialUpdates)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroyObjects(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) destroy(SceneObject::create("short").addComponent<Counter>().object());
        world.step();
    }
}
BENCHMARK(BM_CreateAndDestroyObjects)->Unit(benchmark::kMicrosecond);
}  // namespace
