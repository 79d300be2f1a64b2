// The box opening: the box falls in, the first tap opens it and shows the
// first reward after `openDelay`, each later tap the next one, and the tap
// after the last slides the screen back. Taps are ignored while a reward is
// being shown (`rewardRectShowTime`). Seconds are real time.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "meta/collection/item_data.h"

template <class T>
class Type;
class Text;
class UiImage;
class Animator;
class Animation;
class TreasureBoxPanel;

class TreasureBoxOpenControll : public Component {
public:
    static void describe(Type<TreasureBoxOpenControll>& type);
    static constexpr int kSeaCardFirst = 4000, kSeaCardLast = 4999;

    Ref<TreasureBoxPanel> treasureBoxPanel;
    Ref<SceneObject> boxObj;
    Ref<Animator> boxAni;                       ///< "Down", "Open"; may be empty.
    std::vector<Ref<SceneObject>> boxTypeList;  ///< 0 normal, 1 special.
    Ref<SceneObject> boxOpenEffect;
    Ref<SceneObject> rewardRect;  ///< The reward display.
    Ref<Animator> rewardRectAni;  ///< "Appear"; may be empty.
    Ref<UiImage> rewardItemIcon;
    Ref<Text> rewardItemCount;
    Ref<Text> rewardItemName;  ///< May be empty.
    Ref<Text> tapTip;          ///< May be empty.
    float rewardRectShowTime = 0.6f;
    glm::vec3 downOffestPos{0, 600, 0};
    float downDelay = 0.35f;
    float openDelay = 0.5f;
    Ref<SceneObject> rewardBox;  ///< The falling element.

    int rewardIndex = 0;
    std::vector<ItemData> rewardDataList;
    bool beOpenAni = false;
    int type = 0;
    glm::vec3 initBoxPos{0};
    glm::vec3 rewardRestPos{0};  ///< Where the reward display settles, recorded when created.
    bool beFirstSeaCard = false;
    /// Per reward: a sea card the player had none of before this box.
    std::vector<bool> newSeaCards;

    void Init();
    void InitData(int boxType, std::vector<ItemData> rewards, bool firstSeaCard);
    void StartAni();
    void SetOpenBox();
    void RefreshShowReward();
    void OnClickToNext();

private:
    void onCreated() override;
    Routine openFirst();
    /// The clip player of the box look shown; none when the look has no clips.
    Animation* shownLookClips() const;
    Routine holdReward();
};
