/*
 * Offers to continue a fish run for coins before a countdown ends. Show opens the panel and init
 * selects the objects for the given type and starts the countdown. Paying, closing and running out
 * of time all end in answer, which dispatches GameContinueFish with true only after a payment.
 * s_time goes up with each paid continue and picks the next price.
 */
#include "ui/fish/game_fish_continue_ui.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_id.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "meta/pay/pay_path.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/dialogs/ui_universal_view.h"
#include "ui/front/store_manager.h"
#include "ui/hud/game_run_ui.h"

void GameFishContinueUI::describe(Type<GameFishContinueUI>& type) {
    type.field("m_textShow", &GameFishContinueUI::m_textShow).required();
    type.field("m_list0", &GameFishContinueUI::m_list0);
    type.field("m_list1", &GameFishContinueUI::m_list1);
    type.field("m_list2", &GameFishContinueUI::m_list2);
    type.field("m_payCoins", &GameFishContinueUI::m_payCoins);
    type.field("m_textCoins", &GameFishContinueUI::m_textCoins).required();
    type.method("OnClickContinue", &GameFishContinueUI::OnClickContinue);
    type.method("OnClose", &GameFishContinueUI::OnClose);
}
RIPPLE_TYPE(GameFishContinueUI);

namespace {
void showPauseButton(bool shown) {
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->SetState(shown);
}
}  // namespace

void GameFishContinueUI::onDestroyed() {
    if (instance == this) instance = nullptr;
}

// A hidden panel must not count on, or it would later send a refusal nobody chose.
void GameFishContinueUI::onDisabled() { stop("countDown"); }

void GameFishContinueUI::Show(int type) {
    pooled_panels::show(c_name, 0);
    if (GameFishContinueUI* offer = instance.get()) offer->init(type);
}

void GameFishContinueUI::init(int type) {
    m_type = type;
    m_time = kSeconds;
    // Showing the offer again while it counts would otherwise leave two routines lowering m_time.
    stop("countDown");
    start(countDown(), "countDown");
    const std::vector<Ref<SceneObject>>* lists[] = {&m_list0, &m_list1, &m_list2};
    // A type outside 0 to 2 hides the objects of all three lists.
    for (int i = 0; i < 3; ++i)
        for (const Ref<SceneObject>& o : *lists[i])
            if (o) o->setActive(i == m_type);
    showPauseButton(false);
    Refresh();
}

void GameFishContinueUI::Refresh() {
    RefreshTime();
    RefreshButton();
}

void GameFishContinueUI::RefreshTime() { m_textShow->setText(std::to_string(m_time)); }

void GameFishContinueUI::RefreshButton() { m_textCoins->setText("X" + std::to_string(costNumber())); }

int GameFishContinueUI::costNumber() const {
    if (m_payCoins.empty()) return 0;
    const size_t last = m_payCoins.size() - 1;
    // The last price repeats once the list is used up: with prices 10, 20, 30, a count of 0 costs
    // 10 and a count of 5 costs 30. The lower bound comes before the cast, since a negative count
    // would turn into a huge index.
    return m_payCoins[std::min(static_cast<size_t>(std::max(s_time, 0)), last)];
}

Routine GameFishContinueUI::countDown() {
    while (m_time >= 1) {
        co_await seconds(1);
        --m_time;
        RefreshTime();
    }
    // OnClose leads to answer, which stops this very routine by name, so no work should follow
    // this call.
    OnClose();
}

void GameFishContinueUI::OnClickContinue() {
    // Read once, before s_time goes up, so the amount checked, reported and taken is the same.
    const int cost = costNumber();
    if (GameDataManager::getVali(G_DataType::Coin_Collection) < cost) {
        // Neither s_time nor the panel changes here, and the countdown is not stopped, so the
        // offer can still run out.
        offerCoinPack();
        return;
    }
    // The wallet reports the spend as a gain and a consumption of the same amount.
    if (ItemManager* items = ItemManager::instance.get()) {
        items->AddItem(ItemID::Coin, cost);
        PayPath::pay(ItemID::Coin, cost);
    }
    GameDataManager::addVal(G_DataType::Coin_Collection, -cost);
    ++s_time;
    answer(true);
}

void GameFishContinueUI::offerCoinPack() {
    std::shared_ptr<StoreItemModel> pack = StoreManager::instance().getStoreItemByFish();
    if (!pack) return;
    UIUniversalView::Show(
        "购买金币", "是否花费" + pack->price + "购买" + pack->desc, pack->iconName, "确定", "取消",
        [](bool ok) {
            if (!ok) UIUniversalView::Hide();
        },
        false, false, -1);
}

void GameFishContinueUI::OnClose() { answer(false); }

void GameFishContinueUI::answer(bool isContinue) {
    stop("countDown");
    pooled_panels::hide(c_name, false);
    showPauseButton(true);
    // The event goes out last, so its listeners find the panel already told to hide and the pause
    // button switched back on.
    GameContinueFish evt(isContinue);
    GameEventDispatcher::dispatcherEvent(this, evt);
}
