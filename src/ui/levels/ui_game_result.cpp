/*
 * Turns the end of a run into paid rewards, then plays the screen that reports them. Show reaches
 * Show1, directly or through a step of the level mode, and Show1 opens the panel and calls init.
 * There the coins are paid and the drops rolled before anything is drawn, so closing the panel
 * halfway through its animation loses nothing. The drawing reads the stored message, payout and
 * drop list; its timed part runs from the title through the stars and counters to RefreshModel,
 * whose callback reveals the drops and the package offer.
 */
#include "ui/levels/ui_game_result.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/animation/tween.h"
#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "meta/collection/addition_manager.h"
#include "meta/fishing/ship_manager.h"
#include "meta/levels/model_level_interface.h"
#include "meta/levels/model_level_message.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/widgets/reward_item_ui.h"
#include "ui/framework/widgets/reward_row.h"
#include "ui/front/button_pay_config.h"
#include "ui/front/kq_ui_interface.h"

namespace {

// The level mode is looked up again at each use and can be null, so callers check it and fall back
// to plain amounts or do nothing.
ModelLevelInterface* levelMode() { return ModelLevelUIController::ModelLevelImpl(); }

constexpr float kCoinSeconds = 0.5f, kBonusSeconds = 2;
/// A run with three stars always shows the package offer while one is left; others never do.
constexpr float kPackageChanceAtThreeStars = 1.1f, kNoPackage = -1;

void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}

/// A rolling counter's value as the whole number it has reached.
std::string plain(float value) { return std::to_string(std::lround(value)); }

/// Seconds a tween player waits and runs.
float lengthOf(const TweenPlayer* tween) { return tween ? tween->delay + tween->duration : 0; }

}  // namespace

void UIGameResult::describe(Type<UIGameResult>& type) {
    type.field("m_TitleSuccess", &UIGameResult::m_TitleSuccess).required();
    type.field("m_TitleFail", &UIGameResult::m_TitleFail).required();
    type.field("m_listRewardItem0", &UIGameResult::m_listRewardItem0);
    type.field("m_listRewardItem1", &UIGameResult::m_listRewardItem1);
    type.field("m_listRewardItem2", &UIGameResult::m_listRewardItem2);
    type.field("m_stringRewardFormat", &UIGameResult::m_stringRewardFormat);
    type.field("m_intervalX", &UIGameResult::m_intervalX);
    type.field("m_listAniamtorStar", &UIGameResult::m_listAniamtorStar);
    type.field("m_listObjectReceived", &UIGameResult::m_listObjectReceived);
    type.field("m_textCoins", &UIGameResult::m_textCoins).required();
    type.field("m_textRank", &UIGameResult::m_textRank);
    type.field("m_textCoinsAdd", &UIGameResult::m_textCoinsAdd).required();
    type.field("m_buttonMenu", &UIGameResult::m_buttonMenu).required();
    type.field("m_buttonUpgrade", &UIGameResult::m_buttonUpgrade).required();
    type.field("m_vec3MenuOne", &UIGameResult::m_vec3MenuOne);
    type.field("m_stringUpgrade", &UIGameResult::m_stringUpgrade);
    type.field("m_textButtonUpgradeUnlock", &UIGameResult::m_textButtonUpgradeUnlock);
    type.field("m_listStringUpgradeUnlock", &UIGameResult::m_listStringUpgradeUnlock);
    type.field("m_listObjectSuccess", &UIGameResult::m_listObjectSuccess);
    type.field("m_listObjectFail", &UIGameResult::m_listObjectFail);
    type.field("m_model", &UIGameResult::m_model);
    type.field("m_listDropItemUI", &UIGameResult::m_listDropItemUI);
    type.field("m_listObjectModelOpen", &UIGameResult::m_listObjectModelOpen);
    type.field("m_objectPackage", &UIGameResult::m_objectPackage);
    type.field("m_objectLight", &UIGameResult::m_objectLight);
    type.method("OnClose", &UIGameResult::OnClose);
    type.method("OnClickMap", &UIGameResult::OnClickMap);
    type.method("OnClickUpgrade", &UIGameResult::OnClickUpgrade);
    type.method("OnClickUnlockUpgrade", &UIGameResult::OnClickUnlockUpgrade);
    type.method("OnClickGiftLog", &UIGameResult::OnClickGiftLog);
}
RIPPLE_TYPE(UIGameResult);

void UIGameResult::onCreated() {
    instance = this;
    // The titles' places are kept from before the first animation, and RefreshAnimator1 puts the
    // title back there each time it is shown.
    if (TweenPlayer* t = m_TitleSuccess.get()) m_vec3Success = t->object().localPosition();
    if (TweenPlayer* t = m_TitleFail.get()) m_vec3Fail = t->object().localPosition();
}

void UIGameResult::onDestroyed() {
    // The reference is cleared only while it still points here, so a newer panel's registration
    // survives the end of an older one.
    if (instance == this) instance = nullptr;
}

// With 120 collected, 50 of them escrowed, and a bonus that turns 70 into 77, the total is 50 + 77
// = 127 and the bonus part is 7. An empty withBonus leaves the rest unchanged and the bonus at 0.
UIGameResult::CoinPayout UIGameResult::payout(int collected, int escrowed,
                                              const std::function<int(int)>& withBonus) {
    // Escrowed coins come back whole, even when the run never counted them among its own.
    escrowed = std::max(0, escrowed);
    // With 30 collected and 50 escrowed the rest is 0 rather than -20, so the 50 still come back
    // whole.
    const int rest = std::max(0, collected - escrowed);
    const int earned = withBonus ? withBonus(rest) : rest;
    return {escrowed + earned, earned - rest};
}

void UIGameResult::Show(const GameOverMessage& message, bool isSuccess) {
    ModelLevelInterface* mode = levelMode();
    if (mode && mode->isShowStrenth()) {
        // The message is captured by value, so the callback does not depend on the caller's object
        // still existing when the mode runs it.
        mode->ShowStrenth(nullptr, [message, isSuccess] { Show1(message, isSuccess); });
        return;
    }
    Show1(message, isSuccess);
}

void UIGameResult::Show1(const GameOverMessage& message, bool isSuccess) {
    if (ModelLevelInterface* mode = levelMode()) mode->HideGameRun();
    pooled_panels::show(c_name, 0);
    // Read only after the show, because a panel registers itself in onCreated and may not exist
    // before its first opening.
    UIGameResult* panel = instance.get();
    if (!panel) return;
    panel->OnEnablef();
    panel->init(message, isSuccess);
}

void UIGameResult::OnEnablef() { m_type = GameDataManager::getVali(G_DataType::Game_Mode); }

void UIGameResult::init(const GameOverMessage& message, bool isSuccess) {
    object().setLocalPosition(glm::vec3(0, 0, 2000));
    // A won run without a star counts as lost here: it gets the fail title and rolls no drops.
    m_isSuccess = isSuccess && message.starNumber > 0;
    const int captions = int(m_listStringUpgradeUnlock.size());
    // Picked once an opening, so the caption RefreshButtonUpgrade writes and the index
    // OnClickUnlockUpgrade sends belong together.
    m_IUnlockUpgrade = captions > 0 ? Random::range(0, captions) : 0;
    ModelLevelInterface* mode = levelMode();
    if (mode) mode->SendGameOverLog(m_isSuccess);
    m_message = message;
    m_receivedIndex = message.bestStarNum;
    // Both counters stay blank until RefreshAnimator1 starts rolling them, so a reused panel does
    // not show the previous run's coins.
    if (Text* t = m_textCoins.get()) t->setText("");
    if (Text* t = m_textCoinsAdd.get()) t->setText("");
    // A zero vector means that the place is not recorded yet. It is taken only then, because
    // RefreshResultButton is handed the button later and may move it.
    if (ButtonPayConfig* menu = m_buttonMenu.get(); menu && m_vec3MenuStart == glm::vec3(0))
        m_vec3MenuStart = menu->object().localPosition();
    if (mode) mode->PlayGameFishAudio(m_isSuccess);
    payCoins();
    // Relies on m_isSuccess and m_message, both set above, and must come before Refresh, which
    // leads to the drop cells being drawn.
    receiveDrop();
    initModelOpen();
    Refresh();
}

void UIGameResult::payCoins() {
    // The run's coins reach the wallet here, once an opening, won or lost. Coins the run took from
    // the wallet at its start come back as they were; only what the run earned gets the bonus.
    KqUIInterface* facade = KqUIInterface::instance.get();
    // Without a facade the run counts as having collected nothing, yet the escrowed coins are
    // still paid back.
    const int collected = facade ? facade->GetPlayerSingleRoundCurrency(ItemID::Coin) : 0;
    const int escrowed = ShipManager::lastCoins();
    // The bonus result is rounded down to whole coins, so 77.9 pays 77.
    m_coins = payout(collected, escrowed, [](int coins) {
        return int(std::floor(AdditionManager::instance().CalcCoinResult(float(coins))));
    });
    if (ItemManager* items = ItemManager::instance.get(); items && m_coins.total > 0)
        items->AddItem(ItemID::Coin, m_coins.total);
    ShipManager& ships = ShipManager::instance();
    // Cleared only after the amount was read above; a second payout would then find no escrow to
    // return again.
    ships.setLastCoins(0);
    ships.paidOut();
}

void UIGameResult::receiveDrop() {
    // Emptied before the early return, so a lost run does not show the drops of an earlier one.
    m_listDropItem.clear();
    if (!m_isSuccess || !m_message.Full_Message) return;
    ModelLevelInterface* mode = levelMode();
    ItemManager* items = ItemManager::instance.get();
    // Each drop has its own roll, so one run can win several of them or none.
    for (const DropItem& drop : m_message.Full_Message->getDropItemIDs()) {
        const int r = Random::range(0, 100);
        const float chance = mode ? mode->CalcDropPrababityResult(drop.probality) : drop.probality;
        // The comparison is strict: a chance of 30 wins on a roll of 29 but not on 30, and a
        // chance of 0 never wins because rolls start at 0.
        if (!(chance > float(r))) continue;
        const int amount = mode ? mode->CalcDropAddResult(drop.item.Count()) : drop.item.Count();
        // The copy carries the adjusted amount, so the cell shows what the player was given and
        // not the amount in the drop table.
        Item won = ItemManager::CloneItem(drop.item.itemId, amount);
        if (items) items->AddItem(won.itemId, amount);
        m_listDropItem.push_back(won);
    }
}

void UIGameResult::initModelOpen() {
    // These stay hidden until the callback in RefreshModel shows them again.
    for (const Ref<SceneObject>& o : m_listObjectModelOpen) setActive(o, false);
    if (ModelLevelInterface* mode = levelMode()) mode->tresureInit(m_model.get());
}

void UIGameResult::Refresh() {
    RefreshReward();
    RefreshAnimator();
    RefreshButton();
    RefreshButtonUpgrade();
    RefreshSuccessFail();
    RefreshRank();
}

void UIGameResult::RefreshRank() {
    Text* rank = m_textRank.get();
    if (!rank) return;
    // A race that ended before its line has no place: it shows the metres it still had to run.
    const bool fellInRace = m_message.rank <= 0 && m_message.Full_Message && m_message.Full_Message->isRace();
    // With neither a place nor a race cut short, the label is hidden, and the text still written
    // to it below is not seen.
    rank->object().setActive(m_message.rank > 0 || fellInRace);
    if (fellInRace)
        rank->setText("还剩" + std::to_string(std::max(0, GameDataManager::getVali(G_DataType::Tmp_Data1))) +
                      "米");
    else
        rank->setText("第" + std::to_string(m_message.rank) + "名");
}

void UIGameResult::fillStarRows(const std::array<std::vector<Ref<RewardItemUI>>*, 3>& rows,
                                const GameOverMessage& message, float intervalX, const std::string& format) {
    // A named empty list lets both arms of the choice below be lvalues, so the reference binds
    // without copying a reward list.
    static const std::vector<Item> none;
    ModelLevelInterface* mode = levelMode();
    for (size_t k = 0; k < rows.size(); ++k) {
        // A level of fewer stars has no list for the others: their rows stay empty.
        const std::vector<Item>& list = k < message.Star_Reward.size() ? message.Star_Reward[k] : none;
        // The cells show the mode's adjusted count cut to a whole number, 7.9 as 7, or the plain
        // count without a mode.
        reward_row::fill(*rows[k], list, intervalX, format, [mode](const Item& item) {
            return mode ? int(mode->CalcRewardResult(float(item.Count()))) : item.Count();
        });
    }
}

void UIGameResult::RefreshReward() {
    fillStarRows({&m_listRewardItem0, &m_listRewardItem1, &m_listRewardItem2}, m_message, m_intervalX,
                 m_stringRewardFormat);
}

void UIGameResult::RefreshAnimator() {
    // A sequence still running is stopped first, or two of them would switch stars and roll the
    // counters at the same time.
    stop("RefreshAnimator1");
    start(RefreshAnimator1(), "RefreshAnimator1");
}

// Hides whatever an earlier run left visible, then reveals things in order: title, stars, coins,
// received marks and finally the model. Each co_await hands control back to the engine, so the
// panel can be used or closed in between.
Routine UIGameResult::RefreshAnimator1() {
    for (const Ref<TweenPlayer>& star : m_listAniamtorStar)
        if (star) star->object().setActive(false);
    for (const Ref<SceneObject>& mark : m_listObjectReceived) setActive(mark, false);
    for (const Ref<SceneObject>& o : m_listObjectModelOpen) setActive(o, false);
    TweenPlayer* shown = m_isSuccess ? m_TitleSuccess.get() : m_TitleFail.get();
    TweenPlayer* hidden = m_isSuccess ? m_TitleFail.get() : m_TitleSuccess.get();
    if (hidden) hidden->object().setActive(false);
    float wait = 0;
    if (shown) {
        shown->object().setLocalPosition(m_isSuccess ? m_vec3Success : m_vec3Fail);
        // Switching off and on again makes the title go through a fresh enable even when it was
        // already active.
        shown->object().setActive(false);
        shown->object().setActive(true);
        // Only the title's delay is waited for, not its duration, so the stars can begin while it
        // is still moving.
        wait = shown->delay;
    }
    co_await seconds(wait);
    if (m_isSuccess) {
        // The first star's timing serves for all: a delay of 0.1 and a duration of 0.3 give 0.4
        // seconds each, 1.2 for three stars.
        const float each = m_listAniamtorStar.empty() ? 0 : lengthOf(m_listAniamtorStar.front().get());
        // Limited to the animators present, so a higher star count cannot index past the list.
        const int stars = std::min(m_message.starNumber, int(m_listAniamtorStar.size()));
        for (int i = 0; i < stars; ++i) {
            if (TweenPlayer* star = m_listAniamtorStar[size_t(i)].get()) star->object().setActive(true);
            co_await seconds(each);
        }
    }
    // The payout is split so that the two counters add up to it: a total of 127 with a bonus of 7
    // rolls to 120 and +7.
    const int bonus = m_coins.bonus, plainCoins = m_coins.total - m_coins.bonus;
    // The tweens run on after this point, so they hold references and check them at each step in
    // case a label is gone.
    Ref<Text> coins = m_textCoins, added = m_textCoinsAdd;
    tween::value(0.0f, float(plainCoins), kCoinSeconds, [coins](float v) {
        if (Text* t = coins.get()) t->setText(plain(v));
    });
    // Neither roll is awaited: the received marks and the model follow while the bonus is still
    // counting for its two seconds.
    tween::value(0.0f, float(bonus), kBonusSeconds, [added](float v) {
        if (Text* t = added.get()) t->setText("+" + plain(v));
    });
    // A lost try that reached stars was paid for them (each star pays once, won or lost): its rows
    // are marked received as a won one's are, so the result never hides what the try paid.
    const int marks = m_message.starNumber > 0 ? std::max(m_message.starNumber, m_message.bestStarNum) : 0;
    for (int i = 0; i < marks && i < int(m_listObjectReceived.size()); ++i) {
        setActive(m_listObjectReceived[size_t(i)], true);
        // One mark appears per frame.
        co_await nextFrame();
    }
    RefreshModel();
}

void UIGameResult::RefreshModel() {
    // The mode may call done after the panel is destroyed, so the callback holds a reference and
    // checks it instead of using this.
    Ref<UIGameResult> self(this);
    auto done = [self] {
        UIGameResult* panel = self.get();
        if (!panel) return;
        for (const Ref<SceneObject>& o : panel->m_listObjectModelOpen) setActive(o, true);
        panel->RefreshDropItemUI();
        panel->RefreshPackage();
    };
    ModelLevelInterface* mode = levelMode();
    if (mode)
        mode->treasureOpen(m_model.get(), done, false, m_isSuccess && m_message.starNumber > 0);
    else
        done();
}

void UIGameResult::RefreshDropItemUI() {
    // The drop cells are a fixed set: drops past them are added all the same, only not shown.
    for (size_t i = 0; i < m_listDropItemUI.size(); ++i) {
        RewardItemUI* cell = m_listDropItemUI[i].get();
        if (!cell) continue;
        const bool shown = i < m_listDropItem.size();
        cell->object().setActive(shown);
        if (shown) cell->init(m_listDropItem[i], "x{0}", false, "");
    }
    // A result that drops nothing shows no row of extra drops, rather than the row's title alone.
    for (const Ref<RewardItemUI>& cell : m_listDropItemUI)
        if (RewardItemUI* item = cell.get())
            if (SceneObject* row = item->object().parent()) row->setActive(!m_listDropItem.empty());
}

void UIGameResult::RefreshPackage() {
    // Only a won run with exactly three stars passes 1.1; a two-star win or a loss passes -1.
    const float chance = m_isSuccess && m_message.starNumber == 3 ? kPackageChanceAtThreeStars : kNoPackage;
    if (ModelLevelInterface* mode = levelMode()) mode->showPackage(m_objectPackage.get(), chance);
    if (SceneObject* light = m_objectLight.get())
        for (TweenPlayer* tween : light->getComponentsInChildren<TweenPlayer>())
            if (tween->enabled()) tween->play();
}

void UIGameResult::RefreshButton() {
    // The mode decides how the two buttons are laid out, given both menu places; the start place
    // must already have been recorded by init. Without a mode the buttons stay as they are.
    if (ModelLevelInterface* mode = levelMode())
        mode->RefreshResultButton(m_buttonMenu.get(), m_buttonUpgrade.get(), m_vec3MenuStart, m_vec3MenuOne,
                                  m_stringUpgrade);
}

void UIGameResult::RefreshButtonUpgrade() {
    Text* caption = m_textButtonUpgradeUnlock.get();
    // The bound check also covers an empty caption list, for which the index is 0.
    if (caption && m_IUnlockUpgrade < int(m_listStringUpgradeUnlock.size()))
        caption->setText(m_listStringUpgradeUnlock[size_t(m_IUnlockUpgrade)]);
}

void UIGameResult::RefreshSuccessFail() {
    for (const Ref<SceneObject>& o : m_listObjectSuccess) setActive(o, m_isSuccess);
    for (const Ref<SceneObject>& o : m_listObjectFail) setActive(o, !m_isSuccess);
}

// Differs from OnClickMap only in the value passed to OnGameOver, 0 here and 1 there; both hide
// the panel before the mode acts.
void UIGameResult::OnClose() {
    pooled_panels::hide(c_name, false);
    if (ModelLevelInterface* mode = levelMode()) mode->OnGameOver(0);
}

void UIGameResult::OnClickMap() {
    pooled_panels::hide(c_name, false);
    if (ModelLevelInterface* mode = levelMode()) mode->OnGameOver(1);
}

void UIGameResult::OnClickUpgrade() {
    // The panel stays open here, unlike in the two handlers above.
    if (ModelLevelInterface* mode = levelMode()) mode->UpdatePlayer(false);
}

void UIGameResult::OnClickUnlockUpgrade() {
    if (ModelLevelInterface* mode = levelMode()) mode->ShowResultUnlockUpgrade(m_IUnlockUpgrade);
}
