/*
 * Fills the fishing result page from the run's coins, catches and time, and records the coins with
 * the ship manager whenever the inventory changes while the page is active.
 */
#include "ui/result/end/game_over_fish_ui.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "meta/fishing/fish_manager.h"
#include "meta/fishing/ship_manager.h"
#include "ui/framework/effects/tween_pop.h"
#include "ui/result/run_links.h"

void GameOverFishUI::describe(Type<GameOverFishUI>& type) {
    type.field("m_textCoin", &GameOverFishUI::m_textCoin).required();
    type.field("m_textFish", &GameOverFishUI::m_textFish).required();
    type.field("m_textTime", &GameOverFishUI::m_textTime).required();
    type.field("m_tweenPop", &GameOverFishUI::m_tweenPop);
    type.field("m_textStake", &GameOverFishUI::m_textStake);
    type.method("Show", &GameOverFishUI::Show);
    type.method("Hide", &GameOverFishUI::Hide);
}
RIPPLE_TYPE(GameOverFishUI);

// The listener lasts from creation to destruction, not just while the page shows, so the handler
// tests for an active page itself. Removal must name the same object and method.
void GameOverFishUI::onCreated() {
    GameEventDispatcher::addListener<ItemCountChangeEvent>(
        OnGameEvent(this, &GameOverFishUI::onItemCountChange));
}

void GameOverFishUI::onDestroyed() {
    GameEventDispatcher::removeListener<ItemCountChangeEvent>(
        OnGameEvent(this, &GameOverFishUI::onItemCountChange));
}

void GameOverFishUI::onItemCountChange(const EventSender&, const ItemCountChangeEvent&) {
    if (activeAndEnabled())
        ShipManager::instance().setLastCoins(GameDataManager::getVali(G_DataType::Coin_Collection));
}

void GameOverFishUI::Show() {
    object().setActive(true);
    TweenPop::init(m_tweenPop.get());
    // Must precede Refresh, which prints the fish count computed here.
    init();
    Refresh();
}

// Adds up the catches of each kind: three of one and two of another give 5. Starting from zero
// keeps a second Show from doubling the total.
void GameOverFishUI::init() {
    m_IFishCount = 0;
    for (const auto& [item, catches] : FishManager::instance().getFishDataData())
        m_IFishCount += static_cast<int>(catches.size());
}

void GameOverFishUI::Refresh() {
    const int coins = GameDataManager::getVali(G_DataType::Coin_Collection);
    m_textCoin->setText(std::to_string(coins));
    // The coins go home whole, the stake among them: the panel says so, so that the wallet's gain
    // over the trip (the coins less the stake) is no surprise.
    if (Text* stake = m_textStake.get()) {
        // A stake of 100 with 250 coins reads as 100 plus 150 caught. With only 80 coins the other
        // wording is used, as the catch would come out at -20. Without a stake the line is hidden.
        const int held = ShipManager::instance().stakeCoins();
        stake->object().setActive(held > 0);
        if (held > 0 && coins >= held)
            stake->setText("含出海本金" + std::to_string(held) + "，捕获" + std::to_string(coins - held) +
                           "，一并带回");
        else if (held > 0)
            stake->setText("出海本金" + std::to_string(held) + "，带回" + std::to_string(coins));
    }
    m_textFish->setText(std::to_string(m_IFishCount));
    m_textTime->setText(run_links::runTime());
}
