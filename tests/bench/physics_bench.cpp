#include <benchmark/benchmark.h>

#include "../engine/physics/run_course.h"

// The capsule's 5 km run at 70 units a second: a character move, a sensor
// move and a contact pass each step, over chained mesh pieces with gates.
static void BM_PhysicsRunFiveKilometres(benchmark::State& state) {
    for (auto _ : state) {
        run_course::Course course;
        const run_course::Stats stats = course.run(5000);
        benchmark::DoNotOptimize(stats);
        state.counters["steps"] = stats.steps;
        state.counters["us_per_step"] = benchmark::Counter(
            stats.steps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
            benchmark::Counter::OneK::kIs1000);
    }
}
BENCHMARK(BM_PhysicsRunFiveKilometres)->Unit(benchmark::kMillisecond);

// The ground probe lane running makes for every runner, every step.
static void BM_PhysicsGroundRay(benchmark::State& state) {
    run_course::Course course;
    const LayerMask ground = layers::mask({"Ground"});
    float z = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(course.world().raycast({1, 20, z}, {0, -1, 0}, 100, ground));
        z = z > 300 ? 0 : z + 1.4f;
    }
}
BENCHMARK(BM_PhysicsGroundRay);
