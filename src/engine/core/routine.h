// Routines: C++20 coroutines that run across steps.
//
//     Routine Door::open() {
//         co_await seconds(0.5);       // game time
//         co_await nextFrame();
//         co_await fade();             // another routine, started here
//     }
//     start(open(), "open");           // from a component
//
// A routine runs inside `start` up to its first wait; every wait lasts at least
// one step. It ends when its object is deactivated or destroyed (not when its
// component is disabled) and never starts on an inactive object.
// g++ 12: take arguments by value, and keep braced temporaries and capturing
// lambdas out of `co_await` expressions.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

class Routine;

/// Names a started routine. Empty when the routine did not start; stays safe
/// to hold after the routine has ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    /// Whether the routine is still running (waiting counts).
    bool running() const;
    bool operator==(const RoutineHandle&) const = default;
};

/// What a routine waits for. Other services make their own waits from `until`
/// or give their handles an `operator Wait()` (tweens, scene loads).
class Wait {
public:
    enum class Kind : uint8_t { Frame, GameSeconds, RealSeconds, Until, Routine };

    static Wait frame() { return Wait(Kind::Frame); }
    static Wait gameSeconds(double s) { return Wait(Kind::GameSeconds, s); }
    static Wait realSeconds(double s) { return Wait(Kind::RealSeconds, s); }
    /// Ends in the first routine pass, one step later at the earliest, where `done` is true.
    static Wait until(std::function<bool()> done) {
        Wait w(Kind::Until);
        w.done_ = std::move(done);
        return w;
    }
    static Wait routine(RoutineHandle handle) {
        Wait w(Kind::Routine);
        w.routine_ = handle;
        return w;
    }

    Kind kind() const { return kind_; }
    double seconds() const { return seconds_; }
    const std::function<bool()>& condition() const { return done_; }
    RoutineHandle target() const { return routine_; }

private:
    explicit Wait(Kind kind, double seconds = 0) : kind_(kind), seconds_(seconds) {}
    Kind kind_;
    double seconds_ = 0;
    std::function<bool()> done_;
    RoutineHandle routine_;
};

/// One step.
inline Wait nextFrame() { return Wait::frame(); }
/// Game seconds (scaled; stand still at time scale 0).
inline Wait seconds(double s) { return Wait::gameSeconds(s); }
/// Unscaled seconds.
inline Wait realSeconds(double s) { return Wait::realSeconds(s); }
/// Until `done` is true; checked once a step.
inline Wait until(std::function<bool()> done) { return Wait::until(std::move(done)); }

namespace routine_detail {
struct State;
}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Suspend {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Suspend await_transform(Wait next) {
            wait = std::move(next);
            return {};
        }
        /// Starts `child` for the same component, under the same name, and waits
        /// until it ends. Stopping this routine stops the child too.
        Suspend await_transform(Routine&& child);
        Suspend await_transform(RoutineHandle other) { return await_transform(Wait::routine(other)); }

        Wait wait = Wait::frame();
        std::exception_ptr error;
        routine_detail::State* state = nullptr;  ///< set once started
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    /// A routine that was never started is dropped here without running.
    ~Routine();

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    Handle handle_;
};
