#include "run/obstacles/obstacle_run_link.h"

#include <stdexcept>

#include "engine/core/pending.h"
#include "engine/scene/scene_object.h"
#include "run/track/track_runner.h"

// Until the run core's runners exist, a runner meets obstacles, is nobody in
// particular and carries no flags; the player is the "Player" runner of the
// road and has no double coin, magnet or pet.
namespace obstacle_run {

void raiseHurt(ObstacleComponent&, CharacterControl&, int, int) { pending("CharacterGetObstacleEvent"); }
void raiseAcc(ObstacleComponent&, CharacterControl&, bool, float, bool) { pending("CharacterAccEvent"); }
void raiseBounce(ObstacleComponent&, CharacterControl&, glm::vec3, glm::vec3, float, float) {
    pending("CharacterBounceEvent");
}
bool inContainer(const ObstacleComponent&) {
    pending("ObstacleContainer");
    return false;
}
bool levelComplete() {
    pending("Master::GameState");
    return false;
}

bool isPlayer(const CharacterControl&) {
    pending("CharacterControl::IsPlayer");
    return false;
}
bool meetsObstacles(const CharacterControl&) {
    pending("Character::invisible");
    return true;
}
bool refusesSpeedZone(const CharacterControl&) {
    pending("Character::isSpeedUp");
    return false;
}
bool ridesWithoutDriver(const CharacterControl&) {
    pending("ShipsControl::driverId");
    return false;
}
void setCanShift(CharacterControl&, bool) { pending("Character::isCanShift"); }
void countCombo(CharacterControl&, int) { pending("PlayerDate::onGotComboObj"); }
void setLife(CharacterControl&, int) { pending("Healthy::HealthyValue"); }
SceneObject& runnerObject(CharacterControl&) {
    pending("CharacterControl::trans");
    throw std::logic_error("runners are not built yet");
}
void clearAtResurrection(ObstacleComponent&) { pending("PlayerControl::resurrectClearObstcleEvent"); }
bool hitDebuff(CharacterControl&, ObstacleComponent&) {
    pending("ObstacleDebuffInfo::HitDebuff");
    return false;
}
void startStunt(int) { pending("PlayerControl::OnStunt"); }
void changeSceneAfterThisGround(int) { pending("GroundManager::ChangeSceneAfterThisGround"); }
void bendRoad(ObstacleComponent&) { pending("CurvedShaderManager::SetCurved"); }
void showWaterEffect() { pending("CameraFollow::ShowWaterEffect"); }
void applyCameraParameters(ObstacleComponent&) { pending("CameraParameterRecorder::TriggerResult"); }
void taskProgress(int) { pending("GameControl::onTaskProgress"); }

SceneObject* player() {
    TrackRunner* runner = TrackRunner::player();
    return runner ? &runner->object() : nullptr;
}
bool playerDoubleCoin() {
    pending("PlayerFlags::isDoubleCoin");
    return false;
}
bool playerTurnedAround() {
    pending("Character::isTurnAround");
    return false;
}
std::optional<float> playerMagnet() {
    pending("Character::isMagnet");
    return std::nullopt;
}
std::optional<float> playerSpeed() {
    pending("CharacterControl::speed");
    return std::nullopt;
}
SceneObject* pullTarget() {
    pending("ShipsControl::petModelCtrl");
    return player();
}
void rescue() { pending("PlayerControl::DoRescue"); }
bool roadRunnerTakes(glm::vec3, int) {
    pending("PlebManager::HitItem");
    return false;
}
void debuffProp(int) { pending("ObstacleDebuffInfo::HitProp"); }
void playCoinSound() { pending("MusicManager::PlayCoin"); }
void showTreasureLabel() { pending("GameRunUI::ShowGetTreasure"); }
void showSeaCardView() { pending("GameRunUI::ShowGetSeaCard"); }
bool panelManagerExists() {
    pending("UIManager::instance");
    return true;
}
void pickupGoal(int) { pending("LevelModelManager::CompareTarget"); }

}  // namespace obstacle_run
