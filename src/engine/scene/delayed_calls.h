// Delayed and repeating calls of components, in game seconds, cancellable by
// name; they end with their component.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

class Component;
class Clocks;

class DelayedCalls {
public:
    explicit DelayedCalls(Clocks& clocks) : clocks_(clocks) {}

    /// `method` is called through the type registry when `call` is empty.
    /// `interval` <= 0: once.
    void add(Component& owner, std::string name, std::function<void()> call, double delay, double interval);
    bool has(const Component& owner, std::string_view name) const;
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);

    /// The routine phase: runs every call that is due, earliest first.
    void tick();

private:
    struct Call {
        uint64_t serial;
        Component* owner;
        ObjectId ownerId;
        std::string name;
        std::function<void()> call;  ///< empty: call the method `name`
        double due;
        double interval;
        bool cancelled = false;
    };
    Clocks& clocks_;
    std::vector<Call> calls_;
    uint64_t nextSerial_ = 1;
};
