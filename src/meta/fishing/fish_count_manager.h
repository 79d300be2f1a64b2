// Whether the golden-shark shoal comes in an endless run: the run scene lists
// the values of the shoal counter ("FishManager_fishCount", shared with
// `FishManager`) at which it does. Each run start counts one more.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class FishCountManager : public Component {
public:
    static void describe(Type<FishCountManager>& type);

    static inline Ref<FishCountManager> instance;

    std::vector<int> m_fishCount;  ///< counter values that bring the shoal

    /// Always true for a run scene started on its own, and the counter is
    /// left alone; else counts one more and answers whether the count before
    /// it is listed (false without a manager in the scene).
    static bool game_isShoalOfFish();
    static int s_fishCount();
    static void setFishCount(int value);

protected:
    void onCreated() override;
};
