/*
 * Eases a shown count up or down toward a target. Refresh moves it one step per call, so the
 * caller must keep calling it until the count arrives.
 */
#include "ui/hud/counters/game_run_coin_collect.h"

#include <algorithm>

#include "engine/canvas/graphics/text.h"
#include "engine/core/time.h"
#include "engine/data/type.h"

void GameRunCoinCollect::describe(Type<GameRunCoinCollect>& type) {
    type.field("_coinNumText", &GameRunCoinCollect::_coinNumText);
    type.field("easing", &GameRunCoinCollect::easing);
}
RIPPLE_TYPE(GameRunCoinCollect);

void GameRunCoinCollect::Refresh(int coins) {
    maxCoin = coins;
    const int gap = maxCoin - curCoin;
    if (gap != 0) {
        // Capped at 1 so a long frame cannot overshoot. At easing 10, a 0.025 s frame gives 0.25,
        // and a gap of 100 moves 25.
        const float share = std::min(1.0f, easing * Time::delta());
        int move = static_cast<int>(float(gap) * share);
        // The eased step falls below one coin near the end; a coin a frame finishes the count.
        if (move == 0) move = gap > 0 ? 1 : -1;
        curCoin += move;
    }
    if (Text* label = _coinNumText.get()) label->setText(std::to_string(curCoin));
}

void GameRunCoinCollect::Reset(int coins) {
    maxCoin = curCoin = coins;
    if (Text* label = _coinNumText.get()) label->setText(std::to_string(curCoin));
}
