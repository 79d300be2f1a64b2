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
    /// Makes a world's players' list, run in its animators phase: `World::service<AnimationSystem>()`.
    static std::shared_ptr<AnimationSystem> attach(World& world);

    void add(AnimatedComponent& c) { players_.emplace_back(c); }
    void remove(AnimatedComponent& c) {
        for (Ref<AnimatedComponent>& p : players_)
            if (p.get() == &c) p.reset();
    }

private:
    void run();

    std::vector<Ref<AnimatedComponent>> players_;
};

std::shared_ptr<AnimationSystem> AnimationSystem::attach(World& world) {
    auto system = std::make_shared<AnimationSystem>();
    world.addSystem(StepPhase::Animators, "animators", [system] { system->run(); });
    return system;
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

void AnimatedComponent::onEnabled() { World::current().service<AnimationSystem>().add(*this); }

void AnimatedComponent::onDisabled() {
    if (World* w = World::currentOrNull())
        if (AnimationSystem* s = w->findService<AnimationSystem>()) s->remove(*this);
}
