// Draws one mesh (static or changed at run time) with its object's transform.
#pragma once

#include <memory>

#include "engine/render/drawable.h"

class Mesh;
template <class T>
class Type;

class MeshRenderer : public Drawable {
public:
    static void describe(Type<MeshRenderer>& type);

    /// The mesh drawn; may be shared with other renderers; empty draws nothing.
    std::shared_ptr<Mesh> mesh;

    Bounds worldBounds() const override;

protected:
    void draw(DrawList& list, Pass& pass) const override;
};
