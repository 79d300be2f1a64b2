// What the object core does through the type registry: messages by name,
// delayed calls by name, components added by type name, order per class.
#include "scene_fixture.h"

#include "engine/data/type.h"

namespace {
// Lets components that are built by type name, without constructor arguments, reach the journal of
// the running test. It is valid only while that fixture lives.
Journal* sink = nullptr;

class MessageProbe : public Component {
public:
    // The names given here are what messages match, so "Ping" finds ping() although the spelling
    // differs.
    static void describe(Type<MessageProbe>& type) {
        type.method("Ping", &MessageProbe::ping);
        type.method("Add", &MessageProbe::add);
        type.method("Fail", &MessageProbe::fail);
    }
    void ping() { sink->add("ping"); }
    void add(int n) { sink->add("add" + std::to_string(n)); }
    // Throws on purpose, to show that an exception stops at the component that raised it.
    void fail() { throw std::runtime_error("message broke"); }
};

class LateOwl : public Component {
public:
    // Higher numbers update later, so this class follows one with order -10.
    static void describe(Type<LateOwl>& type) { type.order(10); }
    void onUpdate() override { sink->add("owl"); }
};

class EarlyBird : public Component {
public:
    static void describe(Type<EarlyBird>& type) { type.order(-10); }
    void onUpdate() override { sink->add("bird"); }
};
}  // namespace

// Registration makes the types known by name; sending messages and adding by name depend on it.
RIPPLE_TYPE(MessageProbe);
RIPPLE_TYPE(LateOwl);
RIPPLE_TYPE(EarlyBird);

class MessageTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Set anew for each test, since each has its own journal.
        sink = &journal;
    }
};

TEST_F(MessageTest, AMessageReachesEveryComponentThatHasTheMethodAndNeedsNoReceiver) {
    SceneObject& o = SceneObject::create("o");
    o.addComponent<MessageProbe>();
    o.addComponent<Quiet>();
    o.addComponent<MessageProbe>();
    o.sendMessage("Ping");
    o.sendMessage("Add", 3);
    o.sendMessage("ping");  // case-sensitive: nobody has it
    o.sendMessage("Nobody");
    // Both probes answer each message. The Quiet between them and the two unknown names leave no
    // entry and no fault.
    EXPECT_EQ(journal.take(), "ping ping add3 add3");
}

TEST_F(MessageTest, AThrowingMethodIsAFaultAndTheOtherComponentsStillGetTheMessage) {
    LogCapture log;
    SceneObject& parent = SceneObject::create("parent");
    SceneObject& child = SceneObject::create("child", &parent);
    child.addComponent<MessageProbe>();
    parent.addComponent<MessageProbe>();
    parent.broadcastMessage("Fail");
    parent.broadcastMessage("Ping");
    EXPECT_EQ(journal.take(), "ping ping");
    // One fault for each of the two probes: the first throw did not keep the message from the
    // second.
    EXPECT_EQ(Faults::count(), 2);
    EXPECT_TRUE(log.contains("fault in Fail of MessageProbe on \"parent/child\": message broke"));
    // Tells the fixture that these two faults were meant.
    expectedFaults = 2;
}

TEST_F(MessageTest, ComponentsAreAddedByTypeNameAndAnUnknownNameSaysWhatWasMeant) {
    LogCapture log;
    SceneObject& o = SceneObject::create("o");
    EXPECT_NE(dynamic_cast<MessageProbe*>(o.addComponent("MessageProbe")), nullptr);
    // An unknown name gives null and a log line, not an exception.
    EXPECT_EQ(o.addComponent("MessageProbes"), nullptr);
    EXPECT_TRUE(log.contains("no component type MessageProbes (did you mean MessageProbe?)"));
}

TEST_F(MessageTest, UpdatesRunByClassOrderThenCreationOrder) {
    SceneObject& o = SceneObject::create("o");
    o.addComponent<LateOwl>();
    o.addComponent<EarlyBird>();
    SceneObject::create("p").addComponent<EarlyBird>();
    world.step();
    // The owl was added first but runs last by its order of 10. The two birds share -10.
    EXPECT_EQ(journal.take(), "bird bird owl");
}

TEST_F(MessageTest, DelayedCallsByNameRepeatUntilCancelled) {
    SceneObject& o = SceneObject::create("o");
    auto& probe = o.addComponent<MessageProbe>();
    probe.invoke("Ping", 0.04f);
    probe.invokeRepeating("Ping", 0.1f, 0.1f);
    world.run(2);
    // At 0.04 s the single call is due and the repeating one, first due at 0.1 s, is not.
    EXPECT_EQ(journal.take(), "ping");
    world.run(13);  // 0.3 s
    // By 0.3 s the repeating call has come due at 0.1, 0.2 and 0.3 s.
    EXPECT_EQ(journal.take(), "ping ping ping");
    EXPECT_TRUE(probe.isInvoking("Ping"));
    probe.cancelInvoke("Ping");
    world.run(10);
    EXPECT_EQ(journal.take(), "");
    EXPECT_FALSE(probe.isInvoking("Ping"));
}

TEST_F(MessageTest, DelayedCallsEndWithTheirComponent) {
    SceneObject& o = SceneObject::create("o");
    auto& probe = o.addComponent<MessageProbe>();
    probe.after(0.02f, [] { sink->add("late"); });
    probe.every(
        0, 0.02f, [] { sink->add("tick"); }, "tick");
    world.step();
    // The tick comes first though it was asked for second: its delay is 0, against 0.02 s for the
    // other.
    EXPECT_EQ(journal.take(), "tick late");
    destroy(o);
    // Three steps would give the repeating call several chances to run if it outlived its
    // component.
    world.run(3);
    EXPECT_EQ(journal.take(), "");
}
