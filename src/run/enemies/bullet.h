// One bullet of the player's gun or of a skill. A homing bullet flies to its
// target's collider and strikes the enemy there; a direction bullet flies
// straight for its range and hurts nothing but what a scatter pellet touches.
// After the flight its hit effect plays for `maxHitTime`, then the manager
// puts it away. `CurveTracingBullet` bends a bullet's path through one or two
// random points.
#pragma once

#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

class Collider;
namespace Calvex {
class CurvePath;
}
template <class T>
class Type;
template <class E>
class Enum;

/// How a gun shoots.
enum class GunShootType : int { 单点追踪 = 0, 散弹 = 1, 闪电链 = 2, 曲线追踪 = 3, 单点追踪爆炸 = 4 };
void describe(Enum<GunShootType>& e);

/// The one-bend layout: the bend drawn between two fractions of the way, moved at random.
struct FangAnOne {
    static void describe(Type<FangAnOne>& type);
    float pointScopeStart = 0.3f, pointScopeEnd = 0.6f;
    float xRange = 0, yRange = 0, zRange = 0;
};

/// The two-bend layout.
struct FangAnTwo {
    static void describe(Type<FangAnTwo>& type);
    float point1Scope = 0.33f, point2Scope = 0.66f;
    float xRange = 0, yRange = 0, zRange = 0;
};

struct CurveTracingBullet {
    static void describe(Type<CurveTracingBullet>& type);
    Curve speedChangeCurve;  ///< relative speed along the path over 0..1
    float scope = 30;        ///< targets nearer than this take the one-bend layout
    FangAnOne one;
    FangAnTwo two;
    std::shared_ptr<Calvex::CurvePath> mPath;
    float lifeTime = 0;

    void Initalize(glm::vec3 selfPos, glm::vec3 targetPos, float flySpeed);
    glm::vec3 UpateBulletTarget(glm::vec3 targetPos, float dt);
    glm::vec3 UpdateBulletDirection(float dt);
    bool CheckPathOver() const;
};

class Bullet : public Component {
public:
    static void describe(Type<Bullet>& type);
    /// Units from its target at which a homing bullet arrives.
    static constexpr float kArrival = 1;

    GunShootType shootType = GunShootType::单点追踪;
    float speed = 1500;  ///< units a second; a gun bullet takes the player's attack speed
    glm::vec3 shootOffset{0};
    float trailDelay = 0;
    Ref<SceneObject> flyParticle, hitParticle;
    bool isSkill = false;
    CurveTracingBullet curveBullet;
    float blastDelay = 0;
    float radius = 0;

    int bulletType = 0;      ///< 0 homing on a target, 1 flying in a direction
    float maxDistance = -1;  ///< range; -1 unlimited
    float curDistance = 0;
    glm::vec3 direct{0};
    Ref<Collider> target;
    glm::vec3 targetPos{0};
    bool isEnemyVisible = false;
    bool isEffectHit = false;  ///< the flight is over and the hit effect shows
    bool isFlyEnd = false;     ///< it struck its enemy
    float maxHitTime = 1;
    float curHitTime = 0;

    void SetForwardDirection(glm::vec3 direct, float distance);
    void SetForwardTarget(Collider& target, float distance);
    /// One step; true when the bullet can be put away.
    bool Logic();
    void PlayHitEffect();
    static void PlayEffect(SceneObject* effect);
    void InitHitTime();
    bool CheckEffectIsPlayOver();
    /// Hurts every shootable enemy within `radius` once.
    void Explosion(float radius);

protected:
    void onEnabled() override;
    void onTriggerEnter(Collider& other) override;
    void onOriginShift(glm::vec3 offset) override;

private:
    void HomingStep(float dt);
    void DirectionStep(float dt);
    Routine ResetTrail();
    Routine DelayedExplosion();
};
