// How a road runner sees the road: a rival's three lane rays that also see
// enemies, which it dodges, and pickups, which draw it a lane toward them.
#pragma once

#include "run/rivals/npc_road_checker.h"

template <class T>
class Type;

class PlebRoadChecker : public NPCRoadChecker {
public:
    static void describe(Type<PlebRoadChecker>& type);

    int itemLayerInd = 0;

    void Init() override;

protected:
    bool seeOther(SceneObject& thing, CheckObstacleInfo& record, int L, int lane, bool& dodge,
                  bool& seek) override;
};
