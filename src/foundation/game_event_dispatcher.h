// Named events between components: listeners register a callback under a tag
// and are called synchronously, in registration order, by every dispatch of
// an event with that tag.
//
//     GameEventDispatcher::addListener("G_CollectionCoinEvent", OnGameEvent(this, &CoinLabel::onCoins));
//     GameEventDispatcher::removeListener("G_CollectionCoinEvent", OnGameEvent(this, &CoinLabel::onCoins));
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
#include "foundation/game_event.h"

/// A listener: a method of an owner, or a free function. Two are the same
/// listener when they call the same method on the same owner.
class OnGameEvent {
public:
    using Call = std::function<void(const EventSender&, GameEvent&)>;

    template <class O, class C>
    OnGameEvent(O* owner, void (C::*method)(const EventSender&, GameEvent&)) {
        static_assert(std::is_base_of_v<C, O>, "the method must belong to the owner");
        C* self = owner;
        owner_ = self;
        call_ = [self, method](const EventSender& s, GameEvent& e) { (self->*method)(s, e); };
        static_assert(sizeof method <= sizeof key_);
        std::memcpy(key_, &method, sizeof method);
        if constexpr (std::is_base_of_v<Object, O>) tracked_ = static_cast<const Object*>(owner)->id();
    }
    OnGameEvent(void (*function)(const EventSender&, GameEvent&)) : call_(function) {
        std::memcpy(key_, &function, sizeof function);
    }

    bool operator==(const OnGameEvent& other) const {
        return owner_ == other.owner_ && std::memcmp(key_, other.key_, sizeof key_) == 0;
    }

private:
    friend class GameEventDispatcher;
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
