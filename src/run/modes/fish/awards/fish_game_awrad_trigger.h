// An award trigger on the road: the player crossing it starts a
// trigger-started award phase, whose length comes from its map.
#pragma once

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class FishGameAwradTrigger : public Component {
public:
    static void describe(Type<FishGameAwradTrigger>& type);

protected:
    void onTriggerEnter(Collider& other) override;
};
