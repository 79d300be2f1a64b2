/*
 * Shows what OnlineRewardManager has collectable and passes the player's choice back to it. Both
 * components read the manager anew each frame and keep no amount of their own. Taking the reward
 * closes the panel, which runs the opener's callback, and then calls GetOnlineReward; the video
 * button does the same once the advert was watched.
 */
#include "ui/pages/online_reward_panel.h"

#include <fmt/format.h>

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "meta/game_helper.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/pages/online_reward_manager.h"
#include "ui/pages/page_sounds.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/adverts/control_manager.h"
#include "ui/shop/host/iap_request.h"

namespace {
bool switchOn(ADReward reward) {
    ControlManager* controls = ControlManager::Instance();
    return controls && controls->CheckADRewardIntersitial(reward);
}
// Get creates the manager when there is none, so showing either component also starts the online
// clock.
OnlineRewardManager& online() { return OnlineRewardManager::Get(); }
}  // namespace

void OnlineRewardPanel::describe(Type<OnlineRewardPanel>& type) {
    type.field("_onlineRewardDiamonds", &OnlineRewardPanel::_onlineRewardDiamonds);
    type.field("btnGetReward", &OnlineRewardPanel::btnGetReward).required();
    type.field("btnGetRewardByWatchVideo", &OnlineRewardPanel::btnGetRewardByWatchVideo);
    type.method("OnClickToOK", &OnlineRewardPanel::OnClickToOK);
    type.method("OnClickToDoubleReward", &OnlineRewardPanel::OnClickToDoubleReward);
    type.method("OnClickToCancle", &OnlineRewardPanel::OnClickToCancle);
    type.method("OnClose", &OnlineRewardPanel::OnClose);
}
RIPPLE_TYPE(OnlineRewardPanel);

void OnlineRewardPanel::onCreated() { Instance = this; }
void OnlineRewardPanel::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

// ShowPanel comes first because onCreated sets Instance. If there is no panel after it, the
// callback is dropped without being run.
void OnlineRewardPanel::Show(CallBack_Void_B call) {
    UIManager* manager = UIManager::instance.get();
    if (!manager) return;
    manager->ShowPanel(PanelName, kDepth);
    if (OnlineRewardPanel* panel = Instance.get()) {
        panel->clickCall = std::move(call);
        panel->Refresh();
    }
}

// The switch is read only here, so a change shows when the panel is next enabled.
void OnlineRewardPanel::onEnabled() {
    beDoubleReward = switchOn(ADReward::在线奖励双倍);
    Refresh();
}

void OnlineRewardPanel::onUpdate() { Refresh(); }

void OnlineRewardPanel::Refresh() {
    const int diamonds = online().OnlineRewardDiamonds();
    if (Text* label = _onlineRewardDiamonds.get()) label->setText(fmt::format("x{}", diamonds));
    if (SceneObject* button = btnGetReward.get()) button->setActive(diamonds > 0);
    if (SceneObject* button = btnGetRewardByWatchVideo.get())
        button->setActive(diamonds >= 1 && beDoubleReward);
}

// Closing first means the opener's callback runs before the diamonds are added.
void OnlineRewardPanel::OnClickToOK() {
    page_sounds::click();
    OnClose();
    online().GetOnlineReward(false);
}

void OnlineRewardPanel::OnClickToDoubleReward() {
    page_sounds::click();
    IAPRequest::SendActionLog("广告_激励_在线奖励双倍领取");
    ADManager* adverts = ADManager::Instance.get();
    if (!adverts) return;
    // The panel may be gone when the video ends: the Ref notices that, and the reward is paid all
    // the same. An unwatched video leaves the panel open and pays nothing.
    Ref<OnlineRewardPanel> self = this;
    adverts->ShowWatchVideo(VideoSite::OnlineDoubleRewardVideo, [self](bool watched) {
        if (!watched) return;
        if (OnlineRewardPanel* panel = self.get()) panel->OnClose();
        online().GetOnlineReward(true);
    });
}

void OnlineRewardPanel::OnClickToCancle() {
    page_sounds::back();
    OnClose();
}

void OnlineRewardPanel::OnClose() {
    if (UIManager* manager = UIManager::instance.get()) GameHelper::HidePanelPoor(*manager, PanelName, false);
    // The callback runs from a copy, since it may call Show, which replaces clickCall. It gets
    // false whichever button closed the panel.
    CallBack_Void_B call = clickCall;
    if (call) call(false);
}

void OnlineRewardLabel::describe(Type<OnlineRewardLabel>& type) {
    type.field("_rewardNum", &OnlineRewardLabel::_rewardNum);
    type.field("_onlineTime", &OnlineRewardLabel::_onlineTime);
    type.field("rewardTipIOS", &OnlineRewardLabel::rewardTipIOS);
    type.field("rewardTipAndroid", &OnlineRewardLabel::rewardTipAndroid);
}
RIPPLE_TYPE(OnlineRewardLabel);

// For 3725 s the parts are 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, giving "01:02:05".
std::string OnlineRewardLabel::countDownText(int r) {
    if (r < 1) return "领取奖励";
    return fmt::format("{:02}:{:02}:{:02}", r / 3600, r / 60 % 60, r % 60);
}

void OnlineRewardLabel::onEnabled() {
    if (SceneObject* tip = rewardTipIOS.get()) tip->setActive(true);
    if (SceneObject* tip = rewardTipAndroid.get()) tip->setActive(false);
}

void OnlineRewardLabel::onUpdate() {
    OnlineRewardManager& manager = online();
    const int diamonds = manager.OnlineRewardDiamonds();
    if (Text* label = _rewardNum.get()) label->setText(std::to_string(diamonds));
    // The amount alone is not enough: the manager sets it again from the last step after that was
    // collected, while BeHasOnlineReward turns false.
    if (SceneObject* tip = rewardTipIOS.get()) tip->setActive(diamonds >= 1 && manager.BeHasOnlineReward());
    if (Text* label = _onlineTime.get())
        label->setText(countDownText(manager.CurMaxOnlineTime() - manager.OnlineTime()));
}
