/*
 * Shows what a player has received, closes on a click or after a time, and can trade an advert for
 * an extra reward. `Show` opens the pooled popup, hands it the data and calls `Refresh`;
 * `onUpdate` then advances `curTime`, against which the appear animation, the earliest click and
 * the automatic close are measured. An advert request sets `waitingForAdvert`, which holds all of
 * these until `advertAnswered` closes the popup and, on success, opens it again with the extra
 * reward.
 */
#include "ui/result/rewards/ui_get_reward_show.h"

#include <fmt/format.h>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "meta/game_helper.h"
#include "ui/cards/sea_card_data_manager.h"
#include "ui/cards/sea_report_panel.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/result/rewards/reward_show_label.h"
#include "ui/result/run_links.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/adverts/control_manager.h"
#include "ui/shop/host/iap_request.h"

void UIGetRewardShow::describe(Type<UIGetRewardShow>& type) {
    type.field("gameItemsShow", &UIGetRewardShow::gameItemsShow).required();
    type.field("rewardShowLabel", &UIGetRewardShow::rewardShowLabel).required();
    type.field("rewardCardShow", &UIGetRewardShow::rewardCardShow).required();
    type.field("cardItem", &UIGetRewardShow::cardItem);
    type.field("roleShow", &UIGetRewardShow::roleShow).required();
    type.field("rewardTextTip", &UIGetRewardShow::rewardTextTip);
    type.field("delayCanClickClose", &UIGetRewardShow::delayCanClickClose);
    type.field("delayCloseSelf", &UIGetRewardShow::delayCloseSelf);
    type.field("btnWatchVideo", &UIGetRewardShow::btnWatchVideo).required();
    type.field("videoRewardCoins", &UIGetRewardShow::videoRewardCoins).required();
    type.field("videoRewardCoinsNum", &UIGetRewardShow::videoRewardCoinsNum).required();
    type.field("videoRewardDiamonds", &UIGetRewardShow::videoRewardDiamonds).required();
    type.field("videoRewardDiamondsNum", &UIGetRewardShow::videoRewardDiamondsNum).required();
    type.method("OnClickToClose", &UIGetRewardShow::OnClickToClose);
    type.method("OnClickToWatchVideo", &UIGetRewardShow::OnClickToWatchVideo);
    type.method("OnClose", &UIGetRewardShow::OnClose);
}
RIPPLE_TYPE(UIGetRewardShow);

void UIGetRewardShow::onCreated() { Instance = this; }

void UIGetRewardShow::onDestroyed() {
    // Only the registered popup clears the reference, so the end of an older one does not
    // unregister its successor.
    if (Instance == this) Instance = nullptr;
}

void UIGetRewardShow::Show(std::vector<ItemData> list, bool role, int roleId, CallBack_Void call, bool video,
                           AdType type) {
    // Opened before `Instance` is read, because creating the popup is what sets it.
    pooled_panels::show(PanelName, kDepth);
    if (UIGetRewardShow* popup = Instance.get()) {
        popup->dataList = std::move(list);
        popup->beRole = role;
        popup->roleID = roleId;
        popup->callBack = std::move(call);
        popup->beWatchVideo = video;
        popup->adType = type;
        popup->waitingForAdvert = false;
        popup->Refresh();
    } else {
        // Without the popup nothing would ever close it: whoever waits goes on at once.
        Log::w(fmt::format("no {}; the rewards are not shown", PanelName));
        // Still valid here: `call` is moved from only in the other branch.
        if (call) call();
        return;
    }
    run_links::playRewardOpen();
}

void UIGetRewardShow::Show(int id, CallBack_Void call) {
    // One piece of the item, no role, and the video offer switched on.
    Show({ItemData(id, 1)}, false, 0, std::move(call), true, AdType::video);
}

// Must follow `Show`, whose `Refresh` hides the tip again. Without a popup or a tip text it does
// nothing.
void UIGetRewardShow::SetTip(const std::string& tip) {
    UIGetRewardShow* popup = Instance.get();
    if (!popup || !popup->rewardTextTip) return;
    popup->rewardTextTip->object().setActive(true);
    popup->rewardTextTip->setText(tip);
}

void UIGetRewardShow::onEnabled() { curTime = 0; }

void UIGetRewardShow::Refresh() {
    // All three contents go off first, so a reused popup does not keep the previous opening's view
    // next to the new one.
    gameItemsShow->setActive(false);
    roleShow->setActive(false);
    rewardCardShow->setActive(false);
    if (Text* tip = rewardTextTip.get()) tip->object().setActive(false);
    if (beRole)
        roleShow->setActive(true);
    else
        RefreshItems();
    // A role stays until the player clicks; items and cards may close by themselves.
    beCloseSelf = !beRole;

    ControlManager* control = ControlManager::Instance();
    // Read after `RefreshItems`, which decides whether a card is on show: a card gets no video
    // offer. Without a `ControlManager` there is none either.
    const bool offer = beWatchVideo && !rewardCardShow->activeSelf() && control &&
                       control->CheckADRewardIntersitial(ADReward::获得物品额外奖励);
    btnWatchVideo->setActive(offer);
    if (!offer) return;
    ADManager* ads = ADManager::Instance.get();
    const int kind = ads ? ads->GetRewardFreeRewardType() : 0;
    // Any kind other than 0 or 1 hides both pictures. Both texts get the same amount, taken from
    // the first free reward, or 0 if there is none.
    videoRewardCoins->setActive(kind == 0);
    videoRewardDiamonds->setActive(kind == 1);
    const int amount =
        ads && !ads->GetRewardFreeReward().empty() ? ads->GetRewardFreeReward().front().count : 0;
    videoRewardCoinsNum->setText(std::to_string(amount));
    videoRewardDiamondsNum->setText(std::to_string(amount));
}

void UIGetRewardShow::RefreshItems() {
    // Only the first entry decides: ids 4000 and 4999 are still cards, 5000 goes to the item row.
    // An empty list also takes the item path.
    if (!dataList.empty() && dataList.front().itemID >= kFirstSeaCard &&
        dataList.front().itemID <= kLastSeaCard) {
        rewardCardShow->setActive(true);
        SeaCardDataManager* cards = SeaCardDataManager::Instance.get();
        const SeaCardData* card = cards ? cards->GetCardData(dataList.front().itemID) : nullptr;
        CardItemLabel* cell = cardItem ? cardItem->getComponent<CardItemLabel>() : nullptr;
        if (card && cell) cell->Refresh(*card);
        // A card has no pop-in, so the first click need not skip one.
        appearAniTime = 0;
        return;
    }
    gameItemsShow->setActive(true);
    rewardShowLabel->Refresh(dataList, false);
    appearAniTime = rewardShowLabel->SetAppearAni(kAppearDelay, true);
}

void UIGetRewardShow::onUpdate() {
    if (waitingForAdvert) return;  // the automatic close holds until the advert answers
    // Real time, so the popup still closes while the game clock stands.
    curTime += Time::realDelta();
    if (delayCloseSelf != -1 && curTime >= delayCloseSelf && beCloseSelf) HidePanel();
}

void UIGetRewardShow::HidePanel() {
    pooled_panels::hide(PanelName, false);
    // Taken out and cleared before the call, because the callback may open this popup again and
    // store a new one; clearing afterwards would wipe that.
    CallBack_Void call = std::move(callBack);
    callBack = nullptr;
    if (call) call();
}

void UIGetRewardShow::OnClickToClose() {
    if (waitingForAdvert) return;
    // A click during the pop-in finishes it instead of closing. With `appearAniTime` at 0.55, a
    // click at 0.3 moves the clock to 0.55 and shows the cells at full size; the next click
    // closes, as 0.55 is past 0.5.
    if (appearAniTime > curTime) {
        curTime = appearAniTime;
        rewardShowLabel->SetAniOver();
        return;
    }
    if (curTime >= delayCanClickClose) HidePanel();
}

void UIGetRewardShow::OnClickToWatchVideo() {
    if (waitingForAdvert) return;
    // During the pop-in a click only moves the clock on; the advert takes another click.
    if (appearAniTime > curTime) {
        curTime = appearAniTime;
        return;
    }
    run_links::playClick();
    // Set before the request, since the answer can come within this very call, as it does without
    // an `ADManager`, and `advertAnswered` drops answers while the flag is off.
    waitingForAdvert = true;
    // The advert may outlast the popup, so the answer goes through a tested `Ref`.
    Ref<UIGetRewardShow> self(this);
    auto answered = [self](bool success) {
        if (self) self->advertAnswered(success);
    };
    if (adType != AdType::interstitial) {
        IAPRequest::SendActionLog("广告_激励_奖励界面免费领取");
        // Without a manager the request counts as failed at once; otherwise the popup would wait
        // forever and its callback would never run.
        if (ADManager* ads = ADManager::Instance.get())
            ads->ShowWatchVideo(VideoSite::RewardPanelVideo, answered);
        else
            advertAnswered(false);
        return;
    }
    const std::string site(nameOf(VideoSite::RewardPanelVideo));
    IAPRequest::OpenAD(
        AdType::interstitial, site, site,
        [answered](ADResult result) { answered(result == ADResult::Success); }, "");
}

void UIGetRewardShow::advertAnswered(bool success) {
    if (!waitingForAdvert) return;  // one answer per request
    waitingForAdvert = false;
    // Saved before anything reopens the popup: the `Show` below overwrites `callBack`. On failure
    // it runs at once, on success it passes to the second opening and runs when that one closes.
    CallBack_Void kept = std::move(callBack);
    callBack = nullptr;
    pooled_panels::hide(PanelName, false);
    if (!success) {
        if (kept) kept();
        return;
    }
    ADManager* ads = ADManager::Instance.get();
    // A copy, taken while the manager still holds the reward that is reset at the end.
    std::vector<ItemData> extra = ads ? ads->GetRewardFreeReward() : std::vector<ItemData>{};
    // The popup only displays items, so the extra ones are added to the inventory here, before
    // `Show` moves the list away.
    if (ItemManager* items = ItemManager::instance.get())
        for (const ItemData& reward : extra) items->AddItem(reward.itemID, reward.count);
    // Opened without the video offer, so one advert does not lead to another.
    Show(std::move(extra), false, 0, std::move(kept), false, AdType::video);
    if (ads) ads->ResetGetRewardFreeRewardType();
}
