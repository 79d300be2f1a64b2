// The row of treasure-box icons of a run: a newly picked-up box is announced,
// then flies into the next slot of the row, and the row slides away.
#pragma once

#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;

/// One slot of the row.
struct BoxReward {
    static void describe(Type<BoxReward>& type);
    Ref<SceneObject> boxLabel;
    Ref<SceneObject> boxIcon;
};

class TreasureBoxRewardLabel : public Component {
public:
    static void describe(Type<TreasureBoxRewardLabel>& type);

    std::vector<BoxReward> boxRewardList;  ///< Left to right.
    Ref<SceneObject> getBoxRewardNumTip;
    Ref<SceneObject> getBoxRewardShow;      ///< The announcement.
    Ref<SceneObject> getBoxTF;              ///< The box that flies into the row.
    float delayCollectBox = 0.8f;           ///< Game seconds the announcement stays.
    Ref<SceneObject> boxListTF;             ///< The row.
    glm::vec3 hiddenRowOffset{-300, 0, 0};  ///< Where the row slides to, local units.
    int rewardBoxNum = 0;                   ///< Icons shown once the animation ends.

    /// Hides everything; the row starts at the boxes held less one.
    void Init();
    void ShowGetTreasureBox();
    /// Shows the icons of the slots below `index`.
    void ShowBoxList(int index);

private:
    Routine collect();
};
