/*
 * Moves or turns the object a little on each update, scaling per-second speeds by the frame's
 * delta so the result does not depend on the frame rate. The chosen space becomes a flag for the
 * move and a multiplication order for the spin.
 */
#include "foundation/sorvik/sorvik_mono_move.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"

void describe(Enum<SorvikSpace>& e) { e.value("Self", SorvikSpace::Self).value("World", SorvikSpace::World); }

void SorvikMonoMove::describe(Type<SorvikMonoMove>& type) {
    type.field("moveSpeed", &SorvikMonoMove::moveSpeed);
    type.field("moveSpace", &SorvikMonoMove::moveSpace);
}
RIPPLE_TYPE(SorvikMonoMove);

void SorvikMonoMove::onUpdate() {
    object().translate(moveSpeed * Time::delta(), moveSpace == SorvikSpace::World);
}

void SorvikMonoRotation::describe(Type<SorvikMonoRotation>& type) {
    type.field("isAngle", &SorvikMonoRotation::isAngle);
    type.field("rotAngle", &SorvikMonoRotation::rotAngle);
    type.field("rotAxis", &SorvikMonoRotation::rotAxis);
    type.field("rotSpeed", &SorvikMonoRotation::rotSpeed);
    type.field("rotSpace", &SorvikMonoRotation::rotSpace);
}
RIPPLE_TYPE(SorvikMonoRotation);

void SorvikMonoRotation::onUpdate() {
    const float dt = Time::delta();
    // At 90 degrees per second, a frame of 0.02 s turns by 1.8 degrees.
    glm::quat turn = isAngle ? math::angleAxis(rotAngle * dt, rotAxis) : math::euler(rotSpeed * dt);
    // The turn is the first operand for world axes and the second for the object's own; swapping
    // them would change the axes it turns about.
    if (rotSpace == SorvikSpace::World)
        object().setRotation(math::combine(turn, object().rotation()));
    else
        object().setLocalRotation(math::combine(object().localRotation(), turn));
}
