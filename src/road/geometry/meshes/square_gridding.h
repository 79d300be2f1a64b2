// An editing grid around an object: `row` cells across by `column` cells
// along, each `size` wide, drawn in red on the plane y = 0 around the
// object's world position (its rotation and scale left out), centred across.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class SquareGridding : public Component {
public:
    static void describe(Type<SquareGridding>& type);

    int row = 0;
    int column = 0;
    float size = 0;
    bool showGizmos = false;

    /// The grid's lines in the editor view, when `showGizmos`.
    void MarkStep();
};
