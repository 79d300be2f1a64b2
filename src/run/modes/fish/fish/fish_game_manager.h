// The register of the fish in the river, in order of placing. The timed run
// waits to see it empty; a phase start asks the fish ahead to leave.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "run/modes/fish/fish/fish_species_data.h"

class FishSplineControl;

class FishGameManager : public Component {
public:
    static void describe(Type<FishGameManager>& type);
    static inline Ref<FishGameManager> instance;

    std::vector<Ref<FishSplineControl>> fishList;

    void AddFish(FishSplineControl* fish);
    /// Removes the first occurrence.
    void RemoveFish(FishSplineControl* fish);
    /// True with no fish registered; fish destroyed with their objects do not count.
    bool CheckFishEmpty();
    /// Every fish when `dis` is negative, else those below `position.z + dis`.
    void AllFishLeave(glm::vec3 position, float dis);
    void AllFishLeave(FishCreatType creatType);
    void AllFishLeave();
    /// Gives every registered fish back to the pool.
    void DestoryAll();

protected:
    void onCreated() override { instance = this; }
    void onDestroyed() override;

private:
    void prune();
};
