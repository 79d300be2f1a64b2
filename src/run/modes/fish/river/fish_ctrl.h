// River decoration: three fish of a small school leap together now and then,
// a different trio each time, while the school is in view.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class FishCtrl : public Component {
public:
    static void describe(Type<FishCtrl>& type);
    /// The trios, as fish numbers joined by "_"; the last two are the same.
    static constexpr std::array<const char*, 8> kConfig{"0_1_2", "0_1_3", "0_1_4", "0_2_3",
                                                        "0_3_4", "1_2_3", "1_2_4", "1_2_4"};

    std::vector<Ref<SceneObject>> fishes;
    std::string AnimName = "Take 001";
    float needTime = 1;  ///< seconds between leaps
    float waitTime = 0;
    int preId = -1;  ///< the slot drawn last
    int oneId = 0, twoId = 0, threeId = 0;
    std::vector<std::string> strs;
    float gap = 40;

    /// The slot a leap takes: drawn again while it is the last one.
    int drawSlot();

protected:
    void onCreated() override { gap = 40; }
    void onUpdate() override;
    void onBecameVisible() override { setEnabled(true); }
    void onBecameInvisible() override { setEnabled(false); }

private:
    void leap(int fish);
};
