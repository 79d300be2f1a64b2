/*
 * Drives a world through steps of fixed phases and carries its objects and components from
 * creation to the freeing of their memory. Attaching, reparenting and activation end in `sync`,
 * which compares what a component should be with what it was last told, calls the hooks for the
 * difference, and feeds the start queue and the three per-frame lists that the phases work
 * through. Destruction goes in stages: a request marks and queues, the Destruction phase runs the
 * hooks and retires, and `freeRetired` deletes after the step's last hook. Raw pointers held
 * during a step therefore stay readable, and code that resumes after a hook asks `Object::find`
 * whether the target still exists. Hooks may change the tree at nearly any point, which is why
 * loops here walk copies or swapped-out queues.
 */
#include "engine/scene/world.h"

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/core/clocks.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/component_types.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/hook_list.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace {
World* currentWorld = nullptr;

// The current world's clocks are what `Time` reads.
void makeCurrent(World* world) {
    // The pointer and the clocks change together, so `Time` can't read one world while
    // `World::current` answers with another.
    currentWorld = world;
    Clocks::current = world ? &world->clocks() : nullptr;
}

// These values index `kBits`, `kHookNames` and `perFrame_`, so all of them must keep the same
// order.
enum PerFrame : int { kFixed, kUpdate, kLate };
constexpr uint8_t kBits[3] = {1, 2, 4};
constexpr const char* kHookNames[3] = {"onFixedUpdate", "onUpdate", "onLateUpdate"};
/// Rounds of start hooks per step: starts that add components which start too.
constexpr int kStartRounds = 8;

/// Pre-order list of `root` and its descendants.
void collect(SceneObject& root, std::vector<SceneObject*>& out) {
    // A parent comes before its children, so hooks called along this list run from the top of the
    // tree down.
    out.push_back(&root);
    for (SceneObject* child : root.children()) collect(*child, out);
}
}  // namespace

struct World::Names {
    // The transparent hash, with `std::equal_to<>`, lets a `string_view` be looked up without
    // building a `std::string` first.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    std::unordered_map<std::string, uint32_t, Hash, std::equal_to<>> counts;
};

// The clocks come first because the routines and delayed calls are built on a reference to them.
// `previous_` must read `currentWorld` before the body replaces it.
World::World()
    : clocks_(std::make_unique<Clocks>()),
      routines_(std::make_unique<RoutineScheduler>(*clocks_)),
      delayed_(std::make_unique<DelayedCalls>(*clocks_)),
      scenes_(new Scenes(*this)),
      names_(std::make_unique<Names>()),
      previous_(currentWorld) {
    for (int i = 0; i < 3; ++i) perFrame_[i] = std::make_unique<HookList>(kBits[i]);
    reshaped();
    makeCurrent(this);
}

void World::reshaped() {
    // One counter serves every world, which keeps a shape value from turning up in two of them.
    static std::atomic<uint64_t> shapes = 0;
    shape_ = ++shapes;
}

World::~World() {
    // Everything goes: the destroy hooks run, then the memory.
    tearingDown_ = true;
    routines_->clear();
    // A destroy hook may create new roots, so the sweep repeats, four rounds at most. Each round
    // walks a copy, and the lookup skips a root that an earlier root's hook already destroyed.
    for (int round = 0; round < 4 && !roots_.empty(); ++round) {
        auto roots = roots_;
        for (SceneObject* root : roots)
            if (Object::find(root->id())) destroyNow(*root);
        routines_->clear();
    }
    freeRetired();
    makeCurrent(previous_);
}

int World::takeServiceIndex() {
    static std::atomic<int> taken = 0;
    // The counter is shared by all worlds, so a service type has the same slot in each. Indices 0
    // to 7 fit; the ninth type to ask gets 8 and throws.
    const int index = taken++;
    if (index >= kServiceSlots) throw std::logic_error("a world has room for eight kinds of service");
    return index;
}

World& World::current() {
    if (!currentWorld) throw std::logic_error("no world: make a World first");
    return *currentWorld;
}

World* World::currentOrNull() { return currentWorld; }

int World::addSystem(StepPhase phase, std::string name, std::function<void()> run) {
    systems_.push_back({nextSystemId_, phase, std::move(name), std::move(run)});
    return nextSystemId_++;
}

void World::removeSystem(int id) {
    // The entry is only emptied, because `runSystems` may be walking the vector by index right
    // now. It is erased at the end of the Save phase.
    for (auto& s : systems_)
        if (s.id == id) s.run = nullptr;
}

// ---- Objects -------------------------------------------------------------------------------

void World::countName(const std::string& name, int change) {
    auto& counts = names_->counts;
    if (change > 0) {
        // A name's entry exists only while its count is above zero: `anyNamed` tests for presence
        // and never looks at the number.
        ++counts[name];
    } else if (auto found = counts.find(name); found != counts.end() && --found->second == 0) {
        counts.erase(found);
    }
}

bool World::anyNamed(std::string_view name) const { return names_->counts.contains(name); }

SceneObject& World::createObject(std::string name, SceneObject* parent) {
    // Counted before the name is moved into the object; afterwards the string would no longer hold
    // it.
    countName(name, 1);
    auto* object = new SceneObject(*this, std::move(name));
    ++objectCount_;
    reshaped();
    object->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(object);
    object->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    return *object;
}

void World::attachComponent(SceneObject& object, Component* c) {
    c->object_ = &object;
    c->serial_ = nextSerial_++;
    c->order_ = ComponentTypes::orderOf(typeid(*c));
    object.components_.push_back(c);
    reshaped();
    // A component added to an object on its way out gets no created or enabled hook. It stays in
    // the object's list and is retired along with it.
    if (object.destroying()) {
        c->destroying_ = true;
        return;
    }
    sync(*c);
}

template <class F>
void World::call(Component& c, const char* hook, F&& f) {
    Faults::guard(hook, c.object_, &c, f);
}

void World::sync(Component& c) {
    if (!Object::find(c.id())) return;  // already retired
    // Only components still awaiting their created hook are held back by a batch. One already
    // created is brought up to date at once, even inside it.
    if (batchDepth_ > 0 && !c.created_) {
        batched_.push_back(&c);
        return;
    }
    SceneObject& object = *c.object_;
    // `created_` is set before the hook, so a nested `sync` can't call it twice. A component on an
    // inactive object stays uncreated until the object is first activated.
    if (object.activeInHierarchy_ && !c.created_ && !c.destroying()) {
        c.created_ = true;
        call(c, "onCreated", [&] { c.onCreated(); });
    }
    // Recomputed after the hook: it may have changed anything.
    if (!object.activeInHierarchy_) routines_->stopAll(c);
    // Live means created, enabled, on an active object and not being destroyed. If `onCreated`
    // disables its own component, this is false, equals the old `live_`, and neither `onEnabled`
    // nor `onDisabled` follows.
    const bool live = c.created_ && c.enabled_ && object.activeInHierarchy_ && !c.destroying();
    if (live == c.live_) return;
    // Stored before the hooks below, so a hook that toggles the component re-enters `sync` and
    // compares against the new state.
    c.live_ = live;
    if (live) {
        for (int i = 0; i < 3; ++i)
            if (c.perFrame_ & kBits[i]) perFrame_[i]->want(c);
        // `startQueued_` prevents a second entry when a component is disabled and enabled again
        // before its start hook has run.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(&c);
        }
        call(c, "onEnabled", [&] { c.onEnabled(); });
    } else {
        for (auto& list : perFrame_) list->unwant(c);
        call(c, "onDisabled", [&] { c.onDisabled(); });
    }
}

void World::refreshActivation(SceneObject& root) {
    // First every flag of the subtree, so hooks see one consistent state; then the hooks.
    std::vector<SceneObject*> changed;
    auto update = [&](auto& self, SceneObject& o, bool parentActive) -> void {
        const bool active = o.activeSelf_ && parentActive;
        // Also what keeps the cost down: toggling an object under an inactive parent changes no
        // flag and visits no child.
        if (active == o.activeInHierarchy_) return;  // then its subtree is unchanged too
        o.activeInHierarchy_ = active;
        changed.push_back(&o);
        for (SceneObject* child : o.children_) self(self, *child, active);
    };
    update(update, root, root.parent_ ? root.parent_->activeInHierarchy_ : true);
    for (SceneObject* o : changed) {
        if (!Object::find(o->id())) continue;
        const std::vector<Component*> components = o->components_;  // hooks may add or remove
        // The copy may name components that an earlier hook removed; `sync` returns early for
        // those that are retired.
        for (Component* c : components)
            if (c->object_ == o) sync(*c);
    }
}

void World::reparent(SceneObject& object, SceneObject* parent) {
    // The old list has to be picked before `parent_` changes. The object then joins the end of its
    // new siblings, even when the parent is the same.
    auto& from = object.parent_ ? object.parent_->children_ : roots_;
    std::erase(from, &object);
    object.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(&object);
    reshaped();
    object.markWorldDirty();
    refreshActivation(object);
}

void World::queueDestroy(Object& target, float delay) {
    if (target.destroying() || tearingDown_) return;
    if (delay > 0) {
        // Until it is due the target lives on as normal. Its id is kept instead of a pointer, so
        // if it is gone by then the lookup finds nothing and the request lapses.
        delayedDestroys_.push_back({target.id(), clocks_->gameTime + delay});
        return;
    }
    // From now on: no updates, routines or delayed calls, and searches skip it.
    auto stopUpdates = [this](Component& c) {
        c.destroying_ = true;
        for (auto& list : perFrame_) list->unwant(c);
        routines_->stopAll(c);
        delayed_->cancelAll(c);
    };
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        std::vector<SceneObject*> subtree;
        collect(*object, subtree);
        for (SceneObject* o : subtree) {
            // The flag makes each object count down once. If a child is queued first and its
            // parent later, the child is met again here but not subtracted again.
            if (!o->destroying_) --objectCount_;
            o->destroying_ = true;
            for (Component* c : o->components_) stopUpdates(*c);
        }
    } else {
        stopUpdates(static_cast<Component&>(target));
    }
    target.destroying_ = true;
    reshaped();
    destroyQueue_.push_back(&target);
}

void World::destroyNow(SceneObject& object) {
    if (!Object::find(object.id())) return;
    reshaped();
    std::vector<SceneObject*> subtree;
    collect(object, subtree);
    for (SceneObject* o : subtree) {
        if (!o->destroying_) --objectCount_;
        o->destroying_ = true;
    }
    // All `onDisabled` hooks of the subtree run before the first `onDestroyed`, so no component is
    // destroyed while another in the subtree is still live.
    for (SceneObject* o : subtree) {
        const std::vector<Component*> components = o->components_;
        for (Component* c : components) {
            c->destroying_ = true;
            for (auto& list : perFrame_) list->unwant(*c);
            if (c->live_) {
                c->live_ = false;
                call(*c, "onDisabled", [&] { c->onDisabled(); });
            }
        }
    }
    for (SceneObject* o : subtree) {
        const std::vector<Component*> components = o->components_;
        for (Component* c : components) {
            // Done after the disable pass, so routines and delayed calls which those hooks started
            // are stopped too.
            routines_->stopAll(*c);
            delayed_->cancelAll(*c);
            if (c->created_) call(*c, "onDestroyed", [&] { c->onDestroyed(); });
        }
    }
    // Hooks may have added children or components: they go too.
    subtree.clear();
    collect(object, subtree);
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    std::erase(siblings, &object);
    object.parent_ = nullptr;
    reshaped();
    for (SceneObject* o : subtree) {
        if (!o->destroying_) --objectCount_;
        o->destroying_ = true;
        for (Component* c : o->components_) {
            routines_->stopAll(*c);
            delayed_->cancelAll(*c);
            for (auto& list : perFrame_) list->unwant(*c);
            // Retiring ends lookups by id but frees nothing; the memory waits in `retired_` for
            // `freeRetired`.
            c->retire();
            retired_.push_back(c);
        }
        o->retire();
        retired_.push_back(o);
    }
}

void World::destroyNow(Component& c) {
    if (!Object::find(c.id())) return;
    c.destroying_ = true;
    reshaped();
    for (auto& list : perFrame_) list->unwant(c);
    if (c.live_) {
        c.live_ = false;
        call(c, "onDisabled", [&] { c.onDisabled(); });
    }
    routines_->stopAll(c);
    delayed_->cancelAll(c);
    if (c.created_) call(c, "onDestroyed", [&] { c.onDestroyed(); });
    // Taken off its owner's list so that destroying the owner later doesn't retire it a second
    // time.
    std::erase(c.object_->components_, &c);
    reshaped();
    c.retire();
    retired_.push_back(&c);
}

void World::processDestruction() {
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (it->due > clocks_->gameTime + 1e-6) {  // slack as for routine waits
            ++it;
            continue;
        }
        Object* target = Object::find(it->target);
        // Erased before the call, which is safe for `it`: with a delay of 0 `queueDestroy` never
        // adds to this vector.
        it = delayedDestroys_.erase(it);
        if (target) queueDestroy(*target, 0);
    }
    // Destroy hooks may destroy more; those go in this step too.
    while (!destroyQueue_.empty()) {
        // Swapping leaves `destroyQueue_` empty for requests made by the hooks, which the outer
        // loop then picks up.
        std::vector<Object*> queue;
        queue.swap(destroyQueue_);
        for (Object* target : queue) {
            // Already gone if an ancestor earlier in the queue took it along.
            if (!Object::find(target->id())) continue;
            if (auto* object = dynamic_cast<SceneObject*>(target))
                destroyNow(*object);
            else
                destroyNow(static_cast<Component&>(*target));
        }
    }
}

void World::freeRetired() {
    // Nothing may point at them now: lists settle before the memory goes.
    for (auto& list : perFrame_) list->settle();
    // Both queues hold raw pointers, so entries for retired components must be dropped before the
    // deletes below.
    std::erase_if(startQueue_, [](Component* c) { return !Object::find(c->id()); });
    std::erase_if(batched_, [](Component* c) { return !Object::find(c->id()); });
    routines_->collect();
    std::vector<Object*> retired;
    retired.swap(retired_);
    for (Object* o : retired) delete o;
}

// ---- Step ----------------------------------------------------------------------------------

void World::step() {
    if (inStep_) throw std::logic_error("World::step called from inside a step");
    // Remembered so that stepping a world other than the current one leaves the current one as it
    // was.
    World* outer = currentWorld;
    makeCurrent(this);
    inStep_ = true;
    clocks_->beginStep();
    for (int p = 0; p < kStepPhaseCount; ++p) runPhase(static_cast<StepPhase>(p));
    phase_ = StepPhase::Input;
    // Runs while `inStep_` is still set, so a shift requested by one of its hooks is left pending
    // instead of recursing.
    if (shiftPending_) applyOriginShift();
    inStep_ = false;
    freeRetired();
    makeCurrent(outer);
}

void World::run(int count) {
    for (int i = 0; i < count; ++i) step();
}

int World::advance(double seconds) {
    pendingSeconds_ += seconds;
    // With a step of 0.02 s, 0.05 s gives 2 steps and leaves 0.01 s, if the limit allows two. The
    // slack counts a sum that rounding left just short of a whole step; the remainder can then dip
    // below zero, hence the clamp.
    int due = static_cast<int>(std::floor(pendingSeconds_ / Time::kStep + 1e-6));
    int steps = std::min(due, Time::kMaxCatchUp);
    // What is beyond the catch-up limit is dropped, not owed.
    pendingSeconds_ = due > steps ? 0 : pendingSeconds_ - steps * Time::kStep;
    if (pendingSeconds_ < 0) pendingSeconds_ = 0;
    run(steps);
    return steps;
}

void World::runPhase(StepPhase phase) {
    phase_ = phase;
    switch (phase) {
        case StepPhase::Input:
            scenes_->advance();
            break;
        case StepPhase::Start:
            runStarts();
            break;
        case StepPhase::FixedUpdate: {
            // Fixed updates follow game time: none at scale 0, one a step at 1.
            fixedDebt_ = std::min(fixedDebt_ + clocks_->scale, double(Time::kMaxCatchUp));
            // At scale 0.5 the debt reaches 1 every second step, giving one pass per two steps; at
            // scale 2 there are two passes in each. The slack absorbs rounding in such sums.
            while (fixedDebt_ >= 1 - 1e-6) {
                fixedDebt_ -= 1;
                clocks_->inFixed = true;
                runPass(kFixed);
                runSystems(phase);
                clocks_->inFixed = false;
            }
            // Returns instead of breaking, since the systems of this phase already ran with each
            // pass and would run once more below.
            return;
        }
        case StepPhase::Update:
            runPass(kUpdate);
            break;
        case StepPhase::Routines:
            routines_->tick();
            delayed_->tick();
            break;
        case StepPhase::LateUpdate:
            runPass(kLate);
            break;
        case StepPhase::Destruction:
            processDestruction();
            break;
        default:
            break;
    }
    runSystems(phase);
}

void World::runStarts() {
    // Components enabled by a start hook land in the emptied queue and start in the next round.
    // Whatever is left after the last round waits for the next step.
    for (int round = 0; round < kStartRounds && !startQueue_.empty(); ++round) {
        std::vector<Component*> queue;
        queue.swap(startQueue_);
        std::stable_sort(queue.begin(), queue.end(), HookList::before);
        for (Component* c : queue) {
            if (!Object::find(c->id())) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->live_) continue;  // queued again when it is next enabled
            // Set before the hook, so disabling and enabling the component inside `onStart`
            // doesn't queue it again.
            c->started_ = true;
            call(*c, "onStart", [&] { c->onStart(); });
        }
    }
}

void World::runPass(int which) {
    HookList& list = *perFrame_[which];
    list.settle();
    const auto& entries = list.entries();
    const uint8_t bit = kBits[which];
    // Joining components wait in the list's queue, so `entries` holds still during the pass.
    for (size_t i = 0, n = entries.size(); i < n; ++i) {
        Component& c = *entries[i];
        // Skips components that left the list during this pass, and those enabled too late for
        // this step's Start phase: no per-frame hook comes before `onStart`.
        if (!list.wants(c) || !c.started_) continue;
        call(c, kHookNames[which], [&] {
            if (which == kFixed)
                c.onFixedUpdate();
            else if (which == kUpdate)
                c.onUpdate();
            else
                c.onLateUpdate();
        });
        if (!(c.perFrame_ & bit)) list.unwant(c);  // the class has no such hook
    }
    list.settle();
}

void World::runSystems(StepPhase phase) {
    // The count is taken up front, so a system added by a running one first runs the next time its
    // phase comes.
    const size_t count = systems_.size();
    for (size_t i = 0; i < count; ++i) {
        if (systems_[i].phase != phase || !systems_[i].run) continue;
        // A copy, because the system may remove itself or add others, which would empty or move
        // the stored function while it runs.
        auto run = systems_[i].run;
        Faults::guard(systems_[i].name, nullptr, nullptr, run);
    }
    if (phase == StepPhase::Save) std::erase_if(systems_, [](const System& s) { return !s.run; });
}

// ---- Origin --------------------------------------------------------------------------------

void World::shiftOrigin(glm::vec3 offset) {
    pendingShift_ += offset;
    shiftPending_ = true;
    if (!inStep_) applyOriginShift();
}

int World::addOriginListener(std::function<void(glm::vec3)> run) {
    const int id = nextSystemId_++;
    originListeners_.push_back({id, std::move(run)});
    return id;
}

void World::removeOriginListener(int id) {
    std::erase_if(originListeners_, [id](const OriginListener& l) { return l.id == id; });
}

void World::applyOriginShift() {
    const glm::vec3 offset = pendingShift_;
    // Cleared before any listener or hook runs, so a shift they request is gathered afresh and not
    // lost.
    pendingShift_ = glm::vec3(0);
    shiftPending_ = false;
    if (offset == glm::vec3(0)) return;
    // For a root at x = 1000 and an offset of 1000, the root goes to 0 and this sum to 1000, so
    // position plus shift is unchanged. Listeners already see the new sum.
    originShift_ += glm::dvec3(offset);
    // Walks a copy so listeners may add or remove listeners; one removed midway is still called
    // for this shift.
    for (const OriginListener& l : std::vector<OriginListener>(originListeners_)) {
        auto run = [&] { l.run(offset); };
        Faults::guard("origin listener", nullptr, nullptr, run);
    }
    // Children move with their roots; their hooks then see the new places.
    const std::vector<SceneObject*> roots(roots_);
    for (SceneObject* root : roots) root->setLocalPosition(root->localPosition() - offset);
    std::vector<SceneObject*> all;
    for (SceneObject* root : roots) collect(*root, all);
    // An object destroyed by an earlier hook can still be read here, as its memory is not yet
    // freed, and the lookup passes over its retired components.
    for (SceneObject* o : all)
        for (Component* c : std::vector<Component*>(o->components_))
            if (Object::find(c->id()) && c->created_)
                call(*c, "onOriginShift", [&] { c->onOriginShift(offset); });
}

void World::quit() {
    std::vector<SceneObject*> all;
    for (SceneObject* root : std::vector<SceneObject*>(roots_)) collect(*root, all);
    // Disabled and inactive components are called too, provided their created hook has run.
    for (SceneObject* o : all)
        for (Component* c : std::vector<Component*>(o->components_))
            if (Object::find(c->id()) && c->created_) call(*c, "onQuit", [&] { c->onQuit(); });
}

void World::pause(bool paused) {
    std::vector<SceneObject*> all;
    for (SceneObject* root : std::vector<SceneObject*>(roots_)) collect(*root, all);
    for (SceneObject* o : all)
        for (Component* c : std::vector<Component*>(o->components_))
            if (Object::find(c->id()) && c->created_) call(*c, "onPause", [&] { c->onPause(paused); });
}

// Binds to the world current at this moment and counts depth, so batches can nest.
World::HookBatch::HookBatch() : world_(World::current()) { ++world_.batchDepth_; }

World::HookBatch::~HookBatch() {
    if (--world_.batchDepth_ > 0) return;
    std::vector<Component*> batched;
    // The depth is already zero here, so components added by these hooks sync immediately. One
    // batched twice does no harm: its second `sync` finds nothing left to change.
    batched.swap(world_.batched_);
    for (Component* c : batched) world_.sync(*c);
}
