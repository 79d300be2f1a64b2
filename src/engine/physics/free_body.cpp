/*
 * Integrates velocity in each step and moves the scene object by it. While enabled it holds a body
 * number, under which the colliders on and below its object are grouped. Each step ends by
 * recording the object's matrix in written_; a collider that finds the object still at that matrix
 * treats its move as a sweep.
 */
#include "engine/physics/free_body.h"

#include "engine/data/type.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

void FreeBody::describe(Type<FreeBody>& type) {
    type.field("velocity", &FreeBody::velocity);
    type.field("mass", &FreeBody::mass);
    type.field("useGravity", &FreeBody::useGravity);
    type.method("AddForce", &FreeBody::addForce);
}

RIPPLE_TYPE(FreeBody);

void FreeBody::addForce(glm::vec3 force) { force_ += force; }

void FreeBody::step(float seconds, glm::vec3 gravity) {
    // Put elsewhere since the last step: its colliders jump there first, unswept.
    if (object().localToWorld() != written_ && physics_) physics_->syncBody(number_);
    // With a mass of 0 or less forces are ignored, though gravity still acts.
    const glm::vec3 acceleration =
        (useGravity ? gravity : glm::vec3(0)) + (mass > 0 ? force_ / mass : glm::vec3(0));
    force_ = glm::vec3(0);
    // Semi-implicit Euler: the new velocity carries the body this step.
    velocity += acceleration * seconds;
    // From rest, with 0.02 s and -9.81, velocity becomes -0.1962 and the move -0.003924.
    const glm::vec3 move = velocity * seconds;
    if (move != glm::vec3(0)) object().setPosition(object().position() + move);
    written_ = object().localToWorld();
}

void FreeBody::onEnabled() {
    if (physics_) return;
    physics_ = &World::current().service<Physics>();
    number_ = physics_->world().newBody();
    written_ = object().localToWorld();
    physics_->add(*this);
    physics_->rebind(object());
}

void FreeBody::onDisabled() { release(); }
void FreeBody::onDestroyed() { release(); }

void FreeBody::release() {
    if (!physics_) return;
    Physics* physics = physics_;
    physics->remove(*this);
    physics_ = nullptr;
    // Cleared before rebind, because findBody passes over a body numbered 0.
    number_ = 0;
    physics->rebind(object());
}
