// Base of spawned pickups and props, and the small components that live on pooled objects.
#pragma once

#include "engine/scene/component.h"
#include "run/track/spawn/spawn_type.h"

template <class T>
class Type;

class SpawnBase : public Component {
public:
    static void describe(Type<SpawnBase>& type);
    SpawnType type = SpawnType::Shikuai1;
    int spawnID = 1;  ///< 1-based index into the list of its kind
    float duration = 0;
    float showRate = 1;
};

/// A pooled effect that goes back to the pool after `time` seconds of frame time.
class RecycleParticle : public Component {
public:
    static void describe(Type<RecycleParticle>& type);
    float time = 0;     ///< lifetime, seconds
    float curTime = 0;  ///< seconds since enabled

private:
    void onEnabled() override;
    void onUpdate() override;
};

/// Starts the first clip player on its object or below at a random time of its
/// default clip whenever enabled, so that copies of one template do not move in step.
class PlayRandomAniFrame : public Component {
public:
    static void describe(Type<PlayRandomAniFrame>& type);

private:
    void onEnabled() override;
};

/// Marks a pooled object whose children may be drawn as one still batch; it does nothing itself.
class StaticBatchingChildrens : public Component {
public:
    static void describe(Type<StaticBatchingChildrens>& type);
};
