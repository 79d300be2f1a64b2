// What a track query costs: one runner asks every step where it is on a
// piece of many short segments, as lane running does.
#include <benchmark/benchmark.h>

#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/ground/track_info.h"
#include "run/track/ground/track_runner.h"

namespace {

struct BenchRunner : TrackRunner {
    float spacing = 3;
    int currentLane = 0;
    float laneSpacing() const override { return spacing; }
    void setLaneSpacing(float s) override { spacing = s; }
    int lane() const override { return currentLane; }
    void setLane(int l) override { currentLane = l; }
    float globalRunSpeed() const override { return 25; }
    void setMoveSpeed(float) override {}
};

/// A gently curving piece of `nodes` nodes, 4 units apart.
Ground& curvedPiece(int nodes) {
    SceneObject& root = SceneObject::create("Road_1_1");
    GroundTrackNode path;
    glm::vec3 at(0);
    float heading = 0;
    for (int i = 0; i < nodes; ++i) {
        SceneObject& node = SceneObject::create("node", &root);
        node.setLocalPosition(at);
        node.setLocalRotation(math::lookRotation({std::sin(heading), 0, std::cos(heading)}));
        path.nodes.push_back(node);
        heading += 0.01f;
        at += 4.f * glm::vec3(std::sin(heading), 0, std::cos(heading));
    }
    Ground& ground = root.addComponent<Ground>();
    ground.trackNodes.push_back(path);
    ground.SetTrackNode(1);
    return ground;
}

void BM_TrackQueryAlongAPiece(benchmark::State& state) {
    World world;
    auto save = SaveStore::open({});
    Ground& piece = curvedPiece(int(state.range(0)));
    BenchRunner& runner = SceneObject::create("Player").addComponent<BenchRunner>();
    GroundManager& manager = SceneObject::create("GroundManager").addComponent<GroundManager>();
    manager.curGround = &piece;
    const int segments = int(piece.trackNode.size()) - 1;
    int k = 0;
    for (auto _ : state) {
        // Walk the road, a little off the centre line, then start over.
        if (++k >= segments * 4) {
            k = 0;
            piece.startNodeId = 0;
        }
        SceneObject& a = *piece.trackNode[k / 4];
        const glm::vec3 p = a.position() + a.right() * 1.5f + a.forward() * float(k % 4);
        benchmark::DoNotOptimize(manager.GetMoveDirection(p, true, &runner));
    }
}
BENCHMARK(BM_TrackQueryAlongAPiece)->Arg(60)->Arg(600)->Unit(benchmark::kNanosecond);

}  // namespace
