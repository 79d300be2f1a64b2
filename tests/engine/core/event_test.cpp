/*
 * Checks how an event keeps and calls its listeners: in the order added, one entry for each pair
 * of owner and method, and none for an owner that has been destroyed. Listeners are components in
 * a world and append to one shared string, so a single comparison shows both who was called and in
 * which order. What a listener throws is caught and counted in the global fault record.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/event.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace {
struct Listener : Component {
    std::string* log = nullptr;
    Event<int>* event = nullptr;
    void heard(int n) { *log += "heard" + std::to_string(n) + " "; }
    void other(int n) { *log += "other" + std::to_string(n) + " "; }
    void leaves(int n) {
        *log += "leaves ";
        // Runs while the event is going through its listeners, so removal must not upset the call
        // in progress.
        event->remove(this, &Listener::leaves);
    }
    void throws(int) { throw std::runtime_error("listener broke"); }
};
std::string freeLog;
void freeListener(int n) { freeLog += "free" + std::to_string(n); }
}  // namespace

class EventTest : public ::testing::Test {
protected:
    // The fault count outlives a test, so each one starts from zero.
    void SetUp() override { Faults::reset(); }
    Listener& make() {
        auto& l = SceneObject::create("l").addComponent<Listener>();
        l.log = &log;
        l.event = &event;
        return l;
    }
    World world;
    Event<int> event;
    std::string log;
};

TEST_F(EventTest, AListenerIsItsOwnerAndMethodAddedOnceAndRemovedTheSameWay) {
    Listener& a = make();
    event.add(&a, &Listener::heard);
    event.add(&a, &Listener::heard);
    event.add(&a, &Listener::other);
    event.add(&freeListener);
    event(1);
    EXPECT_EQ(log, "heard1 other1 ");
    EXPECT_EQ(freeLog, "free1");
    event.remove(&a, &Listener::heard);
    event.remove(&freeListener);
    log.clear();
    event(2);
    EXPECT_EQ(log, "other2 ");
    EXPECT_EQ(event.size(), 1u);
}

TEST_F(EventTest, AListenerWhoseOwnerIsGoneIsNotCalled) {
    Listener& a = make();
    Listener& b = make();
    event.add(&a, &Listener::heard);
    event.add(&b, &Listener::other);
    destroy(a.object());
    // The destroyed owner is gone once the world has stepped.
    world.step();
    event(3);
    EXPECT_EQ(log, "other3 ");
    EXPECT_EQ(event.size(), 1u);
}

TEST_F(EventTest, ListenersMayRemoveThemselvesAndAThrowingOneEndsOnlyItsCall) {
    LogCapture capture;
    Listener& a = make();
    event.add(&a, &Listener::leaves);
    event.add(&a, &Listener::throws);
    event.add(&a, &Listener::heard);
    event(4);
    event(5);
    EXPECT_EQ(log, "leaves heard4 heard5 ");
    // The throwing listener runs in both calls, so there are two faults, yet "heard" after it
    // still runs each time.
    EXPECT_EQ(Faults::count(), 2);
    EXPECT_TRUE(
        capture.contains("fault in listener of (anonymous namespace)::Listener on \"l\": listener broke"));
    Faults::reset();
}
