// A search of an object's components for several kinds at once: one look-up a
// component rather than one a kind, for the searches that visit every object of
// a scene each step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <typeinfo>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace scene_detail {

/// Which of `T...` the component is, one bit each in their order, remembered by the
/// component's class. The table has room for every class of component the game has: a
/// class that found no room would pay for the casts, and their comparisons of type names,
/// on every call.
template <class... T>
uint32_t kindsOf(Component* c) {
    static_assert(sizeof...(T) <= 32, "at most 32 kinds at once");
    constexpr std::size_t kSlots = 1024, kProbes = kSlots;
    struct Seen {
        const std::type_info* type;
        uint32_t kinds;
    };
    thread_local Seen* seen = nullptr;
    if (!seen) [[unlikely]]
        seen = newThreadTable<Seen>(kSlots);
    auto work = [c] {
        uint32_t kinds = 0, bit = 1;
        ((kinds |= dynamic_cast<T*>(c) ? bit : 0u, bit <<= 1), ...);
        return kinds;
    };
    const std::type_info* type = &typeid(*c);
    std::size_t i = (reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 54;
    for (std::size_t probe = 0; probe < kProbes; ++probe, i = (i + 1) % kSlots) {
        Seen& slot = seen[i];
        if (slot.type == type) return slot.kinds;
        if (!slot.type) {
            slot = {type, work()};
            return slot.kinds;
        }
    }
    return work();  // a crowded table keeps what it has
}

}  // namespace scene_detail

/// The first component of `object` that is each of `T...`, as `getComponent` finds them
/// one by one (destroyed ones skipped), in a single pass over its components.
template <class... T>
std::tuple<T*...> componentsOf(const SceneObject& object) {
    std::tuple<T*...> found{};
    for (Component* c : object.components()) {
        const uint32_t kinds = scene_detail::kindsOf<T...>(c);
        if (!kinds || c->destroying()) continue;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((((kinds >> I) & 1u) && !std::get<I>(found)
                  ? void(std::get<I>(found) = scene_detail::componentAs<T>(c))
                  : void()),
             ...);
        }
        (std::index_sequence_for<T...>{});
    }
    return found;
}
