// Rewarded videos and interstitials: when the game asks the host for one and
// what a watched video grants. Each video place (`VideoSite`) has a daily
// limit and rewards; interstitials share a 60 s cool-down that starts when
// the host answers. Daily counters reset when the component starts on a new
// `calendar_day` (a calendar set back starts none).
//
// A component on a scene object; the first one created is `Instance`. With no
// video places configured it uses the game's own list (`defaultVideoSites`).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "meta/collection/item_data.h"

enum class VideoSite : int {
    FreeReliveVideo = 0,
    FreeGetTreasureBoxVideo = 1,
    TreasureBoxQuickVideo = 2,
    SettleDoubleRewardVideo = 3,
    MainPanelFreeVideo = 4,
    FreeRoleUpgradeVideo = 5,
    FreeTryRoleVideo = 6,
    SettlePopAD = 7,
    TaskPopAD = 8,
    FreeGetRoleVideo = 9,
    SevenLoginDoubleRewardVideo = 10,
    FreeCoinVideo = 11,
    FreeDiamondVideo = 12,
    SettleVideo = 13,
    TaskWatchVideo = 14,
    FreeBuild1 = 15,
    FreeBuild2 = 16,
    OnlineDoubleRewardVideo = 17,
    RewardPanelVideo = 18,
    ShopFreeVideo = 19,
    LuckyVieo = 20,
    AdModalPanel = 21,
    Null = 100,
};
void describe(Enum<VideoSite>& e);
std::string_view nameOf(VideoSite site);

enum class ADSite : int {
    AD_SelectScenePanel = 1,
    AD_SceneBuildPanel = 2,
    AD_SeaReportPanel = 3,
    AD_TreasureBoxPanel = 4,
    AD_GameTaskPanel = 5,
    AD_GamePausePanel = 6,
    AD_GameSettlePanel = 7,
};
std::string_view nameOf(ADSite site);

class ADManager : public Component {
public:
    static void describe(Type<ADManager>& type);

    /// One video place.
    struct VideoController {
        static void describe(Type<VideoController>& type);

        std::string siteName;  ///< label only
        VideoSite site = VideoSite::Null;
        int MaxTimes = -1;  ///< per day; -1 without limit
        std::vector<ItemData> rewardList;
        int SaveWatchTimes = 0;  ///< watched today
    };

    static inline Ref<ADManager> Instance;
    /// From a video request to its answer.
    static inline bool BeVideoShowing = false;

    static constexpr std::string_view kSaveDaysKey = "VideoSaveDays";
    static constexpr std::string_view kEnterGameTimesKey = "AD_EnterGameTimes";
    static constexpr std::string_view kWatchTimesKey = "VideoWatchTimeSaving";
    static constexpr std::string_view kTryRoleKey = "VideoTryRole_";
    static constexpr std::string_view kHubRewardTypeKey = "HubWatchVideoFreeRewardType";
    static constexpr std::string_view kHubDiamondTimesKey = "HubWatchVideoFreeDiamondTimes";
    static constexpr std::string_view kGetRewardTypeKey = "GetRewardFreeRewardType";
    static constexpr float kInterstitialCoolDown = 60;  ///< s

    std::vector<VideoController> videoConList;
    int MaxTryRoleTime = 2;
    /// Video resurrections granted; the resurrect offer counts them.
    int HasReliveTimeByGame = 0;
    float cd_time = 0;  ///< s of interstitial cool-down left
    std::vector<ItemData> hubFreeCoins{{2, 300}};
    std::vector<ItemData> hubFreeDiamonds{{1, 10}};
    std::vector<ItemData> getRewardFreeCoins{{2, 200}};
    std::vector<ItemData> getRewardFreeDiamonds{{1, 5}};

    /// The video places of the game, when the scene sets none.
    static std::vector<VideoController> defaultVideoSites();

    /// A site's full offer: limit check, video, count, rewards, reward popup
    /// when `rewardPanel`; `resultAC` runs after a successful video only.
    void SetShowWatchVideo(VideoSite site, bool rewardPanel, std::function<void()> resultAC);
    /// One video without limit or reward; answers whether it was watched.
    void ShowWatchVideo(VideoSite site, std::function<void(bool)> resultAC);
    /// One interstitial unless the cool-down runs.
    void ShowAD(ADSite site);
    bool HasVideo(VideoSite) const { return true; }
    int GetVideoWatchTime(VideoSite site, bool beSave);
    bool CheckVideoWatchTimeOver(VideoSite site);
    bool CheckCanTryRole(int roleId) const;
    void SetTryRole(int roleId);
    void ResetTryRole(int roleId);
    /// The interstitial after a run, from the third run on.
    bool HasVideoByEnterGame();
    bool HasVideoInTaskPanel() const;

    int EnterGameTimes() const;
    void setEnterGameTimes(int value);
    int HubWatchVideoFreeRewardType() const;
    void ResetHubWatchVideoFreeRewardType();
    const std::vector<ItemData>& GetHubFreeReward() const;
    int GetRewardFreeRewardType() const;
    void setGetRewardFreeRewardType(int value);
    void ResetGetRewardFreeRewardType() {}
    const std::vector<ItemData>& GetRewardFreeReward() const;

    /// The controller of a site: its own, else the first (sharing its count).
    VideoController& controllerOf(VideoSite site);

private:
    void onCreated() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroyed() override;
    void saveWatchTimes() const;
};
