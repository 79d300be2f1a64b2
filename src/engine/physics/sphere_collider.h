// A sphere collider.
#pragma once

#include "engine/physics/collider.h"

template <class T>
class Type;

/// A sphere of `radius` around `center`; the object's largest scale sizes it.
class SphereCollider : public Collider {
public:
    static void describe(Type<SphereCollider>& type);

    float radius = 0.5f;

protected:
    ColliderShape shape() const override { return ColliderShape::sphere(radius, center); }
};
