// Clips everything below it to its own rectangle (the bounding box, when
// rotated). Masks inside masks clip to the overlap. The object's own graphic
// still draws, unclipped by itself, unless `showGraphic` is false.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class Mask : public Component {
public:
    static void describe(Type<Mask>& type);

    bool showGraphic = true;
};
