/*
 * Forwards each question or call to the run's singletons and keeps no state of its own.
 * Controllers reached through a pointer are looked up anew on each call and may be absent: a query
 * then answers false or moves on to its next test, and the player and camera calls do nothing.
 */
#include "run/track/ground/track_run_link.h"

#include "foundation/events/game_event_dispatcher.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/graphics/quality_manager.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bosses/boss_data_manager.h"
#include "run/track/ground/ground_manager.h"

namespace track_run {

bool isLevelMode() {
    GameControl* control = GameControl::instance.get();
    return control && control->isLevelMode;
}

bool isQualityLow() { return QualityManager::isLow; }

bool isRunning() { return Master::IsGameRun(); }

bool isLevelComplete() { return Master::gameState == GameState::LevelComplete; }

bool hasPlayer() { return PlayerControl::Instance() != nullptr; }

bool keepsSpeedOnNewPiece() {
    if (Master::gameState == GameState::LevelComplete) return true;
    if (PlayerControl* player = PlayerControl::Instance(); player && player->isSpeedHeld()) return true;
    // A carrot boss holds the player at its fight speed, except in the repeated boss level.
    const BossDataManager* bosses = BossDataManager::Instance();
    const LevelModelManager* level = LevelModelManager::Instance.get();
    // A missing level manager counts as not being the repeated boss level, so a boss on the road
    // is then enough to keep the speed.
    return bosses && bosses->IsBossAppear() && !(level && level->IsCarrotBossRepeat());
}

void enterSceneEffects(int sceneId) {
    if (PlayerControl* player = PlayerControl::Instance()) player->OnEnterNewGround(sceneId);
}

void changeRunnerState(bool spline) {
    // Unlike the other player calls, this one does not stop without a player: the event is still
    // dispatched and carries a null player.
    CharacterStateChangeEvent change(spline ? CharacterStateType::SplineRun : CharacterStateType::Running,
                                     PlayerControl::Instance());
    GameEventDispatcher::dispatcherEvent(GroundManager::Instance(), change);
}

void setCameraScene(int sceneId, float delay) {
    if (CameraFollow* rig = CameraFollow::Instance.get()) rig->SetCameraState(sceneId, delay);
}

}  // namespace track_run
