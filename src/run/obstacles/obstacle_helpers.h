// Small helpers that obstacle templates carry: an effect spawned at a point
// of a clip, a particle object that removes itself when done, a weighted
// random clip player, a kickable object, an object that sweeps obstacles away,
// and a collider that follows a skinned model's pose.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/templates.h"
#include "engine/scene/component.h"

class Animation;
class Collider;
class MeshCollider;
class ParticleSystem;
class SkinnedMeshRenderer;
struct MeshData;
template <class T>
class Type;

/// Spawns `particle` at `particleTr` once the clip `animClip` has passed
/// `createTime` of its length; once per enabling. The copy is nobody's.
class OnAnimationEnd : public Component {
public:
    static void describe(Type<OnAnimationEnd>& type);
    std::string animClip;         ///< clip name
    TemplateRef particle;         ///< may be empty: nothing is spawned
    Ref<SceneObject> particleTr;  ///< where; this object when empty
    bool isCreate = false;
    float createTime = 0.6f;  ///< normalised clip time

protected:
    void onEnabled() override;
    void onUpdate() override;

private:
    Ref<Animation> anim_;
};

/// Destroys its object once its particle system has finished, when `autoDestroy`.
class ParticleSystemControl : public Component {
public:
    static void describe(Type<ParticleSystemControl>& type);
    bool autoDestroy = false;
    bool isEnable = false;

protected:
    void onCreated() override;
    void onEnabled() override { isEnable = true; }
    void onDisabled() override { isEnable = false; }
    void onLateUpdate() override;

private:
    Ref<ParticleSystem> sys_;
};

/// Plays clips one after another, each drawn by weight.
class RandomAnimation : public Component {
public:
    static void describe(Type<RandomAnimation>& type);
    std::vector<std::string> anims;  ///< clip names
    std::vector<int> p;              ///< weight per clip
    float upTime = 0;                ///< seconds into the current clip
    std::string curAnim;
    int totalP = 0;

    /// The clip index for a roll `r` in 0..99: the first whose weight band
    /// holds r% of the total strictly inside; 0 when none does.
    int Draw(int r) const;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Ref<Animation> ani_;
};

/// A kickable object: touched, its free body starts falling and is pushed
/// forward and up along its own axes for one step. A pooled copy comes back
/// at rest, as its template made it.
class CanbeKick : public Component {
public:
    static void describe(Type<CanbeKick>&) {}

protected:
    void onCreated() override;
    void onEnabled() override;
    void onTriggerEnter(Collider& other) override;

private:
    bool fallsAtRest_ = false;  ///< the body's own gravity setting before any kick
};

/// Takes every obstacle it touches out of play; a pickup it touches goes too,
/// when its object is tagged "Troublemaker". Without a body of its own it gets
/// one that does not fall, so that it meets obstacles that stand still.
class Troublemaker : public Component {
public:
    static void describe(Type<Troublemaker>&) {}

protected:
    void onEnabled() override;
    void onTriggerEnter(Collider& other) override;
};

/// A trigger in the shape of the skinned model below it, taken afresh every
/// `refreshStep` seconds while enabled: the pose is baked into `colliderMesh`,
/// which the collider is then given again so that it rebuilds. Until the first
/// refresh the trigger has no triangles and touches nothing.
class RealTimeMeshCollider : public Component {
public:
    static void describe(Type<RealTimeMeshCollider>& type);
    float refreshStep = 0.7f;             ///< seconds between refreshes
    Ref<SkinnedMeshRenderer> meshRender;  ///< the first skinned renderer on or below this object
    Ref<MeshCollider> collider;           ///< added on the first frame, a trigger
    std::shared_ptr<MeshData> colliderMesh;
    bool isStart = false;  ///< refreshing: while enabled
    float stepTime = 0;    ///< seconds since the last refresh

    /// Bakes the pose now, in this object's space, and hands it to the collider again.
    void Refresh();

protected:
    void onStart() override;
    void onEnabled() override { isStart = true; }
    void onDisabled() override { isStart = false; }
    void onDestroyed() override { isStart = false; }
    void onUpdate() override;
};

/// Marks an obstacle whose bounce keeps its collider as the template has it.
class BounceObstacleFixCollider : public Component {
public:
    static void describe(Type<BounceObstacleFixCollider>&) {}
};
