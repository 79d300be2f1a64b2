// Makes an object bob: each frame its local height grows by
// sin(t / timeScale) × positionScale, t the game's time in seconds, so it swings
// about positionScale × timeScale × 50 either way of a middle near its start. It
// stands still while game time does.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class PetWavePosition : public Component {
public:
    static void describe(Type<PetWavePosition>& type);

    float timeScale = 1;      ///< seconds a radian
    float positionScale = 1;  ///< design units or metres a frame at the crest

protected:
    void onUpdate() override;
};
