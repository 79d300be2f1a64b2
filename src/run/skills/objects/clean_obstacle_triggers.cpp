/*
 * Reacts to obstacles entering trigger volumes, with hurtingObstacle as the common filter for the
 * volumes that act. One volume launches the obstacle and counts it towards the level through
 * CleanObstacleItem, while another just has it destroyed.
 */
#include "run/skills/objects/clean_obstacle_triggers.h"

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "run/obstacles/obstacle_component.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/objects/clean_obstacle_item.h"

// A collider passes only if it carries the tag, has an ObstacleComponent on itself or a parent,
// and that component reports that it hurts the player.
ObstacleComponent* hurtingObstacle(Collider& other) {
    if (!other.hasTag("Obstacle")) return nullptr;
    ObstacleComponent* obstacle = other.object().getComponentInParent<ObstacleComponent>();
    return obstacle && obstacle->CheckPlayerHurt() ? obstacle : nullptr;
}

void CleanObstacleTrigger::describe(Type<CleanObstacleTrigger>& type) {
    type.field("duration", &CleanObstacleTrigger::duration);
}
RIPPLE_TYPE(CleanObstacleTrigger);

void CleanObstacleTrigger::onTriggerEnter(Collider& other) {
    ObstacleComponent* obstacle = hurtingObstacle(other);
    // An obstacle for which CheckHitFly already holds is neither launched nor counted here.
    if (!obstacle || obstacle->CheckHitFly()) return;
    // The axes are this volume's own, so the launch follows the way the volume faces at contact.
    obstacle->OnHitFly(object().forward(), object().up());
    CleanObstacleItem::progressObstacleGoal(*obstacle);
}

void CleanObstacleShipEatTrigger::describe(Type<CleanObstacleShipEatTrigger>&) {}
RIPPLE_TYPE(CleanObstacleShipEatTrigger);

void CleanObstacleShipEatTrigger::onTriggerEnter(Collider& other) {
    if (ObstacleComponent* obstacle = hurtingObstacle(other)) obstacle->OnDestroy();
}

void CleanObstacleShipEatItemTrigger::describe(Type<CleanObstacleShipEatItemTrigger>& type) {
    type.field("skillControl", &CleanObstacleShipEatItemTrigger::skillControl);
}
RIPPLE_TYPE(CleanObstacleShipEatItemTrigger);

void CleanObstacleShipEatItemTrigger::onTriggerEnter(Collider&) {
    // Swallowing items is the ship's own business; this volume only marks its reach.
}
