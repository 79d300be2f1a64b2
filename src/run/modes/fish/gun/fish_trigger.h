// The hit zone of a fish: a shot tagged "Shot" that enters it spends itself
// (`ShotBase::Bomb`) and rolls the catch of the fish it belongs to.
#pragma once

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class FishSplineControl;

class FishTrigger : public Component {
public:
    static void describe(Type<FishTrigger>& type);

    Ref<FishSplineControl> fishSplineControl;  ///< empty once the fish is caught
    bool isBoss = false;                       ///< an award shark

    void SetFishSpineControl(FishSplineControl* control, bool boss);

protected:
    void onTriggerEnter(Collider& other) override;
};
