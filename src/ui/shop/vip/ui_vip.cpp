/*
 * Shows one VIP level and runs its one button, which either hands out the day's reward or starts a
 * purchase. Show opens the panel and calls init, which picks m_level, fetches its m_vipMessage and
 * redraws the screen. A click collects at once when the player's level reaches m_level; otherwise
 * it goes through dealPay, and a paid result collects too. getDailyRewards marks the level as
 * collected, adds the items and calls init again, so the screen moves on to the level to show
 * next.
 */
#include "ui/shop/vip/ui_vip.h"

#include <fmt/format.h>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/random.h"
#include "engine/core/text_format.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper.h"
#include "meta/pay/vip_manager.h"
#include "ui/collection/role_stage/ui_model_helper.h"
#include "ui/framework/effects/tween_pop.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/widgets/reward_item_ui.h"
#include "ui/framework/widgets/ui_timer.h"
#include "ui/front/button_pay_config.h"
#include "ui/front/select_model_ui.h"
#include "ui/shop/packages/package_manager.h"
#include "ui/shop/vip/vip_pay_manager.h"

namespace {
constexpr int kHoursLeast = 5, kHoursBeyond = 8;  ///< the count-down: 5, 6 or 7 hours
constexpr int kSecondsAnHour = 3600;
constexpr const char* kBuyNow = "立即领取";
}  // namespace

void UIVIP::describe(Type<UIVIP>& type) {
    type.field("m_model", &UIVIP::m_model);
    type.field("m_labelVIPName", &UIVIP::m_labelVIPName);
    type.field("m_textVIPTips", &UIVIP::m_textVIPTips);
    type.field("m_stringVIPFormat", &UIVIP::m_stringVIPFormat);
    type.field("m_labelAddtion", &UIVIP::m_labelAddtion);
    type.field("m_listDailyRewards", &UIVIP::m_listDailyRewards);
    type.field("m_buttonOne", &UIVIP::m_buttonOne);
    type.field("m_stringUnlock", &UIVIP::m_stringUnlock);
    type.field("m_stringUpgrade", &UIVIP::m_stringUpgrade);
    type.field("m_stringGet", &UIVIP::m_stringGet);
    type.field("m_stringGetNot", &UIVIP::m_stringGetNot);
    type.field("m_ListTweenPop", &UIVIP::m_ListTweenPop);
    type.field("m_timer", &UIVIP::m_timer);
    type.method("OnClickButtonOne", &UIVIP::OnClickButtonOne);
    type.method("OnClose", &UIVIP::OnClose);
}
RIPPLE_TYPE(UIVIP);

void UIVIP::onCreated() { s_instance = this; }

void UIVIP::onDestroyed() {
    // s_instance may refer to a newer panel by now, and that one must stay registered.
    if (s_instance == this) s_instance = nullptr;
}

void UIVIP::Show(PayPosCustom payPos, int, int depth) {
    if (UIManager* panels = UIManager::instance.get())
        GameHelper::ShowPanelPoor(*panels, std::string(c_name), depth);
    // OnClose turns this effect on again, so the two calls have to stay paired.
    SelectModelUI::ShowEffect(false);
    UIVIP* screen = s_instance.get();
    if (!screen) return;
    for (const Ref<TweenPop>& pop : screen->m_ListTweenPop)
        if (TweenPop* p = pop.get()) p->init();
    screen->init(payPos, -1);
}

int UIVIP::chooseLevel(int vip) {
    // No VIP sees level 1. VIP 2 sees level 2 until today's reward is collected, then level 3 if
    // there is one.
    if (vip <= 0) return 1;
    if (VIPManager::isTodayHasCollected(vip) && VIPManager::hasNextLevel(vip)) return vip + 1;
    return vip;
}

void UIVIP::init(PayPosCustom payPos, int level) {
    m_payPos = payPos;
    m_level = level == -1 ? chooseLevel(VIPManager::getVipLevel()) : level;
    m_vipMessage = VIPManager::getMessagePtr(m_level);
    Refresh();
}

void UIVIP::Refresh() {
    RefreshModel();
    RefreshVIPName();
    RefreshAddition();
    RefreshDailyRewards();
    RefreshButton();
    RefresTime();
}

void UIVIP::RefreshModel() {
    if (UIModelHelper* stage = m_model.get(); stage && m_vipMessage)
        stage->init(m_vipMessage->bindItemId, false);
}

void UIVIP::RefreshVIPName() {
    const std::string name = m_vipMessage ? m_vipMessage->vipName : "";
    if (Text* label = m_labelVIPName.get()) label->setText(name);
    if (Text* tips = m_textVIPTips.get()) tips->setText(text::format(m_stringVIPFormat, name));
}

void UIVIP::RefreshAddition() {
    Text* label = m_labelAddtion.get();
    VIPInf* inf = VIPManager::inf();
    if (!label || !m_vipMessage || !inf) return;
    std::string desc = inf->GetAdditionDesc(m_vipMessage->additionId);
    // Each comma becomes a line break, so "a,b" is shown as two lines.
    for (char& c : desc)
        if (c == ',') c = '\n';
    label->setText(desc);
}

void UIVIP::RefreshDailyRewards() {
    const std::vector<Item> rewards = m_vipMessage ? m_vipMessage->getRewards() : std::vector<Item>{};
    // Cells past the last reward are hidden. Rewards past the last cell are not shown, though
    // getDailyRewards still adds them.
    for (size_t i = 0; i < m_listDailyRewards.size(); ++i) {
        RewardItemUI* cell = m_listDailyRewards[i].get();
        if (!cell) continue;
        cell->object().setActive(i < rewards.size());
        if (i < rewards.size()) cell->init(rewards[i], "X{0}", false, "");
    }
}

void UIVIP::RefreshButton() {
    ButtonPayConfig* button = m_buttonOne.get();
    if (!button) return;
    const int vip = VIPManager::getVipLevel();
    const auto always = [] { return true; };
    // This test has to agree with the one in OnClickButtonOne, or the caption would promise one
    // thing and the click do another. On a level picked by chooseLevel, the collected caption
    // appears only when there is no next level.
    if (vip > 0 && vip >= m_level) {
        const bool collected = VIPManager::isTodayHasCollected(m_level);
        button->init(std::nullopt, always, collected ? m_stringGetNot : m_stringGet, "", TypeButtonPay::None,
                     0);
        return;
    }
    // The price of the VIP item serves as the pay id, the same one for every level.
    const int payId = ItemManager::CloneItem(VIPManager::kVipItem, 0).price;
    button->init(payId, always, vip > 0 ? m_stringUpgrade : m_stringUnlock, "", TypeButtonPay::Unlock, 0);
    // Runs after init, because it may replace the caption just handed to the button.
    RefreshSpecailText(kBuyNow);
}

void UIVIP::RefreshSpecailText(const std::string& text) {
    ButtonPayConfig* button = m_buttonOne.get();
    if (!button) return;
    switch (PackageConfigUI::s_isShowSpecialText()) {
        case 1:
            if (Text* caption = button->m_labelButton.get()) caption->setText(text);
            break;
        case 2:
            if (SceneObject* icon = button->m_spritePay ? &button->m_spritePay->object() : nullptr)
                icon->setActive(false);
            if (Text* price = button->m_labelPay.get()) price->setText("");
            if (Text* caption = button->m_labelButton.get()) caption->setText(text);
            break;
        default:
            break;
    }
}

void UIVIP::RefresTime() {
    UITimer* timer = m_timer.get();
    if (!timer) return;
    // The timer may call back after the panel is gone, so the callback holds a Ref and checks it
    // before use.
    Ref<UIVIP> self = this;
    // The upper bound is left out of the draw, so the end lies 18000, 21600 or 25200 seconds from
    // now.
    const int64_t end = Time::calendarSeconds() + Random::range(kHoursLeast, kHoursBeyond) * kSecondsAnHour;
    // A count-down that runs keeps its end; one that has passed starts again.
    timer->init(
        [self] {
            if (UIVIP* screen = self.get()) screen->RefresTime();
        },
        nullptr, end, TypeTimer::Hours_Minuts_Seconds, false);
}

void UIVIP::OnClickButtonOne() {
    const int vip = VIPManager::getVipLevel();
    if (vip != 0 && vip >= m_level) {
        getDailyRewards(0);
        return;
    }
    if (!m_vipMessage) return;
    Ref<UIVIP> self = this;
    // An unpaid result changes nothing here. A paid one collects the reward of m_level, with the
    // message held back 1.6 seconds.
    GameHelper::dealPay(m_vipMessage, DealReason::Unlock, m_payPos, [self](bool paid) {
        if (UIVIP* screen = self.get(); screen && paid) screen->getDailyRewards(kPaidMessageDelay);
    });
}

void UIVIP::OnPayResult() { getDailyRewards(kPaidMessageDelay); }

void UIVIP::getDailyRewards(float delay) {
    // Reached at the top level, for one, where chooseLevel keeps showing a level already
    // collected.
    if (VIPManager::isTodayHasCollected(m_level)) {
        if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip("今日奖励已领取!");
        return;
    }
    // Has to be set before init below, since chooseLevel reads it: when VIP 1 collects, the screen
    // goes on to level 2 if there is one.
    VIPManager::setTodayHasCollected(m_level, true);
    std::string message = VIPPayManager::m_vipInfoString;
    if (ItemManager* items = ItemManager::instance.get(); items && m_vipMessage)
        for (const Item& reward : m_vipMessage->getRewards()) {
            items->AddItem(reward.itemId, reward.Count());
            message += fmt::format("{}X{}\n", ItemManager::CloneItem(reward.itemId, 0).name, reward.Count());
        }
    start(tellLater(message, delay));
    init(m_payPos, -1);
}

// message is taken by value: the routine goes on after getDailyRewards has returned, when a
// reference to its local text would dangle.
Routine UIVIP::tellLater(std::string message, float delay) {
    co_await seconds(delay);
    if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip(message);
}

void UIVIP::OnClose() {
    if (UIManager* panels = UIManager::instance.get())
        GameHelper::HidePanelPoor(*panels, std::string(c_name), false);
    // An empty item takes the place of the collectible that RefreshModel gave to the stage.
    if (UIModelHelper* stage = m_model.get()) stage->init(Item(), false);
    SelectModelUI::ShowEffect(true);
}
