/*
 * The component's side of its link to the world: enabling, routines and delayed calls are handed
 * on through `object_->world_`, with the component itself as owner. `object_` starts null and is
 * used unchecked, so these calls must wait until the component is attached, which rules out a
 * constructor. The default per-frame hooks clear their own bit to opt the class out.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace {
// Per-frame hook bits, as the world's lists number them.
constexpr uint8_t kFixedBit = 1, kUpdateBit = 2, kLateBit = 4;
}  // namespace

Component::~Component() = default;

// Reached only when a class does not override the hook: the world then drops
// the component from that pass for good.
void Component::onFixedUpdate() { perFrame_ &= ~kFixedBit; }
// Clears one bit and leaves the others: 0b111 becomes 0b101.
void Component::onUpdate() { perFrame_ &= ~kUpdateBit; }
void Component::onLateUpdate() { perFrame_ &= ~kLateBit; }

// The flag is stored before `sync`, and setting the same value again does nothing.
void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    object_->world_.sync(*this);
}

// Checks the object, not the component's own flag: a disabled component on an active object can
// still start routines.
RoutineHandle Component::start(Routine routine, std::string name) {
    if (!object_->activeInHierarchy() || destroying()) {
        Console::warning("routine {} not started: \"{}\" is inactive", name.empty() ? "(unnamed)" : name,
                         object_->path());
        return {};
    }
    return object_->world_.routines().start(*this, std::move(routine), std::move(name));
}

void Component::stop(RoutineHandle routine) { object_->world_.routines().stop(routine); }
void Component::stop(std::string_view name) { object_->world_.routines().stop(*this, name); }
void Component::stopAllRoutines() { object_->world_.routines().stopAll(*this); }

// The empty callback makes the scheduler look the method up by name when the call falls due, so a
// wrong name is logged then, not here. Interval 0 means once.
void Component::invoke(std::string_view method, float delay) {
    object_->world_.delayedCalls().add(*this, std::string(method), {}, delay, 0);
}

// An interval of 0 or less runs the call once; a positive one shorter than a step is raised to a
// step.
void Component::invokeRepeating(std::string_view method, float delay, float interval) {
    object_->world_.delayedCalls().add(*this, std::string(method), {}, delay, interval);
}

// An empty `call` would make `name` be taken as a registered method.
void Component::after(float delay, std::function<void()> call, std::string name) {
    object_->world_.delayedCalls().add(*this, std::move(name), std::move(call), delay, 0);
}

void Component::every(float delay, float interval, std::function<void()> call, std::string name) {
    object_->world_.delayedCalls().add(*this, std::move(name), std::move(call), delay, interval);
}

// False inside a one-time call itself, which is marked finished before it runs.
bool Component::isInvoking(std::string_view name) const {
    return object_->world_.delayedCalls().has(*this, name);
}
// An empty name matches just the calls made without one; the overload without arguments ends them
// all.
void Component::cancelInvoke(std::string_view name) { object_->world_.delayedCalls().cancel(*this, name); }
void Component::cancelInvoke() { object_->world_.delayedCalls().cancelAll(*this); }

std::string Component::typeName() const {
    std::string_view registered = ComponentTypes::nameOf(typeid(*this));
    if (!registered.empty()) return std::string(registered);
    int status = 0;
    // The demangled name is allocated with malloc, hence `std::free`. When demangling fails, the
    // raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : typeid(*this).name();
}
