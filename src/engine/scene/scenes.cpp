#include "engine/scene/scenes.h"

#include <deque>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

struct SceneLoad::State {
    int index = -1;
    float progress = 0;
    bool done = false;
};

namespace {
Scenes::Loader& loader() {
    static Scenes::Loader value;
    return value;
}

// A load: requested in one step, the old scene destroyed in the next (its
// memory freed at that step's end), the new one built in the one after.
enum Stage : int { kRequested, kUnloaded };
constexpr float kUnloadedProgress = 0.5f;
}  // namespace

float SceneLoad::progress() const { return state_ ? state_->progress : 0; }
bool SceneLoad::done() const { return state_ && state_->done; }
int SceneLoad::index() const { return state_ ? state_->index : -1; }
SceneLoad::operator Wait() const {
    auto state = state_;
    return Wait::until([state] { return !state || state->done; });
}

Scenes::Scenes(World& world) : world_(world) {}

void Scenes::setLoader(Loader value) { loader() = std::move(value); }

SceneLoad Scenes::load(int index) {
    Scenes& scenes = World::current().scenes();
    auto state = std::make_shared<SceneLoad::State>();
    state->index = index;
    scenes.queue_.push_back(state);
    return SceneLoad(state);
}

int Scenes::current() { return World::current().scenes().current_; }

SceneLoad Scenes::loading() {
    Scenes& scenes = World::current().scenes();
    return scenes.queue_.empty() ? SceneLoad() : SceneLoad(scenes.queue_.front());
}

void Scenes::advance() {
    if (queue_.empty()) return;
    SceneLoad::State& load = *queue_.front();
    if (stage_ == kRequested) {
        // Every root not kept across loads goes at the end of this step.
        for (SceneObject* root : std::vector<SceneObject*>(world_.roots().begin(), world_.roots().end()))
            if (!root->keptAcrossLoads()) destroy(*root);
        // The origin goes back to where the world began, after the old scene
        // has gone: what is kept returns to its place, and the new scene is
        // built where it was written.
        if (world_.originShift() != glm::dvec3(0)) world_.shiftOrigin(-glm::vec3(world_.originShift()));
        load.progress = kUnloadedProgress;
        stage_ = kUnloaded;
        return;
    }
    {
        World::HookBatch batch;
        // A scene that cannot be built is a fault like any other: the load
        // still ends, so nothing waits on it for ever.
        if (loader())
            Faults::guard("scene load", nullptr, nullptr, [&] { loader()(load.index); });
        else
            Console::error("scene {}: no scene loader is set", load.index);
    }
    current_ = load.index;
    load.progress = 1;
    load.done = true;
    queue_.pop_front();
    stage_ = kRequested;
}
