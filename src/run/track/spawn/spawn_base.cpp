/*
 * Registers the serialized fields of spawned items and runs the small components that restart or
 * retire pooled objects. Enabling is the reset point: an effect rewinds its clock and particles
 * there, and an animated copy picks a new start time. A finished effect hands its object to
 * SpawnManager, so its next enabling begins a fresh life.
 */
#include "run/track/spawn/spawn_base.h"

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scene_object.h"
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
    // Every trip out of the pool shows the effect from its start.
    for (ParticleSystem* particles : object().getComponentsInChildren<ParticleSystem>()) {
        // Particles left from the last use are removed before the restart.
        if (particles->isPlaying()) {
            particles->stop();
            particles->clear();
        }
        particles->play();
    }
}

void RecycleParticle::onUpdate() {
    if (curTime < time) curTime += Time::delta();
    // With `time` at 0 the object goes back on its first update.
    if (time <= curTime) SpawnManager::PutbackSpawnObject(&object());
}

void PlayRandomAniFrame::describe(Type<PlayRandomAniFrame>&) {}
RIPPLE_TYPE(PlayRandomAniFrame);

void PlayRandomAniFrame::onEnabled() {
    Animation* clips = object().getComponentInChildren<Animation>();
    // No clip player, or no state for its default clip, leaves the object as it is.
    AnimationState* state = clips ? clips->state(clips->clip) : nullptr;
    if (!state) return;
    state->time = Random::range(0.f, state->length());
    clips->play(clips->clip);
}

void StaticBatchingChildrens::describe(Type<StaticBatchingChildrens>&) {}
RIPPLE_TYPE(StaticBatchingChildrens);
