// The rainbow road's exit on a road piece: anything touching it ends the
// rainbow road (the rainbow manager ignores it off the rainbow road).
#pragma once

#include "engine/scene/component.h"

class Collider;
template <class T>
class Type;

class ExitRainbowRoad : public Component {
public:
    static void describe(Type<ExitRainbowRoad>&) {}

protected:
    void onTriggerEnter(Collider& other) override;
};
