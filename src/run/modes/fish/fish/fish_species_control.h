// A fish spawn point. Road pieces carry them beside the river and award
// phases make them round the ship; once the player is within `kShowDistance`
// (and no award phase is running) it rolls its species table once and places
// one fish from the run's pool. Taken back from the pool with its road piece,
// it may place again.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "run/modes/fish/fish/fish_species_data.h"

class FishSplineControl;

class FishSpeciesControl : public Component {
public:
    static void describe(Type<FishSpeciesControl>& type);
    /// Units from the player at which a road spawn point places its fish.
    static constexpr float kShowDistance = 110;

    std::vector<FishSpeciesData> fishSpeciesData;
    int fishId = 0;
    Ref<FishSplineControl> splineControl;
    bool isCreate = false;
    int fishDataInd99 = 0, fishDataInd = 0;

    /// Places one fish (nothing during a shark chase, while shooting is stopped
    /// or when the roll chooses no entry).
    void Show(FishCreatType creatType);
    /// The ship index the run sails with (the ship's item id − 1300).
    static int shipIndex();
    /// Shooting is stopped: no coat fitted, or the timed run is over.
    static bool shootingStopped();

    // Level editor previews.
    void LookSpline0() { lookSpline(0); }
    void LookSpline1() { lookSpline(1); }
    void LookSpline2() { lookSpline(2); }
    void LookSpline99() { lookSpline(fishDataInd); }

protected:
    void onEnabled() override { isCreate = false; }
    void onUpdate() override;

private:
    void lookSpline(int entry);
};
