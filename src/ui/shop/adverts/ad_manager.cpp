/*
 * Shows video and interstitial adverts, counts watched videos per place against a daily limit and
 * grants their rewards. A rewarded video goes through SetShowWatchVideo, which checks the limit,
 * and ShowWatchVideo, which opens the advert; counting and rewards happen in the callback after a
 * successful watch. Interstitials are held apart by a cool-down that onUpdate runs down. Counters
 * live in the save store and are loaded by onStart, which also clears the daily ones on a new day.
 */
#include "ui/shop/adverts/ad_manager.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/values/calendar_day.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/result/rewards/ui_get_reward_show.h"
#include "ui/rewards/treasure_box_manager.h"
#include "ui/shop/adverts/ad_types.h"
#include "ui/shop/host/iap_request.h"

namespace {

// These names also form the store keys of the watch counters, so changing a spelling would leave
// the saved count behind under the old key.
constexpr std::pair<VideoSite, std::string_view> kVideoNames[] = {
    {VideoSite::FreeReliveVideo, "FreeReliveVideo"},
    {VideoSite::FreeGetTreasureBoxVideo, "FreeGetTreasureBoxVideo"},
    {VideoSite::TreasureBoxQuickVideo, "TreasureBoxQuickVideo"},
    {VideoSite::SettleDoubleRewardVideo, "SettleDoubleRewardVideo"},
    {VideoSite::MainPanelFreeVideo, "MainPanelFreeVideo"},
    {VideoSite::FreeRoleUpgradeVideo, "FreeRoleUpgradeVideo"},
    {VideoSite::FreeTryRoleVideo, "FreeTryRoleVideo"},
    {VideoSite::SettlePopAD, "SettlePopAD"},
    {VideoSite::TaskPopAD, "TaskPopAD"},
    {VideoSite::FreeGetRoleVideo, "FreeGetRoleVideo"},
    {VideoSite::SevenLoginDoubleRewardVideo, "SevenLoginDoubleRewardVideo"},
    {VideoSite::FreeCoinVideo, "FreeCoinVideo"},
    {VideoSite::FreeDiamondVideo, "FreeDiamondVideo"},
    {VideoSite::SettleVideo, "SettleVideo"},
    {VideoSite::TaskWatchVideo, "TaskWatchVideo"},
    {VideoSite::FreeBuild1, "FreeBuild1"},
    {VideoSite::FreeBuild2, "FreeBuild2"},
    {VideoSite::OnlineDoubleRewardVideo, "OnlineDoubleRewardVideo"},
    {VideoSite::RewardPanelVideo, "RewardPanelVideo"},
    {VideoSite::ShopFreeVideo, "ShopFreeVideo"},
    {VideoSite::LuckyVieo, "LuckyVieo"},
    {VideoSite::AdModalPanel, "AdModalPanel"},
    {VideoSite::Null, "Null"},
};

// The blank first entry lets a site's number serve directly as the index, as the sites count from
// 1 to 7.
constexpr std::string_view kAdSiteNames[] = {"",
                                             "AD_SelectScenePanel",
                                             "AD_SceneBuildPanel",
                                             "AD_SeaReportPanel",
                                             "AD_TreasureBoxPanel",
                                             "AD_GameTaskPanel",
                                             "AD_GamePausePanel",
                                             "AD_GameSettlePanel"};

SaveStore& store() { return SaveStore::current(); }

std::string nameOf(ADResult result) {
    switch (result) {
        case ADResult::Fail:
            return "Fail";
        case ADResult::Success:
            return "Success";
        case ADResult::Click:
            return "Click";
        case ADResult::Close:
            return "Close";
    }
    // Reached for a value outside the four named results, which is then logged as its number.
    return std::to_string(static_cast<int>(result));
}

// Built from the name and not the number, so saved counts survive a renumbering of the sites.
std::string watchKey(VideoSite site) {
    return std::string(ADManager::kWatchTimesKey) + std::string(nameOf(site));
}

std::string tryRoleKey(int roleId) { return std::string(ADManager::kTryRoleKey) + std::to_string(roleId); }

void toast(std::string_view text) {
    Log::d(text);
    if (GameTipManager* tips = GameTipManager::Instance.get()) tips->ShowTip(std::string(text));
}

}  // namespace

std::string_view nameOf(VideoSite site) {
    for (const auto& [value, name] : kVideoNames)
        if (value == site) return name;
    return "Null";
}

std::string_view nameOf(ADSite site) {
    const int i = static_cast<int>(site);
    // The range check keeps an unknown site from reading past the table; it gets an empty name.
    return i >= 1 && i <= 7 ? kAdSiteNames[i] : std::string_view();
}

void describe(Enum<VideoSite>& e) {
    for (const auto& [value, name] : kVideoNames) e.value(name, value);
}

void ADManager::VideoController::describe(Type<VideoController>& type) {
    type.field("siteName", &VideoController::siteName);
    type.field("site", &VideoController::site);
    type.field("MaxTimes", &VideoController::MaxTimes);
    type.field("rewardList", &VideoController::rewardList);
}
RIPPLE_TYPE(ADManager::VideoController);

void ADManager::describe(Type<ADManager>& type) {
    type.field("videoConList", &ADManager::videoConList);
    type.field("MaxTryRoleTime", &ADManager::MaxTryRoleTime);
    type.field("hubFreeCoins", &ADManager::hubFreeCoins);
    type.field("hubFreeDiamonds", &ADManager::hubFreeDiamonds);
    type.field("getRewardFreeCoins", &ADManager::getRewardFreeCoins);
    type.field("getRewardFreeDiamonds", &ADManager::getRewardFreeDiamonds);
}
RIPPLE_TYPE(ADManager);

// A limit of -1 means no limit. A reward such as {2, 500} is 500 of item 2; places without one
// grant nothing themselves and rely on the caller's continuation.
std::vector<ADManager::VideoController> ADManager::defaultVideoSites() {
    auto site = [](VideoSite s, int maxTimes, std::vector<ItemData> rewards = {}) {
        VideoController c;
        c.siteName = std::string(nameOf(s));
        c.site = s;
        c.MaxTimes = maxTimes;
        c.rewardList = std::move(rewards);
        return c;
    };
    // The first is the fallback of every place left out, so it has no reward.
    return {site(VideoSite::FreeReliveVideo, -1),
            site(VideoSite::FreeGetTreasureBoxVideo, 5),
            site(VideoSite::TreasureBoxQuickVideo, 10),
            site(VideoSite::SettleDoubleRewardVideo, -1),
            site(VideoSite::MainPanelFreeVideo, 5),
            site(VideoSite::FreeRoleUpgradeVideo, 5),
            site(VideoSite::FreeTryRoleVideo, -1),
            site(VideoSite::FreeGetRoleVideo, -1),
            site(VideoSite::SevenLoginDoubleRewardVideo, -1),
            site(VideoSite::FreeCoinVideo, 5, {{2, 500}}),
            site(VideoSite::FreeDiamondVideo, 3, {{1, 10}}),
            site(VideoSite::TaskWatchVideo, 3),
            site(VideoSite::FreeBuild1, 3),
            site(VideoSite::FreeBuild2, 3),
            site(VideoSite::OnlineDoubleRewardVideo, -1),
            site(VideoSite::RewardPanelVideo, -1),
            site(VideoSite::ShopFreeVideo, 5),
            site(VideoSite::LuckyVieo, 5)};
}

void ADManager::onCreated() {
    // The first manager keeps the place; a later one does not push it out.
    if (!Instance) Instance = this;
    // A list that is already filled, for instance through the registered field, wins over the
    // defaults.
    if (videoConList.empty()) videoConList = defaultVideoSites();
}

void ADManager::onDestroyed() {
    if (Instance.get() == this) Instance = nullptr;
}

void ADManager::onStart() {
    for (VideoController& c : videoConList) c.SaveWatchTimes = store().getInt(watchKey(c.site), 0);
    // Stands before the day check, so this counter goes back to 0 at every start and not just once
    // a day.
    if (TreasureBoxManager* boxes = TreasureBoxManager::Instance()) boxes->setWatchVideoToGetSpecialBoxNum(0);

    // Everything below is the daily reset; on the same day the counts loaded above stay in force.
    if (!calendar_day::isNewDay(store().getInt(kSaveDaysKey, 0))) return;
    store().setInt(kSaveDaysKey, calendar_day::today());
    for (VideoController& c : videoConList) c.SaveWatchTimes = 0;
    saveWatchTimes();
    for (const auto& role : RoleManager::instance().GetRoleAttrs()) ResetTryRole(role->itemID);
    store().setInt(kHubDiamondTimesKey, 0);
    // The entry ends up as 1 when the hub's reward type is 1, and as 0 otherwise.
    if (HubWatchVideoFreeRewardType() == 1) store().setInt(kHubDiamondTimesKey, 1);
}

void ADManager::onUpdate() {
    // The last step may go slightly below zero, which is why ShowAD tests for greater than zero
    // and not for equality.
    if (cd_time > 0) cd_time -= Time::delta();
}

void ADManager::saveWatchTimes() const {
    for (const VideoController& c : videoConList) store().setInt(watchKey(c.site), c.SaveWatchTimes);
}

// Never fails: a place without its own entry gets the first one, and so shares that entry's
// counter and limit. The list is refilled when empty, because front needs an element. The
// reference points into the list and must not outlive a change to it.
ADManager::VideoController& ADManager::controllerOf(VideoSite site) {
    for (VideoController& c : videoConList)
        if (c.site == site) return c;
    if (videoConList.empty()) videoConList = defaultVideoSites();
    return videoConList.front();
}

// Calls resultAC only after a successful watch; at the limit or after a failed video the player
// gets a toast and nothing else. TaskWatchVideo skips the limit check here, although its watches
// are counted as well.
void ADManager::SetShowWatchVideo(VideoSite site, bool rewardPanel, std::function<void()> resultAC) {
    if (site != VideoSite::TaskWatchVideo && CheckVideoWatchTimeOver(site)) {
        toast("视频播放次数已达上限，明日可继续观看");
        return;
    }
    // The video may outlast the manager, so the callback holds a checked reference and stops if
    // the manager is gone.
    Ref<ADManager> self(this);
    ShowWatchVideo(site, [self, site, rewardPanel, resultAC = std::move(resultAC)](bool watched) {
        if (!watched) {
            toast("视频观看失败，请稍后重试！");
            return;
        }
        if (!self) return;
        // Looked up again instead of being captured, since the list may have changed while the
        // video ran.
        VideoController& c = self->controllerOf(site);
        c.SaveWatchTimes += 1;
        // The watch is saved before rewards and continuation, so a continuation that asks for the
        // count already sees it included.
        self->saveWatchTimes();
        // A copy, so that code called from here on cannot change the list while it is being
        // granted and shown.
        const std::vector<ItemData> rewards = c.rewardList;
        if (ItemManager* items = ItemManager::instance.get())
            for (const ItemData& reward : rewards) items->AddItem(reward.itemID, reward.count);
        if (rewardPanel)
            UIGetRewardShow::Show(
                rewards, false, 0, [] {}, true, AdType::video);
        if (resultAC) resultAC();
    });
}

// Reports true for Success alone; Fail, Click and Close all reach the continuation as false.
// BeVideoShowing is true from the request until the advert's callback.
void ADManager::ShowWatchVideo(VideoSite site, std::function<void(bool)> resultAC) {
    BeVideoShowing = true;
    const std::string id = IAPRequest::videoAdvertId(static_cast<int>(site));
    Log::d("视频   " + id);
    IAPRequest::OpenAD(
        AdType::video, id, std::string(nameOf(site)),
        [resultAC = std::move(resultAC)](ADResult result) {
            Log::d(fmt::format("广告播放完毕 -> {}", nameOf(result)));
            // Cleared first: the continuation may ask for another video.
            BeVideoShowing = false;
            if (resultAC) resultAC(result == ADResult::Success);
        },
        "");
}

void ADManager::ShowAD(ADSite site) {
    // During the cool-down the request is dropped without a message.
    if (cd_time > 0) return;
    const std::string id = IAPRequest::interstitialAdvertId(static_cast<int>(site));
    Log::d("插屏弹出   " + id);
    Ref<ADManager> self(this);
    IAPRequest::OpenAD(
        AdType::interstitial, id, std::string(nameOf(site)),
        [self](ADResult) {
            // The cool-down starts when the advert reports back, whatever the result, and not when
            // it is requested.
            if (self) self->cd_time = kInterstitialCoolDown;
        },
        "");
}

// With beSave true the answer is the number already watched, otherwise the limit, where -1 means
// unlimited.
int ADManager::GetVideoWatchTime(VideoSite site, bool beSave) {
    const VideoController& c = controllerOf(site);
    return beSave ? c.SaveWatchTimes : c.MaxTimes;
}

bool ADManager::CheckVideoWatchTimeOver(VideoSite site) {
    const VideoController& c = controllerOf(site);
    // With a limit of 5, counts 0 to 4 still allow a video and 5 does not. Without the test for -1
    // an unlimited place would be over at once, since 0 >= -1.
    return c.MaxTimes != -1 && c.SaveWatchTimes >= c.MaxTimes;
}

bool ADManager::CheckCanTryRole(int roleId) const {
    // A role not owned, with fewer than `MaxTryRoleTime` tries today.
    auto role = RoleManager::instance().getRoleAttr(roleId);
    // An unknown role cannot be tried, and an owned one needs no try.
    if (!role || role->isGet()) return false;
    return store().getInt(tryRoleKey(roleId), 0) < MaxTryRoleTime;
}

void ADManager::SetTryRole(int roleId) {
    store().setInt(tryRoleKey(roleId), store().getInt(tryRoleKey(roleId)) + 1);
}

void ADManager::ResetTryRole(int roleId) { store().setInt(tryRoleKey(roleId), 0); }

// More than a question: from the third entry on it also logs the action and requests the
// interstitial. True means that the advert was requested; ShowAD may still drop it during the
// cool-down.
bool ADManager::HasVideoByEnterGame() {
    if (EnterGameTimes() < 3) return false;
    IAPRequest::SendActionLog("广告_主推_结算");
    ShowAD(ADSite::AD_GameSettlePanel);
    return true;
}

// The draw is 0 to 99 and 0 to 19 pass, a chance of 20 in 100. It is drawn anew on each call, so a
// caller that needs one steady answer has to keep it.
bool ADManager::HasVideoInTaskPanel() const { return Random::range(0, 100) < 20; }

int ADManager::EnterGameTimes() const { return store().getInt(kEnterGameTimesKey, 0); }

void ADManager::setEnterGameTimes(int value) { store().setInt(kEnterGameTimesKey, value); }

int ADManager::HubWatchVideoFreeRewardType() const { return store().getInt(kHubRewardTypeKey, 0); }

// The upper bound is exclusive, so the stored type is 0 or 1, which GetHubFreeReward reads as
// coins or diamonds.
void ADManager::ResetHubWatchVideoFreeRewardType() { store().setInt(kHubRewardTypeKey, Random::range(0, 2)); }

const std::vector<ItemData>& ADManager::GetHubFreeReward() const {
    return HubWatchVideoFreeRewardType() != 0 ? hubFreeDiamonds : hubFreeCoins;
}

int ADManager::GetRewardFreeRewardType() const { return store().getInt(kGetRewardTypeKey, 0); }

void ADManager::setGetRewardFreeRewardType(int value) { store().setInt(kGetRewardTypeKey, value); }

// Follows the same rule as the hub's reward, but with its own stored type and lists, so the two
// choices do not affect each other.
const std::vector<ItemData>& ADManager::GetRewardFreeReward() const {
    return GetRewardFreeRewardType() != 0 ? getRewardFreeDiamonds : getRewardFreeCoins;
}
