// A fire shot of the ship skill: it only rides the road, as its base does.
#pragma once

#include "run/paths/movement_behaviour.h"

class SkillShipFire : public RoadMoveBase {
public:
    static void describe(Type<SkillShipFire>& type);
};
