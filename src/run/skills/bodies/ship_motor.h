// A spinning part of a vehicle model: a propeller, a rotor, a paddle wheel.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;

class ShipMotor : public Component {
public:
    static void describe(Type<ShipMotor>& type);
    /// Turn rate of either mode, degrees a second of game time.
    static constexpr float kDegreesPerSecond = 500;

    Ref<SceneObject> Self;  ///< its own object, taken when it starts
    /// 1 spins about its backward axis, 2 about its up axis; any other stands still.
    int Mode = 2;

protected:
    void onStart() override;
    void onUpdate() override;
};
