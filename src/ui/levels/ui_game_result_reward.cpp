/*
 * Fills the second result page: drops, star rows and the VIP reward are written at once, while the
 * lucky bar runs on a tween. Show puts up the pooled page; init then copies the run's data, hides
 * what an earlier opening may have left visible and calls Refresh. The bar decides the ending:
 * with no lucky reward, or short of its maximum, the received marks pop one by one; once full, it
 * opens the treasure and reveals the lucky cells. The VIP part runs beside this, and m_VIPLevelGet
 * ties its button, reward row and claim together.
 */
#include "ui/levels/ui_game_result_reward.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper.h"
#include "meta/levels/model_level_interface.h"
#include "meta/levels/model_level_message.h"
#include "meta/pay/vip_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/widgets/reward_item_ui.h"
#include "ui/framework/widgets/reward_row.h"
#include "ui/framework/widgets/ui_progress.h"
#include "ui/front/button_pay_config.h"
#include "ui/levels/ui_game_result.h"
#include "ui/tasks/privilege_manage.h"

namespace {

void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}

/// The bar's value for a running count: the count within the bar, which may run round it.
int barValue(float value, int maximum) {
    // The fraction is cut off and a full bar wraps to 0: with a maximum of 10, 9.7 gives 9, 10
    // gives 0 and 12 gives 2. A maximum of 0 skips the modulo, which would otherwise divide by
    // zero.
    const int whole = int(value);
    return maximum == 0 ? whole : whole % maximum;
}

}  // namespace

// The strings are the registered names, odd spellings included, and are separate from the C++
// names. State that init sets for each opening, such as m_message, m_listDropItem and
// m_VIPLevelGet, is not registered.
void UIGameResultReward::describe(Type<UIGameResultReward>& type) {
    using P = UIGameResultReward;
    type.field("m_listRewardItem0", &P::m_listRewardItem0);
    type.field("m_listRewardItem1", &P::m_listRewardItem1);
    type.field("m_listRewardItem2", &P::m_listRewardItem2);
    type.field("m_listRewardDropProbality", &P::m_listRewardDropProbality);
    type.field("m_stringRewardFormat", &P::m_stringRewardFormat);
    type.field("m_intervalX", &P::m_intervalX);
    type.field("m_objectLuckyReward", &P::m_objectLuckyReward);
    type.field("m_listRewardLucky", &P::m_listRewardLucky);
    type.field("m_listAnimatorReceived", &P::m_listAnimatorReceived);
    type.field("m_listRewardVIP", &P::m_listRewardVIP);
    type.field("m_progressLucky", &P::m_progressLucky).required();
    type.field("m_textSlider", &P::m_textSlider);
    type.field("m_textVIP", &P::m_textVIP);
    type.field("m_buttonVIP", &P::m_buttonVIP).required();
    type.field("m_stringReceive", &P::m_stringReceive);
    type.field("m_stringUpgrade", &P::m_stringUpgrade);
    type.field("m_stringReceived", &P::m_stringReceived);
    type.field("m_FTimeProgress", &P::m_FTimeProgress);
    type.field("m_model", &P::m_model);
    type.method("OnClickVIP", &P::OnClickVIP);
    type.method("OnClose", &P::OnClose);
    type.method("RefreshSliderReward", &P::RefreshSliderReward);
}
RIPPLE_TYPE(UIGameResultReward);

void UIGameResultReward::onCreated() { instance = this; }

void UIGameResultReward::onDestroyed() {
    // The check keeps a page that is destroyed late from clearing a newer page's entry.
    if (instance == this) instance = nullptr;
}

void UIGameResultReward::Show(const GameOverMessage& message, const std::vector<Item>& dropList,
                              const std::vector<Item>& luckyList, int from, int to) {
    // The page must be shown first, because onCreated is what sets instance; if there is still no
    // page, the data is dropped.
    pooled_panels::show(c_name, 0);
    if (UIGameResultReward* page = instance.get()) page->init(message, dropList, luckyList, from, to);
}

SceneObject* UIGameResultReward::barFrame() const {
    UIProgress* bar = m_progressLucky.get();
    return bar ? bar->object().parent() : nullptr;
}

void UIGameResultReward::init(const GameOverMessage& message, const std::vector<Item>& dropList,
                              const std::vector<Item>& luckyList, int from, int to) {
    m_message = message;
    m_listDropItem = dropList;
    m_ISliderFrom = from;
    m_ISliderTo = to;
    m_listItemLucky = luckyList;
    // The offer starts at the level the player already has, so a VIP 2 player is first offered the
    // reward of VIP 2.
    m_VIPLevelGet = VIPManager::getVipLevel();
    // The treasure, bar frame, lucky reward and marks all start hidden, as a pooled page can come
    // back in the state sliderDone or the marks' routine left it in. RefreshSlider shows the frame
    // again when there is a lucky reward.
    setActive(m_model, false);
    if (UIProgress* bar = m_progressLucky.get()) bar->init(from);
    if (SceneObject* frame = barFrame()) frame->setActive(false);
    setActive(m_objectLuckyReward, false);
    for (const Ref<TweenPlayer>& mark : m_listAnimatorReceived)
        if (TweenPlayer* m = mark.get()) m->object().setActive(false);
    Refresh();
}

void UIGameResultReward::Refresh() {
    RefreshDropProbality();
    RefreshReward();
    RefreshSlider();
    RefreshVIP();
}

void UIGameResultReward::RefreshDropProbality() {
    reward_row::fill(m_listRewardDropProbality, m_listDropItem, m_intervalX, m_stringRewardFormat);
}

void UIGameResultReward::RefreshReward() {
    UIGameResult::fillStarRows({&m_listRewardItem0, &m_listRewardItem1, &m_listRewardItem2}, m_message,
                               m_intervalX, m_stringRewardFormat);
}

void UIGameResultReward::RefreshSlider() {
    UIProgress* bar = m_progressLucky.get();
    if (bar) bar->init(m_ISliderFrom);
    // With no lucky reward there is no bar to wait for, so the marks start straight away.
    if (!LuckyMananger::instance().getCurLuckyReward()) {
        if (SceneObject* frame = barFrame()) frame->setActive(false);
        RefreshAnimation();
        return;
    }
    if (SceneObject* frame = barFrame()) frame->setActive(true);
    // The callbacks hold Refs and test them at each use, since the page or the bar may be gone
    // before the tween ends.
    Ref<UIProgress> progress = bar;
    Ref<UIGameResultReward> self = this;
    tween::value(float(m_ISliderFrom), float(m_ISliderTo), m_FTimeProgress, [progress](float v) {
        if (UIProgress* b = progress.get()) b->init(barValue(v, b->maxValue));
    }).onComplete([self] {
        if (UIGameResultReward* page = self.get()) page->sliderDone();
    });
}

// Compares the target value, not the bar's own, which has wrapped by now: a run from 8 to 12 on a
// maximum of 10 leaves the bar at 2, yet 12 counts as full.
void UIGameResultReward::sliderDone() {
    UIProgress* bar = m_progressLucky.get();
    if (bar && m_ISliderTo < bar->maxValue) {
        RefreshAnimation();
        return;
    }
    // A full bar opens the treasure, and out of it comes the lucky reward.
    if (SceneObject* frame = barFrame()) frame->setActive(false);
    setActive(m_model, true);
    Ref<UIGameResultReward> self = this;
    // Runs once the treasure has opened, or at once when there is no level mode to open it, so the
    // lucky reward appears either way.
    auto done = [self] {
        UIGameResultReward* page = self.get();
        if (!page) return;
        setActive(page->m_objectLuckyReward, true);
        page->RefreshLuckyReward();
    };
    if (ModelLevelInterface* mode = ModelLevelUIController::ModelLevelImpl())
        mode->treasureOpen(m_model.get(), done, false, false);
    else
        done();
}

// Reads the value back from the bar, so the label shows the wrapped count, such as 2/10, and not
// the running total.
void UIGameResultReward::RefreshSliderReward() {
    UIProgress* bar = m_progressLucky.get();
    if (Text* label = m_textSlider.get(); label && bar)
        label->setText(std::to_string(bar->value()) + "/" + std::to_string(bar->maxValue));
}

// Cells beyond the lucky items are switched off: three cells and one item leave the last two
// hidden.
void UIGameResultReward::RefreshLuckyReward() {
    for (size_t i = 0; i < m_listRewardLucky.size(); ++i) {
        RewardItemUI* cell = m_listRewardLucky[i].get();
        if (!cell) continue;
        const bool shown = i < m_listItemLucky.size();
        cell->object().setActive(shown);
        if (shown) cell->init(m_listItemLucky[i], m_stringRewardFormat, false, "");
    }
}

void UIGameResultReward::RefreshAnimation() {
    // Any earlier run is stopped by its name first, so two routines never pop the same marks side
    // by side.
    stop("RefreshAnimation1");
    start(RefreshAnimation1(), "RefreshAnimation1");
}

Routine UIGameResultReward::RefreshAnimation1() {
    // The better of this run and the record counts: 1 star now with a best of 3 pops three marks,
    // as far as the list has them.
    const int marks = std::max(m_message.starNumber, m_message.bestStarNum);
    const TweenPlayer* first =
        m_listAnimatorReceived.empty() ? nullptr : m_listAnimatorReceived.front().get();
    // The first mark's timing paces the whole row: a delay of 0.1 and a duration of 0.3 start a
    // mark every 0.4 seconds. An empty entry still takes its turn.
    const float each = first ? first->delay + first->duration : 0;
    for (int i = 0; i < marks && i < int(m_listAnimatorReceived.size()); ++i) {
        if (TweenPlayer* mark = m_listAnimatorReceived[size_t(i)].get()) {
            mark->object().setActive(true);
            mark->play();
        }
        co_await seconds(each);
    }
}

void UIGameResultReward::RefreshVIP() {
    const int top = VIPManager::getMaxLevel();
    // Clamped because m_VIPLevelGet can be 0, or one past the top after a claim at the top level.
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs bounds in order.
    std::shared_ptr<VipMessage> vip =
        VIPManager::getMessagePtr(std::clamp(m_VIPLevelGet, 1, std::max(1, top)));
    if (!vip) return;
    if (Text* name = m_textVIP.get()) name->setText(vip->vipName);
    // Copied by value, so the button's check keeps comparing with the level offered now, even
    // after a claim moves m_VIPLevelGet on.
    const int wanted = m_VIPLevelGet;
    const std::string other = m_VIPLevelGet < top ? m_stringUpgrade : m_stringReceived;
    if (ButtonPayConfig* button = m_buttonVIP.get())
        button->init(
            vip->getPayConfigIDUnlock(), [wanted] { return VIPManager::getVipLevel() >= wanted; },
            m_stringReceive, other, TypeButtonPay::None, 0);
    RefreshVIP1();
}

void UIGameResultReward::RefreshVIP1() {
    const int level = m_VIPLevelGet == 0 ? 1 : m_VIPLevelGet;
    const std::vector<Item> rewards =
        m_message.Full_Message ? m_message.Full_Message->getVIPRewardByVIPLevel(level) : std::vector<Item>{};
    reward_row::fill(m_listRewardVIP, rewards, m_intervalX, m_stringRewardFormat);
}

// Either claims or sells. With VIP 2 and reward 2 on offer, the click pays out at once and the
// offer moves to 3; the next click finds 2 below 3 and opens the purchase, whose callback claims
// only if it was paid.
void UIGameResultReward::OnClickVIP() {
    const int player = VIPManager::getVipLevel(), wanted = m_VIPLevelGet;
    Ref<UIGameResultReward> self = this;
    auto claim = [self](bool paid) {
        if (UIGameResultReward* page = self.get(); page && paid) page->callback_vipReward();
    };
    if (wanted == 0) {
        GameHelper::dealPay(VIPManager::getMessagePtr(1), DealReason::Unlock, PayPosCustom::关卡结算界面,
                            claim);
        return;
    }
    if (player >= wanted) {
        callback_vipReward();
        return;
    }
    if (wanted >= VIPManager::getMaxLevel()) return;
    GameHelper::dealPay(VIPManager::getMessagePtr(wanted), DealReason::Unlock, PayPosCustom::关卡结算界面,
                        claim);
}

void UIGameResultReward::callback_vipReward() {
    // Read afresh, because a purchase may just have raised the level; the reward given is that of
    // the level reached.
    m_VIPLevelGet = VIPManager::getVipLevel();
    if (ItemManager* items = ItemManager::instance.get(); items && m_message.Full_Message)
        for (const Item& item : m_message.Full_Message->getVIPRewardByVIPLevel(m_VIPLevelGet))
            items->AddItem(item.itemId, item.Count());
    // Puts the offer one above the player's level, so the next click no longer takes the direct
    // claim branch.
    ++m_VIPLevelGet;
    RefreshVIP();
}

void UIGameResultReward::OnClose() {
    pooled_panels::hide(c_name, false);
    ItemManager* items = ItemManager::instance.get();
    std::string tip = "恭喜您获得: ";
    // Adds one line per item, its name, an X and the count. The item table's name is preferred,
    // and the item's own name serves when there is no manager.
    auto list = [&](const std::vector<Item>& won) {
        for (const Item& item : won)
            tip += (items ? items->GetItem(item.itemId).name : item.name) + "X" +
                   std::to_string(item.Count()) + "\n";
    };
    list(m_listDropItem);
    list(m_listItemLucky);
    if (UIManager* ui = UIManager::instance.get()) ui->showAlertTip(tip);
}
