// The world: every scene object, the step and its phases, the clocks, the
// routines and the scene loads. One world is current at a time (the game
// makes one; each test makes its own). Other services plug into a phase with
// `addSystem` so that the core never knows them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"

class SceneObject;
class Component;
class Clocks;
class RoutineScheduler;
class DelayedCalls;
class Scenes;
class HookList;

/// The parts of one step, in the order they run.
enum class StepPhase : uint8_t {
    Input,        ///< input events and outside answers (host, HTTP), scene loads
    Start,        ///< start hooks of components enabled since the last step
    FixedUpdate,  ///< fixed updates, one per 0.02 game seconds (none at scale 0); its systems run with each
    Contacts,     ///< physics contacts and trigger calls
    Update,       ///< updates
    Routines,     ///< routines, delayed calls, then tweens
    Animators,    ///< animators and clip players
    LateUpdate,   ///< late updates
    Visibility,   ///< became visible / invisible
    Destruction,  ///< destruction takes effect
    Save,         ///< the step's writes commit
};
inline constexpr int kStepPhaseCount = 11;

class World {
public:
    /// Makes itself the current world until destroyed (the previous one comes back).
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world; throws when there is none.
    static World& current();
    static World* currentOrNull();

    /// Runs `run` in `phase` of every step, after the core's own work of that
    /// phase and after systems added earlier. A throwing system is a fault.
    /// Returns an id for `removeSystem`.
    int addSystem(StepPhase phase, std::string name, std::function<void()> run);
    void removeSystem(int id);

    /// Runs one step of `Time::kStep` seconds.
    void step();
    /// Lets `seconds` of real time pass: runs the whole steps that fit, at most
    /// `Time::kMaxCatchUp`, keeping the remainder for next time. Returns the
    /// number of steps run.
    int advance(double seconds);
    /// Runs `count` steps.
    void run(int count);
    /// The phase running now, or Input between steps.
    StepPhase phase() const { return phase_; }
    bool inStep() const { return inStep_; }

    /// Calls every quit hook (window close, SIGTERM, the game's own exit).
    void quit();
    /// Calls every pause hook: true when the game goes to the background.
    void pause(bool paused);

    /// Moves the world's origin to `offset` (a point in today's coordinates):
    /// far from the origin 32-bit positions get coarse, so a long run brings
    /// its world back now and then. Every origin listener hears of it first,
    /// then every root object moves by -offset and every component's
    /// `onOriginShift` hook runs (inactive ones too), so what stood together
    /// still does and nothing visible jumps. Asked for within a step it
    /// happens once the step's phases are done (after destruction and save),
    /// before the frame is drawn; between steps at once. Requests of one step
    /// add up.
    void shiftOrigin(glm::vec3 offset);
    /// Every shift so far, added up in double precision: a position now plus
    /// this is where it lies in the coordinates the world started with. A
    /// scene load shifts it back to zero once the old scene is gone.
    glm::dvec3 originShift() const { return originShift_; }
    /// `run(offset)` is called at every origin shift, before the objects
    /// move, for services that keep world positions of their own. Returns an
    /// id for `removeOriginListener`. A throwing listener is a fault.
    int addOriginListener(std::function<void(glm::vec3)> run);
    void removeOriginListener(int id);

    std::span<SceneObject* const> roots() const { return roots_; }
    /// Changes with every change of the tree's make-up: an object made, put under another
    /// parent or elsewhere among its siblings, retagged, activated or destroyed, a component
    /// added or destroyed. Moves and deactivation leave it. No two worlds share a value, so a
    /// walk of the active tree may keep what it found while this stays the same, asking only
    /// whether what it kept is still active.
    uint64_t shape() const { return shape_; }
    void reshaped();
    /// Live (not destroying) objects, for statistics.
    size_t objectCount() const { return objectCount_; }

    /// This world's service of type `T` (its physics, its tweens, its
    /// animators, its render scene), made on first use by `T::attach(World&)`, which hooks it into the
    /// phases it runs in and returns it; it goes with the world, after every
    /// object. A slot of a small table, by an index each type takes once.
    template <class T>
    T& service() {
        std::shared_ptr<void>& slot = services_[serviceIndex<T>()];
        if (!slot) slot = T::attach(*this);
        return *static_cast<T*>(slot.get());
    }
    /// The service of type `T` if it was made; null otherwise.
    template <class T>
    T* findService() const {
        return static_cast<T*>(services_[serviceIndex<T>()].get());
    }

    Clocks& clocks() { return *clocks_; }
    RoutineScheduler& routines() { return *routines_; }
    DelayedCalls& delayedCalls() { return *delayed_; }
    Scenes& scenes() { return *scenes_; }

    /// While one lives, created and enabled hooks of new components and newly
    /// activated objects wait; they run, in order, when the last one ends.
    /// Template instantiation and scene building use it so that hooks see
    /// every field set.
    class HookBatch {
    public:
        HookBatch();
        ~HookBatch();
        HookBatch(const HookBatch&) = delete;
        HookBatch& operator=(const HookBatch&) = delete;

    private:
        World& world_;
    };

private:
    friend class SceneObject;
    friend class Component;
    friend class Scenes;
    friend void destroy(SceneObject&, float);
    friend void destroy(Component&, float);
    friend void destroyImmediate(SceneObject&);
    friend void destroyImmediate(Component&);

    static constexpr int kServiceSlots = 8;
    /// The next free slot of `services_`; throws past the last.
    static int takeServiceIndex();
    template <class T>
    static int serviceIndex() {
        static const int index = takeServiceIndex();
        return index;
    }

    struct System {
        int id;
        StepPhase phase;
        std::string name;
        std::function<void()> run;
    };

    // Objects.
    SceneObject& createObject(std::string name, SceneObject* parent);
    /// How many of this world's objects, live or waiting to be freed, bear each name:
    /// a search for a name that none bears ends without walking the scene.
    struct Names;
    void countName(const std::string& name, int change);
    bool anyNamed(std::string_view name) const;
    void attachComponent(SceneObject& object, Component* component);
    void reparent(SceneObject& object, SceneObject* parent);
    void refreshActivation(SceneObject& object);
    /// Brings a component's created/enabled/disabled hooks in line with its state.
    void sync(Component& component);
    void queueDestroy(Object& target, float delay);
    void destroyNow(SceneObject& object);
    void destroyNow(Component& component);
    void processDestruction();
    void freeRetired();

    // Step.
    void runPhase(StepPhase phase);
    void runStarts();
    void runPass(int list);
    void runSystems(StepPhase phase);
    void applyOriginShift();
    /// Calls `hook` on `component`, turning an exception into a fault.
    template <class F>
    void call(Component& component, const char* hook, F&& f);

    std::unique_ptr<Clocks> clocks_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<DelayedCalls> delayed_;
    std::unique_ptr<Scenes> scenes_;
    std::unique_ptr<Names> names_;
    std::unique_ptr<HookList> perFrame_[3];  ///< fixed update, update, late update
    std::vector<SceneObject*> roots_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> batched_;
    std::vector<Object*> destroyQueue_;  ///< in request order
    struct DelayedDestroy {
        ObjectId target;
        double due;  ///< game seconds
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Object*> retired_;  ///< hooks done, memory freed after the step
    std::vector<System> systems_;
    std::array<std::shared_ptr<void>, kServiceSlots> services_;
    struct OriginListener {
        int id;
        std::function<void(glm::vec3)> run;
    };
    std::vector<OriginListener> originListeners_;
    glm::vec3 pendingShift_{0};
    bool shiftPending_ = false;
    glm::dvec3 originShift_{0};
    World* previous_ = nullptr;
    uint64_t nextSerial_ = 1;
    size_t objectCount_ = 0;
    uint64_t shape_ = 0;
    double pendingSeconds_ = 0;
    double fixedDebt_ = 0;
    int batchDepth_ = 0;
    int nextSystemId_ = 1;
    StepPhase phase_ = StepPhase::Input;
    bool inStep_ = false;
    bool tearingDown_ = false;
};
