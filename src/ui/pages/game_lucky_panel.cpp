/*
 * Runs one spin of the prize wheel at a time, from the tap to the reward popup. OnClickToStart
 * decides how the spin is paid for, StartLucky draws the slot and credits its prize, and onUpdate
 * then feeds frame times to turn, which only animates toward a result already fixed.
 * beStartLuckying ties these parts together: while it is set, another start and closing are
 * refused, and EndLucky clears it once the wheel stops. Spin counts and the slot table belong to
 * LuckyDataManager, so the cost display is read from there again around each spin.
 */
#include "ui/pages/game_lucky_panel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/framework/widgets/reward_item_ui.h"
#include "ui/pages/lucky_data_manager.h"
#include "ui/pages/page_sounds.h"
#include "ui/pages/reward_strip.h"
#include "ui/result/rewards/ui_get_reward_show.h"
#include "ui/shop/adverts/ad_types.h"
#include "ui/shop/adverts/recommon_extra_panel.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/host/send_log_manager.h"
#include "ui/shop/prices/payment_manager.h"

namespace {
LuckyDataManager& lucky() { return LuckyDataManager::Get(); }
constexpr int kDiamond = 1;
constexpr int kCoin = 2;
constexpr float kTickDegrees = 40;
constexpr int kOfferChance = 30;  ///< in 100
constexpr int kOfferSpinsLeft = 2;

void toast(const std::string& text) {
    if (GameTipManager* tips = GameTipManager::Instance.get()) tips->ShowTip(text);
}

/// `degrees` in 0..360.
float wrap360(float degrees) {
    // fmod keeps the sign of its input, so negative angles need one more turn added: -30 becomes
    // 330, while 725 becomes 5.
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360 : d;
}
}  // namespace

void GameLuckyPanel::describe(Type<GameLuckyPanel>& type) {
    // Required because wheelAngle and setWheelAngle use it without a null check; the label and
    // icon references are tested before use.
    type.field("turntableTF", &GameLuckyPanel::turntableTF).required();
    type.field("costTipText", &GameLuckyPanel::costTipText);
    type.field("costLuckyData", &GameLuckyPanel::costLuckyData);
    type.field("costIcon", &GameLuckyPanel::costIcon);
    type.field("luckyDataUI", &GameLuckyPanel::luckyDataUI);
    type.field("offestAngle", &GameLuckyPanel::offestAngle);
    type.field("endOffestAngle", &GameLuckyPanel::endOffestAngle);
    type.field("MaxRotateSpeed", &GameLuckyPanel::MaxRotateSpeed);
    type.field("addRotateSpeed", &GameLuckyPanel::addRotateSpeed);
    type.field("MaxSpeedTime", &GameLuckyPanel::MaxSpeedTime);
    type.field("subtractRotateSpeed", &GameLuckyPanel::subtractRotateSpeed);
    type.field("minRotateSpeed", &GameLuckyPanel::minRotateSpeed);
    type.method("OnClickToStart", &GameLuckyPanel::OnClickToStart);
    type.method("OnClickToClose", &GameLuckyPanel::OnClickToClose);
    type.method("OnClose", &GameLuckyPanel::OnClose);
}
RIPPLE_TYPE(GameLuckyPanel);

void GameLuckyPanel::onCreated() { Instance = this; }
void GameLuckyPanel::onDestroyed() {
    // A panel that is no longer the registered one must not unregister its successor.
    if (Instance == this) Instance = nullptr;
}

void GameLuckyPanel::Show() {
    pooled_panels::show(c_name, 0);
    LuckyDataManager& manager = lucky();
    const bool nothingFree = manager.VideoFreeTimes() <= 0 && manager.GetFreeTimes() < 1;
    // The offer needs all of: no video or free spin at hand, more than two spins left today, and a
    // 30 in 100 draw. With a daily limit of 10, seven spins used leaves 3 and can bring it up;
    // eight leaves 2 and cannot.
    if (nothingFree && manager.MaxLuckyTimesDaily - manager.CurLuckyTimes() > kOfferSpinsLeft &&
        Random::range(0, 100) < kOfferChance)
        RecommonExtraPanel::Show(RecommonExtraGifts::TURNTABLE);
}

void GameLuckyPanel::onEnabled() {
    // Opening begins from rest with the wheel at zero, whatever state an earlier showing left
    // behind.
    beStartLuckying = false;
    ClearLuckyData();
    setWheelAngle(0);
    const std::vector<LuckyData>& slots = lucky().LuckyDataList;
    // Starts at 1 because slot 0 keeps its authored label, and stops at the shorter of the two
    // lists.
    for (size_t i = 1; i < luckyDataUI.size() && i < slots.size(); ++i)
        if (RewardItemUI* label = luckyDataUI[i].get())
            reward_strip::fill(*label, slots[i].itemID, slots[i].itemNum);
    RefreshCost();
    page_sounds::panelOpen();
}

void GameLuckyPanel::RefreshCost() {
    LuckyDataManager& manager = lucky();
    // The same test by which OnClickToStart reaches its paid branch; the two must agree, or the
    // label would promise a free spin that charges.
    const bool paid = manager.VideoFreeTimes() <= 0 && manager.GetFreeTimes() < 1;
    const ItemData cost = manager.GetLuckyCostData();
    if (Text* label = costLuckyData.get()) label->setText(paid ? fmt::format("x{}", cost.count) : "本次免费");
    if (SceneObject* icon = costIcon.get()) {
        icon->setActive(paid);
        if (UiImage* image = icon->getComponent<UiImage>(); image && paid)
            reward_strip::setIcon(*image, cost.itemID);
    }
    // Paid spins go on after the day's count; the text stops at none left.
    const int left = std::max(manager.MaxLuckyTimesDaily - manager.CurLuckyTimes(), 0);
    if (Text* label = costTipText.get()) label->setText(fmt::format("您今天还有{}次抽奖机会", left));
}

void GameLuckyPanel::OnClickToStart() {
    page_sounds::click();
    if (beStartLuckying) {
        toast("正在抽奖中");
        return;
    }
    LuckyDataManager& manager = lucky();
    // Video spins are used up first, then free ones, then paid ones. The video count is lowered
    // before StartLucky, whose closing RefreshCost reads it.
    if (manager.VideoFreeTimes() > 0) {
        manager.setVideoFreeTimes(manager.VideoFreeTimes() - 1);
        StartLucky();
        return;
    }
    if (manager.GetFreeTimes() >= 1) {
        StartLucky();
        return;
    }
    // The price is copied before the draw, so the spending reported below is the amount taken and
    // not the price of the next spin.
    const ItemData cost = manager.GetLuckyCostData();
    PaymentManager* payments = PaymentManager::Instance.get();
    // Nothing is drawn unless the payment succeeds.
    if (!payments || !payments->UseItemsCount(cost)) return;
    StartLucky();
    if (SendLogManager* logs = SendLogManager::Instance.get()) logs->SendConsumeLog();
    // Only the two currencies are reported; spending goes out as a negative count, a prize in
    // StartLucky as a positive one.
    if (cost.itemID == kCoin || cost.itemID == kDiamond)
        IAPRequest::SendCoinConsume(cost.itemID == kDiamond, -cost.count, "转盘");
}

void GameLuckyPanel::StartLucky() {
    // Must come before the draw, since it sets luckyIndex back to 0 as well as the step and the
    // speed.
    ClearLuckyData();
    luckyIndex = lucky().StartLucky();
    // The prize is owed from the moment it is drawn: paid in the step of the
    // tap with the spin's price, and only shown when the wheel stops, so a
    // game closed mid-spin keeps both.
    const LuckyData& slot = lucky().GetLuckyData(luckyIndex);
    if (ItemManager* items = ItemManager::instance.get()) items->AddItem(slot.itemID, slot.itemNum);
    if (slot.itemID == kCoin || slot.itemID == kDiamond)
        IAPRequest::SendCoinConsume(slot.itemID == kDiamond, slot.itemNum, "转盘");
    const int jitter = Random::range(-22, 22);  // within the slot's 45 degrees
    // Slot 3 with no offset and a jitter of -10 gives 3 * 45 - 10 = 125 degrees. Slot 0 with the
    // same jitter gives -10, which turn wraps to 350. The jitter varies the resting place without
    // leaving the slot.
    targetAngle = offestAngle + static_cast<float>(jitter) +
                  static_cast<float>(luckyIndex * LuckyDataManager::kSlotDegrees);
    totalOffestAngle = 0;
    lastAngle = 0;
    curMaxSpeedTime = 0;
    beStartLuckying = true;
    RefreshCost();
}

void GameLuckyPanel::onUpdate() {
    if (beStartLuckying) turn(Time::delta());
}

// Advances a four-step machine held in LuckyStep. With the default settings the wheel takes 1 s to
// reach 720 degrees per second, holds for 1.5 s, slows to 120 in about 1.4 s, then creeps at that
// speed until it meets the target.
void GameLuckyPanel::turn(float dt) {
    bool rotate = true;
    switch (LuckyStep) {
        case Accelerate:
            curRotateSpeed += addRotateSpeed * dt;
            if (curRotateSpeed >= MaxRotateSpeed) {
                // Clamped so that a long frame cannot push the speed past the maximum.
                curRotateSpeed = MaxRotateSpeed;
                curMaxSpeedTime = 0;
                LuckyStep = Hold;
            }
            break;
        case Hold:
            curMaxSpeedTime += dt;
            if (curMaxSpeedTime >= MaxSpeedTime) LuckyStep = SlowDown;
            break;
        case SlowDown:
            curRotateSpeed -= subtractRotateSpeed * dt;
            if (curRotateSpeed <= minRotateSpeed) {
                // This speed carries the whole Settle step, so it has to be above zero: with no
                // movement a target outside the window would never be reached.
                curRotateSpeed = minRotateSpeed;
                LuckyStep = Settle;
                rotate = false;
            }
            break;
        default: {
            // Settle places the wheel itself, so the shared rotation below is switched off to keep
            // it from moving twice in a frame.
            rotate = false;
            // The target is brought into the wheel's 0..360 and reached by the frame
            // that comes within the window or would step past it.
            const float target = wrap360(targetAngle);
            const float step = curRotateSpeed * dt;
            // Degrees still to travel in the direction of decreasing angles. With the wheel at 10
            // and the target at 350, 10 - 350 = -340 wraps to 20.
            const float ahead = wrap360(wheelAngle() - target);
            // The second test covers long frames: 10 degrees ahead with a step of 12 would
            // overshoot, the distance would wrap to 358, and the wheel would go round almost once
            // more.
            if (ahead <= endOffestAngle || step >= ahead) {
                setWheelAngle(target);
                EndLucky();
            } else {
                setWheelAngle(wheelAngle() - step);
            }
        }
    }
    const float step = curRotateSpeed * dt;
    if (rotate) setWheelAngle(wheelAngle() - step);
    totalOffestAngle += step;
    // Ticks at most once a frame. At 720 degrees per second and 60 frames per second each step is
    // 12 degrees, so the sound comes on every fourth frame, at 48 degrees.
    if (totalOffestAngle - lastAngle > kTickDegrees) {
        page_sounds::luckTick();
        lastAngle = totalOffestAngle;
    }
}

void GameLuckyPanel::EndLucky() {
    beStartLuckying = false;
    // luckyIndex still holds the drawn slot, as ClearLuckyData runs only on the next start or
    // opening. The prize was credited in StartLucky, so adding it here would pay twice.
    const LuckyData& slot = lucky().GetLuckyData(luckyIndex);
    UIGetRewardShow::Show({ItemData(slot.itemID, slot.itemNum)}, false, 0, nullptr, true, AdType::video);
    RefreshCost();
}

void GameLuckyPanel::OnClickToClose() { OnClose(); }

void GameLuckyPanel::OnClose() {
    // Keeps the panel open until EndLucky has shown the prize.
    if (beStartLuckying) {
        toast("正在抽奖中");
        return;
    }
    pooled_panels::hide(c_name, false);
    page_sounds::panelClose();
}

void GameLuckyPanel::ClearLuckyData() {
    luckyIndex = 0;
    LuckyStep = Accelerate;
    curRotateSpeed = 0;
}

float GameLuckyPanel::wheelAngle() const { return wrap360(turntableTF->localEulerAngles().z); }

void GameLuckyPanel::setWheelAngle(float degrees) {
    turntableTF->setLocalEulerAngles({0, 0, wrap360(degrees)});
}
