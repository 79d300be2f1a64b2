// Particle systems and trails as the simulation sees them: counts, ends,
// replays from a seed, and the same answers whether or not frames are drawn.
#include "engine/render/renderers/particle_system.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/fault.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/window.h"
#include "engine/render/backend/renderer.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderers/trail_renderer.h"
#include "engine/scene/world.h"

namespace {

// Gives its tests a clean fault count, a fixed random seed and one world. A test configures a
// system through system(), advances time with steps(), then reads counts, positions and the
// playing state.
class ParticleSystemTest : public testing::Test {
protected:
    void SetUp() override {
        Faults::reset();
        Random::seed(7);
    }
    // A fault raised anywhere in a test fails it here, even when its counts came out right.
    void TearDown() override { EXPECT_EQ(Faults::count(), 0); }

    // A system that is set up before it plays, as a template would be.
    ParticleSystem& system(void (*setUp)(ParticleSystem&), glm::vec3 at = glm::vec3(0)) {
        SceneObject& o = SceneObject::create("Effect");
        // The object sleeps while it is set up, so the system starts playing with its final fields
        // and not with the defaults. Activating first would let a burst or delay be read before
        // setUp had written it.
        o.setActive(false);
        // Position comes before setUp, because a setUp that calls emit() needs its particles to
        // start at this place.
        o.setPosition(at);
        auto& ps = o.addComponent<ParticleSystem>();
        setUp(ps);
        o.setActive(true);
        return ps;
    }

    // One step is 0.02 s, so 25 steps make half a second and 50 make a second.
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }

    World world;
};

TEST_F(ParticleSystemTest, RateAndBurstsSetTheCountOverTime) {
    ParticleSystem& ps = system([](ParticleSystem& p) {
        p.rateOverTime = 10;
        p.bursts = {{.time = 0, .count = 5}, {.time = 0.7f, .count = 20}};
        p.duration = 2;
        // A lifetime of 10 s outlasts the 2.2 s simulated, so no particle dies and the count is
        // the total emitted so far.
        p.startLifetimeMin = p.startLifetimeMax = 10;
    });
    EXPECT_TRUE(ps.isPlaying());
    steps(1);
    EXPECT_EQ(ps.particleCount(), 5) << "the burst at 0 fires in the first step";
    steps(24);  // 0.5 s
    // After 25 steps the rate has given 0.5 s × 10 = 5 particles, on top of the 5 from the burst.
    EXPECT_EQ(ps.particleCount(), 5 + 5);
    steps(15);  // 0.8 s
    EXPECT_EQ(ps.particleCount(), 5 + 8 + 20) << "the burst at 0.7 s fires once";
    steps(70);  // 2.2 s: the cycle ended at 2 s and began again with its burst at 0
    // The rate keeps running across the cycle's end: 2.2 s × 10 = 22. The burst of 20 came once,
    // and the burst of 5 twice, at 0 and at 2 s.
    EXPECT_EQ(ps.particleCount(), 5 + 22 + 20 + 5);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_NEAR(ps.time(), 0.2f, 1e-3f);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSystem& ps = system([](ParticleSystem& p) {
        p.maxParticles = 8;
        // Emitting by hand works before the object is active, and the particles survive
        // activation. Of the 20 asked for, 8 fit.
        p.emit(20);
    });
    EXPECT_EQ(ps.particleCount(), 8);
}

TEST_F(ParticleSystemTest, NonLoopingSystemEndsThenDiesWithItsLastParticle) {
    ParticleSystem& ps = system([](ParticleSystem& p) {
        p.looping = false;
        p.duration = 1;
        p.startDelay = 0.5f;
        p.rateOverTime = 0;
        p.bursts = {{.time = 0.5f, .count = 3}};
        p.startLifetimeMin = p.startLifetimeMax = 2;
    });
    steps(25);  // the delay
    EXPECT_EQ(ps.particleCount(), 0);
    // The cycle clock stands at 0 until the delay is over, so burst times count from the end of
    // the delay.
    EXPECT_NEAR(ps.time(), 0, 1e-4f);
    // 26 steps reach 0.52 s of the cycle, just past the burst at 0.5 s.
    steps(26);
    EXPECT_EQ(ps.particleCount(), 3);
    steps(50);  // 1.5 s of cycle: the system has ended
    EXPECT_FALSE(ps.isPlaying());
    // Playing and alive are separate answers: emission stopped at 1 s, while particles born at 0.5
    // s with 2 s to live last until 2.5 s.
    EXPECT_TRUE(ps.isAlive()) << "its particles still fly";
    EXPECT_EQ(ps.particleCount(), 3);
    steps(75);  // 2 s after the burst
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isAlive());
}

TEST_F(ParticleSystemTest, StopKeepsParticlesClearRemovesThemPlayRestarts) {
    // 50 per second is exactly one particle per 0.02 s step, so counts can be compared with step
    // numbers.
    ParticleSystem& ps = system([](ParticleSystem& p) { p.rateOverTime = 50; });
    steps(10);
    int out = ps.particleCount();
    EXPECT_EQ(out, 10);
    ps.stop();
    steps(10);
    EXPECT_EQ(ps.particleCount(), out) << "stop only ends emission";
    EXPECT_TRUE(ps.isAlive());
    ps.clear();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isAlive());
    ps.play();
    steps(3);
    EXPECT_EQ(ps.particleCount(), 3);
    // Three steps give 0.06 s, so play() after stop() starts the clock from zero and does not
    // resume it.
    EXPECT_NEAR(ps.time(), 0.06f, 1e-4f);
}

TEST_F(ParticleSystemTest, InactiveObjectDoesNotSimulateAndReplaysOnActivation) {
    ParticleSystem& ps = system([](ParticleSystem& p) { p.rateOverTime = 50; });
    steps(5);
    ps.object().setActive(false);
    std::vector<glm::vec3> before;
    // Copied after deactivation, as the reference for the exact comparison below; not even one
    // step may move a particle.
    for (const auto& p : ps.particles()) before.push_back(p.position);
    steps(20);
    // Must hold before the loop, which indexes the particles by the size of the saved list.
    ASSERT_EQ(ps.particleCount(), 5);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(ps.particles()[i].position, before[i]);
    // Without this stop the system might merely have stayed playing; now only the activation can
    // have set it going again.
    ps.stop();
    ps.object().setActive(true);
    EXPECT_TRUE(ps.isPlaying()) << "play on awake plays whenever the object comes back";
}

TEST_F(ParticleSystemTest, GravityAndWorldSpace) {
    ParticleSystem& ps = system(
        [](ParticleSystem& p) {
            p.simulationSpace = ParticleSpace::World;
            p.shape = ParticleShape::Box;
            // An empty box and zero speed leave gravity as the only thing that moves the particle
            // from its starting place.
            p.shapeBox = glm::vec3(0);
            p.startSpeedMin = p.startSpeedMax = 0;
            p.gravityModifier = 1;
            p.rateOverTime = 0;
            p.emit(1);
        },
        {3, 4, 5});
    ps.object().setPosition({100, 0, 0});  // world particles stay behind
    steps(50);
    ASSERT_EQ(ps.particleCount(), 1);
    glm::vec3 at = ps.particles()[0].position;
    EXPECT_NEAR(at.x, 3, 1e-4f);
    // Stepping at 0.02 s can differ from the exact fall by about 9.81 × 1 × 0.02 / 2 = 0.098,
    // which the tolerance of 0.15 admits.
    EXPECT_NEAR(at.y, 4 - 0.5f * 9.81f, 0.15f);  // one second of fall, stepped
}

// The positions after a few seconds of a busy system, drawn or not.
std::vector<glm::vec3> run(uint64_t seed, bool drawn) {
    // Seeded here and not only in the fixture, since one test calls this several times and each
    // call must begin from the same random state.
    Random::seed(seed);
    // A world of its own for each call, so nothing from an earlier run takes part.
    World world;
    SceneObject& eye = SceneObject::create("Camera");
    eye.addComponent<Camera>();
    eye.setPosition({0, 0, -20});
    SceneObject& o = SceneObject::create("Effect");
    o.setPosition({0, 0, 10});
    auto& ps = o.addComponent<ParticleSystem>();
    ps.shape = ParticleShape::Sphere;
    ps.startSpeedMin = 1;
    ps.startLifetimeMin = 0.5f;
    ps.gravityModifier = 0.3f;
    ps.rateOverTime = 40;
    auto& trail = o.addComponent<TrailRenderer>();
    DrawList list;
    for (int i = 0; i < 150; ++i) {
        // The sway keeps the object moving, so the trail gets points to compare as well as the
        // particles.
        o.setPosition({std::sin(i * 0.1f) * 5, 0, 10});
        world.step();
        if (drawn) {
            // The list is emptied for each frame, so the check after the loop speaks of the last
            // frame alone.
            list.clear();
            World::current().service<RenderScene>().build(list, float(Time::now()));
        }
    }
    if (drawn) {
        EXPECT_FALSE(list.dynamicVertices.empty());
    }
    std::vector<glm::vec3> out;
    for (const auto& p : ps.particles()) out.push_back(p.position);
    for (const auto& p : trail.points()) out.push_back(p.position);
    return out;
}

TEST_F(ParticleSystemTest, SameSeedSameParticlesDrawnOrNot) {
    std::vector<glm::vec3> a = run(11, false);
    // Two empty lists would also be equal; this makes sure there is something to compare.
    ASSERT_GT(a.size(), 50u);
    // Positions must match exactly. Drawing that took a random number or moved a particle would
    // break this.
    EXPECT_EQ(run(11, true), a);
    EXPECT_NE(run(12, false), a);
}

TEST_F(ParticleSystemTest, TrailPointsExpireAndClearEmpties) {
    SceneObject& o = SceneObject::create("Runner");
    auto& trail = o.addComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 1;
    for (int i = 0; i < 20; ++i) {
        o.setPosition({0, 0, i * 0.5f});  // a point every other step
        world.step();
    }
    // Positions run from 0 to 9.5 in halves, so points fall at 0, 1, 2 up to 9: ten of them, none
    // yet 0.5 s old.
    EXPECT_EQ(trail.points().size(), 10u);
    // The object rests at 9.5, only half a unit from the last point at 9, which is below the
    // minimum distance.
    steps(22);  // standing still: no new point, and all but the newest (0.38 s) have expired
    EXPECT_EQ(trail.points().size(), 1u);
    trail.emitting = false;
    // A jump far beyond the minimum distance, so only the emitting flag can keep a point from
    // being added.
    o.setPosition({0, 0, 50});
    steps(4);
    EXPECT_TRUE(trail.points().empty()) << "the last has expired and, not emitting, none is added";
    trail.emitting = true;
    for (int i = 0; i < 5; ++i) {
        // Each move is 2 units, above the minimum of 1, so every one of the five steps leaves a
        // point.
        o.setPosition({0, 0, 60.0f + i * 2});
        world.step();
    }
    EXPECT_EQ(trail.points().size(), 5u);
    trail.clear();
    EXPECT_TRUE(trail.points().empty());
}

// One particle straight ahead of the camera draws where it should, and nowhere else.
TEST(ParticleRenderTest, BillboardsDrawWhereTheParticlesAre) {
    constexpr glm::ivec2 kSize(200, 300);
    // Declared before the renderer, so it is destroyed after it.
    Window window({.size = kSize, .headless = true, .resizable = false});
    Renderer renderer;
    Faults::reset();
    RenderScene::setScreenSize(kSize);
    World world;
    SceneObject& eye = SceneObject::create("Camera");
    auto& camera = eye.addComponent<Camera>();
    camera.clear = CameraClear::Color;
    camera.background = glm::vec4(0, 0, 0, 1);
    SceneObject& o = SceneObject::create("Effect");
    o.setActive(false);
    o.setPosition({0, 0, 10});
    auto& ps = o.addComponent<ParticleSystem>();
    ps.rateOverTime = 0;
    ps.startSpeedMin = ps.startSpeedMax = 0;
    ps.startSizeMin = ps.startSizeMax = 2;
    // With no radius and no speed the particle stays exactly at the object, straight ahead of the
    // camera.
    ps.shapeRadius = 0;
    ps.startColor = glm::vec4(1, 0, 0, 1);
    ps.emit(1);
    o.setActive(true);
    world.step();
    DrawList list;
    World::current().service<RenderScene>().build(list, 0);
    renderer.render(list, kSize);
    Image image = renderer.readPixels(kSize);
    glm::u8vec4 centre = image.at(kSize.x / 2, kSize.y / 2), corner = image.at(5, 5);
    EXPECT_GT(centre.x, 150) << "the particle covers the middle";
    // Low green tells red from white: a particle drawn without its start colour could pass the red
    // check alone.
    EXPECT_LT(centre.y, 60);
    EXPECT_LT(corner.x, 20) << "and not the corner";
    EXPECT_EQ(Faults::count(), 0);
}

}  // namespace
