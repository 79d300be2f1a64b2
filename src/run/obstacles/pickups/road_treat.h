// The road treats: a biscuit box, a hamburger and an ice cream. Touched by
// anything, a treat disappears, and the heads-up display plays its treat
// animation and a 50-coin burst, with the coin sound.
#pragma once

#include "engine/scene/component.h"

class Collider;
template <class T>
class Type;

class RoadTreat : public Component {
protected:
    /// 1 biscuit box, 2 hamburger, 3 ice cream.
    explicit RoadTreat(int number) : number_(number) {}
    void onTriggerEnter(Collider& other) override;

private:
    int number_;
};

class BingGanHe : public RoadTreat {
public:
    static void describe(Type<BingGanHe>&) {}
    BingGanHe() : RoadTreat(1) {}
};

class HanBao : public RoadTreat {
public:
    static void describe(Type<HanBao>&) {}
    HanBao() : RoadTreat(2) {}
};

class XueGao : public RoadTreat {
public:
    static void describe(Type<XueGao>&) {}
    XueGao() : RoadTreat(3) {}
};
