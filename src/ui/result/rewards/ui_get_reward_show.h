// The reward popup ("GetRewardsPanel_new"): what the player has just been
// given (the caller has already added it), one cell after another, or a sea
// card, or a role. It closes on a click or by itself after `delayCloseSelf`,
// and may offer a video for an extra free reward, shown in a second popup.
//
// The close callback runs exactly once per opening. From the advert request
// to its answer the popup neither closes itself nor takes clicks.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"
#include "meta/collection/item_data.h"
#include "ui/shop/adverts/ad_types.h"

template <class T>
class Type;
class Text;
class RewardShowLabel;

class UIGetRewardShow : public Component {
public:
    static void describe(Type<UIGetRewardShow>& type);
    static constexpr const char* PanelName = "GetRewardsPanel_new";
    static constexpr int kDepth = 1000;
    static constexpr float kAppearDelay = 0.25f;  ///< seconds before the first cell
    static constexpr int kFirstSeaCard = 4000, kLastSeaCard = 4999;
    static inline Ref<UIGetRewardShow> Instance;

    Ref<SceneObject> gameItemsShow;
    Ref<RewardShowLabel> rewardShowLabel;
    Ref<SceneObject> rewardCardShow;
    Ref<SceneObject> cardItem;  ///< The card shown.
    Ref<SceneObject> roleShow;
    Ref<Text> rewardTextTip;          ///< May be empty.
    float delayCanClickClose = 0.5f;  ///< seconds
    float delayCloseSelf = 3;         ///< seconds; -1 never
    Ref<SceneObject> btnWatchVideo;
    Ref<SceneObject> videoRewardCoins;
    Ref<Text> videoRewardCoinsNum;
    Ref<SceneObject> videoRewardDiamonds;
    Ref<Text> videoRewardDiamondsNum;

    std::vector<ItemData> dataList;
    bool beRole = false;
    int roleID = 0;
    CallBack_Void callBack;   ///< May be empty.
    float appearAniTime = 0;  ///< seconds
    float curTime = 0;        ///< real seconds since enabled
    bool beCloseSelf = false;
    bool beWatchVideo = false;
    AdType adType = AdType::video;
    bool waitingForAdvert = false;  ///< between the advert request and its answer

    static void Show(std::vector<ItemData> dataList, bool beRole, int roleId, CallBack_Void callBack,
                     bool _beWatchVideo, AdType adType);
    /// One item `id` × 1, with the video offer.
    static void Show(int id, CallBack_Void callBack);
    static void SetTip(const std::string& tip);

    void Refresh();
    void RefreshItems();
    void HidePanel();
    void OnClickToClose();
    void OnClickToWatchVideo();
    void OnClose() { OnClickToClose(); }

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onUpdate() override;
    void advertAnswered(bool success);
};
