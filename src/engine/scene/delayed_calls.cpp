#include "engine/scene/delayed_calls.h"

#include <algorithm>

#include "engine/core/clocks.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/component_types.h"

namespace {
constexpr double kTimeSlack = 1e-6;
}

void DelayedCalls::add(Component& owner, std::string name, std::function<void()> call, double delay,
                       double interval) {
    // A repeating call at least once a step: a zero interval would never end a pass.
    if (interval > 0 && interval < Time::kStep) interval = Time::kStep;
    calls_.push_back({nextSerial_++, &owner, owner.id(), std::move(name), std::move(call),
                      clocks_.gameTime + std::max(0.0, delay), interval});
}

bool DelayedCalls::has(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner == &owner && c.ownerId == owner.id() && c.name == name;
    });
}

void DelayedCalls::cancel(const Component& owner, std::string_view name) {
    for (auto& c : calls_)
        if (c.owner == &owner && c.name == name) c.cancelled = true;
}

void DelayedCalls::cancelAll(const Component& owner) {
    for (auto& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
}

void DelayedCalls::tick() {
    // Due calls by time, then by the order they were made. Calls are only
    // appended during the pass, so indices stay valid; new ones wait for the next.
    struct Due {
        double due;
        uint64_t serial;
        size_t index;
    };
    std::vector<Due> due;
    for (size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= clocks_.gameTime + kTimeSlack)
            due.push_back({calls_[i].due, calls_[i].serial, i});
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.due != b.due ? a.due < b.due : a.serial < b.serial;
    });
    for (const Due& d : due) {
        Call& c = calls_[d.index];
        if (c.cancelled) continue;
        if (!Object::find(c.ownerId)) {
            c.cancelled = true;
            continue;
        }
        Component* owner = c.owner;
        std::string name = c.name;
        std::function<void()> call = c.call;
        if (c.interval > 0)
            c.due += c.interval;
        else
            c.cancelled = true;
        // `calls_` may grow during the call: `c` is not used after it.
        Faults::guard(name.empty() ? "delayed call" : name, nullptr, owner, [&] {
            if (call)
                call();
            else if (!ComponentTypes::call(*owner, name, {}))
                Console::writeOnce(LogLevel::Error, "invoke " + name + owner->typeName(),
                                   fmt::format("invoke: no method {} on {}", name, owner->typeName()));
        });
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}
