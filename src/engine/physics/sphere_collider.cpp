/*
 * Lists the collider's trigger flag, center and radius with the type system under their field
 * names.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/data/type.h"

void SphereCollider::describe(Type<SphereCollider>& type) {
    type.field("isTrigger", &SphereCollider::isTrigger);
    type.field("center", &SphereCollider::center);
    type.field("radius", &SphereCollider::radius);
}

RIPPLE_TYPE(SphereCollider);
