#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/canvas/canvas.h"
#include "engine/core/fault.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/trail_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace {

/// Writes every trigger call as "step:self>other:phase".
class Gatekeeper : public Component {
public:
    Gatekeeper(std::vector<std::string>& log, const int& step) : log_(log), step_(step) {}

private:
    void onTriggerEnter(Collider& other) override { note(other, "enter"); }
    void onTriggerExit(Collider& other) override { note(other, "exit"); }
    void note(Collider& other, const char* phase) {
        log_.push_back(std::to_string(step_) + ":" + name() + ">" + other.name() + ":" + phase);
    }
    std::vector<std::string>& log_;
    const int& step_;
};

/// Runs forward and a little down after the contacts of each step, as the
/// game's runner does, so that its move is swept by the next step's contacts
/// (across an origin shift at the step's end). It keeps a world point of its
/// own (where it started) that it must carry across origin shifts.
class Runner : public Component {
public:
    glm::vec3 home{0};

private:
    void onEnabled() override { home = object().position(); }
    void onLateUpdate() override { getComponent<CharacterController>()->move({0.02f, -0.1f, 1.4f}); }
    void onOriginShift(glm::vec3 offset) override { home -= offset; }
};

/// What a run left behind, in the coordinates the world started with.
struct Outcome {
    std::vector<std::string> contacts;
    glm::vec3 runner{0}, home{0}, moved{0}, particle{0}, trail{0}, screen{0};
    bool grounded = false;
    int hooksInInactive = 0;
};

class Counting : public Component {
public:
    int calls = 0;

private:
    void onOriginShift(glm::vec3) override { ++calls; }
};

/// 120 steps of a runner through three trigger gates far from the origin,
/// with a tween, world-space particles and a trail under way. `shifts` gives
/// the steps after which the origin moves (twice in a step when listed twice).
Outcome ride(const std::vector<int>& shifts) {
    World world;
    Random::seed(7);
    Outcome out;
    int step = 0;
    const glm::vec3 far{30000, 0, 52000};
    SceneObject& floor = SceneObject::create("Floor");
    floor.setPosition(far + glm::vec3(0, -0.5f, 100));
    floor.addComponent<BoxCollider>().size = {40, 1, 400};
    for (float z : {12.f, 30.5f, 55.f}) {
        SceneObject& gate = SceneObject::create("Gate" + std::to_string(int(z)));
        gate.setPosition(far + glm::vec3(0, 1, z));
        auto& box = gate.addComponent<BoxCollider>();
        box.size = {6, 3, 0.2f};  // thinner than a step: only a sweep meets it
        box.isTrigger = true;
        gate.addComponent<Gatekeeper>(out.contacts, step);
    }
    SceneObject& runner = SceneObject::create("Runner");
    runner.setPosition(far + glm::vec3(0, 0.05f, 0));
    runner.addComponent<CharacterController>().center = {0, 1, 0};
    auto& run = runner.addComponent<Runner>();
    SceneObject& sensor = SceneObject::create("Sensor", &runner);
    sensor.setLocalPosition({0, 1, 0.3f});
    auto& box = sensor.addComponent<BoxCollider>();
    box.size = {0.5f, 1, 0.2f};
    box.isTrigger = true;

    SceneObject& marker = SceneObject::create("Marker");
    marker.setPosition(far);
    tween::move(marker, far + glm::vec3(4, 2, 60), 1.5f).ease(Ease::Linear);

    SceneObject& sparks = SceneObject::create("Sparks", &runner);
    auto& particles = sparks.addComponent<ParticleSystem>();
    particles.simulationSpace = ParticleSpace::World;
    particles.startLifetimeMin = particles.startLifetimeMax = 10;
    particles.emit(1);
    sparks.addComponent<TrailRenderer>();

    SceneObject& screen = SceneObject::create("Screen");
    screen.addComponent<Canvas>();
    SceneObject& parked = SceneObject::create("Parked");
    auto& counting = SceneObject::create("Pooled", &parked).addComponent<Counting>();
    parked.setActive(false);  // as a pool parks what it has handed out before

    // Asked for in the update phase, as a game does; it happens at the step's end.
    world.addSystem(StepPhase::Update, "shifts", [&] {
        for (int at : shifts)
            if (at == step) world.shiftOrigin(float(step % 2 ? -1 : 1) * glm::vec3(1024, 0, 2048));
    });
    for (step = 0; step < 120; ++step) world.step();
    const glm::vec3 shift(world.originShift());
    out.runner = runner.position() + shift;
    out.home = run.home + shift;
    out.moved = marker.position() + shift;
    out.particle = particles.particles().at(0).position + shift;
    out.trail = sparks.getComponent<TrailRenderer>()->points().at(0).position + shift;
    out.screen = screen.position();
    out.grounded = runner.getComponent<CharacterController>()->isGrounded();
    out.hooksInInactive = counting.calls;
    return out;
}

void expectNear(glm::vec3 a, glm::vec3 b, const char* what) {
    // Positions near 60 km resolve to about 4 mm; a shift may round each once.
    EXPECT_NEAR(a.x, b.x, 0.02f) << what;
    EXPECT_NEAR(a.y, b.y, 0.02f) << what;
    EXPECT_NEAR(a.z, b.z, 0.02f) << what;
}

}  // namespace

TEST(OriginShift, ARunShiftedMidwayMeetsTheSameContactsAndEndsInTheSamePlaces) {
    Faults::reset();
    const Outcome plain = ride({});
    ASSERT_EQ(plain.contacts.size(), 12u) << "each gate: two enters and two exits";
    struct Case {
        const char* name;
        std::vector<int> shifts;
    };
    std::vector<int> everyStep(120);
    for (int i = 0; i < 120; ++i) everyStep[size_t(i)] = i;
    const Case cases[] = {
        {"as the runner crosses a gate", {8}},  // that step's move meets the first gate
        {"twice in one step", {5, 40, 40}},     // requests of one step add up
        {"every few steps", {3, 10, 17, 24, 31, 38, 45, 52, 59, 66, 73, 80, 87, 94}},
        {"every step", everyStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome shifted = ride(c.shifts);
        EXPECT_EQ(shifted.contacts, plain.contacts);
        expectNear(shifted.runner, plain.runner, "runner");
        expectNear(shifted.home, plain.home, "a component's own world point");
        expectNear(shifted.moved, plain.moved, "tween");
        expectNear(shifted.particle, plain.particle, "world particle");
        expectNear(shifted.trail, plain.trail, "trail");
        EXPECT_EQ(shifted.screen, plain.screen) << "a root canvas stays put";
        EXPECT_EQ(shifted.grounded, plain.grounded);
        const std::set<int> steps(c.shifts.begin(), c.shifts.end());
        EXPECT_EQ(shifted.hooksInInactive, int(steps.size())) << "one shift a step, inactive objects too";
    }
    EXPECT_EQ(Faults::count(), 0);
}

TEST(OriginShift, BetweenStepsItHappensAtOnceAndAddsUpInDoublePrecision) {
    World world;
    SceneObject& root = SceneObject::create("Root");
    root.setPosition({100, 5, 3000});
    SceneObject& child = SceneObject::create("Child", &root);
    child.setLocalPosition({0, 0, 2});
    std::vector<glm::vec3> heard;
    const int id = world.addOriginListener([&](glm::vec3 offset) {
        heard.push_back(offset);
        EXPECT_EQ(root.position().z, 3000) << "listeners hear before objects move";
    });
    world.shiftOrigin({0, 0, 2000});
    EXPECT_EQ(root.position(), glm::vec3(100, 5, 1000));
    EXPECT_EQ(child.position(), glm::vec3(100, 5, 1002));
    EXPECT_EQ(child.localPosition(), glm::vec3(0, 0, 2));
    world.removeOriginListener(id);
    world.shiftOrigin({0, 0, 0.1f});
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_DOUBLE_EQ(world.originShift().z, 2000 + double(0.1f));
}

TEST(OriginShift, ASceneLoadBringsTheOriginBackForWhatIsKeptAndWhatComes) {
    World world;
    Scenes::setLoader([](int) { SceneObject::create("Fresh").setPosition({0, 0, 5}); });
    SceneObject& kept = SceneObject::create("Kept");
    kept.setPosition({1, -300, 3});
    kept.keepAcrossLoads();
    SceneObject::create("Old").setPosition({0, 0, 2500});
    world.shiftOrigin({0, 0, 2000});
    world.shiftOrigin({-1000, 0, 2000});
    EXPECT_EQ(kept.position(), glm::vec3(1001, -300, -3997));
    Scenes::load(1);
    for (int i = 0; i < 3; ++i) world.step();
    Scenes::setLoader(nullptr);
    EXPECT_EQ(kept.position(), glm::vec3(1, -300, 3));
    EXPECT_EQ(world.originShift(), glm::dvec3(0));
    SceneObject* fresh = SceneObject::find("Fresh");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->position(), glm::vec3(0, 0, 5));
    EXPECT_FALSE(SceneObject::find("Old"));
}
