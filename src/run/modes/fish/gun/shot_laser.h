// A laser: it turns toward the aim point while the touch holds and hides once
// it lets go; a hit does not use it up.
#pragma once

#include "run/modes/fish/gun/shot_base.h"

class ShotLaser : public ShotBase {
public:
    static void describe(Type<ShotLaser>& type);
    void Bomb() override {}

protected:
    void OnUpdate(float dt) override;
};
