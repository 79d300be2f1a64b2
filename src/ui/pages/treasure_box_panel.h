// The treasure box screen ("TreasureBoxPanel_new"): the normal box as a stack
// and the special box beside it. A box is bought, started, sped up with
// diamonds or a video, or earned by videos (special), then collected: the
// screen slides away and the opening sequence shows the rewards. Every button
// does nothing while the screen slides. Box state lives in the box manager.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class Animator;
class TreasureBoxContext;
class TreasureBoxOpenControll;
struct BoxData;
struct ItemData;

class TreasureBoxPanel : public Component {
public:
    static void describe(Type<TreasureBoxPanel>& type);
    static constexpr const char* c_name = "TreasureBoxPanel_new";
    static constexpr int kDepth = 500;
    static inline Ref<TreasureBoxPanel> instance;

    Ref<SceneObject> treasureBoxPanelTF;  ///< Slides up by 1280 units while a box opens.
    float panelChangeTime = 0.35f;        ///< s
    Ref<SceneObject> nomalBoxTeachTF;
    Ref<TreasureBoxContext> nomalBoxContext, specialBoxContext;
    Ref<SceneObject> nomalBtnCon;
    std::vector<Ref<SceneObject>> nomalBoxList;  ///< Stacked boxes behind the front one; at least MaxCount.
    std::vector<glm::vec3> initBoxPosList;       ///< Their world positions when created.
    Ref<SceneObject> nomalBoxTF;
    float changeTime = 0.3f, changeDelayTime = 0.1f;  ///< s
    float changeScale = 1;
    Ref<Animator> nomalBoxMoveANi;  ///< May be empty.
    Ref<SceneObject> specialBoxShow;
    float delayShowSpecialBox = 0.2f;  ///< s
    Ref<TreasureBoxOpenControll> boxOpenControl;
    bool beOpenBoxAni = false;

    static void Show(bool isShowUnlock);
    void Refresh();
    void RefreshTime();
    void StartBoxOpenControlAni(bool beOpen, int type);
    void SetChangeNomalInit();
    void SetChangeNomalBoxShow();
    void OnClose();

    void OnClickToBuyNomalBox();
    void OnClickToOpenNomalBox();
    void OnClickToQuickNomalBox();
    void OnClickToRewardNomalBox();
    void OnClickToBuySpecialBox();
    void OnClickToQuickSpecialBox();
    void OnClickToRewarSpecialBox();
    void OnClickToWatchSpecialBox();
    void CallBackByWatchVideo();
    void OnClickToWatchVideoByQuick(int type);
    void CallBackByWatchVideoByQuick(int type);
    void OnClickToClose();
    void OnCLickToAddBox();
    void OnClickToSelect(int index) {}

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onUpdate() override;
    Routine showSpecialLater();
    void showSpecialArea(bool shown);
    glm::vec3 normalBoxHome{0};  ///< The normal box view's place beside the special one.
    Routine teachLater();
    void buyBox(BoxData& box, const char* reason);
    bool payQuick(BoxData& box);
    void openSequence(int type, std::vector<ItemData> rewards, bool firstSeaCard);
};
