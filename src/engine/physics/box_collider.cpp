/*
 * Registers the box's trigger flag, center and size with its `Type`, each under its member's name.
 */
#include "engine/physics/box_collider.h"

#include "engine/data/type.h"

void BoxCollider::describe(Type<BoxCollider>& type) {
    type.field("isTrigger", &BoxCollider::isTrigger);
    type.field("center", &BoxCollider::center);
    type.field("size", &BoxCollider::size);
}

RIPPLE_TYPE(BoxCollider);
