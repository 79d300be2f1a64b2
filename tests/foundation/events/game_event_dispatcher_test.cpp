/*
 * Checks how listeners registered under a tag are called, and what happens when they change the
 * registrations from inside a call. The dispatcher's lists are static and outlive each test, so a
 * test has to take out what it put in. The first half uses probes that write to a shared journal,
 * whose text shows who was called and in what order. The second half covers listeners tied to one
 * event class, partly by `static_assert`, so that a wrong pairing of class and tag already fails
 * the build.
 */
#include "foundation/events/game_event_dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/fault.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace {

/// A listener that notes its calls and can act inside them.
struct Probe {
    std::string label;
    std::vector<std::string>* journal;
    // Runs after the journal line is written, so a nested dispatch shows up behind the call that
    // caused it.
    std::function<void()> inside;
    void onEvent(const EventSender&, GameEvent& evt) {
        journal->push_back(label + ":" + evt._TAG);
        if (inside) inside();
    }
    // Builds a new value at each call; the dispatcher knows a listener by its object and method,
    // so a fresh one still removes the one added earlier.
    OnGameEvent<> listener() { return OnGameEvent(this, &Probe::onEvent); }
};

class DispatcherTest : public testing::Test {
protected:
    // The destructor body runs before the members go, so the probes are still alive while they are
    // taken out. Removing a probe that was not registered does nothing, which lets this cover
    // every test.
    ~DispatcherTest() override {
        for (Probe* p : {&a, &b, &c}) {
            GameEventDispatcher::removeListener(tag, p->listener());
            GameEventDispatcher::removeListener("Other", p->listener());
        }
    }
    void dispatch(const std::string& which = "Test") {
        GameEvent evt(which);
        GameEventDispatcher::dispatcherEvent(nullptr, evt);
    }
    // Joins the lines with spaces and empties the journal, so each check sees only the calls since
    // the last one.
    std::string take() {
        std::string all;
        for (auto& line : journal) all += (all.empty() ? "" : " ") + line;
        journal.clear();
        return all;
    }

    const std::string tag = "Test";
    std::vector<std::string> journal;
    Probe a{"a", &journal, {}}, b{"b", &journal, {}}, c{"c", &journal, {}};
};

TEST_F(DispatcherTest, CallsInRegistrationOrderOnceEach) {
    GameEventDispatcher::addListener(tag, b.listener());
    GameEventDispatcher::addListener(tag, a.listener());
    // Adding b again neither lists it twice nor moves it behind a.
    GameEventDispatcher::addListener(tag, b.listener());
    dispatch();
    dispatch("Other");
    EXPECT_EQ(take(), "b:Test a:Test");
    GameEventDispatcher::removeListener(tag, b.listener());
    dispatch();
    EXPECT_EQ(take(), "a:Test") << "added twice, removed once: gone";
    // A null event is accepted and calls nobody.
    GameEventDispatcher::dispatcherEvent(nullptr, nullptr);
    EXPECT_EQ(take(), "");
}

TEST_F(DispatcherTest, RemovalsDuringADispatchWaitForItsEnd) {
    // All three removals are asked for while the list is being walked. b still gets this call, and
    // the request for c, which is not listed, must not upset the others.
    a.inside = [&] {
        GameEventDispatcher::removeListener(tag, a.listener());
        GameEventDispatcher::removeListener(tag, b.listener());
        GameEventDispatcher::removeListener(tag, c.listener());  // never registered
    };
    GameEventDispatcher::addListener(tag, a.listener());
    GameEventDispatcher::addListener(tag, b.listener());
    dispatch();
    EXPECT_EQ(take(), "a:Test b:Test");
    dispatch();
    EXPECT_EQ(take(), "");
    EXPECT_FALSE(GameEventDispatcher::isDispatching());
}

TEST_F(DispatcherTest, ListenersAddedDuringADispatchJoinTheNextOne) {
    // In the second dispatch a adds b once more; b is listed by then, so it is still called once.
    a.inside = [&] { GameEventDispatcher::addListener(tag, b.listener()); };
    GameEventDispatcher::addListener(tag, a.listener());
    dispatch();
    EXPECT_EQ(take(), "a:Test");
    dispatch();
    EXPECT_EQ(take(), "a:Test b:Test");
}

TEST_F(DispatcherTest, ANestedDispatchNeitherSkipsNorOverrunsTheOuterOne) {
    // a asks to remove itself, then dispatches: the nested dispatch applies the
    // removal to the list the outer one walks.
    a.inside = [&] {
        a.inside = nullptr;
        GameEventDispatcher::removeListener(tag, a.listener());
        dispatch("Other");
    };
    GameEventDispatcher::addListener(tag, a.listener());
    GameEventDispatcher::addListener(tag, b.listener());
    GameEventDispatcher::addListener(tag, c.listener());
    GameEventDispatcher::addListener("Other", c.listener());
    dispatch();
    // Once a is gone, b moves from place 1 to place 0. An outer walk that simply went on to place
    // 1 would skip b, and one that kept the old length of 3 would run past the end.
    EXPECT_EQ(take(), "a:Test c:Other b:Test c:Test");
    dispatch();
    EXPECT_EQ(take(), "b:Test c:Test");
}

TEST_F(DispatcherTest, RemovedAndAddedAgainInOneDispatchStaysRegistered) {
    a.inside = [&] {
        // Adding b again cancels the removal that is still waiting. Without that, b would be
        // missing from the second dispatch.
        GameEventDispatcher::removeListener(tag, b.listener());
        GameEventDispatcher::addListener(tag, b.listener());
    };
    GameEventDispatcher::addListener(tag, a.listener());
    GameEventDispatcher::addListener(tag, b.listener());
    dispatch();
    dispatch();
    EXPECT_EQ(take(), "a:Test b:Test a:Test b:Test");
}

TEST_F(DispatcherTest, ADispatchWithNoListenersStillAppliesPendingRemovals) {
    a.inside = [&] {
        GameEventDispatcher::removeListener(tag, b.listener());
        dispatch("Nobody");  // a nested dispatch of a tag nobody listens to
        // The end of the nested dispatch already clears the flag, although the outer one is still
        // calling listeners.
        EXPECT_FALSE(GameEventDispatcher::isDispatching());
    };
    GameEventDispatcher::addListener(tag, a.listener());
    GameEventDispatcher::addListener(tag, b.listener());
    dispatch();
    EXPECT_EQ(take(), "a:Test b:Test") << "b was listed when the dispatch began";
    // Only a is left: the nested dispatch had no listener to call, yet it carried out the removal
    // of b.
    EXPECT_EQ(GameEventDispatcher::listenerCount(tag), 1);
}

// A listener that is a component, so that its life ends with its scene object and not with a call
// to `removeListener`.
class Listening : public Component {
public:
    int calls = 0;
    void onEvent(const EventSender&, GameEvent&) { ++calls; }
};

TEST_F(DispatcherTest, AListenerDiesWithItsComponentAndAFailureEndsOnlyItsCall) {
    World world;
    Faults::reset();
    auto& listening = SceneObject::create().addComponent<Listening>();
    GameEventDispatcher::addListener(tag, OnGameEvent(&listening, &Listening::onEvent));
    // The exception is caught around this one call and counted as a fault, so b, next in the list,
    // is still called.
    a.inside = [] { throw std::runtime_error("broken listener"); };
    GameEventDispatcher::addListener(tag, a.listener());
    GameEventDispatcher::addListener(tag, b.listener());
    dispatch();
    EXPECT_EQ(listening.calls, 1);
    EXPECT_EQ(take(), "a:Test b:Test");
    EXPECT_EQ(Faults::count(), 1);
    EXPECT_FALSE(GameEventDispatcher::isDispatching());
    // Nothing removes this listener by hand. After the next dispatch the count is 2, for a and b,
    // so the dead one has dropped out.
    destroyImmediate(listening.object());
    dispatch();
    EXPECT_EQ(GameEventDispatcher::listenerCount(tag), 2);
    // The second dispatch made a throw again, so the count is cleared before other tests look at
    // it.
    Faults::reset();
}

}  // namespace

namespace {

/// A listener that names the event class it takes.
struct UpgradeProbe {
    std::vector<int> items;
    void onUpgrade(const EventSender&, const ItemUpgradeEvent& upgrade) { items.push_back(upgrade.itemId); }
    // The event class in the listener's type comes from the parameter of `onUpgrade`, so the two
    // cannot drift apart.
    OnGameEvent<ItemUpgradeEvent> listener() { return OnGameEvent(this, &UpgradeProbe::onUpgrade); }
};

// Shared by both tests below, because a free function has no object to keep its results in; the
// second test clears it first.
std::vector<int> countsHeard;
void onCount(const EventSender&, ItemCountChangeEvent& change) { countsHeard.push_back(change.nums); }
void onCoins(const EventSender&, const G_CollectionCoinEvent&) {}

// A listener goes only under its own class's tag: any other does not compile.
template <class E, class L>
concept Listens = requires(OnGameEvent<L> listener) {
    GameEventDispatcher::addListener<E>(listener);
    GameEventDispatcher::removeListener<E>(listener);
};
static_assert(Listens<G_CollectionCoinEvent, G_CollectionCoinEvent>);
static_assert(!Listens<ItemUpgradeEvent, G_CollectionCoinEvent>);
static_assert(!Listens<G_KillNpcEvent, G_CollectionCoinEvent>);
static_assert(!Listens<G_CollectionCoinEvent, GameEvent>, "a plain listener names its tag itself");
// A tag given as text says nothing about the event class, so only listeners of the plain
// `GameEvent` may use one.
template <class L>
concept ListensUnderABareTag = requires(OnGameEvent<L> listener) {
    GameEventDispatcher::addListener("Any", listener);
};
static_assert(ListensUnderABareTag<GameEvent>);
static_assert(!ListensUnderABareTag<G_CollectionCoinEvent>);
// The class is deduced without the `const` of the parameter, so `const G_CollectionCoinEvent&`
// gives the same listener type as a mutable reference.
static_assert(std::is_same_v<decltype(OnGameEvent(&onCoins)), OnGameEvent<G_CollectionCoinEvent>>);
static_assert(gameEventTag<ItemCountChangeEvent>() == "ItemCountChangeEvent");
// Here the tag lacks the `G_` of the class name, so a tag should be taken from `gameEventTag` and
// not typed from the class.
static_assert(gameEventTag<G_TimeRemainChangeEvent>() == "TimeRemainChangeEvent");

TEST(TypedListeners, ListenUnderTheirClassTagAndGetTheirEventClass) {
    UpgradeProbe probe;
    GameEventDispatcher::addListener<ItemUpgradeEvent>(probe.listener());
    EXPECT_EQ(GameEventDispatcher::listenerCount(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG), 1);
    ItemUpgradeEvent upgrade(31);
    GameEventDispatcher::dispatcherEvent(nullptr, upgrade);
    // The listener is registered under this tag but is not called, since the event is not an
    // `ItemUpgradeEvent`; `items` keeps its single 31.
    GameEvent plain{std::string(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG)};  // the right tag on another class
    GameEventDispatcher::dispatcherEvent(nullptr, plain);
    EXPECT_EQ(probe.items, std::vector<int>{31});
    // The same method names the same listener, for removal too.
    GameEventDispatcher::addListener<ItemUpgradeEvent>(probe.listener());
    EXPECT_EQ(GameEventDispatcher::listenerCount<ItemUpgradeEvent>(), 1);
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(probe.listener());
    EXPECT_EQ(GameEventDispatcher::listenerCount<ItemUpgradeEvent>(), 0);

    GameEventDispatcher::addListener<ItemCountChangeEvent>(OnGameEvent(&onCount));
    ItemCountChangeEvent change(5, -2, true);
    GameEventDispatcher::dispatcherEvent(nullptr, change);
    GameEventDispatcher::removeListener<ItemCountChangeEvent>(OnGameEvent(&onCount));
    // Sent after the removal, so -2 is heard once and not twice.
    GameEventDispatcher::dispatcherEvent(nullptr, change);
    EXPECT_EQ(countsHeard, std::vector<int>{-2});
}

TEST(TypedListeners, OneListOfListenersIsAddedAndRemovedWhole) {
    UpgradeProbe probe;
    countsHeard.clear();
    // One list serves for both adding and removing, so a listener cannot be added and then
    // forgotten on the way out. Each goes under the tag of its own event class.
    const auto listen = [&](bool on) {
        GameEventDispatcher::listen(on, probe.listener(), OnGameEvent(&onCount));
    };
    listen(true);
    listen(true);  // listening again adds nothing twice
    EXPECT_EQ(GameEventDispatcher::listenerCount<ItemUpgradeEvent>(), 1);
    EXPECT_EQ(GameEventDispatcher::listenerCount<ItemCountChangeEvent>(), 1);
    ItemUpgradeEvent upgrade(7);
    ItemCountChangeEvent change(5, 3, true);
    GameEventDispatcher::dispatcherEvent(nullptr, upgrade);
    GameEventDispatcher::dispatcherEvent(nullptr, change);
    listen(false);
    EXPECT_EQ(GameEventDispatcher::listenerCount<ItemUpgradeEvent>(), 0);
    EXPECT_EQ(GameEventDispatcher::listenerCount<ItemCountChangeEvent>(), 0);
    GameEventDispatcher::dispatcherEvent(nullptr, upgrade);
    GameEventDispatcher::dispatcherEvent(nullptr, change);
    EXPECT_EQ(probe.items, std::vector<int>{7});
    EXPECT_EQ(countsHeard, std::vector<int>{3});
}

}  // namespace
