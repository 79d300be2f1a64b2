// A rabbit the rabbit skill sends: it runs at its target and knocks it out
// (an enemy dies, an obstacle is knocked flying), or runs straight for its
// reach when it had none.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

class Collider;
template <class T>
class Type;

class SkillRabbit : public Component {
public:
    static void describe(Type<SkillRabbit>& type);
    /// Units from its target, or from where the target was, at which a rabbit arrives.
    static constexpr float kArrival = 1;

    float speed = 150;
    bool isEnemyVisible = false;
    Ref<Collider> target;
    glm::vec3 targetPos{0};
    float distance = 0;
    glm::vec3 dir{0};
    float curDis = 0;

    void Init(Collider& aim);
    void Init(glm::vec3 way, float reach);

protected:
    void onUpdate() override;
    void onOriginShift(glm::vec3 offset) override { targetPos -= offset; }

private:
    void Strike();
    bool aimed_ = false;  ///< started with a target (which may have gone since)
};
