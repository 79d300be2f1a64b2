// The online-reward screen ("OnlineRewardPanel"): the diamonds collectable
// now, a button to take them and one to take three times as many after a
// video. It follows the manager every frame.
#pragma once

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;
class Text;

class OnlineRewardPanel : public Component {
public:
    static void describe(Type<OnlineRewardPanel>& type);
    static constexpr const char* PanelName = "OnlineRewardPanel";
    static constexpr int kDepth = 800;
    static inline Ref<OnlineRewardPanel> Instance;

    Ref<Text> _onlineRewardDiamonds;
    Ref<SceneObject> btnGetReward, btnGetRewardByWatchVideo;
    CallBack_Void_B clickCall;  ///< From the opener; may be empty.
    bool beDoubleReward = true;

    static void Show(CallBack_Void_B clickCall);
    void Refresh();
    void OnClickToOK();
    void OnClickToDoubleReward();
    void OnClickToCancle();
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onUpdate() override;
};

/// The hub's badge: the collectable diamonds and the count-down to the next step.
class OnlineRewardLabel : public Component {
public:
    static void describe(Type<OnlineRewardLabel>& type);
    Ref<Text> _rewardNum, _onlineTime;                ///< May be empty.
    Ref<SceneObject> rewardTipIOS, rewardTipAndroid;  ///< May be empty.

    /// "领取奖励" under 1 s left, else "hh:mm:ss".
    static std::string countDownText(int secondsLeft);

private:
    void onEnabled() override;
    void onUpdate() override;
};
