// The few values of the run state that road assembly reads, and the few
// calls it makes into the run, each behind one narrow function.
#pragma once

class Ground;

namespace track_run {

/// Whether the run scene plays a level (false in the endless run).
bool isLevelMode();
/// The low quality setting.
bool isQualityLow();
/// Whether the run state is Running.
bool isRunning();
/// Whether the run state is LevelComplete.
bool isLevelComplete();
/// Whether the player's controller exists.
bool hasPlayer();
/// Whether entering a road piece keeps the run speed: a boss on the road, a
/// UFO holding the player, a tutorial waiting for a gesture, a level complete.
bool keepsSpeedOnNewPiece();
/// The player enters the effects of scene `sceneId` (1-based).
void enterSceneEffects(int sceneId);
/// The player switches between lane running (false) and spline running (true).
void changeRunnerState(bool spline);
/// The camera frames scene `sceneId`, after `delay` seconds.
void setCameraScene(int sceneId, float delay);

}  // namespace track_run
