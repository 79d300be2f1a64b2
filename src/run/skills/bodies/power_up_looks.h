// What the runner wears while a power-up lasts that has no effect object of
// its own: a pull of sparks for the magnet and a gold glow for double coins.
// Each look is shown exactly while its power-up runs, so an end by its clock,
// by another effect or by a death takes it off the runner.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;

class PowerUpLooks : public Component {
public:
    static void describe(Type<PowerUpLooks>& type);
    Ref<SceneObject> magnetLook, doubleCoinLook;

private:
    void onUpdate() override;
};
