// Runs the world's routines: starts them, resumes them in the routine phase
// once their wait is over, and stops them by handle, name or owner.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

class Component;
class Clocks;

namespace routine_detail {
struct State {
    uint64_t id = 0;
    Routine::Handle handle;
    Component* owner = nullptr;
    ObjectId ownerId;
    std::string name;
    uint64_t parent = 0;    ///< the routine that awaits this one as its child
    uint64_t waitStep = 0;  ///< step in which the current wait began
    double waitUntil = 0;   ///< seconds on the wait's clock
    bool hasChildren = false;
    bool running = false;  ///< inside resume: its frame must not be destroyed now
    bool ended = false;    ///< finished or stopped; the frame goes at the next safe point
};
}  // namespace routine_detail

class RoutineScheduler {
public:
    explicit RoutineScheduler(Clocks& clocks) : clocks_(clocks) {}
    ~RoutineScheduler();

    /// Runs `routine` up to its first wait. Empty handle when it is already over.
    RoutineHandle start(Component& owner, Routine routine, std::string name, uint64_t parent = 0);
    void stop(RoutineHandle handle);
    void stop(const Component& owner, std::string_view name);
    void stopAll(const Component& owner);
    bool running(RoutineHandle handle) const;
    /// Routines of `owner` still running.
    size_t count(const Component& owner) const;

    /// The routine phase: resumes every routine whose wait is over, in start order.
    void tick();
    /// Destroys the frames of ended routines that are not running.
    void collect();
    /// Destroys every frame (world teardown).
    void clear();

private:
    using State = routine_detail::State;
    void resume(State& state);
    bool ready(const State& state) const;
    void end(State& state);

    Clocks& clocks_;
    std::vector<std::unique_ptr<State>> states_;
    std::unordered_map<uint64_t, State*> byId_;
    std::unordered_map<const Component*, size_t> perOwner_;  ///< running routines, to skip idle owners fast
    uint64_t nextId_ = 1;
};
