// The shots that fly straight ahead across the river until they hit a fish or
// leave its bounds: a miss is reported where the shot left.
#pragma once

#include "run/modes/fish/gun/shot_base.h"

class ShotSigle : public ShotBase {
public:
    static void describe(Type<ShotSigle>& type);
    void Bomb() override { Hide(); }

protected:
    void OnUpdate(float dt) override;
};

class ShotDart : public ShotSigle {
public:
    static void describe(Type<ShotDart>& type);
};

class ShotMissile : public ShotSigle {
public:
    static void describe(Type<ShotMissile>& type);
};
