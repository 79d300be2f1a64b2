// A group holder of an award map: where the group stands, its gap and its
// species table. The level editor builds a map from these; an award phase
// makes one for every group it places.
#pragma once

#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "run/modes/fish/awards/fish_award_level_manager.h"

class FishAwardSingle : public Component {
public:
    static void describe(Type<FishAwardSingle>& type);

    float showGapTime = 0;
    std::vector<FishSpeciesData> fishData;

    void SetData(const FishAwardSingleData& data);
    /// A record of the group, at the holder's current world position.
    FishAwardSingleData GetData() const;
    /// The editor view: a red wire cube of size 1 where the group stands.
    void MarkStep() const;
};
