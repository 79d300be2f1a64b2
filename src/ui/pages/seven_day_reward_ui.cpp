/*
 * Runs the daily sign-in screen: it reads the day and its rewards from the login manager, shows
 * them, and grants today's reward once. Enabling the screen sets the day labels and calls Refresh,
 * which derives the reward rows and button visibility from the manager's state. Collecting goes
 * through SetRewardLogingData, whether it comes from the plain button, a watched video, a pack
 * owner's tap or closing the screen. That method checks the collected state itself, so these paths
 * may overlap without paying twice. The click handlers call Refresh after it so that the buttons
 * follow the new state.
 */
#include "ui/pages/seven_day_reward_ui.h"

#include <fmt/format.h>

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "foundation/logs/log.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/pages/login_data_manager.h"
#include "ui/pages/page_sounds.h"
#include "ui/pages/reward_strip.h"
#include "ui/pages/seven_login_datas_panel.h"
#include "ui/result/rewards/ui_get_reward_show.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/adverts/ad_types.h"
#include "ui/shop/adverts/control_manager.h"
#include "ui/shop/gifts/gift_manager.h"
#include "ui/shop/host/evaluate_panel.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/vip/vip_panel.h"

namespace {
// Without a control manager the switch reads as off, so whatever depends on it stays hidden.
bool switchOn(ADReward reward) {
    ControlManager* controls = ControlManager::Instance();
    return controls && controls->CheckADRewardIntersitial(reward);
}
LoginDataManager& logins() { return LoginDataManager::Get(); }
std::string dayLabel(int day) { return fmt::format("第{}天", day); }
}  // namespace

void SevenDayRewardUI::describe(Type<SevenDayRewardUI>& type) {
    type.field("curDay", &SevenDayRewardUI::curDay);
    type.field("nextDay", &SevenDayRewardUI::nextDay);
    // Refresh dereferences this row without a null test, so it has to be bound; the other fields
    // are tested before use.
    type.field("curRewardShow", &SevenDayRewardUI::curRewardShow).required();
    type.field("nextRewardShow", &SevenDayRewardUI::nextRewardShow);
    type.field("vipLogin", &SevenDayRewardUI::vipLogin);
    type.field("btnLogin", &SevenDayRewardUI::btnLogin);
    type.field("hasLogin", &SevenDayRewardUI::hasLogin);
    type.field("btnWatchVideo", &SevenDayRewardUI::btnWatchVideo);
    type.method("OnClickToLogin", &SevenDayRewardUI::OnClickToLogin);
    type.method("OnClickToWatchVideo", &SevenDayRewardUI::OnClickToWatchVideo);
    type.method("OnClickToVIP", &SevenDayRewardUI::OnClickToVIP);
    type.method("OnClickToTip", &SevenDayRewardUI::OnClickToTip);
    type.method("OnClickToClose", &SevenDayRewardUI::OnClickToClose);
    type.method("OnClose", &SevenDayRewardUI::OnClose);
}
RIPPLE_TYPE(SevenDayRewardUI);

void SevenDayRewardUI::Show(bool check) {
    if (check) {
        // The flag is set further down, past this return, so a call refused because today's reward
        // is collected does not use up the one automatic opening of the run. A call with check
        // false skips both tests and leaves the flag alone.
        if (logins().CheckHasLogin() || beHasPush) return;
        beHasPush = true;
    }
    pooled_panels::show(c_name, 0);
}

void SevenDayRewardUI::onEnabled() {
    offeredDay = logins().TodayLoginIndex();
    if (Text* label = curDay.get()) label->setText(dayLabel(offeredDay));
    // The last day has no following number in the cycle, so the label falls back to a plain "next
    // day". On day 3 it reads "第4天".
    if (Text* label = nextDay.get())
        label->setText(offeredDay == LoginDataManager::kWeek ? "下一天" : dayLabel(offeredDay + 1));
    Refresh();
    page_sounds::panelOpen();
}

// Reads the day again, so it may be called at any time after a grant. The day labels are not
// touched here; they are set when the screen is enabled.
void SevenDayRewardUI::Refresh() {
    LoginDataManager& manager = logins();
    offeredDay = manager.TodayLoginIndex();
    if (const LoginData* today = manager.GetLoginDay(offeredDay))
        reward_strip::show(*curRewardShow, today->rewardData);
    // The cycle wraps: after day 3 comes day 4, but after day kWeek the preview shows the rewards
    // of day 1.
    const int next = offeredDay == LoginDataManager::kWeek ? 1 : offeredDay + 1;
    const LoginData* tomorrow = manager.GetLoginDay(next);
    if (SceneObject* row = nextRewardShow.get()) {
        // With no data for the following day the row is hidden rather than left with old cells.
        row->setActive(tomorrow != nullptr);
        if (tomorrow) reward_strip::show(*row, tomorrow->rewardData);
    }
    const bool collected = manager.CheckHasLogin();
    const bool doubled = switchOn(ADReward::登录双倍领取);
    Log::d(fmt::format("登录双倍领取 -> {}", doubled));
    // The pack owners' button needs both the switch and an open reward; the video and collect
    // buttons follow the collected state alone.
    if (SceneObject* vip = vipLogin.get()) vip->setActive(doubled && !collected);
    if (SceneObject* video = btnWatchVideo.get()) video->setActive(!collected);
    if (SceneObject* button = btnLogin.get()) button->setActive(!collected);
    if (SceneObject* mark = hasLogin.get()) mark->setActive(collected);
}

bool SevenDayRewardUI::SetRewardLogingData(bool beDouble) {
    LoginDataManager& manager = logins();
    const LoginData* today = manager.GetLoginDay(manager.TodayLoginIndex());
    // This guard protects every caller. It matters most for the video callback and OnClose, which
    // can run after the reward was collected by another path.
    if (manager.CheckHasLogin() || !today) return false;
    // The popup shows the list SetLogin returns, not the day's table entry, so it presents what
    // was granted, doubled or not.
    const std::vector<ItemData> granted = manager.SetLogin(*today, beDouble);
    // The reward popup closes this screen and may ask for a rating once it is closed.
    UIGetRewardShow::Show(
        granted, false, 0,
        [] {
            // The lambda captures nothing and hides the screen by its name, so it does not depend
            // on this component still existing when the popup closes.
            pooled_panels::hide(c_name, false);
            if (EvaluatePanel::CanShowEvaluate && !EvaluatePanel::HasFirstShowInGame())
                EvaluatePanel::Show(nullptr);
        },
        true, AdType::video);
    return true;
}

void SevenDayRewardUI::OnClickToLogin() {
    page_sounds::click();
    SetRewardLogingData(false);
    // Runs even when nothing was granted, which brings stale buttons back in line with the
    // manager.
    Refresh();
}

void SevenDayRewardUI::OnClickToWatchVideo() {
    page_sounds::click();
    // Tested before the advert so that nobody watches a video for a reward that is already
    // collected.
    if (logins().CheckHasLogin()) return;
    IAPRequest::SendActionLog("广告_激励_登录双倍领取");
    ADManager* adverts = ADManager::Instance.get();
    if (!adverts) return;
    // The video may end after this screen is gone. The callback therefore holds a Ref and resolves
    // it again instead of capturing the raw this pointer.
    Ref<SevenDayRewardUI> self = this;
    adverts->ShowWatchVideo(VideoSite::SevenLoginDoubleRewardVideo, [self](bool watched) {
        SevenDayRewardUI* screen = self.get();
        // An unfinished video grants nothing and leaves the reward open, so the player can still
        // collect it once or try again.
        if (!watched || !screen) return;
        screen->SetRewardLogingData(true);
        screen->Refresh();
    });
}

void SevenDayRewardUI::OnClickToVIP() {
    page_sounds::click();
    if (logins().CheckHasLogin()) return;
    // Owners of the privilege pack collect twice over; others are offered the pack.
    GiftManager* gifts = GiftManager::Instance.get();
    if (gifts && gifts->CheckGiftBuy(kPrivilegePack)) {
        SetRewardLogingData(true);
        Refresh();
        return;
    }
    VIPPanel::Show([](bool) {});
}

void SevenDayRewardUI::OnClickToTip() {
    page_sounds::click();
    SevenLoginDatasPanel::Show();
}

void SevenDayRewardUI::OnClickToClose() {
    page_sounds::back();
    OnClose();
}

void SevenDayRewardUI::OnClose() {
    pooled_panels::hide(c_name, false);
    // Leaving without a tap still collects the single reward. The screen is hidden first, so the
    // reward popup is requested after it is put away; the popup's own callback then hides the same
    // name once more.
    if (!logins().CheckHasLogin()) SetRewardLogingData(false);
    page_sounds::panelClose();
}
