// What animation costs a step: runners on the runner controller (one model's
// bones each, off screen), and a screen's worth of tweens.
#include <benchmark/benchmark.h>

#include "built_content.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/pose_mixer.h"
#include "engine/animation/tween.h"
#include "engine/render/models/model_asset.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

// The controller and the model asset are each loaded once, before the timed loop, and shared by
// every runner, so the figure holds no loading.
void BM_RunnersAnimating(benchmark::State& state) {
    World world;
    useBuiltContent();
    auto asset = ModelAsset::load("models/otter.glb");
    auto controller = AnimatorController::load("animation/player_normal.controller.json");
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& runner = asset->instantiate();
        auto& animator = runner.addComponent<Animator>();
        animator.model.path = "models/otter.glb";
        animator.setController(controller);
    }
    // Two untimed steps keep what the components do on their first steps out of the measurement.
    world.run(2);
    // Only the first runner's bone is watched. If it is not found the loop skips it, low and high
    // keep their starting values, and the counter shows about -2e9 instead of a few centimetres.
    SceneObject* hips = PoseMixer::resolve(*world.roots().front(), "Hips");
    float low = 1e9f, high = -1e9f;
    for (auto _ : state) {
        world.step();
        if (hips)
            low = std::min(low, hips->localPosition().y), high = std::max(high, hips->localPosition().y);
    }
    state.counters["runners"] = double(state.range(0));
    state.counters["hips_bob_m"] = high - low;  // shows the bones move
}
BENCHMARK(BM_RunnersAnimating)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_Tweens(benchmark::State& state) {
    World world;
    std::vector<SceneObject*> objects;
    for (int i = 0; i < state.range(0); ++i) objects.push_back(&SceneObject::create("icon"));
    // A tween lasts 0.5 s, far less than the loop may run, so it is set to loop; finished tweens
    // would leave later steps nothing to measure.
    for (SceneObject* o : objects) tween::scale(o, 1.2f, 0.5f).loops(-1, LoopType::Yoyo);
    world.run(2);
    for (auto _ : state) world.step();
}
BENCHMARK(BM_Tweens)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
