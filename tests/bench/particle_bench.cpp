// What effects cost: a step of busy particle systems and trails, and building
// their triangles for one camera (no GL).
#include <benchmark/benchmark.h>

#include "engine/render/backend/draw_list.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

// `count` looping systems of about 100 particles each, with a trail, in front of a camera.
void fill(int count) {
    SceneObject& eye = SceneObject::create("Camera");
    eye.addComponent<Camera>();
    for (int i = 0; i < count; ++i) {
        SceneObject& o = SceneObject::create("Effect");
        o.setPosition({float(i % 5) * 4 - 8, 0, 20 + float(i / 5) * 5});
        auto& ps = o.addComponent<ParticleSystem>();
        ps.shape = ParticleShape::Sphere;
        ps.rateOverTime = 50;
        ps.startLifetimeMin = 1.5f, ps.startLifetimeMax = 2.5f;
        ps.gravityModifier = 0.2f;
        o.addComponent<TrailRenderer>();
    }
}

void BM_ParticleStep(benchmark::State& state) {
    World world;
    fill(int(state.range(0)));
    world.run(150);  // 3 s: the systems are full
    for (auto _ : state) world.step();
    int particles = 0;
    for (const auto& d : World::current().service<RenderScene>().drawables())
        if (auto* ps = dynamic_cast<const ParticleSystem*>(d.get())) particles += ps->particleCount();
    state.counters["particles"] = particles;
}
BENCHMARK(BM_ParticleStep)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_ParticleDrawList(benchmark::State& state) {
    World world;
    fill(int(state.range(0)));
    world.run(150);  // 3 s: the systems are full
    DrawList list;
    for (auto _ : state) {
        list.clear();
        World::current().service<RenderScene>().build(list, 0);
        benchmark::DoNotOptimize(list.dynamicVertices.data());
    }
    state.counters["vertices"] = double(list.dynamicVertices.size());
}
BENCHMARK(BM_ParticleDrawList)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
