// A capsule collider.
#pragma once

#include "engine/physics/collider.h"

template <class T>
class Type;

/// A capsule along the object's own x, y or z axis, in its own units: the
/// axis scale stretches `height`, the larger cross scale sizes `radius`.
class CapsuleCollider : public Collider {
public:
    static void describe(Type<CapsuleCollider>& type);

    float radius = 0.5f;
    float height = 2;   ///< End to end, caps included.
    int direction = 1;  ///< 0 x, 1 y, 2 z.

protected:
    ColliderShape shape() const override { return ColliderShape::capsule(radius, height, direction, center); }
};
