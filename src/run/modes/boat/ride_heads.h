// The pickups of the boat run's power-ups: a shark or dolphin head that counts
// towards a ride when anything touches it, and a plain power-up that the
// player picks up by touching it.
#pragma once

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class SharkRide : public Component {
public:
    static void describe(Type<SharkRide>& type);

protected:
    void onTriggerEnter(Collider& other) override;
};

class DolphinRide : public Component {
public:
    static void describe(Type<DolphinRide>& type);

protected:
    void onTriggerEnter(Collider& other) override;
};

class PowerUp : public Component {
public:
    static void describe(Type<PowerUp>& type);

protected:
    void onTriggerEnter(Collider& other) override;
};
