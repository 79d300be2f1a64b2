#include "run/track/track_run_link.h"

#include "engine/core/pending.h"

// Until the run's scene control exists, the road sees an endless run at
// normal quality that is always running, with no boss and nobody listening.
namespace track_run {

bool isLevelMode() {
    pending("GameControl::isLevelMode");
    return false;
}

bool isQualityLow() {
    pending("QualityManager::isLow");
    return false;
}

bool isRunning() {
    pending("Master::gameState");
    return true;
}

bool keepsSpeedOnNewPiece() {
    pending("BossDataManager::IsBossAppear");
    return false;
}

void enterSceneEffects(int) { pending("PlayerControl::OnEnterNewGround"); }
void changeRunnerState(bool) { pending("CharacterStateChangeEvent"); }
void setCameraScene(int, float) { pending("CameraFollow::SetCameraState"); }

}  // namespace track_run
