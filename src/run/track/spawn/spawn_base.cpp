#include "run/track/spawn/spawn_base.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "run/track/spawn/spawn_manager.h"

void SpawnBase::describe(Type<SpawnBase>& type) {
    type.field("type", &SpawnBase::type);
    type.field("spawnID", &SpawnBase::spawnID);
    type.field("duration", &SpawnBase::duration);
    type.field("showRate", &SpawnBase::showRate);
}
RIPPLE_TYPE(SpawnBase);

void RecycleParticle::describe(Type<RecycleParticle>& type) { type.field("time", &RecycleParticle::time); }
RIPPLE_TYPE(RecycleParticle);

void RecycleParticle::onEnabled() {
    curTime = 0;
    // Particle systems on pooled effects restart here once the engine has them.
}

void RecycleParticle::onUpdate() {
    if (curTime < time) curTime += Time::delta();
    if (time <= curTime) SpawnManager::PutbackSpawnObject(&object());
}
