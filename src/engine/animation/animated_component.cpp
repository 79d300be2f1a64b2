#include "engine/animation/animated_component.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace {

/// The enabled players of one world, in the order they were enabled.
class AnimationSystem {
public:
    static AnimationSystem& of(World& world);
    /// Null when the world has none (yet, or any more).
    static AnimationSystem* find(World& world);
    ~AnimationSystem();

    void add(AnimatedComponent& c) { players_.emplace_back(c); }
    void remove(AnimatedComponent& c) {
        for (Ref<AnimatedComponent>& p : players_)
            if (p.get() == &c) p.reset();
    }

private:
    explicit AnimationSystem(World& world) : world_(&world) {}
    void run();

    World* world_;
    std::vector<Ref<AnimatedComponent>> players_;
};

struct Entry {
    World* world;
    AnimationSystem* system;
};
std::vector<Entry>& registry() {
    static std::vector<Entry> entries;
    return entries;
}

AnimationSystem* AnimationSystem::find(World& world) {
    for (const Entry& e : registry())
        if (e.world == &world) return e.system;
    return nullptr;
}

AnimationSystem& AnimationSystem::of(World& world) {
    if (AnimationSystem* found = find(world)) return *found;
    // The world's system list owns it, so both go together.
    std::shared_ptr<AnimationSystem> system(new AnimationSystem(world));
    registry().push_back({&world, system.get()});
    world.addSystem(StepPhase::Animators, "animators", [system] { system->run(); });
    return *system;
}

AnimationSystem::~AnimationSystem() {
    std::erase_if(registry(), [this](const Entry& e) { return e.system == this; });
}

void AnimationSystem::run() {
    // Players enabled by a player's event join in the next step.
    const size_t count = players_.size();
    for (size_t i = 0; i < count; ++i) {
        AnimatedComponent* p = players_[i].get();
        if (!p || !p->activeAndEnabled()) continue;
        float dt = p->unscaledTime ? Time::realDelta() : Time::delta();
        Faults::guard("animation", &p->object(), p, [&] { p->update(dt); });
    }
    std::erase_if(players_, [](const Ref<AnimatedComponent>& p) { return !p; });
}

}  // namespace

void AnimatedComponent::onEnabled() { AnimationSystem::of(World::current()).add(*this); }

void AnimatedComponent::onDisabled() {
    if (World* w = World::currentOrNull())
        if (AnimationSystem* s = AnimationSystem::find(*w)) s->remove(*this);
}
