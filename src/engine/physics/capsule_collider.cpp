/*
 * Registers the capsule's fields by name with its `Type`; `isTrigger` and `center` come from
 * `Collider`, the rest are its own.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/data/type.h"

void CapsuleCollider::describe(Type<CapsuleCollider>& type) {
    type.field("isTrigger", &CapsuleCollider::isTrigger);
    type.field("center", &CapsuleCollider::center);
    type.field("radius", &CapsuleCollider::radius);
    type.field("height", &CapsuleCollider::height);
    type.field("direction", &CapsuleCollider::direction);
}

RIPPLE_TYPE(CapsuleCollider);
