/*
 * Fires rabbits or light bullets one at a time while the game runs. Each shot looks through the
 * bullet manager's enemies first and nearby obstacles second, and marks its choice with
 * isSkillShoot so that later shots pass it over. CreateRabbit then spawns the shot at the next
 * launch point. Init has to load the untargeted shots and SetDistance the reach, since both start
 * at zero.
 */
#include "run/skills/objects/skill_rabbit_manager.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bosses/carrot_boss.h"
#include "run/enemies/bullet.h"
#include "run/enemies/enemy_base.h"
#include "run/obstacles/obstacle_component.h"
#include "run/skills/control/skill_manager.h"
#include "run/skills/objects/skill_rabbit.h"

void SkillStartRandom::describe(Type<SkillStartRandom>& type) {
    type.field("randomAngle", &SkillStartRandom::randomAngle);
}
RIPPLE_TYPE(SkillStartRandom);

void SkillRabbitManager::describe(Type<SkillRabbitManager>& type) {
    type.field("start", &SkillRabbitManager::start);
    type.field("interval", &SkillRabbitManager::interval);
    type.field("maxCount", &SkillRabbitManager::maxCount);
}
RIPPLE_TYPE(SkillRabbitManager);

// Only resets the counters; it does not switch the object back on after onUpdate has switched it
// off.
void SkillRabbitManager::Init(int kind) {
    index = 0;
    curTime = interval;  // the first shot on the next running frame
    count = maxCount;
    type = kind;
}

void SkillRabbitManager::onUpdate() {
    if (!Master::IsGameRun()) return;
    // The frame that fills the timer does not fire; the next running frame does, and the surplus
    // is dropped. With an interval of 0.3 and frames of 0.125 s, the timer reads 0.125, 0.25,
    // 0.375, and the shot leaves on the fourth frame, 0.5 s after the last.
    if (curTime < interval) {
        curTime += Time::delta();
        return;
    }
    // The search takes the first entry that passes its tests, so the list's order decides the
    // target and has to be settled just before.
    if (BulletManager* shots = BulletManager::instance.get()) shots->SkillSortEnemy();
    curTime = 0;
    if (!CheckRabbitCanUse()) object().setActive(false);
}

bool SkillRabbitManager::CheckRabbitCanUse() {
    const PlayerControl* player = PlayerControl::Instance();
    BulletManager* shots = BulletManager::instance.get();
    if (!player) return false;
    const SceneObject& runner = player->object();
    const glm::vec3 at = runner.position();
    Collider* aim = nullptr;
    if (shots) {
        for (const Ref<SceneObject>& entry : shots->enemyList) {
            SceneObject* target = entry.get();
            // A target without an enemy component cannot say whether it may be shot.
            EnemyBase* enemy = target ? target->getComponent<EnemyBase>() : nullptr;
            if (!enemy || enemy->isSkillShoot || !enemy->CanShoot()) continue;
            // A carrot boss is a target only while it rests.
            if (const CarrotBoss* boss = dynamic_cast<const CarrotBoss*>(enemy); boss && !boss->CheckRest())
                continue;
            const glm::vec3 to = target->position() - at;
            // The near limit is measured along the runner's heading, the far one in a straight
            // line. A target 3 to the side and 4 ahead counts as 4 for the first and 5 for the
            // second.
            if (glm::dot(runner.forward(), to) < shots->minShootDistance || glm::length(to) > distance)
                continue;
            Collider* body = target->getComponentInChildren<Collider>();
            if (!body) continue;
            // Marked only once a collider is found, so an enemy without one is left unmarked.
            enemy->isSkillShoot = true;
            aim = body;
            break;
        }
    }
    // Obstacles are taken in the order the query returns them, with no sorting by distance. They
    // must lie strictly ahead of the runner.
    if (!aim)
        for (Collider* hit : Physics::overlapSphere(at, distance, layers::mask({"Obstacle"}))) {
            if (!hit->object().hasTag("Obstacle")) continue;
            ObstacleComponent* obstacle = hit->object().getComponentInParent<ObstacleComponent>();
            if (!obstacle || obstacle->skillProtected || !obstacle->CheckPlayerHurt() ||
                obstacle->CheckHitFly() || obstacle->isSkillShoot)
                continue;
            if (glm::dot(runner.forward(), hit->object().position() - at) <= 0) continue;
            obstacle->isSkillShoot = true;
            aim = hit;
            break;
        }
    if (aim) {
        // Aimed shots use up the untargeted allowance too, but do not stop when it is gone. With
        // maxCount 6, four aimed shots leave two untargeted ones; after six, firing goes on only
        // while targets are found.
        if (count >= 1) --count;
        CreateRabbit(aim);
        return true;
    }
    if (count < 1) return false;
    --count;
    CreateRabbit(nullptr);
    return true;
}

void SkillRabbitManager::CreateRabbit(Collider* target) {
    SkillManager* skills = SkillManager::Instance();
    if (!skills || start.empty()) return;
    // The launch points are used in turn; wrapping here, before the access, keeps the index within
    // the list.
    if (index >= int(start.size())) index = 0;
    SceneObject* point = start[size_t(index)].get();
    const TemplateRef& made = type == kLightBullets ? skills->bulletEffect : skills->rabbitEffect;
    if (!point || !made) {
        // An empty point or template still uses its turn, so the next shot tries the following
        // point.
        ++index;
        return;
    }
    SceneObject& shot = made.instantiate();
    shot.setPosition(point->position());
    shot.setRotation(point->rotation());
    shot.setActive(true);
    BulletManager* shots = BulletManager::instance.get();
    if (!target) {
        const SkillStartRandom* spread = point->getComponent<SkillStartRandom>();
        glm::vec3 way = shot.forward();
        if (spread) {
            const ScatteredRandomAngle& a = spread->randomAngle;
            // The spread turns first about the point's right axis, then about its up axis. Both
            // axes are the point's own and do not follow the first turn, so swapping the two would
            // change the result.
            way = math::rotate(
                math::angleAxis(Random::range(a.rotate_x.minAngle, a.rotate_x.maxAngle), point->right()),
                way);
            way = math::rotate(
                math::angleAxis(Random::range(a.rotate_y.minAngle, a.rotate_y.maxAngle), point->up()), way);
        }
        if (Bullet* light = type == kLightBullets ? shot.getComponent<Bullet>() : nullptr) {
            light->SetForwardDirection(way, distance);
            if (shots) shots->AddSkillBullet(*light);
        } else if (SkillRabbit* rabbit = shot.getComponent<SkillRabbit>()) {
            rabbit->Init(way, distance);
        }
    } else if (Bullet* light = type == kLightBullets ? shot.getComponent<Bullet>() : nullptr) {
        light->SetForwardTarget(*target, -1);
        if (shots) shots->AddSkillBullet(*light);
    } else if (SkillRabbit* rabbit = shot.getComponent<SkillRabbit>()) {
        rabbit->Init(*target);
    }
    ++index;
}
