/*
 * Carries an object along the road with its own copy of a track cursor. Derived classes call
 * Initalization first to place it, then UpdateSkill on every update, which advances the cursor,
 * settles the object on the ground and runs Logic. When the time or the road runs out,
 * OnSkillDestroy is called instead. Contacts are handled separately, in onTriggerEnter.
 */
#include "run/skills/objects/skill_base.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/level_type.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bosses/carrot_boss.h"
#include "run/enemies/enemy.h"
#include "run/enemies/enemy_road.h"
#include "run/obstacles/obstacle_component.h"
#include "run/track/ground/ground.h"

void SkillBase::describe(Type<SkillBase>& type) {
    type.base<MovementBehaviour>();
    type.field("moveSpeed", &SkillBase::moveSpeed);
    type.field("startDistance", &SkillBase::startDistance);
    type.field("trackId", &SkillBase::trackId);
}
RIPPLE_TYPE(SkillBase);

void SkillBase::onOriginShift(glm::vec3 offset) {
    trackInfo.shiftOrigin(offset);
    // The hit points are stored in world space and may be read after the check that found them, so
    // they must shift with the world.
    for (glm::vec3& p : hitpoints) p -= offset;
}

void SkillBase::Initalization() {
    curTime = 0;
    ended_ = false;
    const PlayerControl* player = PlayerControl::Instance();
    // A clone lets this object advance without moving the player's cursor.
    if (const EnemyTrackInfo* cursor = enemy_road::playerCursor()) trackInfo.Clone(*cursor);
    // The sign selects the direction, and MoveBack gets a positive length: -5 becomes 5 units
    // back.
    if (startDistance > 0)
        MoveForward(trackInfo, startDistance);
    else if (startDistance < 0)
        MoveBack(trackInfo, -startDistance);
    SceneObject& self = object();
    self.setPosition(RoadPoint(trackInfo));
    self.setRotation(GetQuaternionLerp(trackInfo));
    if (player) {
        const glm::vec3 up = self.up();
        // Only the offset along the object's up axis is taken from the player, so it gets the
        // player's height but keeps its place along the road. The rotation must be set before
        // this, since up and right come from it.
        self.setPosition(self.position() + up * glm::dot(up, player->object().position() - self.position()));
    }
    // With a trackId of -1 and a spacing of 3 the object starts 3 units to the left.
    self.setPosition(self.position() + self.right() * float(trackId) * enemy_road::laneSpacing(trackInfo));
}

void SkillBase::UpdateSkill(bool isSingle) {
    // ended_ makes sure OnSkillDestroy runs once per Initalization. In other game states the time
    // stands still as well.
    if (ended_ || (Master::gameState != GameState::Running && Master::gameState != GameState::LevelComplete))
        return;
    if (duration > curTime) {
        const float dt = Time::delta();
        curTime += dt;
        const glm::vec3 moved = MoveForward(trackInfo, dt * moveSpeed);
        // Adding the displacement, rather than jumping to the road point, preserves the lane
        // offset and height.
        object().setPosition(object().position() + moved);
        moveDistance += dt * moveSpeed;
        object().setRotation(GetQuaternionLerp(trackInfo));
        if (Ground* piece = trackInfo.curGround.get()) {
            if (isSingle)
                CheckSlopeSingle();
            else
                CheckSlope(enemy_road::laneSpacing(trackInfo) > 0 ? enemy_road::laneSpacing(trackInfo)
                                                                  : piece->roadWidth);
        }
    }
    // Tested after the step: with a duration of 1, going from 0.99 to 1.01 still moves the object
    // but skips Logic. A duration left at 0 ends the object on its first running update.
    if (duration <= curTime || !trackInfo.curGround) {
        ended_ = true;
        OnSkillDestroy();
    } else {
        Logic();
    }
}

void SkillBase::CheckSlopeSingle() {
    SceneObject& self = object();
    const glm::vec3 up = self.up();
    // The ray starts 10 units up and is 100 long, so it reaches ground up to 90 below the object.
    // A miss leaves the height alone.
    if (auto hit =
            Physics::raycast(self.position() + up * kRayHeight, -up, kRayLength, layers::mask({"Ground"})))
        self.setPosition(self.position() + up * glm::dot(up, hit->point - self.position()));
}

void SkillBase::CheckSlope(float roadWidth) {
    SceneObject& self = object();
    const glm::vec3 up = self.up(), right = self.right();
    // Lanes without ground keep a zero point, so readers must consult hitLane before using one.
    hitpoints.assign(3, glm::vec3(0));
    bool any = false;
    float lift = -INFINITY;
    for (int lane = -1; lane <= 1; ++lane) {
        hitLane[lane + 1] = false;
        const glm::vec3 from = self.position() + up * kRayHeight + right * (float(lane) * roadWidth);
        if (auto hit = Physics::raycast(from, -up, kRayLength, layers::mask({"Ground"}))) {
            hitpoints[size_t(lane + 1)] = hit->point;
            hitLane[lane + 1] = true;
            // The highest ground wins: offsets of -1 and 0.5 with one miss give 0.5. Starting from
            // minus infinity lets ground below the object count too.
            lift = std::max(lift, glm::dot(up, hit->point - self.position()));
            any = true;
        }
    }
    // Without a hit the lift is still infinite and must not reach the position.
    if (any) self.setPosition(self.position() + up * lift);
}

void SkillBase::onTriggerEnter(Collider& other) {
    SceneObject& touched = other.object();
    // Enemies and the boss are looked for before the tag test, so they need no obstacle tag.
    if (Enemy* enemy = touched.getComponentInParent<Enemy>()) {
        enemy->OnDead();
        return;
    }
    if (CarrotBoss* boss = touched.getComponentInParent<CarrotBoss>()) {
        boss->OnHurt();
        return;
    }
    if (!touched.hasTag("Obstacle")) return;
    ObstacleComponent* obstacle = touched.getComponentInParent<ObstacleComponent>();
    if (!obstacle || obstacle->skillProtected || !obstacle->CheckPlayerHurt() || obstacle->CheckHitFly())
        return;
    obstacle->OnHitFly(object().forward(), object().up());
    if (LevelModelManager* level = LevelModelManager::Instance.get();
        level && level->CompareTarget(LevelType::GetObstacle, obstacle->obstacleID))
        level->AddLevelTargetProgress(1);
}
