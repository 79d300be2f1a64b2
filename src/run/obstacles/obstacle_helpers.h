// Small helpers that obstacle templates carry: an effect spawned at a point
// of a clip, a particle object that removes itself when done, a weighted
// random clip player, a kickable object, and an object that sweeps obstacles away.
#pragma once

#include <string>
#include <vector>

#include "engine/data/templates.h"
#include "engine/scene/component.h"

class Animation;
class Collider;
class ParticleSystem;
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
