// Named events between components: listeners register a callback under a tag
// and are called synchronously, in registration order, by every dispatch of
// an event with that tag.
//
//     GameEventDispatcher::addListener("G_CollectionCoinEvent", OnGameEvent(this, &CoinLabel::onCoins));
//     GameEventDispatcher::removeListener("G_CollectionCoinEvent", OnGameEvent(this, &CoinLabel::onCoins));
//
// A listener names the event class it takes (`void onUpgrade(const
// EventSender&, const ItemUpgradeEvent&)`) and gets it without a cast; an
// event of another class under its tag passes it by.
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

/// A listener: a method of an owner, or a free function. Two are the same
/// listener when they call the same method on the same owner.
class OnGameEvent {
public:
    using Call = std::function<void(const EventSender&, GameEvent&)>;

    /// `E` is `GameEvent` (any event of the tag) or one event class, const or not.
    template <class O, class C, class E>
    OnGameEvent(O* owner, void (C::*method)(const EventSender&, E&)) {
        static_assert(std::is_base_of_v<C, O>, "the method must belong to the owner");
        static_assert(std::is_base_of_v<GameEvent, E>, "the method must take an event");
        C* self = owner;
        owner_ = self;
        call_ = [self, method](const EventSender& s, GameEvent& e) {
            if (E* typed = as<E>(e)) (self->*method)(s, *typed);
        };
        static_assert(sizeof method <= sizeof key_);
        std::memcpy(key_, &method, sizeof method);
        if constexpr (std::is_base_of_v<Object, O>) tracked_ = static_cast<const Object*>(owner)->id();
    }
    template <class E>
    OnGameEvent(void (*function)(const EventSender&, E&)) {
        static_assert(std::is_base_of_v<GameEvent, E>, "the function must take an event");
        call_ = [function](const EventSender& s, GameEvent& e) {
            if (E* typed = as<E>(e)) function(s, *typed);
        };
        std::memcpy(key_, &function, sizeof function);
    }

    bool operator==(const OnGameEvent& other) const {
        return owner_ == other.owner_ && std::memcmp(key_, other.key_, sizeof key_) == 0;
    }

private:
    friend class GameEventDispatcher;
    template <class E>
    static E* as(GameEvent& event) {
        if constexpr (std::is_same_v<std::remove_const_t<E>, GameEvent>)
            return &event;
        else
            return dynamic_cast<E*>(&event);
    }

    const void* owner_ = nullptr;
    unsigned char key_[2 * sizeof(void*)] = {};
    ObjectId tracked_;
    Call call_;
};

class GameEventDispatcher {
public:
    /// Registers `evt` under `tag` unless it is there already; cancels a removal
    /// of the same pair asked for during the running dispatch.
    static void addListener(std::string_view tag, OnGameEvent evt);
    /// Unregisters; during a dispatch the removal waits until it ends. Removing
    /// a listener that is not registered does nothing.
    static void removeListener(std::string_view tag, const OnGameEvent& evt);
    /// Calls the listeners of `evt`'s tag with (`sender`, `evt`); nothing for a null event.
    static void dispatcherEvent(EventSender sender, GameEvent* evt);
    static void dispatcherEvent(EventSender sender, GameEvent& evt) { dispatcherEvent(sender, &evt); }

    /// Live listeners under `tag`.
    static int listenerCount(std::string_view tag);
    /// Every registration under every tag, including those whose owner is gone
    /// and that no dispatch has cleared yet: what a leak would make grow.
    static int totalListenerCount();
    static bool isDispatching();
};
