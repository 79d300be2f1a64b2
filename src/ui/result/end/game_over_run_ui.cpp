/*
 * Shows the arena run's coins, score, distance and time, read afresh from the run's data on each
 * Refresh.
 */
#include "ui/result/end/game_over_run_ui.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "ui/framework/effects/tween_pop.h"
#include "ui/result/run_links.h"

void GameOverRunUI::describe(Type<GameOverRunUI>& type) {
    type.field("m_textCoin", &GameOverRunUI::m_textCoin).required();
    type.field("m_textScore", &GameOverRunUI::m_textScore).required();
    type.field("m_textDistance", &GameOverRunUI::m_textDistance).required();
    type.field("m_textTime", &GameOverRunUI::m_textTime).required();
    type.field("m_tweenPop", &GameOverRunUI::m_tweenPop);
    type.method("Show", &GameOverRunUI::Show);
    type.method("Hide", &GameOverRunUI::Hide);
}
RIPPLE_TYPE(GameOverRunUI);

// The figures are those of the moment the page opens; nothing here follows later changes, so a new
// value needs another Refresh.
void GameOverRunUI::Show() {
    object().setActive(true);
    TweenPop::init(m_tweenPop.get());
    Refresh();
}

void GameOverRunUI::Refresh() {
    m_textCoin->setText(std::to_string(GameDataManager::getVali(G_DataType::Coin_Collection)));
    // The cast cuts a fraction instead of rounding, here and for the distance: 99.9 appears as 99.
    m_textScore->setText(std::to_string(static_cast<int>(DynamicData::RunScore())));
    m_textDistance->setText(std::to_string(static_cast<int>(DynamicData::RunDistance())));
    m_textTime->setText(run_links::runTime());
}
