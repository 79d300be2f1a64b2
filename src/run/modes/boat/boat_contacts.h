// What the boat meets: obstacles and bombs (a hit, unless a shield or a shark
// ride breaks them for points), springboards, waterfalls, and the shield and
// magnet pickups; and the fall-off trigger of a waterfall drop, which slows
// time and then hastens it until the landing trigger puts it back.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

class Collider;
class Healthy;
class SceneObject;
template <class T>
class Type;

class ObstacleManager : public Component {
public:
    static void describe(Type<ObstacleManager>& type);
    static inline Ref<ObstacleManager> instance;
    /// Points for an obstacle a shield or shark ride breaks.
    static constexpr float kBreakScore = 50;
    /// Seconds a hit protects the boat.
    static constexpr float kHitGuard = 1.5f;

    Ref<SceneObject> boatCtrl;  ///< the boat's object
    Ref<Healthy> healthy;
    Ref<SceneObject> hitObj;        ///< last touched
    Ref<SceneObject> magnetTarget;  ///< where the magnet pulls the boat run's coins; nothing sets it

    void DisableObstacleWithSmoke(SceneObject& obstacle);

private:
    void onCreated() override;
    void onDestroyed() override;
    void onTriggerEnter(Collider& other) override;
    void hit(SceneObject& obstacle, bool bomb);
};

class StartFalloff : public Component {
public:
    static void describe(Type<StartFalloff>& type);
    bool isFalloff = true;  ///< the top of a drop; false where the boat lands
    float speed = 1.2f;
    float upTime = 0;

private:
    void onTriggerEnter(Collider& other) override;
    Routine slowThenFast();
    /// The drop whose time routine runs; one at a time.
    static inline Ref<StartFalloff> falling;
};
