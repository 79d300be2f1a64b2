// Listeners: a list of callbacks, each identified by its owner and method, so
// it can be removed the same way it was added. A listener whose owner (scene
// object or component) is destroyed is skipped and dropped. An exception that
// leaves a listener is a fault and ends that call only.
//
//     Event<int> coinsChanged;
//     coinsChanged.add(this, &CoinLabel::refresh);
//     coinsChanged.remove(this, &CoinLabel::refresh);
//     coinsChanged(12);
#pragma once

#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/object.h"

namespace event_detail {
/// Identity of a member function pointer, as raw bytes (they have no order or hash).
struct MethodKey {
    unsigned char bytes[2 * sizeof(void*)] = {};
    bool operator==(const MethodKey& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
};
template <class M>
MethodKey keyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey::bytes));
    MethodKey key;
    std::memcpy(key.bytes, &method, sizeof(M));
    return key;
}
}  // namespace event_detail

template <class... Args>
class Event {
public:
    /// Adds `owner->method` unless it is already there. `owner` is a component
    /// or scene object (the listener dies with it) or any long-lived object.
    template <class C, class M>
    void add(C* owner, M method) {
        const void* key = owner;
        if (contains(key, event_detail::keyOf(method))) return;
        Listener l{key, event_detail::keyOf(method), ownerId(owner),
                   [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }};
        listeners_.push_back(std::move(l));
    }
    /// Adds a free or static function.
    void add(void (*function)(Args...)) {
        if (contains(nullptr, event_detail::keyOf(function))) return;
        listeners_.push_back({nullptr, event_detail::keyOf(function), {}, function});
    }

    template <class C, class M>
    void remove(C* owner, M method) {
        erase(static_cast<const void*>(owner), event_detail::keyOf(method));
    }
    void remove(void (*function)(Args...)) { erase(nullptr, event_detail::keyOf(function)); }
    /// Removes every listener of `owner`.
    void removeAll(const void* owner) {
        for (auto& l : listeners_)
            if (l.owner == owner) l.removed = true;
        compact();
    }
    void clear() {
        for (auto& l : listeners_) l.removed = true;
        compact();
    }

    /// Calls the listeners in the order they were added. Listeners added during
    /// the call wait for the next one; removed ones are not called again.
    void operator()(Args... args) {
        ++depth_;
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            if (listeners_[i].removed) continue;
            if (listeners_[i].tracked && !Object::find(listeners_[i].tracked)) {
                listeners_[i].removed = true;
                continue;
            }
            auto call = listeners_[i].call;  // the list may grow during the call
            const ObjectId owner = listeners_[i].tracked;
            try {
                call(args...);
            } catch (...) {
                Faults::report(std::current_exception(), "listener", owner);
            }
        }
        --depth_;
        compact();
    }

    /// Live listeners.
    size_t size() const {
        size_t n = 0;
        for (auto& l : listeners_)
            if (!l.removed && (!l.tracked || Object::find(l.tracked))) ++n;
        return n;
    }
    bool empty() const { return size() == 0; }

private:
    struct Listener {
        const void* owner;
        event_detail::MethodKey method;
        ObjectId tracked;  ///< the owner's id when it is a scene object or component
        std::function<void(Args...)> call;
        bool removed = false;
    };

    template <class C>
    static ObjectId ownerId(C* owner) {
        if constexpr (std::is_base_of_v<Object, C>)
            return owner ? static_cast<const Object*>(owner)->id() : ObjectId{};
        else
            return {};
    }
    bool contains(const void* owner, const event_detail::MethodKey& method) const {
        for (auto& l : listeners_)
            if (!l.removed && l.owner == owner && l.method == method) return true;
        return false;
    }
    void erase(const void* owner, const event_detail::MethodKey& method) {
        for (auto& l : listeners_)
            if (l.owner == owner && l.method == method) l.removed = true;
        compact();
    }
    void compact() {
        if (depth_ > 0) return;
        std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
    }

    std::vector<Listener> listeners_;
    int depth_ = 0;
};
