// Draws one mesh (static or changed at run time) with its object's transform.
#pragma once

#include <memory>

#include "engine/render/renderers/drawable.h"

class Mesh;
template <class T>
class Type;

class MeshRenderer : public Drawable {
public:
    static void describe(Type<MeshRenderer>& type);

    /// The mesh drawn; may be shared with other renderers; empty draws nothing.
    std::shared_ptr<Mesh> mesh;
    /// When not zero: `mesh` is made a flat rectangle of this width and height about the
    /// object's origin, facing -z, its UVs spanning it from (0, 0) at the bottom left.
    glm::vec2 quad{0};

    Bounds worldBounds() const override;

protected:
    void onCreated() override;
    void draw(DrawList& list, Pass& pass) const override;

private:
    // The last world box, kept while the mesh's own box and the object's transform stay the
    // same (most of the scenery: the visibility phase asks again every step).
    struct Kept {
        Bounds local{glm::vec3(0), glm::vec3(-1)};
        uint32_t transformVersion = 0;
        Bounds world;
    };
    mutable Kept kept_;
};
