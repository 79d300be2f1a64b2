// Any hook may create, hide, reparent or destroy anything, itself included.
#include "scene_fixture.h"

// Three root objects named a, b and c carry a recorder apiece, and recorders[i] follows the order
// of creation. The hooks of a pass run in that same order, so a hook set on recorders[0] acts
// before b and c get their turn in that pass.
class MidPassTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        for (const char* name : {"a", "b", "c"}) {
            SceneObject& o = SceneObject::create(name);
            recorders.push_back(&record(o, name));
        }
        // This step uses up the created, enabled and start lines, which are then thrown away, so a
        // test's first journal begins at "a.fixed".
        world.step();
        journal.take();
    }
    // Goes through the recorder, so it works only while that recorder is alive. Once a step has
    // freed it, look the object up by name instead.
    SceneObject& object(int i) { return recorders[size_t(i)]->object(); }
    std::vector<Recorder*> recorders;
};

TEST_F(MidPassTest, AnObjectDestroyedDuringAPassGetsNoMoreHooksAndGoesAtTheEndOfTheStep) {
    Ref<Recorder> b = recorders[1];
    // a updates before b, so b loses its update in this very pass and its late update after it.
    // Its disabled and destroyed lines come after the last late update.
    recorders[0]->atUpdate = [&] { destroy(object(1)); };
    world.step();
    EXPECT_EQ(journal.take(),
              "a.fixed b.fixed c.fixed a.update c.update a.late c.late b.disabled b.destroyed");
    EXPECT_FALSE(b);
    EXPECT_EQ(SceneObject::find("b"), nullptr);
}

TEST_F(MidPassTest, SearchesSkipWhatIsBeingDestroyedButReferencesHoldUntilTheEndOfTheStep) {
    recorders[0]->atUpdate = [&] {
        destroy(object(1));
        EXPECT_EQ(SceneObject::find("b"), nullptr);
        EXPECT_EQ(findComponent<Recorder>(), recorders[0]);
        // The reference is made anew after destroy(), which shows that an object marked for
        // destruction can still be referred to.
        EXPECT_TRUE(Ref<Recorder>(recorders[1]));
        EXPECT_TRUE(object(1).destroying());
    };
    world.step();
}

TEST_F(MidPassTest, AnObjectThatDestroysItselfFinishesItsHookAndIsFreedOnlyAfterTheStep) {
    SceneObject& d = SceneObject::create("d");
    // Quiet writes nothing to the journal. Its count drops in the destructor, so it shows when the
    // memory goes, apart from when the "destroyed" hook runs.
    d.addComponent<Quiet>();
    Recorder& r = record(d, "d");
    world.step();
    journal.take();
    const int before = Quiet::alive;
    r.atUpdate = [&] {
        destroy(r.object());
        journal.add(r.object().name() + ".still-here");
    };
    // Reads the count late in the step itself, when the passes are over; a drop here would mean
    // that d went before the step was done.
    world.addSystem(StepPhase::Save, "check", [&] { EXPECT_EQ(Quiet::alive, before) << "freed mid-step"; });
    world.step();
    EXPECT_EQ(
        journal.take(),
        "a.fixed b.fixed c.fixed d.fixed a.update b.update c.update d.update d.still-here a.late b.late "
        "c.late d.disabled d.destroyed");
    EXPECT_EQ(Quiet::alive, before - 1);
}

TEST_F(MidPassTest, HidingLaterObjectsSkipsThemAndShowingThemAgainResumesNextStep) {
    recorders[0]->atUpdate = [&] { object(2).setActive(false); };
    world.step();
    EXPECT_EQ(journal.take(), "a.fixed b.fixed c.fixed a.update c.disabled b.update a.late b.late");
    // This action stays in place for the third step as well. Showing c when it is already active
    // adds no second "c.enabled" there.
    recorders[0]->atUpdate = [&] { object(2).setActive(true); };
    world.step();
    EXPECT_EQ(journal.take(), "a.fixed b.fixed a.update c.enabled b.update a.late b.late c.late")
        << "shown during the update pass: back from the next pass on";
    world.step();
    EXPECT_EQ(journal.take(), "a.fixed b.fixed c.fixed a.update b.update c.update a.late b.late c.late");
}

TEST_F(MidPassTest, ReparentingUnderAnInactiveObjectDuringAPassSkipsIt) {
    SceneObject& hidden = SceneObject::create("hidden");
    hidden.setActive(false);
    recorders[0]->atUpdate = [&] { object(1).setParent(&hidden); };
    world.step();
    // b's own active flag is not touched: it is disabled through its new parent, right inside
    // setParent().
    EXPECT_EQ(journal.take(), "a.fixed b.fixed c.fixed a.update b.disabled c.update a.late c.late");
    EXPECT_EQ(object(1).parent(), &hidden);
    EXPECT_EQ(SceneObject::find("hidden/b"), nullptr) << "inactive objects are not found by path";
    EXPECT_EQ(hidden.findChild("b"), &object(1)) << "children are found inactive too";
}

TEST_F(MidPassTest, ComponentsAddedDuringAPassStartBeforeTheirFirstUpdateInTheNextStep) {
    recorders[1]->atUpdate = [&] {
        record(SceneObject::create("n"), "n");
        recorders[1]->atUpdate = nullptr;
    };
    world.step();
    EXPECT_EQ(journal.take(),
              "a.fixed b.fixed c.fixed a.update b.update n.created n.enabled c.update a.late b.late c.late");
    // "n.start" comes ahead of the whole fixed pass, and n runs last in each pass since it was
    // created last.
    world.step();
    EXPECT_EQ(
        journal.take(),
        "n.start a.fixed b.fixed c.fixed n.fixed a.update b.update c.update n.update a.late b.late c.late "
        "n.late");
}

TEST_F(MidPassTest, DestroyingAComponentAloneKeepsItsObject) {
    recorders[0]->atUpdate = [&] { destroy(*recorders[1]); };
    world.step();
    EXPECT_EQ(journal.take(),
              "a.fixed b.fixed c.fixed a.update c.update a.late c.late b.disabled b.destroyed");
    // Found by name because object(1) would go through the recorder that was just freed.
    EXPECT_EQ(SceneObject::find("b")->components().size(), 0u);
}

TEST_F(MidPassTest, DestroyImmediateRunsTheHooksAndEmptiesReferencesAtOnce) {
    Ref<SceneObject> b = object(1);
    recorders[0]->atUpdate = [&] {
        destroyImmediate(object(1));
        EXPECT_FALSE(b);
    };
    world.step();
    // b's two last lines stand between "a.update" and "c.update": its hooks ran inside the call,
    // not at the end of the step.
    EXPECT_EQ(journal.take(),
              "a.fixed b.fixed c.fixed a.update b.disabled b.destroyed c.update a.late c.late");
}

TEST_F(MidPassTest, ADelayedDestroyWaitsForGameTime) {
    destroy(object(0), 0.1f);
    // Four steps make 0.08 s, short of the 0.1 s asked for, so a must still be there; the fifth
    // takes it.
    world.run(4);
    EXPECT_NE(SceneObject::find("a"), nullptr);
    world.step();
    EXPECT_EQ(SceneObject::find("a"), nullptr) << "5 steps of 0.02 s";
}

TEST_F(MidPassTest, DestroyingAParentTakesTheSubtreeAndHooksMayDestroyMore) {
    object(1).setParent(&object(0));
    // Runs while a's subtree is being taken down at the end of the step. What it destroys and
    // creates there must go in the same step, as the counts below are read with no further step.
    recorders[1]->atDestroyed = [&] {
        destroy(object(2));
        SceneObject::create("late child", &object(1));  // goes with its parent
    };
    destroy(object(0));
    world.step();
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_TRUE(world.roots().empty());
}

TEST_F(MidPassTest, AThrowingHookEndsThatCallOnlyAndTheStepGoesOn) {
    LogCapture log;
    recorders[1]->atUpdate = [] { throw std::runtime_error("broken"); };
    world.run(2);
    // "b.update" is there although the hook throws, since the recorder writes its line before it
    // runs the action. b's late update follows as usual.
    EXPECT_EQ(journal.take(),
              "a.fixed b.fixed c.fixed a.update b.update c.update a.late b.late c.late "
              "a.fixed b.fixed c.fixed a.update b.update c.update a.late b.late c.late");
    EXPECT_EQ(Faults::count(), 2) << "every fault counts";
    EXPECT_EQ(log.count(LogLevel::Error), 1u) << "each is logged once";
    EXPECT_TRUE(log.contains("fault in onUpdate of Recorder on \"b\": broken"));
    // TearDown() compares the fault count with this number, so the two faults must be announced or
    // the fixture fails the test.
    expectedFaults = 2;
}
