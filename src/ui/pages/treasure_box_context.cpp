/*
 * Shows one treasure box and moves it from counting down to ready. Init binds the box data,
 * Refresh chooses the visible parts from its count and state, and RefreshTime updates the
 * remaining time. When the time runs out, RefreshTime changes and saves the state, then calls
 * Refresh so the buttons follow. Until Init has run, both refreshes do nothing.
 */
#include "ui/pages/treasure_box_context.h"

#include <fmt/format.h>

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "meta/time_manager.h"
#include "ui/pages/reward_strip.h"
#include "ui/rewards/treasure_box_manager.h"
#include "ui/shop/adverts/control_manager.h"

namespace {
constexpr int kMaxSpecialVideoBoxes = 5;  ///< special boxes a player may earn by videos

// Takes a Ref that may be empty, which lets the code below switch parts a view does not have.
void show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.get()) o->setActive(shown);
}

bool switchOn(ADReward reward) {
    ControlManager* controls = ControlManager::Instance();
    return controls && controls->CheckADRewardIntersitial(reward);
}
}  // namespace

void TreasureBoxContext::describe(Type<TreasureBoxContext>& type) {
    type.field("openTimeShow", &TreasureBoxContext::openTimeShow);
    type.field("openTimeDownCoount", &TreasureBoxContext::openTimeDownCoount);
    type.field("btnBuyBox", &TreasureBoxContext::btnBuyBox);
    type.field("buyBoxCost", &TreasureBoxContext::buyBoxCost);
    type.field("btnOpenBox", &TreasureBoxContext::btnOpenBox);
    type.field("btnQuickTime", &TreasureBoxContext::btnQuickTime);
    type.field("quickTimeCost", &TreasureBoxContext::quickTimeCost);
    type.field("btnQuickTimeWatchVideo", &TreasureBoxContext::btnQuickTimeWatchVideo);
    type.field("freeQuickTime", &TreasureBoxContext::freeQuickTime);
    type.field("btnGetBox", &TreasureBoxContext::btnGetBox);
    type.field("buyBoxTypeShow", &TreasureBoxContext::buyBoxTypeShow);
    type.field("quickTimeBoxTypeShow", &TreasureBoxContext::quickTimeBoxTypeShow);
    type.field("btnWatchVideo", &TreasureBoxContext::btnWatchVideo);
    type.field("watchVideoTip", &TreasureBoxContext::watchVideoTip);
    type.field("boxCount", &TreasureBoxContext::boxCount);
}
RIPPLE_TYPE(TreasureBoxContext);

// Stores a pointer, not a copy, so the box data must outlive its use here. Nothing is redrawn; a
// Refresh has to follow for the view to show the new box.
void TreasureBoxContext::Init(BoxData& data, bool teachFreeQuick) {
    boxData = &data;
    beTeachFreeQuick = teachFreeQuick;
}

void TreasureBoxContext::Refresh() {
    if (!boxData) return;
    const BoxData& box = *boxData;
    show(btnBuyBox, box.Count < 1);
    // Hides the state-dependent parts first, so the branches below need only turn on what belongs
    // to the current state and nothing is left over from the previous one.
    for (const Ref<SceneObject>* part : {&btnGetBox, &btnOpenBox, &btnQuickTime, &btnQuickTimeWatchVideo,
                                         &buyBoxTypeShow, &quickTimeBoxTypeShow})
        show(*part, false);
    TreasureBoxManager* boxes = TreasureBoxManager::Instance();
    // The video button needs the switch, a box manager and fewer than five boxes earned by video:
    // at 4 it shows, at 5 it is gone.
    show(btnWatchVideo, switchOn(ADReward::特殊宝箱获取) && boxes &&
                            boxes->WatchVideoToGetSpecialBoxNum() < kMaxSpecialVideoBoxes);
    // For the normal box, the free mark and the price exclude each other; a box of another type
    // keeps both as they are.
    if (box.boxType == BoxType::普通宝箱) {
        show(freeQuickTime, beTeachFreeQuick);
        show(quickTimeCost, !beTeachFreeQuick);
    }
    if (Text* label = boxCount.get()) label->setText(fmt::format("x{}", box.Count));
    // A held box shows the parts of its state and returns, so the buying section below is reached
    // with a count under 1.
    if (box.Count >= 1) {
        switch (box.boxState) {
            case BoxOpenState::获得宝箱:
                show(btnGetBox, true);
                break;
            case BoxOpenState::宝箱加速:
                show(quickTimeBoxTypeShow, true);
                show(btnQuickTime, true);
                // The price needs the manager; without one the block keeps its last contents while
                // the speed-up button still shows.
                if (boxes) cost_view::show(quickTimeCost.get(), boxes->GetQuickTimeCost(box));
                show(btnQuickTimeWatchVideo, switchOn(ADReward::宝箱加速));
                break;
            case BoxOpenState::打开宝箱:
                show(btnOpenBox, true);
                break;
        }
        return;
    }
    show(buyBoxTypeShow, true);
    show(btnBuyBox, true);
    cost_view::show(buyBoxCost.get(), box.openBuyCost);
    if (Text* tip = watchVideoTip.get())
        tip->setText(fmt::format("观看次数 {}/{}", box.watchVideoTime, box.MaxWatchVideo));
}

// Meant to be called repeatedly while the view is open, since the count-down advances and ends
// only through these calls.
void TreasureBoxContext::RefreshTime() {
    if (!boxData) return;
    BoxData& box = *boxData;
    // Time counts for a held box in the speed-up state; otherwise the clock is hidden and the box
    // is left untouched.
    const bool counting = box.Count >= 1 && box.boxState == BoxOpenState::宝箱加速;
    show(openTimeShow, counting);
    if (!counting) return;
    int64_t remaining = box.remainingSeconds();
    if (remaining < 1) {
        // The state changes before Refresh because Refresh picks the buttons from it: the speed-up
        // parts go and the collect button appears. On the next call counting is false, so this
        // branch runs once per count-down.
        box.boxState = BoxOpenState::获得宝箱;
        box.SaveData();
        Refresh();
        // The remainder can be negative when the time ran out between calls; zero keeps the label
        // from showing a negative time.
        remaining = 0;
    } else if (TreasureBoxManager* boxes = TreasureBoxManager::Instance()) {
        // Asked again on each call while counting, so the shown price keeps up with the box.
        cost_view::show(quickTimeCost.get(), boxes->GetQuickTimeCost(box));
    }
    if (Text* label = openTimeDownCoount.get())
        label->setText(TimeManager::GetCountDownTime(static_cast<int>(remaining), true, false));
}
