/*
 * Scales each update's turn by the elapsed time, so frame rate does not change the speed: 0.02 s
 * adds 2 degrees.
 */
#include "ui/collection/gear/equipment_rotation.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void EquipmentRotation::describe(Type<EquipmentRotation>&) {}
RIPPLE_TYPE(EquipmentRotation);

void EquipmentRotation::onUpdate() {
    glm::vec3 angles = object().localEulerAngles();
    angles.y += kDegreesPerSecond * Time::delta();
    object().setLocalEulerAngles(angles);
}
