/*
 * Runs coroutines owned by a component and checks in which step they go on and what ends them.
 * start() runs the body at once up to its first wait, and later steps of the world resume it, so
 * the tests start a routine, step a known number of times and compare the journal. A routine ends
 * by returning, by a stop, by an exception, or when its object is deactivated or destroyed. Since
 * take() also clears the journal, each comparison covers just what was written since the one
 * before.
 */
#include "scene_fixture.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"

namespace {
/// Runs the routines a test hands it, writing what they do into the journal.
class Runner : public Component {
public:
    explicit Runner(Journal& journal) : journal(journal) {}

    // The label is taken by value, so the coroutine keeps its own copy across waits; a reference
    // to the caller's temporary would dangle after the first one. With count 2 it writes 0 inside
    // start(), 1 in the first step and ".end" in the second.
    Routine ticks(std::string label, int count) {
        for (int i = 0; i < count; ++i) {
            journal.add(label + std::to_string(i));
            co_await nextFrame();
        }
        journal.add(label + ".end");
    }
    // Writes the number of the step in which it resumed, which is how the tests measure the length
    // of a wait.
    Routine waitFor(Wait wait, std::string label) {
        co_await std::move(wait);
        journal.add(label + "@" + std::to_string(Time::steps()));
    }
    Routine outer() {
        journal.add("outer");
        co_await ticks("inner", 2);
        journal.add("outer.end");
    }
    Routine stopsItself() {
        journal.add("before");
        // Matches the name given to start(). The body still runs on to its next co_await, where it
        // ends.
        stop("self");
        co_await nextFrame();
        journal.add("never");
    }
    Routine destroysOwner() {
        journal.add("destroying");
        destroy(object());
        co_await nextFrame();
        journal.add("never");
    }
    Routine loads(int index) {
        co_await Scenes::load(index);  // a temporary with a destructor, across the suspension
        journal.add("loaded" + std::to_string(Scenes::current()));
    }
    Routine throws() {
        // Waits first so that the exception comes out of a step of the world and not out of
        // start().
        co_await nextFrame();
        throw std::runtime_error("routine broke");
    }

    Journal& journal;
};
}  // namespace

class RoutineTest : public SceneTest {
protected:
    // Initialised after the SceneTest base, so the journal and the world it needs already exist.
    Runner& runner = SceneObject::create("runner").addComponent<Runner>(journal);
};

TEST_F(RoutineTest, RunsInsideStartToItsFirstWaitAndEachWaitLastsAStep) {
    runner.start(runner.ticks("t", 2));
    EXPECT_EQ(journal.take(), "t0");
    world.step();
    EXPECT_EQ(journal.take(), "t1");
    world.step();
    EXPECT_EQ(journal.take(), "t.end");
}

TEST_F(RoutineTest, WaitsOnEveryClock) {
    // At half speed a step adds 0.01 s of game time, so 0.1 s takes 10 steps, while real time
    // ignores the scale and takes 5. A wait of zero seconds still lasts until the next step.
    struct Case {
        const char* label;
        Wait wait;
        float scale;
        uint64_t resumesAt;
    };
    // The routine starts before step 1; 0.1 s is 5 steps of 0.02 s.
    Case cases[] = {
        {"frame", nextFrame(), 1, 1},         {"game", seconds(0.1f), 1, 5},
        {"zero", seconds(0), 1, 1},           {"half-speed", seconds(0.1f), 0.5f, 10},
        {"real", realSeconds(0.1f), 0.5f, 5},
    };
    for (auto& c : cases) {
        // A world of its own lets the step count start from zero for each case. The 12 steps run
        // below outlast the longest wait, 10.
        World local;
        Runner& r = SceneObject::create("r").addComponent<Runner>(journal);
        Time::setScale(c.scale);
        r.start(r.waitFor(c.wait, c.label));
        local.run(12);
        EXPECT_EQ(journal.take(), std::string(c.label) + "@" + std::to_string(c.resumesAt));
    }
}

TEST_F(RoutineTest, GameTimeStandsStillAtScaleZeroWhileUpdatesGoOn) {
    runner.start(runner.waitFor(seconds(0.02), "game"));
    // A condition is checked in each step whatever the time scale, so this one resumes in step 3
    // while the game clock stands at 0.
    runner.start(runner.waitFor(until([] { return Time::steps() >= 3; }), "until"));
    Time::setScale(0);
    world.run(5);
    EXPECT_EQ(journal.take(), "until@3");
    EXPECT_EQ(Time::now(), 0);
    EXPECT_DOUBLE_EQ(Time::realNow(), 0.1);
    Time::setScale(1);
    // The first step at full speed adds the 0.02 s the other routine has been waiting for since
    // the start, so it resumes in step 6.
    world.step();
    EXPECT_EQ(journal.take(), "game@6");
}

TEST_F(RoutineTest, AwaitsAnotherRoutineAndAHandle) {
    runner.start(runner.outer());
    EXPECT_EQ(journal.take(), "outer inner0");
    world.run(3);
    EXPECT_EQ(journal.take(), "inner1 inner.end outer.end");

    RoutineHandle slow = runner.start(runner.ticks("s", 3));
    runner.start(runner.waitFor(Wait::routine(slow), "after-slow"));
    world.run(4);
    // Three steps have gone by when "s" starts: s1 comes in step 4, s2 in step 5 and s.end in step
    // 6. The waiting routine resumes in that same step, not one later.
    EXPECT_EQ(journal.take(), "s0 s1 s2 s.end after-slow@6");
}

TEST_F(RoutineTest, StoppingARoutineStopsTheRoutineItAwaits) {
    RoutineHandle outer = runner.start(runner.outer());
    // The inner routine has written inner0 and is waiting; were it left running, inner1 would
    // follow in the next step.
    runner.stop(outer);
    world.run(3);
    EXPECT_EQ(journal.take(), "outer inner0");
}

TEST_F(RoutineTest, StopsByHandleByNameAndAll) {
    RoutineHandle a = runner.start(runner.ticks("a", 5));
    runner.start(runner.ticks("b", 5), "b");
    runner.start(runner.ticks("c", 5), "c");
    // Drops a0, b0 and c0, which were written inside start().
    journal.take();
    runner.stop(a);
    runner.stop("b");
    EXPECT_FALSE(a.running());
    world.step();
    EXPECT_EQ(journal.take(), "c1");
    runner.stopAllRoutines();
    world.step();
    EXPECT_EQ(journal.take(), "");
}

TEST_F(RoutineTest, AStopFromInsideEndsItAtItsNextWait) {
    runner.start(runner.stopsItself(), "self");
    world.run(2);
    EXPECT_EQ(journal.take(), "before");
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnerEnds) {
    Ref<Runner> ref = runner;
    runner.start(runner.destroysOwner());
    world.run(2);
    EXPECT_EQ(journal.take(), "destroying");
    EXPECT_FALSE(ref);
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDeactivatedNotWhenItsComponentIsDisabled) {
    runner.start(runner.ticks("t", 5));
    runner.setEnabled(false);
    world.step();
    EXPECT_EQ(journal.take(), "t0 t1");
    runner.object().setActive(false);
    // Switching off and on with no step between still ends the routine: it does not come back with
    // the object.
    runner.object().setActive(true);
    world.step();
    EXPECT_EQ(journal.take(), "");
}

TEST_F(RoutineTest, DoesNotStartOnAnInactiveObject) {
    LogCapture log;
    runner.object().setActive(false);
    // The handle is false and not even "t0" is written, so the body did not run to its first wait.
    EXPECT_FALSE(runner.start(runner.ticks("t", 1)));
    world.step();
    EXPECT_EQ(journal.take(), "");
    EXPECT_TRUE(log.contains("inactive"));
}

TEST_F(RoutineTest, AThrowingRoutineIsAFaultAndTheOthersGoOn) {
    LogCapture log;
    runner.start(runner.throws(), "throws");
    runner.start(runner.ticks("t", 2));
    world.run(3);
    EXPECT_EQ(journal.take(), "t0 t1 t.end");
    EXPECT_TRUE(log.contains(
        "fault in routine throws of (anonymous namespace)::Runner on \"runner\": routine broke"));
    expectedFaults = 1;
}

TEST_F(RoutineTest, WaitsForASceneLoad) {
    Scenes::setLoader([](int) {});
    // The runner has to outlive the load it waits for, or its routine would end with it.
    runner.object().keepAcrossLoads();
    SceneLoad load = Scenes::load(1);
    runner.start(runner.waitFor(load, "loaded"));
    world.run(4);
    EXPECT_EQ(journal.take(), "loaded@2");
    runner.start(runner.loads(3));
    world.run(4);
    EXPECT_EQ(journal.take(), "loaded3");
    // The loader is set outside the test's world, so it is taken out again by hand.
    Scenes::setLoader(nullptr);
}
