/*
 * Drives a `World` step by step and compares what its systems and components wrote to a shared
 * journal with one expected string, so a wrong order and a missing call both show.
 * `journal.take()` hands over what has gathered and empties it, which is why some tests call it
 * after set-up just to drop lines they do not care about. The clock tests rest on a fixed step of
 * 0.02 s of real time. A derived fixture adds a scene loader for the load test, and the last test
 * watches the tree's shape number instead of the journal.
 */
#include "scene_fixture.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"

TEST_F(SceneTest, AStepRunsItsPhasesInOrderWithTheSystemsPluggedIntoThem) {
    SceneObject& o = SceneObject::create("o");
    record(o, "r");
    journal.take();
    // Registered in an order unlike the expected one, `Save` first although it runs last, so the
    // result can come from the phases alone and not from the order of the calls.
    const std::pair<StepPhase, const char*> systems[] = {{StepPhase::Save, "save"},
                                                         {StepPhase::Input, "input"},
                                                         {StepPhase::Contacts, "contacts"},
                                                         {StepPhase::Routines, "tweens"},
                                                         {StepPhase::Animators, "animators"},
                                                         {StepPhase::Visibility, "visibility"},
                                                         {StepPhase::Destruction, "destruction"}};
    // `name` is captured by value because the closure runs in `step`, after the loop variable has
    // gone.
    for (auto [phase, name] : systems) world.addSystem(phase, name, [&, name] { journal.add(name); });
    world.step();
    EXPECT_EQ(journal.take(),
              "input r.start r.fixed contacts r.update tweens animators r.late visibility destruction save");
}

TEST_F(SceneTest, ARemovedOrThrowingSystemLeavesTheOthersRunning) {
    int id = world.addSystem(StepPhase::Update, "gone", [&] { journal.add("gone"); });
    world.addSystem(StepPhase::Update, "broken", [] { throw std::runtime_error("system broke"); });
    // Registered after the throwing system in the same phase, so its entries show that the phase
    // goes on past the throw.
    world.addSystem(StepPhase::Update, "kept", [&] { journal.add("kept"); });
    world.removeSystem(id);
    world.run(2);
    EXPECT_EQ(journal.take(), "kept kept");
    // One throw in each of the two steps: a system that throws stays registered and is called
    // again.
    expectedFaults = 2;
}

/// A service that notes when it is made and when it goes.
struct Ledger {
    // Must be set before the first `service<Ledger>()` call and stay valid until the last ledger
    // goes, since both `attach` and the destructor write through it.
    static inline Journal* journal = nullptr;
    static std::shared_ptr<Ledger> attach(World&) {
        journal->add("made");
        return std::make_shared<Ledger>();
    }
    ~Ledger() { journal->add("gone"); }
};

TEST_F(SceneTest, EachWorldMakesItsOwnServiceOnceAndDropsItAfterItsObjects) {
    Ledger::journal = &journal;
    // Looking a service up does not make it; the first `service` call does, and the second returns
    // the same object, so "made" appears once.
    EXPECT_EQ(world.findService<Ledger>(), nullptr);
    Ledger& outer = world.service<Ledger>();
    EXPECT_EQ(&world.service<Ledger>(), &outer);
    EXPECT_EQ(journal.take(), "made");
    {
        // While it lives, the inner world is the one that `SceneObject::create` fills: "o" goes
        // down with it below, not with the outer world.
        World inner;
        record(SceneObject::create("o"), "o");
        EXPECT_EQ(inner.findService<Ledger>(), nullptr);
        EXPECT_NE(&inner.service<Ledger>(), &outer);
        journal.take();
    }
    // Objects go before services, so a component may still use a service while it is being
    // disabled or destroyed.
    EXPECT_EQ(journal.take(), "o.disabled o.destroyed gone");
    EXPECT_EQ(world.findService<Ledger>(), &outer);
}

TEST_F(SceneTest, FixedUpdatesFollowTheTimeScaleAndUpdatesAlwaysRun) {
    SceneObject& o = SceneObject::create("o");
    record(o, "r");
    // The first step also runs `r.start`; it is taken out of the journal here so that the cases
    // hold updates alone.
    world.step();
    journal.take();
    struct Case {
        float scale;
        int steps;
        const char* expected;
    };
    // A step adds 0.02 s times the scale to game time, and a fixed update runs for each whole 0.02
    // s gathered. At 0.5 the first step gathers 0.01 and runs none, the second reaches 0.02 and
    // runs one; at 2 a single step gathers 0.04 and runs two. The cases share one world, so each
    // must leave no remainder for the next.
    for (auto [scale, steps, expected] : {Case{0, 2, "r.update r.late r.update r.late"},
                                          Case{0.5f, 2, "r.update r.late r.fixed r.update r.late"},
                                          Case{2, 1, "r.fixed r.fixed r.update r.late"}}) {
        Time::setScale(scale);
        world.run(steps);
        EXPECT_EQ(journal.take(), expected) << "scale " << scale;
    }
}

TEST_F(SceneTest, ClocksCountStepsGameAndRealTime) {
    // -1 is no possible delta, so a hook that was not called fails the checks below.
    float deltaInUpdate = -1, deltaInFixed = -1;
    SceneObject& o = SceneObject::create("o");
    Recorder& r = record(o, "r");
    r.atUpdate = [&] { deltaInUpdate = Time::delta(); };
    r.atFixedUpdate = [&] { deltaInFixed = Time::delta(); };
    Time::setScale(0.5f);
    world.run(10);
    // Ten steps of 0.02 s make 0.2 s of real time and, at half scale, 0.1 s of game time. An
    // update sees the scaled 0.01, a fixed update the full 0.02: the scale changes how often it
    // runs, not its length.
    EXPECT_EQ(Time::steps(), 10u);
    EXPECT_NEAR(Time::now(), 0.1, 1e-9);
    EXPECT_NEAR(Time::realNow(), 0.2, 1e-9);
    EXPECT_FLOAT_EQ(deltaInUpdate, 0.01f);
    EXPECT_FLOAT_EQ(deltaInFixed, 0.02f);
}

TEST_F(SceneTest, AdvanceRunsWholeStepsAndCatchesUpAtMostThree) {
    // 0.03 holds one step and leaves 0.01, which the next 0.01 completes to a second step.
    EXPECT_EQ(world.advance(0.03), 1);
    EXPECT_EQ(world.advance(0.01), 1) << "the remainder carries over";
    EXPECT_EQ(world.advance(0.005), 0);
    // A whole second would be fifty steps; three run and the rest is thrown away, so a long stall
    // is not replayed.
    EXPECT_EQ(world.advance(1.0), 3);
    EXPECT_EQ(world.advance(0.0), 0) << "what is beyond the limit is dropped";
}

TEST_F(SceneTest, TheCalendarCanBeSetAndAdvancesWithTheSteps) {
    Time::setCalendar(CalendarTime{2027, 1, 5, 23, 59, 59});
    // Fifty steps of 0.02 s are one second, which carries from the last second of 5 January over
    // midnight. The weekday was not given and is worked out: 3 is Wednesday, counted from Sunday
    // as 0.
    world.run(50);
    CalendarTime t = Time::calendar();
    EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second, t.weekday}),
              (std::array{2027, 1, 6, 0, 0, 0, 3}));
    EXPECT_EQ(Time::toSeconds(Time::fromSeconds(-1)), -1);
}

TEST_F(SceneTest, QuitAndPauseReachEveryCreatedComponent) {
    struct Host : Component {
        Journal* j = nullptr;
        void onPause(bool paused) override { j->add(paused ? "paused" : "resumed"); }
        void onQuit() override { j->add("quit"); }
    };
    SceneObject& o = SceneObject::create("o");
    o.addComponent<Host>().j = &journal;
    SceneObject::create("p", &o).addComponent<Host>().j = &journal;
    // No step has run yet, so the calls reach components that have been created but not started,
    // on the child as well as on its parent.
    world.pause(true);
    world.pause(false);
    world.quit();
    EXPECT_EQ(journal.take(), "paused paused resumed resumed quit quit");
}

class SceneLoadTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Scenes::setLoader([this](int index) {
            journal.add("build" + std::to_string(index));
            for (const char* name : {"x", "y"}) record(SceneObject::create(name), name);
        });
    }
    void TearDown() override {
        // The loader holds `this`, so it is taken out before the fixture goes.
        Scenes::setLoader(nullptr);
        SceneTest::TearDown();
    }
};

TEST_F(SceneLoadTest, ASceneLoadsOverSeveralStepsKeepingWhatIsKeptAndEndsAtExactlyOne) {
    SceneObject& kept = SceneObject::create("kept");
    kept.keepAcrossLoads();
    // A `Ref` turns false once its object is destroyed, which makes the end of the old scene
    // visible without a recorder.
    Ref<SceneObject> old = SceneObject::create("old");
    SceneLoad load = Scenes::load(2);
    EXPECT_EQ(load.progress(), 0);
    world.step();
    EXPECT_GT(load.progress(), 0);
    EXPECT_LT(load.progress(), 1);
    EXPECT_FALSE(old) << "the old scene went at the end of that step";
    EXPECT_FALSE(load.done());
    world.step();
    EXPECT_TRUE(load.done());
    // Compared exactly, so a progress summed up to something like 0.9999 would fail.
    EXPECT_EQ(load.progress(), 1.0f);
    EXPECT_EQ(Scenes::current(), 2);
    EXPECT_EQ(
        journal.take(),
        "build2 x.created x.enabled y.created y.enabled x.start y.start x.fixed y.fixed x.update y.update "
        "x.late y.late")
        << "every created of the scene before any start";
    EXPECT_NE(SceneObject::find("kept"), nullptr);
}

// The tree's make-up lets a walk keep what it found: every change that adds, removes, wakes,
// moves among parents or siblings, or retags an object, or adds or destroys a component, shows.
TEST_F(SceneTest, TheTreesShapeChangesWithEveryChangeOfItsMakeUpAndNotWithMovesOrDeactivation) {
    SceneObject& a = SceneObject::create("a");
    SceneObject& b = SceneObject::create("b", &a);
    SceneObject& c = SceneObject::create("c", &a);
    // Kept as a pointer because a later entry points it at the component on `c`, which is then the
    // one destroyed.
    Quiet* held = &b.addComponent<Quiet>();
    world.step();
    // The entries run in this order on one tree and build on each other. A deferred `destroy`
    // counts twice, once when asked for and once when the step carries it out.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"made", [] { SceneObject::create("d"); }},
        {"component added", [&] { held = &c.addComponent<Quiet>(); }},
        {"put under another parent", [&] { c.setParent(&b); }},
        {"among its siblings", [&] { SceneObject::create("e", &a).setSiblingIndex(0); }},
        {"retagged", [&] { b.setTag("Obstacle"); }},
        {"component destroyed", [&] { destroy(*held); }},
        {"component's destruction done", [&] { world.step(); }},
        {"destroyed", [&] { destroy(c); }},
        {"destruction done", [&] { world.step(); }},
        {"activated",
         [&] {
             // Deactivation alone leaves the shape as it is, as checked below, so the change seen
             // here comes from waking the object again.
             b.setActive(false);
             b.setActive(true);
         }},
        {"destroyed at once", [&] { destroyImmediate(b); }},
        {"component destroyed at once", [&] { destroyImmediate(a.addComponent<Quiet>()); }},
    };
    for (const auto& [what, change] : changes) {
        const uint64_t before = world.shape();
        change();
        EXPECT_NE(world.shape(), before) << what;
    }
    const uint64_t before = world.shape();
    a.setLocalPosition({1, 2, 3});
    a.setActive(false);
    a.setActive(false);
    world.step();
    EXPECT_EQ(world.shape(), before) << "a move or a deactivation changes nothing a walk keeps";
    const uint64_t here = world.shape();
    // Shape numbers are not shared between worlds: a walk that kept the old number must not take a
    // new world for the one it knew.
    World other;
    EXPECT_NE(other.shape(), here) << "a new world could pass for an old one";
}
