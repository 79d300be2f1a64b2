// A box collider.
#pragma once

#include "engine/physics/collider.h"

template <class T>
class Type;

/// A box of `size` around `center`, in the object's own units.
class BoxCollider : public Collider {
public:
    static void describe(Type<BoxCollider>& type);

    glm::vec3 size{1};

protected:
    ColliderShape shape() const override { return ColliderShape::box(size, center); }
};
