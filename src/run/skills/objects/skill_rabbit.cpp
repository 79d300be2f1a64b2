/*
 * Runs one launched rabbit until it arrives or has covered its reach. One of the two Init calls
 * picks the mode: with a collider it homes on the target and ends in Strike, with a direction it
 * flies straight and strikes nothing. Movement happens only in the Running and LevelComplete
 * states.
 */
#include "run/skills/objects/skill_rabbit.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/level_type.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/enemy.h"
#include "run/obstacles/obstacle_component.h"

void SkillRabbit::describe(Type<SkillRabbit>& type) { type.field("speed", &SkillRabbit::speed); }
RIPPLE_TYPE(SkillRabbit);

void SkillRabbit::Init(Collider& aim) {
    target = &aim;
    targetPos = aim.bounds().center();
    isEnemyVisible = true;
    aimed_ = true;
}

void SkillRabbit::Init(glm::vec3 way, float reach) {
    dir = way;
    distance = reach;
    target.reset();
    isEnemyVisible = false;
    curDis = 0;
    aimed_ = false;
}

void SkillRabbit::onUpdate() {
    if (Master::gameState != GameState::Running && Master::gameState != GameState::LevelComplete) return;
    const float dt = Time::delta();
    SceneObject& self = object();
    if (!aimed_) {
        self.setPosition(self.position() + dir * speed * dt);
        // Reach is counted as travelled length, not measured from a start point, so an origin
        // shift does not disturb it.
        curDis += speed * dt;
        if (curDis >= distance) destroy(self);
        return;
    }
    // Once the target is lost the flag stays down, so a target that is switched on again is not
    // chased.
    if (isEnemyVisible) {
        Collider* aim = target.get();
        if (aim && aim->object().activeInHierarchy())
            targetPos = aim->bounds().center();
        else
            isEnemyVisible = false;
    }
    const glm::vec3 at = self.position();
    const float gap = glm::distance(at, targetPos);
    // The fraction makes the step a constant speed: at 150 units per second, a 0.02 s frame covers
    // 3 units, or 0.1 of a 30 unit gap. A zero gap must not be divided by.
    const glm::vec3 next = gap > 0 ? math::lerp(at, targetPos, speed * dt / gap) : targetPos;
    if (gap < kArrival) {
        // A rabbit whose target vanished ends at the target's last place, striking nothing.
        if (isEnemyVisible) Strike();
        destroy(self);
        return;
    }
    self.setPosition(next);
}

void SkillRabbit::Strike() {
    Collider* aim = target.get();
    if (!aim) return;
    if (EnemyBase* enemy = aim->object().getComponentInParent<EnemyBase>()) {
        if (Enemy* minion = dynamic_cast<Enemy*>(enemy))
            minion->OnDead();
        else
            enemy->OnHurt();
        return;
    }
    ObstacleComponent* obstacle = aim->object().getComponentInParent<ObstacleComponent>();
    // The manager asked CheckHitFly when it aimed, but the obstacle may have changed during the
    // run, so it is asked again before the hit and the level count.
    if (!obstacle || obstacle->CheckHitFly()) return;
    if (const PlayerControl* player = PlayerControl::Instance())
        obstacle->OnHitFly(player->object().forward(), player->object().up());
    if (LevelModelManager* level = LevelModelManager::Instance.get();
        level && level->CompareTarget(LevelType::GetObstacle, obstacle->obstacleID))
        level->AddLevelTargetProgress(1);
}
