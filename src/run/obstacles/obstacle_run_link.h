// What obstacles and pickups ask of the run around them (the runners, their
// flags and life, the HUD, sounds, goals and tasks), each behind one narrow
// function so the contact rules read plainly.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

class CharacterControl;
class ObstacleComponent;
class SceneObject;
struct PickupData;

namespace obstacle_run {

// ---- the run core's contact events, sent with the obstacle as sender
/// "CHARACTER_GET_OBSTACLE_EVT": hurt kind 0 hurt and remove, 1 hurt and keep, 2 death.
void raiseHurt(ObstacleComponent& obstacle, CharacterControl& runner, int kind, int deathType);
/// "CHARACTER_ACC_EVT"
void raiseAcc(ObstacleComponent& obstacle, CharacterControl& runner, bool isAcc, float accTime, bool speedUp);
/// "CHARACTER_BOUNCE_EVT"
void raiseBounce(ObstacleComponent& obstacle, CharacterControl& runner, glm::vec3 target, glm::vec3 start,
                 float speedX, float gravity);
/// The obstacle's parent holds an obstacle container.
bool inContainer(const ObstacleComponent& obstacle);
/// The run state is Running.
bool running();
/// Obstacles tagged "Obstacle_Interective" also work once the level is complete.
bool levelComplete();

// ---- the runner that touched an obstacle
bool isPlayer(const CharacterControl& runner);
/// Contacts reach the runner: `Character.invisible` set and not turned around.
bool meetsObstacles(const CharacterControl& runner);
/// Speed zones are refused: riding, on the tiger or speeding up.
bool refusesSpeedZone(const CharacterControl& runner);
/// Riding without a driver (the bounce then plays only the contact tail).
bool ridesWithoutDriver(const CharacterControl& runner);
void setCanShift(CharacterControl& runner, bool canShift);
/// Counts a combo of `ComboType` `combo` for the HUD.
void countCombo(CharacterControl& runner, int combo);
/// Sets the runner's life points.
void setLife(CharacterControl& runner, int life);
SceneObject& runnerObject(CharacterControl& runner);
/// The player's resurrection clears this obstacle (result 9).
void clearAtResurrection(ObstacleComponent& obstacle);
/// Hands a poison obstacle's debuff to a matching runner; false when it does not match.
bool hitDebuff(CharacterControl& runner, ObstacleComponent& obstacle);
void startStunt(int side);
/// Restores the three lanes and switches scene after the current road piece.
void changeSceneAfterThisGround(int sceneId);
void bendRoad(ObstacleComponent& obstacle);
void showWaterEffect();
void applyCameraParameters(ObstacleComponent& obstacle);
/// Task progress of `TaskType` `task` with parameter 0.
void taskProgress(int task);

// ---- the player, for pickups
/// The player's transform, or null.
SceneObject* player();
bool playerDoubleCoin();
bool playerTurnedAround();
/// The player's music skill runs.
bool playerMusic();
/// The player's magnet distance while its magnet is on; none otherwise.
std::optional<float> playerMagnet();
/// The player's forward speed; none when the run core does not say.
std::optional<float> playerSpeed();
/// What a pull flies to: the pet while the pet launched the pull, else the player.
SceneObject* pullTarget();
void rescue();
/// A road runner takes the pickup first.
bool roadRunnerTakes(glm::vec3 position, int kind, const std::vector<PickupData>& pickups);
void debuffProp(int kind);
void playCoinSound();
void showTreasureLabel();
void showSeaCardView();
/// The panel manager is up (it is in every run).
bool panelManagerExists();
/// The level goal collects pickups of `kind`: one more.
void pickupGoal(int kind);

}  // namespace obstacle_run
