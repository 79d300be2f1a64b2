/*
 * Pins down when component hooks run: at creation, in each step, on enabling and disabling, in a
 * batch and at destruction. Recorders write their hook calls to a shared journal, and take()
 * returns what was written since the last call and empties it. An empty result therefore means
 * that no recorded hook ran in between, and each take() must come right after the action it
 * judges.
 */
#include "scene_fixture.h"

TEST_F(SceneTest, HooksRunInOrderAcrossTheLifeOfAComponent) {
    SceneObject& o = SceneObject::create("o");
    Recorder& r = record(o, "r");
    EXPECT_EQ(journal.take(), "r.created r.enabled") << "inside addComponent";
    world.step();
    EXPECT_EQ(journal.take(), "r.start r.fixed r.update r.late");
    world.step();
    EXPECT_EQ(journal.take(), "r.fixed r.update r.late");
    r.setEnabled(false);
    EXPECT_EQ(journal.take(), "r.disabled");
    world.step();
    // A disabled component gets neither the fixed, update nor late hook.
    EXPECT_EQ(journal.take(), "");
    r.setEnabled(true);
    world.step();
    EXPECT_EQ(journal.take(), "r.enabled r.fixed r.update r.late") << "start only once";
    destroy(o);
    // destroy() only marks the object; the disabled and destroyed hooks wait for the next step.
    EXPECT_EQ(journal.take(), "");
    world.step();
    EXPECT_EQ(journal.take(), "r.disabled r.destroyed") << "no updates once destruction is asked for";
}

TEST_F(SceneTest, UnderAnInactiveParentCreatedWaitsForTheFirstActivation) {
    SceneObject& parent = SceneObject::create("parent");
    parent.setActive(false);
    SceneObject& child = SceneObject::create("child", &parent);
    Recorder& r = record(child, "r");
    world.step();
    EXPECT_EQ(journal.take(), "");
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    // The component's own flag stays true under an inactive parent; only the combined answer turns
    // false.
    EXPECT_TRUE(r.enabled());
    EXPECT_FALSE(r.activeAndEnabled());

    parent.setActive(true);
    EXPECT_EQ(journal.take(), "r.created r.enabled") << "the subtree at once";
    parent.setActive(true);
    EXPECT_EQ(journal.take(), "") << "activating what is active does nothing";
    child.setActive(false);
    child.setActive(true);
    EXPECT_EQ(journal.take(), "r.disabled r.enabled") << "created only once";
}

TEST_F(SceneTest, ADisabledComponentStaysUncreatedUntilItsObjectIsActiveAndStartsOnlyWhenEnabled) {
    SceneObject& o = SceneObject::create("o");
    o.setActive(false);
    Recorder& r = record(o, "r");
    r.setEnabled(false);
    o.setActive(true);
    // Created depends on the object being active, not on the component being enabled, so it runs
    // here without enabled.
    EXPECT_EQ(journal.take(), "r.created");
    world.step();
    EXPECT_EQ(journal.take(), "");
    o.notifyVisible(true);
    EXPECT_EQ(journal.take(), "r.visible") << "disabled components still get visibility calls";
    r.setEnabled(true);
    world.step();
    EXPECT_EQ(journal.take(), "r.enabled r.start r.fixed r.update r.late");
}

TEST_F(SceneTest, AHookBatchHoldsCreatedUntilEveryFieldIsSet) {
    // Copies the value at the moment of creation, so seen tells whether the hook ran before or
    // after the field was set.
    struct Field : Component {
        int value = 0;
        int seen = -1;
        void onCreated() override { seen = value; }
    };
    Field* f;
    {
        // Hooks are held while this lives and run when the block ends.
        World::HookBatch batch;
        SceneObject& o = SceneObject::create("o");
        f = &o.addComponent<Field>();
        f->value = 7;
        EXPECT_EQ(f->seen, -1);
    }
    EXPECT_EQ(f->seen, 7);
}

TEST_F(SceneTest, StartRunsAfterEveryCreatedOfABatchAndBeforeAnyUpdate) {
    {
        World::HookBatch batch;
        SceneObject& a = SceneObject::create("a");
        record(a, "a");
        SceneObject& b = SceneObject::create("b", &a);
        record(b, "b");
    }
    world.step();
    // Each phase finishes for both objects before the next begins, so a start hook may rely on the
    // other object having been created.
    EXPECT_EQ(
        journal.take(),
        "a.created a.enabled b.created b.enabled a.start b.start a.fixed b.fixed a.update b.update a.late "
        "b.late");
}

TEST_F(SceneTest, ComponentsWithoutPerFrameHooksLeaveThePasses) {
    for (int i = 0; i < 100; ++i) SceneObject::create("idle").addComponent<Quiet>();
    SceneObject& busy = SceneObject::create("busy");
    record(busy, "r");
    world.run(3);
    // Throws away the first three steps, start hook included, so that the next take holds a single
    // ordinary step.
    journal.take();
    world.step();
    EXPECT_EQ(journal.take(), "r.fixed r.update r.late");
}
