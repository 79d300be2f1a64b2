// Scenes by index. Loading one takes several steps: the old scene's objects
// (all but those kept across loads) are destroyed, the loader builds the new
// one, and the progress ends at exactly 1 when it is ready.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/core/routine.h"

/// A scene load in flight. Await it in a routine (`co_await Scenes::load(2)`).
class SceneLoad {
public:
    SceneLoad() = default;
    /// 0 at the request, exactly 1 once the scene is built and its created hooks ran.
    float progress() const;
    bool done() const;
    int index() const;
    operator Wait() const;

private:
    friend class Scenes;
    struct State;
    explicit SceneLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

class Scenes {
public:
    /// Builds scene `index` into the current world: makes its objects. Set by
    /// whoever knows the content; called inside a `World::HookBatch`.
    using Loader = std::function<void(int index)>;
    static void setLoader(Loader loader);

    /// Starts loading scene `index` in the current world, after any load
    /// already in flight.
    static SceneLoad load(int index);
    /// Index of the scene loaded last; -1 before any.
    static int current();
    /// The load in flight, or an empty one.
    static SceneLoad loading();

private:
    friend class World;
    explicit Scenes(class World& world);
    void advance();  ///< once a step, in the input phase

    class World& world_;
    std::deque<std::shared_ptr<SceneLoad::State>> queue_;
    int current_ = -1;
    int stage_ = 0;
};
