/*
 * Turns its own object a little each frame, scaled by the frame time so the speed does not depend
 * on the frame rate.
 */
#include "run/skills/bodies/ship_motor.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void ShipMotor::describe(Type<ShipMotor>& type) { type.field("Mode", &ShipMotor::Mode); }
RIPPLE_TYPE(ShipMotor);

void ShipMotor::onStart() { Self = object(); }

void ShipMotor::onUpdate() {
    SceneObject* self = Self.get();
    if (!self) return;
    glm::vec3 axis;
    if (Mode == 1)
        axis = {0, 0, -1};
    else if (Mode == 2)
        axis = {0, 1, 0};
    else
        return;
    const float angle = glm::radians(kDegreesPerSecond * Time::delta());
    // Multiplying on the right turns the part about its own axis even when it is mounted at a
    // tilt; a frame of 0.02 s adds 10 degrees.
    self->setLocalRotation(self->localRotation() * glm::angleAxis(angle, axis));
}
