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

#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

// A run scene through the components: road pieces, 400 coin triggers, ten
// runners that each move once and probe the ground four times a step, then
// the world's step with its contacts phase.
static void BM_PhysicsSceneStep(benchmark::State& state) {
    World world;
    auto mesh = std::make_shared<MeshData>(run_course::pieceMesh(run_course::Profile{}));
    for (int i = 0; i < 40; ++i) {
        SceneObject& piece = SceneObject::create("Piece");
        piece.setLayer(layers::index("Ground"));
        piece.setPosition({0, 0, float(i) * run_course::kPieceLength});
        piece.setLocalScale({1, 1, run_course::kStretch});
        piece.addComponent<MeshCollider>().setMesh(mesh);
    }
    for (int i = 0; i < 400; ++i) {
        SceneObject& coin = SceneObject::create("Coin");
        coin.setPosition({float(i % 3 - 1) * 3, 1, 10 + float(i) * 4.9f});
        auto& sphere = coin.addComponent<SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = 0.5f;
    }
    std::vector<CharacterController*> runners;
    for (int i = 0; i < 10; ++i) {
        SceneObject& runner = SceneObject::create("Runner");
        runner.setPosition({float(i % 3 - 1) * 3, 0.05f, float(i)});
        auto& controller = runner.addComponent<CharacterController>();
        controller.center = {0, 1, 0};
        runners.push_back(&controller);
    }
    const LayerMask ground = layers::mask({"Ground"});
    world.step();
    int steps = 0;
    for (auto _ : state) {
        for (CharacterController* runner : runners) {
            SceneObject& o = runner->object();
            if (o.position().z > 1800) o.setPosition({o.position().x, 0.05f, 0});
            runner->move({0, runner->isGrounded() ? 0 : -0.2f, 1.4f});
            const glm::vec3 p = o.position();
            for (glm::vec3 probe :
                 {glm::vec3(0, 10, 0), glm::vec3(0, 2, 0), glm::vec3(0, 1, -1.5f), glm::vec3(0, 1, 0)}) {
                benchmark::DoNotOptimize(Physics::raycast(p + probe, {0, -1, 0}, 100, ground));
            }
        }
        world.step();
        ++steps;
    }
    state.counters["colliders"] = double(World::current().service<Physics>().world().size());
}
BENCHMARK(BM_PhysicsSceneStep)->Unit(benchmark::kMicrosecond);
