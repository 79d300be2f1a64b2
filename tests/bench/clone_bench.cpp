// Cloning a pooled object of 50 scene objects, the size of a large obstacle
// group or a screen, must stay well under 100 µs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/data/method_binding.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace {

/// A typical piece of an obstacle: a few numbers, a name and two references.
class BenchPiece : public Component {
public:
    // The names given here are the ones writeGroupTemplates uses as XML attributes (speed, label,
    // owner, next, onHit), so a renamed field has to be renamed in those strings too. The hits
    // counter is left out of the description.
    static void describe(Type<BenchPiece>& type) {
        type.field("speed", &BenchPiece::speed);
        type.field("offset", &BenchPiece::offset);
        type.field("label", &BenchPiece::label);
        type.field("owner", &BenchPiece::owner);
        type.field("next", &BenchPiece::next);
        type.field("onHit", &BenchPiece::onHit);
        type.method("Hit", &BenchPiece::hit);
    }
    void hit() { ++hits; }

    float speed = 1;
    glm::vec3 offset{0};
    std::string label = "piece";
    Ref<SceneObject> owner;
    Ref<BenchPiece> next;
    MethodBinding onHit;
    int hits = 0;
};

// One root, 7 groups and 7 × 6 leaves: 1 + 7 + 42 = 50. The number is only reported as a counter,
// so it has to be changed by hand together with the loops in buildGroup.
constexpr int kObjects = 50;

/// A root with 7 groups of 7 pieces: 50 objects, each with a piece component.
SceneObject& buildGroup() {
    SceneObject& root = SceneObject::create("Group");
    auto& rootPiece = root.addComponent<BenchPiece>();
    // Links the leaves into one chain that runs across the groups: the first leaf points at the
    // root's piece, and the first leaf of a later group at the last leaf of the group before.
    // Group pieces are not part of the chain. Every reference stays inside the group being cloned.
    BenchPiece* previous = &rootPiece;
    for (int g = 0; g < 7; ++g) {
        SceneObject& group = SceneObject::create("Row", &root);
        auto& groupPiece = group.addComponent<BenchPiece>();
        groupPiece.owner = root;
        for (int i = 0; i < 6; ++i) {
            SceneObject& leaf = SceneObject::create("Piece", &group);
            leaf.setLocalPosition({float(i), 0, float(g)});
            auto& piece = leaf.addComponent<BenchPiece>();
            piece.owner = root;
            piece.next = *previous;
            piece.onHit = MethodBinding(rootPiece, "Hit");
            previous = &piece;
        }
    }
    return root;
}

void BM_CloneFiftyObjects(benchmark::State& state) {
    World world;
    SceneObject& original = buildGroup();
    int sinceStep = 0;
    for (auto _ : state) {
        SceneObject& copy = clone(original);
        benchmark::DoNotOptimize(&copy);
        // Destroying the copy is kept out of the timing, so the figure is for clone() alone.
        state.PauseTiming();
        destroyImmediate(copy);
        // The world steps once in 64 copies, so at most 64 × 50 = 3200 destroyed objects wait for
        // their memory to be freed.
        if (++sinceStep == 64) {
            world.step();  // frees the copies' memory
            sinceStep = 0;
        }
        state.ResumeTiming();
    }
    state.counters["objects"] = kObjects;
}
BENCHMARK(BM_CloneFiftyObjects)->Unit(benchmark::kMicrosecond);

/// The same group as a template: 7 uses of a row template of 7 objects.
void writeGroupTemplates(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "templates/Bench");
    std::ofstream row(root / "templates/Bench/Row.xml");
    row << "<Object name=\"Row\" owner=\"\">\n  <BenchPiece owner=\"$owner\" label=\"row\"/>\n";
    for (int i = 0; i < 6; ++i)
        row << "  <Object name=\"Piece\" at=\"" << i << " 0 0\"><BenchPiece speed=\"2\" next=\"@first\" "
            << "onHit=\"Hit\"/></Object>\n";
    // The object with the id comes after the six pieces that name it, so each "@first" refers
    // forward in the file.
    row << "  <Object id=\"first\" name=\"First\"><BenchPiece/></Object>\n</Object>\n";
    std::ofstream group(root / "templates/Bench/Group.xml");
    group << "<Object name=\"Group\">\n  <BenchPiece/>\n";
    for (int g = 0; g < 7; ++g) group << "  <Object use=\"Bench/Row\" at=\"0 0 " << g << "\"/>\n";
    group << "</Object>\n";
}

void BM_InstantiateFiftyObjectTemplate(benchmark::State& state) {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "ripple-bench-content";
    writeGroupTemplates(root);
    // The files have to be written and the content root set before the first instantiate, which
    // finds "Bench/Group" under that root.
    content::setRoot(root.string());
    World world;
    TemplateRef group("Bench/Group");
    int objects = 0;
    int sinceStep = 0;
    for (auto _ : state) {
        SceneObject& copy = group.instantiate();
        benchmark::DoNotOptimize(&copy);
        state.PauseTiming();
        // Read while the copy is alive; the world holds nothing else that this benchmark made,
        // apart from destroyed copies awaiting a step.
        objects = int(world.objectCount());
        destroyImmediate(copy);
        if (++sinceStep == 64) {
            world.step();
            sinceStep = 0;
        }
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_InstantiateFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

RIPPLE_TYPE(BenchPiece);
