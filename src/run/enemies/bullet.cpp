/*
 * Takes a bullet from launch through flight to the end of its hit effect. SetForwardTarget makes
 * it home in on a collider and SetForwardDirection sends it along a fixed way; Logic then moves it
 * one frame per call and returns true once the hit effect has run its time. PlayHitEffect is the
 * step between the two phases: it sets isEffectHit, after which Logic only counts time. Enabling
 * the object resets this state, so the same bullet can be launched again. Curved shots take their
 * positions from CurveTracingBullet, which bends a path by random offsets.
 */
#include "run/enemies/bullet.h"

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/level_type.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bullet_manager.h"
#include "run/enemies/enemy.h"
#include "run/enemies/fly_enemy.h"
#include "run/obstacles/obstacle_component.h"
#include "run/paths/curve_path.h"
#include "ui/hud/bars/game_equipment_property.h"
#include "ui/hud/game_run_ui.h"

void describe(Enum<GunShootType>& e) {
    e.sequence({"单点追踪", "散弹", "闪电链", "曲线追踪", "单点追踪爆炸"});
}

void FangAnOne::describe(Type<FangAnOne>& type) {
    type.field("pointScopeStart", &FangAnOne::pointScopeStart);
    type.field("pointScopeEnd", &FangAnOne::pointScopeEnd);
    type.field("xRange", &FangAnOne::xRange);
    type.field("yRange", &FangAnOne::yRange);
    type.field("zRange", &FangAnOne::zRange);
}

void FangAnTwo::describe(Type<FangAnTwo>& type) {
    type.field("point1Scope", &FangAnTwo::point1Scope);
    type.field("point2Scope", &FangAnTwo::point2Scope);
    type.field("xRange", &FangAnTwo::xRange);
    type.field("yRange", &FangAnTwo::yRange);
    type.field("zRange", &FangAnTwo::zRange);
}

void CurveTracingBullet::describe(Type<CurveTracingBullet>& type) {
    type.field("speedChangeCurve", &CurveTracingBullet::speedChangeCurve);
    type.field("scope", &CurveTracingBullet::scope);
    type.field("one", &CurveTracingBullet::one);
    type.field("two", &CurveTracingBullet::two);
}

namespace {
glm::vec3 jitter(float x, float y, float z) {
    return {Random::range(-x, x), Random::range(-y, y), Random::range(-z, z)};
}
}  // namespace

// Below scope the path gets one random bend, otherwise two at set fractions of the way. Its
// duration comes from the straight distance, so 30 units at speed 15 take 2 seconds however far
// the bends lead aside. A speed of zero or less gives a duration of 0 instead of a division by
// zero.
void CurveTracingBullet::Initalize(glm::vec3 selfPos, glm::vec3 targetPos, float flySpeed) {
    lifeTime = 0;
    const float d = glm::distance(selfPos, targetPos);
    std::vector<glm::vec3> points{selfPos};
    if (d < scope) {
        const float at = Random::range(one.pointScopeStart, one.pointScopeEnd);
        points.push_back(math::lerp(selfPos, targetPos, at) + jitter(one.xRange, one.yRange, one.zRange));
    } else {
        points.push_back(math::lerp(selfPos, targetPos, two.point1Scope) +
                         jitter(two.xRange, two.yRange, two.zRange));
        points.push_back(math::lerp(selfPos, targetPos, two.point2Scope) +
                         jitter(two.xRange, two.yRange, two.zRange));
    }
    points.push_back(targetPos);
    mPath = std::make_shared<Calvex::CurvePath>(flySpeed > 0 ? d / flySpeed : 0, std::move(points),
                                                speedChangeCurve);
}

// Moves the path's end to the target's present place before sampling, so the curve still finishes
// on a moving target. Without a path it returns the target itself, and the bullet arrives at once.
glm::vec3 CurveTracingBullet::UpateBulletTarget(glm::vec3 targetPos, float dt) {
    lifeTime += dt;
    if (!mPath) return targetPos;
    mPath->AdjustEndPoint(targetPos);
    return mPath->GetPositionAtTime(lifeTime);
}

// This and UpateBulletTarget both advance lifeTime, so a bullet should use one of them per frame.
// Without a path the position is the origin, but CheckPathOver is then true and ends the flight in
// the same step.
glm::vec3 CurveTracingBullet::UpdateBulletDirection(float dt) {
    lifeTime += dt;
    return mPath ? mPath->GetPositionAtTime(lifeTime) : glm::vec3(0);
}

bool CurveTracingBullet::CheckPathOver() const { return !mPath || mPath->IsOver(lifeTime); }

void Bullet::describe(Type<Bullet>& type) {
    type.field("shootType", &Bullet::shootType);
    type.field("speed", &Bullet::speed);
    type.field("shootOffset", &Bullet::shootOffset);
    type.field("trailDelay", &Bullet::trailDelay);
    type.field("flyParticle", &Bullet::flyParticle);
    type.field("hitParticle", &Bullet::hitParticle);
    type.field("isSkill", &Bullet::isSkill);
    type.field("curveBullet", &Bullet::curveBullet);
    type.field("blastDelay", &Bullet::blastDelay);
    type.field("radius", &Bullet::radius);
    type.field("maxHitTime", &Bullet::maxHitTime);
}
RIPPLE_TYPE(Bullet);

// Clears what the last flight left behind. It also settles speed, and the curve's duration is
// worked out from speed in SetForwardTarget and SetForwardDirection, so the bullet should be
// enabled before either is called.
void Bullet::onEnabled() {
    curDistance = 0;
    curHitTime = 0;
    if (SceneObject* fly = flyParticle.get()) {
        fly->setActive(true);
        PlayEffect(fly);
    }
    if (SceneObject* hit = hitParticle.get()) hit->setActive(false);
    isEffectHit = isFlyEnd = false;
    // A weapon whose bonuses give no attack speed keeps the bullet's own: a bullet must fly.
    if (const float weaponSpeed = GameRunUI::s_equipmentProperty().attackSpeed; !isSkill && weaponSpeed > 0)
        speed = weaponSpeed;
    start(ResetTrail());
}

// targetPos is a stored world position and has to move with the origin; a bullet whose target is
// gone has nothing else to steer by.
void Bullet::onOriginShift(glm::vec3 offset) { targetPos -= offset; }

void Bullet::PlayEffect(SceneObject* effect) {
    if (!effect) return;
    for (ParticleSystem* particles : effect->getComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        // A system still playing is stopped and emptied first, so particles of the last use do not
        // show up in the new one.
        if (particles->isPlaying()) {
            particles->stop();
            particles->clear();
        }
        particles->play();
    }
}

// The way should have unit length: a straight flight moves by direct * dt * speed but counts dt *
// speed as distance, and the two agree only then.
void Bullet::SetForwardDirection(glm::vec3 way, float distance) {
    direct = way;
    maxDistance = distance;
    target.reset();
    bulletType = 1;
    if (shootType == GunShootType::曲线追踪)
        curveBullet.Initalize(object().position(), object().position() + direct * distance, speed);
}

// A distance of -1 means no limit. The aim point is taken now, so the bullet has somewhere to go
// even if the target vanishes before the first step.
void Bullet::SetForwardTarget(Collider& aim, float distance) {
    target = &aim;
    maxDistance = distance;
    targetPos = aim.bounds().center();
    isEnemyVisible = true;
    bulletType = 0;
    if (shootType == GunShootType::曲线追踪) curveBullet.Initalize(object().position(), targetPos, speed);
}

bool Bullet::Logic() {
    const float dt = Time::delta();
    if (isEffectHit) return CheckEffectIsPlayOver();
    if (bulletType == 0)
        HomingStep(dt);
    else
        DirectionStep(dt);
    return false;
}

// Follows the target while it is active and not dead, moves one step, then checks for arrival
// within kArrival. Damage is dealt only on arrival and only if the target was still there; running
// out of range shows the hit effect alone.
void Bullet::HomingStep(float dt) {
    if (isEnemyVisible) {
        Collider* aim = target.get();
        if (aim && aim->object().activeInHierarchy()) {
            const EnemyBase* enemy = aim->object().getComponent<EnemyBase>();
            if (!enemy || !const_cast<EnemyBase*>(enemy)->CheckDead()) targetPos = aim->bounds().center();
        } else {
            isEnemyVisible = false;  // flies on to where the target was
        }
    }
    const glm::vec3 from = object().position();
    glm::vec3 to;
    if (shootType == GunShootType::曲线追踪) {
        to = curveBullet.UpateBulletTarget(targetPos, dt);
    } else {
        const float gap = glm::distance(from, targetPos);
        // The fraction is this frame's travel over the remaining gap: at speed 20, a frame of 0.02
        // s and a gap of 2, it is 0.2, which moves 0.4 units. The test for a zero gap avoids
        // dividing by it.
        to = gap > 0 ? math::lerp(from, targetPos, speed * dt / gap) : targetPos;
    }
    curDistance += glm::distance(from, to);
    object().setPosition(to);
    // On the target itself there is no direction left to face, so the last rotation is kept.
    if (glm::length(targetPos - to) > 1e-5f) object().setRotation(math::lookRotation(targetPos - to));
    if (glm::distance(to, targetPos) > kArrival) {
        if (maxDistance != -1 && curDistance >= maxDistance) PlayHitEffect();
        return;
    }
    if (isEnemyVisible) {
        Collider* aim = target.get();
        EnemyBase* enemy = aim ? aim->object().getComponentInParent<EnemyBase>() : nullptr;
        FlyEnemy* flier = aim && !enemy ? aim->object().getComponentInParent<FlyEnemy>() : nullptr;
        if (flier) {
            BulletManager::HurtTarget(aim->object());
            isFlyEnd = true;
        } else if (enemy) {
            // An enemy that cannot be shot at takes no damage, yet the bullet still ends here. A
            // skill bullet kills an Enemy outright; any other case is an ordinary hurt.
            if (enemy->CanShoot()) {
                Enemy* minion = dynamic_cast<Enemy*>(enemy);
                if (isSkill && minion)
                    minion->OnDead();
                else
                    enemy->OnHurt();
            }
            isFlyEnd = true;
        } else if (isSkill && aim) {
            // Only skill bullets knock obstacles away. isHitFly keeps one that is already flying
            // from being launched and counted towards the level target a second time.
            if (ObstacleComponent* obstacle = aim->object().getComponentInParent<ObstacleComponent>();
                obstacle && !obstacle->isHitFly) {
                if (const PlayerControl* player = PlayerControl::Instance())
                    obstacle->OnHitFly(player->object().forward(), player->object().up());
                if (LevelModelManager* level = LevelModelManager::Instance.get();
                    level && level->CompareTarget(LevelType::GetObstacle, obstacle->obstacleID))
                    level->AddLevelTargetProgress(1);
            }
        }
    }
    PlayHitEffect();
}

// A curved shot ends when its path's time is up and ignores maxDistance. A straight one ends by
// distance, and there a bullet the manager holds as scattered is handed back to it without a hit
// effect.
void Bullet::DirectionStep(float dt) {
    if (shootType == GunShootType::曲线追踪) {
        object().setPosition(curveBullet.UpdateBulletDirection(dt));
        if (curveBullet.CheckPathOver()) PlayHitEffect();
        return;
    }
    object().setPosition(object().position() + direct * dt * speed);
    if (glm::length(direct) > 1e-5f) object().setRotation(math::lookRotation(direct));
    curDistance += dt * speed;
    if (curDistance < maxDistance) return;
    BulletManager* shots = BulletManager::instance.get();
    if (shots && shots->CheckScatteredBulletType() && shots->GetCurrentScatteredBullet(*this))
        shots->DestroyScatteredBullet(*this);
    else
        PlayHitEffect();
}

void Bullet::PlayHitEffect() {
    // Lets the first call win, so the effect and the delayed blast start once per flight.
    if (isEffectHit) return;
    isEffectHit = true;
    if (SceneObject* fly = flyParticle.get()) fly->setActive(false);
    if (SceneObject* hit = hitParticle.get()) {
        hit->setActive(true);
        PlayEffect(hit);
    }
    if (shootType == GunShootType::单点追踪爆炸) start(DelayedExplosion());
}

// Raises maxHitTime to the longest particle duration and never lowers it: a field value of 3 with
// systems of 1 and 2 seconds stays 3. Until this has run, CheckEffectIsPlayOver goes by the field
// value alone.
void Bullet::InitHitTime() {
    if (SceneObject* hit = hitParticle.get())
        for (ParticleSystem* particles : hit->getComponentsInChildren<ParticleSystem>(Inactive::Include))
            maxHitTime = std::max(maxHitTime, particles->duration);
}

bool Bullet::CheckEffectIsPlayOver() {
    curHitTime += Time::delta();
    return curHitTime >= maxHitTime;
}

void Bullet::Explosion(float blast) {
    // A target is hurt once however many of its colliders the blast reaches.
    std::vector<const Object*> struck;
    for (Collider* hit : Physics::overlapSphere(object().position(), blast, layers::mask({"Enemy"}))) {
        const SceneObject& at = hit->object();
        // The owner is looked up from the collider, as an EnemyBase first and a FlyEnemy second,
        // and serves here as the identity to compare. An enemy reached through three colliders is
        // entered once and hurt once.
        const Object* target = at.getComponentInParent<EnemyBase>();
        if (!target) target = at.getComponentInParent<FlyEnemy>();
        if (!target || std::find(struck.begin(), struck.end(), target) != struck.end()) continue;
        struck.push_back(target);
        BulletManager::HurtTarget(hit->object());
    }
}

// Contact matters only while the manager's shoot type is scatter. The bullet is not ended by it,
// so one pellet can hurt several enemies along its way until its hit effect begins.
void Bullet::onTriggerEnter(Collider& other) {
    const BulletManager* shots = BulletManager::instance.get();
    if (!shots || shots->shootType != GunShootType::散弹 || isEffectHit) return;
    if (!other.object().hasTag("Enemy")) return;
    BulletManager::HurtTarget(other.object());
}

Routine Bullet::ResetTrail() {
    SceneObject* fly = flyParticle.get();
    if (!fly) co_return;
    std::vector<Ref<TrailRenderer>> trails;
    std::vector<float> times;
    for (TrailRenderer* trail : fly->getComponentsInChildren<TrailRenderer>(Inactive::Include)) {
        trails.emplace_back(trail);
        times.push_back(trail->time);
        // With no trail time the old streak vanishes, and moving a reused bullet to its new start
        // draws no line across the scene. The saved times return after a frame and trailDelay; the
        // Refs are checked again because a trail may be gone by then.
        trail->time = 0;
    }
    if (trails.empty()) co_return;
    co_await nextFrame();
    co_await seconds(trailDelay);
    for (size_t i = 0; i < trails.size(); ++i)
        if (TrailRenderer* trail = trails[i].get()) trail->time = times[i];
}

// The blast is centred where the bullet is after the delay; Logic has stopped moving it by then.
Routine Bullet::DelayedExplosion() {
    co_await seconds(blastDelay);
    Explosion(radius);
}
