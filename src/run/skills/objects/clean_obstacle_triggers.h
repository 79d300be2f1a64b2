// Trigger volumes on vehicles and their parts that act on the hurting
// obstacles they meet: the sleigh car's plough knocks them flying, the ship's
// mouth swallows them, and the ship's item mouth only looks.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Collider;
class ObstacleComponent;
class SkillControl;
template <class T>
class Type;

/// A hurting obstacle below `other`, or null.
ObstacleComponent* hurtingObstacle(Collider& other);

/// Knocks obstacles flying along its forward and up axes; its `duration` is
/// the sleigh car's ride, seconds.
class CleanObstacleTrigger : public Component {
public:
    static void describe(Type<CleanObstacleTrigger>& type);
    float duration = 10;

protected:
    void onTriggerEnter(Collider& other) override;
};

/// Takes obstacles out of play; no level progress.
class CleanObstacleShipEatTrigger : public Component {
public:
    static void describe(Type<CleanObstacleShipEatTrigger>& type);

protected:
    void onTriggerEnter(Collider& other) override;
};

/// Finds the same obstacles and leaves them alone.
class CleanObstacleShipEatItemTrigger : public Component {
public:
    static void describe(Type<CleanObstacleShipEatItemTrigger>& type);
    Ref<SkillControl> skillControl;  ///< may be empty

protected:
    void onTriggerEnter(Collider& other) override;
};
