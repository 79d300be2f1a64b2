#include "ui/collection/pets/pet_wave_position.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void PetWavePosition::describe(Type<PetWavePosition>& type) {
    type.field("timeScale", &PetWavePosition::timeScale);
    type.field("positionScale", &PetWavePosition::positionScale);
}
RIPPLE_TYPE(PetWavePosition);

void PetWavePosition::onUpdate() {
    // Each step adds to the height; a step in which game time stands still (a pause at time
    // scale 0) adds the same amount again and again, and the object would drift away.
    if (timeScale == 0 || Time::delta() == 0) return;
    glm::vec3 at = object().localPosition();
    at.y += std::sin(static_cast<float>(Time::now()) / timeScale) * positionScale;
    object().setLocalPosition(at);
}
