#include "run/skills/objects/skill_coin.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/track/spawn/spawn_manager.h"

namespace {
constexpr int kCoinPickup = 1;
}

void SkillCoin::describe(Type<SkillCoin>& type) {
    type.base<SkillBase>();
    type.field("coinMinDistance", &SkillCoin::coinMinDistance);
    type.field("coinDeltaDistance", &SkillCoin::coinDeltaDistance);
}
RIPPLE_TYPE(SkillCoin);

void SkillCoin::onEnabled() {
    Initalization();
    row = 0;
}

void SkillCoin::OnSkillDestroy() { destroy(object()); }

void SkillCoin::Logic() {
    if (moveDistance < coinMinDistance + coinDeltaDistance * float(row)) return;
    ++row;
    SpawnManager* pool = SpawnManager::Instance();
    if (!pool) return;
    for (size_t lane = 0; lane < hitpoints.size() && lane < 3; ++lane) {
        if (!hitLane[lane]) continue;
        // From the pool: the coins go back to it when collected, and a new copy each time
        // would make the pool grow with every use of the skill.
        SceneObject* coin = pool->GetSpawnObject(SpawnType::收集物, kCoinPickup);
        if (!coin) return;
        coin->setRotation(object().rotation());
        coin->setPosition(hitpoints[lane] + object().up() * kCoinLift);
        coin->setActive(true);
        if (PickupSpawn* pickup = coin->getComponent<PickupSpawn>()) {
            pickup->Init(true, nullptr);
            pickup->isSkill = true;
        }
    }
}
