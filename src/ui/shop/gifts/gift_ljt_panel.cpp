/*
 * Runs one button in two modes, claiming a free reward or buying the pack. `Refresh` picks the
 * mode from the opener's permission and the gift manager's claimed flag, and stores it in
 * `beFreeReward`, which `OnClickToOK` follows. After a claim the screen refreshes itself into buy
 * mode.
 */
#include "ui/shop/gifts/gift_ljt_panel.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/result/rewards/ui_get_reward_show.h"
#include "ui/shop/adverts/ad_types.h"
#include "ui/shop/gifts/gift_manager.h"
#include "ui/shop/prices/show_cost_label.h"

void Gift_LJTPanel::describe(Type<Gift_LJTPanel>& type) {
    type.base<GiftPackPanel>();
    type.field("freeList", &Gift_LJTPanel::freeList);
    type.field("buyList", &Gift_LJTPanel::buyList);
    type.method("OnClickToOK", &Gift_LJTPanel::OnClickToOK);
}
RIPPLE_TYPE(Gift_LJTPanel);

void Gift_LJTPanel::onCreated() { Instance = this; }

void Gift_LJTPanel::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void Gift_LJTPanel::Show(bool canfree, CallBack_Void_B call) {
    pooled_panels::show(PanelName, kDepth);
    Gift_LJTPanel* panel = Instance.get();
    if (!panel) return;
    panel->clickCall = std::move(call);
    // Must be set before `Refresh`, which reads it; a reused panel still holds the value of its
    // last opening.
    panel->canFree = canfree;
    panel->Refresh();
}

void Gift_LJTPanel::Refresh() {
    GiftManager* gifts = GiftManager::Instance.get();
    // True only if the opener allows it, the manager exists and the reward is unclaimed; otherwise
    // the money price is shown.
    beFreeReward = canFree && gifts && gifts->CanFreeRewards(kGiftId);
    if (beFreeReward) {
        if (ShowCostLabel* cost = showCost.get()) cost->RefreshText("领取");
    } else {
        showMoneyPrice();
    }
    // The two lists are switched in opposite ways, so objects of one mode never stay visible in
    // the other.
    for (const Ref<SceneObject>& o : freeList)
        if (SceneObject* object = o.get()) object->setActive(beFreeReward);
    for (const Ref<SceneObject>& o : buyList)
        if (SceneObject* object = o.get()) object->setActive(!beFreeReward);
}

void Gift_LJTPanel::OnClickToOK() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    GiftManager* gifts = GiftManager::Instance.get();
    if (!beFreeReward) {
        buy();
        return;
    }
    // Checked again: a second press must not claim the reward twice.
    if (!gifts || !gifts->CanFreeRewards(kGiftId)) return;
    // `GetFreeRewards` runs first, as an argument: the items are added and the claim is saved
    // before the reward screen appears.
    UIGetRewardShow::Show(gifts->GetFreeRewards(kGiftId), false, 0, nullptr, true, AdType::video);
    beFreeReward = false;
    // The claim is now recorded, so `CanFreeRewards` is false and the button turns to buying.
    Refresh();
}
