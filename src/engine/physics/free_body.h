// A body that falls and can be pushed, without collision response.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;

/// Moves its object in the contacts phase of every step by its velocity,
/// under gravity (`Physics::gravity`) and the forces added since the last
/// step. It passes through everything; the colliders on its object and below
/// belong to it, so they report trigger contacts, swept along its path.
class FreeBody : public Component {
public:
    static void describe(Type<FreeBody>& type);

    glm::vec3 velocity{0};  ///< Units a second.
    float mass = 1;         ///< A force of 1 gives a mass of 1 an acceleration of 1.
    bool useGravity = true;

    /// Pushes for the next step; forces add up and then are spent.
    void addForce(glm::vec3 force);

protected:
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    friend class Collider;
    friend class Physics;
    void step(float seconds, glm::vec3 gravity);
    void release();
    void shiftOrigin(glm::vec3 offset) { written_[3] -= glm::vec4(offset, 0); }

    glm::vec3 force_{0};
    uint32_t number_ = 0;   ///< body number while enabled
    glm::mat4 written_{0};  ///< the object's pose as the last step left it
    class Physics* physics_ = nullptr;
};
