// The clearing wave: sent ahead of the runner by the skill runner's
// `CleanObstacle`, it flies straight on for `lifeTime` seconds and takes out
// every hurting obstacle it touches. Its template gives it a trigger collider
// and a free body without gravity, so that its contacts are reported.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

class Collider;
class ObstacleComponent;
template <class T>
class Type;

class CleanObstacleItem : public Component {
public:
    static void describe(Type<CleanObstacleItem>& type);

    float speed = 20;            ///< units per second
    glm::vec3 moveDir{0, 0, 1};  ///< world direction of travel; its forward when enabled
    float lifeTime = 1;          ///< seconds before it goes
    float time = 0;              ///< age, seconds

    /// Counts one obstacle taken out towards a level that asks for obstacles of its id.
    static void progressObstacleGoal(const ObstacleComponent& obstacle);

protected:
    void onEnabled() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
};
