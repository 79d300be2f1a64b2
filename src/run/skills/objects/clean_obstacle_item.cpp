/*
 * Moves an object in a straight line for a limited time and removes the hurting obstacles its
 * trigger touches. The direction is fixed when the object is enabled, so turning it later does not
 * bend its path. In a level run each removal is also offered to the level's goals.
 */
#include "run/skills/objects/clean_obstacle_item.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/level_type.h"
#include "run/obstacles/obstacle_component.h"

void CleanObstacleItem::describe(Type<CleanObstacleItem>& type) {
    type.field("speed", &CleanObstacleItem::speed);
    type.field("lifeTime", &CleanObstacleItem::lifeTime);
}
RIPPLE_TYPE(CleanObstacleItem);

void CleanObstacleItem::onEnabled() {
    moveDir = math::normalize(object().forward());
    // Restarting the age gives the object its full lifeTime each time it is enabled. At the
    // defaults it covers about 20 units.
    time = 0;
}

void CleanObstacleItem::onUpdate() {
    time += Time::delta();
    if (time > lifeTime) {
        destroy(object());
        return;
    }
    // In world space: moving by a world direction in the wave's own frame
    // would turn a wave sent along a turned road by twice the road's angle.
    object().translate(moveDir * Time::delta() * speed, true);
}

void CleanObstacleItem::onTriggerEnter(Collider& other) {
    // The tag is tested on the collider, but the component may sit on a parent.
    if (!other.hasTag("Obstacle")) return;
    ObstacleComponent* obstacle = other.object().getComponentInParent<ObstacleComponent>();
    if (!obstacle || !obstacle->CheckPlayerHurt()) return;
    obstacle->OnDestroy();
    progressObstacleGoal(*obstacle);
}

void CleanObstacleItem::progressObstacleGoal(const ObstacleComponent& obstacle) {
    const GameControl* run = GameControl::instance.get();
    LevelModelManager* level = LevelModelManager::Instance.get();
    // Outside level mode, or without a level manager, nothing is counted.
    if (!run || !run->isLevelMode || !level) return;
    if (level->CompareTarget(LevelType::GetObstacle, obstacle.obstacleID))
        level->AddTargetProgress(LevelType::GetObstacle, obstacle.obstacleID);
}
