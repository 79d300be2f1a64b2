/*
 * Drives coroutines step by step for the components that own them. start() records a State, runs
 * the coroutine to its first wait and leaves the rest to tick(), which resumes those whose wait is
 * over. resume() either notes when the new wait began or hands a finished or failed routine to
 * end(). Ending only unlinks and marks a State; frames are destroyed in collect() and clear(), so
 * a routine may stop itself or its parent while it runs.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/core/clocks.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace {
// Seconds compared with this much slack (a step is 0.02 s), so 5 steps make 0.1f.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool RoutineHandle::running() const {
    World* world = World::currentOrNull();
    return world && world->routines().running(*this);
}

Routine::Suspend Routine::promise_type::await_transform(Routine&& child) {
    RoutineHandle started;
    // The owner may be gone by the time this routine awaits, so its id is looked up before the
    // pointer is used. A child that cannot be started leaves a one-frame wait.
    if (state && state->owner && Object::find(state->ownerId)) {
        state->hasChildren = true;
        started = World::current().routines().start(*state->owner, std::move(child), state->name, state->id);
    }
    wait = started ? Wait::routine(started) : Wait::frame();
    return {};
}

RoutineScheduler::~RoutineScheduler() { clear(); }

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine, std::string name, uint64_t parent) {
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    auto state = std::make_unique<State>();
    state->id = nextId_++;
    state->handle = handle;
    state->owner = &owner;
    state->ownerId = owner.id();
    state->name = std::move(name);
    state->parent = parent;
    // Must precede the first resume: await_transform reads it to find the owner and to link
    // children.
    handle.promise().state = state.get();
    State& s = *state;
    byId_[s.id] = &s;
    ++perOwner_[&owner];
    states_.push_back(std::move(state));
    RoutineHandle result{s.id};
    // The body may start more routines and so grow states_; s stays valid because each State has
    // its own heap allocation.
    resume(s);
    return result;
}

void RoutineScheduler::resume(State& s) {
    s.running = true;
    s.handle.resume();
    s.running = false;
    auto& promise = s.handle.promise();
    if (promise.error) {
        Faults::report(promise.error, s.name.empty() ? "routine" : "routine " + s.name, nullptr,
                       Object::find(s.ownerId) ? s.owner : nullptr);
        promise.error = nullptr;
        end(s);
        return;
    }
    if (s.handle.done()) {
        end(s);
        return;
    }
    // The wait begins now; it lasts at least until the next step.
    s.waitStep = clocks_.steps;
    const Wait& wait = promise.wait;
    if (wait.kind() == Wait::Kind::GameSeconds) s.waitUntil = clocks_.gameTime + wait.seconds();
    if (wait.kind() == Wait::Kind::RealSeconds) s.waitUntil = clocks_.realTime() + wait.seconds();
}

bool RoutineScheduler::ready(const State& s) const {
    // A wait begun in step 10 is first tested in step 11, even one of zero seconds or on a child
    // already over.
    if (clocks_.steps <= s.waitStep) return false;
    const Wait& wait = s.handle.promise().wait;
    switch (wait.kind()) {
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::GameSeconds:
            return clocks_.gameTime + kTimeSlack >= s.waitUntil;
        case Wait::Kind::RealSeconds:
            return clocks_.realTime() + kTimeSlack >= s.waitUntil;
        case Wait::Kind::Until: {
            bool done = true;  // a condition that throws ends the wait
            Faults::guard("routine wait", nullptr, s.owner,
                          [&] { done = !wait.condition() || wait.condition()(); });
            return done;
        }
        case Wait::Kind::Routine:
            // Finished, failed and stopped children all leave byId_, so the parent goes on in each
            // case.
            return !running(wait.target());
    }
    return true;
}

void RoutineScheduler::end(State& s) {
    if (s.ended) return;
    s.ended = true;
    // From here running() answers false, though the State stays in states_, which callers may be
    // looping over.
    byId_.erase(s.id);
    auto owner = perOwner_.find(s.owner);
    if (owner != perOwner_.end() && --owner->second == 0) perOwner_.erase(owner);
    if (!s.hasChildren) return;
    for (auto& child : states_)
        if (child->parent == s.id && !child->ended) end(*child);
}

void RoutineScheduler::tick() {
    const size_t count = states_.size();  // routines started in this pass wait for the next
    // Indexed because a resumed routine may append to states_, which can invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        State& s = *states_[i];
        if (!s.ended && ready(s)) resume(s);
    }
    collect();
}

void RoutineScheduler::collect() {
    std::erase_if(states_, [](const std::unique_ptr<State>& s) {
        // A routine that stops itself is still executing, so its frame has to outlast that resume;
        // a later collect takes it.
        if (!s->ended || s->running) return false;
        s->handle.destroy();
        return true;
    });
}

void RoutineScheduler::stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it != byId_.end()) end(*it->second);
}

void RoutineScheduler::stop(const Component& owner, std::string_view name) {
    if (!perOwner_.count(&owner)) return;
    for (auto& s : states_)
        if (s->owner == &owner && s->name == name) end(*s);
}

void RoutineScheduler::stopAll(const Component& owner) {
    if (!perOwner_.count(&owner)) return;
    for (auto& s : states_)
        if (s->owner == &owner) end(*s);
}

bool RoutineScheduler::running(RoutineHandle handle) const { return byId_.count(handle.id) != 0; }

size_t RoutineScheduler::count(const Component& owner) const {
    auto it = perOwner_.find(&owner);
    return it == perOwner_.end() ? 0 : it->second;
}

void RoutineScheduler::clear() {
    for (auto& s : states_) {
        byId_.erase(s->id);
        if (!s->running) s->handle.destroy();
    }
    states_.clear();
    perOwner_.clear();
}
