/*
 * Ends the timed run in two stages, split by isGameOver. The countdown stage finishes with one
 * frame that stops the ship and sends the fish off. From the next frame on, only the fish register
 * is polled until it is empty, and then the run is completed.
 */
#include "run/modes/fish/endless_level_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "foundation/values/dynamic_data.h"
#include "run/core/game/game_control.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/modes/fish/fish/fish_game_manager.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/game_run_fish_ui.h"

void EndlessLevelManager::describe(Type<EndlessLevelManager>& type) {
    type.field("totalTime", &EndlessLevelManager::totalTime);
}
RIPPLE_TYPE(EndlessLevelManager);

void EndlessLevelManager::onDestroyed() {
    if (instance == this) instance.reset();
}

void EndlessLevelManager::onUpdate() {
    if (GameControl::isRunFromGame() || !Master::IsGameRun()) return;
    FishGameManager* fish = FishGameManager::instance.get();
    if (!isGameOver) {
        if (DynamicData::RunTime() >= totalTime) {
            isGameOver = true;
            // The last frame may overshoot: at 90.02 of 90 seconds the run time is set back to 90.
            DynamicData::setRunTime(totalTime);
            if (PlayerControl* player = PlayerControl::Instance()) player->StopRun();
            if (fish) fish->AllFishLeave();
        }
        lastTime = std::max(0.0f, totalTime - DynamicData::RunTime());
        if (GameRunFishUI* hud = GameRunFishUI::current()) hud->ShowTime(lastTime);
        return;
    }
    overTime_ += Time::delta();
    // A fish that stays in view would keep the run open: the river is cleared after a moment.
    if (overTime_ >= kClearDelay && fish) fish->DestoryAll();
    // Without a fish register there is nothing to wait for, so the run completes at once.
    if (fish && !fish->CheckFishEmpty()) return;
    Master::SetState(GameState::LevelComplete);
    KqUIInterface::ShowGameOver();
}
