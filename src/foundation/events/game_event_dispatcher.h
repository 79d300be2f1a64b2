// Events between components: a listener names the event class it takes, and
// that class's tag is where it listens. It is called synchronously, in
// registration order, by every dispatch of an event with that tag.
//
//     GameEventDispatcher::addListener<G_CollectionCoinEvent>(OnGameEvent(this, &CoinLabel::onCoins));
//     GameEventDispatcher::removeListener<G_CollectionCoinEvent>(OnGameEvent(this, &CoinLabel::onCoins));
//
// `void onCoins(const EventSender&, const G_CollectionCoinEvent&)` gets its
// event without a cast, and a listener of one class put under another class
// does not compile. A listener of the plain `GameEvent` listens under a bare
// tag instead (`addListener(tag, ...)`): one that names no event class, or
// several tags at once.
//
// A dispatch calls the listeners registered when it began, even if a listener
// (or a nested dispatch) removes some of them meanwhile; removals asked for
// during a dispatch take effect when it ends. A listener whose owner (a scene
// object or component) is destroyed is skipped and dropped. An exception that
// leaves a listener is a fault and ends that call only.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/object.h"
#include "foundation/events/game_event.h"

/// The tag of event class `E`, under whichever of the names its class gives it.
template <class E>
constexpr std::string_view gameEventTag() {
    static_assert(std::is_base_of_v<GameEvent, E>, "not an event class");
    if constexpr (requires { E::Name; })
        return E::Name;
    else if constexpr (requires { E::Tag; })
        return E::Tag;
    else if constexpr (requires { E::EVT_TAG; })
        return E::EVT_TAG;
    else if constexpr (requires { E::TAG; })
        return E::TAG;
    else if constexpr (requires { E::Evt_Tag; })
        return E::Evt_Tag;
    else if constexpr (requires { E::Evt_tag; })
        return E::Evt_tag;
    else if constexpr (requires { E::ITEM_COUNT_CHAGE_EVENT_TAG; })
        return E::ITEM_COUNT_CHAGE_EVENT_TAG;
    else if constexpr (requires { E::ITEM_UPGRADE_EVENT_TAG; })
        return E::ITEM_UPGRADE_EVENT_TAG;
    else
        static_assert(sizeof(E) == 0, "the event class names no tag");
}

/// What the dispatcher keeps of a listener, whatever event class it takes.
class GameEventListener {
public:
    using Call = std::function<void(const EventSender&, GameEvent&)>;

    /// Two are the same listener when they call the same method on the same owner.
    bool operator==(const GameEventListener& other) const {
        return owner_ == other.owner_ && std::memcmp(key_, other.key_, sizeof key_) == 0;
    }

protected:
    GameEventListener() = default;
    template <class E>
    static E* as(GameEvent& event) {
        if constexpr (std::is_same_v<E, GameEvent>)
            return &event;
        else
            return dynamic_cast<E*>(&event);
    }

    const void* owner_ = nullptr;
    unsigned char key_[2 * sizeof(void*)] = {};
    ObjectId tracked_;
    Call call_;

private:
    friend class GameEventDispatcher;
};

/// A listener of events of class `E`: a method of an owner, or a free function,
/// taking `E&` or `const E&`.
template <class E = GameEvent>
class OnGameEvent : public GameEventListener {
public:
    using Event = E;

    template <class O, class C, class M>
    OnGameEvent(O* owner, void (C::*method)(const EventSender&, M&)) {
        static_assert(std::is_base_of_v<C, O>, "the method must belong to the owner");
        static_assert(std::is_same_v<std::remove_const_t<M>, E>, "the method must take this event class");
        C* self = owner;
        owner_ = self;
        call_ = [self, method](const EventSender& s, GameEvent& e) {
            if (E* typed = as<E>(e)) (self->*method)(s, *typed);
        };
        static_assert(sizeof method <= sizeof key_);
        std::memcpy(key_, &method, sizeof method);
        if constexpr (std::is_base_of_v<Object, O>) tracked_ = static_cast<const Object*>(owner)->id();
    }
    template <class M>
    OnGameEvent(void (*function)(const EventSender&, M&)) {
        static_assert(std::is_same_v<std::remove_const_t<M>, E>, "the function must take this event class");
        call_ = [function](const EventSender& s, GameEvent& e) {
            if (E* typed = as<E>(e)) function(s, *typed);
        };
        std::memcpy(key_, &function, sizeof function);
    }
};

template <class O, class C, class M>
OnGameEvent(O*, void (C::*)(const EventSender&, M&)) -> OnGameEvent<std::remove_const_t<M>>;
template <class M>
OnGameEvent(void (*)(const EventSender&, M&)) -> OnGameEvent<std::remove_const_t<M>>;

class GameEventDispatcher {
public:
    /// Registers `evt` under the tag of `E` unless it is there already; cancels
    /// a removal of the same pair asked for during the running dispatch. Only
    /// a listener of `E` itself is taken: `addListener<E>` of another does not compile.
    template <class E>
    static void addListener(OnGameEvent<E> evt) {
        add(gameEventTag<E>(), std::move(evt));
    }
    /// Unregisters; during a dispatch the removal waits until it ends. Removing
    /// a listener that is not registered does nothing.
    template <class E>
    static void removeListener(const OnGameEvent<E>& evt) {
        remove(gameEventTag<E>(), evt);
    }
    /// Adds every listener when `on`, else removes every one: a component names the events it
    /// hears once and calls this from its start (or enable) and again from its end.
    template <class... E>
    static void listen(bool on, const OnGameEvent<E>&... evts) {
        if (on)
            (addListener(evts), ...);
        else
            (removeListener(evts), ...);
    }
    /// A listener of any event under a tag that names no event class.
    static void addListener(std::string_view tag, OnGameEvent<GameEvent> evt) { add(tag, std::move(evt)); }
    static void removeListener(std::string_view tag, const OnGameEvent<GameEvent>& evt) { remove(tag, evt); }

    /// Calls the listeners of `evt`'s tag with (`sender`, `evt`); nothing for a null event.
    static void dispatcherEvent(EventSender sender, GameEvent* evt);
    static void dispatcherEvent(EventSender sender, GameEvent& evt) { dispatcherEvent(sender, &evt); }

    /// Live listeners under `tag`.
    static int listenerCount(std::string_view tag);
    template <class E>
    static int listenerCount() {
        return listenerCount(gameEventTag<E>());
    }
    /// Every registration under every tag, including those whose owner is gone
    /// and that no dispatch has cleared yet: what a leak would make grow.
    static int totalListenerCount();
    static bool isDispatching();

private:
    static void add(std::string_view tag, GameEventListener evt);
    static void remove(std::string_view tag, const GameEventListener& evt);
};
