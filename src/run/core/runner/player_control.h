// The player's runner: the character controller specialised for the player.
// Each frame it hands input to the controller, lets the movement state move
// the character, keeps the player's track position, advances the run's time,
// distance, score and speed, and ends the run with a fall death after 10 s
// off the ground. It turns the states' notifications into sounds, animator
// events, combos and task progress, and owns the player's death path:
// the death show, the 1.5 s wait, the decision and the resurrection.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/data/templates.h"
#include "run/core/runner/character_control.h"
#include "run/track/ground/track_info.h"

struct EventSender;
class GameEvent;
class ShipsControl;
template <class T>
class Type;

/// What a resurrection calls with the distance ahead that it clears of obstacles.
using PlayerResurrectClearObstacle = std::function<void(float)>;

class Game_EquipmentProperty;

class PlayerControl : public CharacterControl {
public:
    static void describe(Type<PlayerControl>& type);

    /// Seconds off the ground before a fall death.
    static constexpr float kOutRoadDeathTime = 10;
    /// Seconds between the death and the decision.
    static constexpr float kDeathWait = 1.5f;
    /// Resurrections of the endless run before the game-over panel.
    static constexpr int kMaxEndlessResurrections = 19;
    /// Seconds a lane change at a given speed keeps that speed.
    static constexpr float kTurnSpeedHold = 0.2f;
    /// Obstacles nearer than this vanish at a resurrection.
    static constexpr float kClearNearDistance = 50;

    /// The player; found on the object named "Player" when unset.
    static PlayerControl* Instance();

    float newStartSpeed = 25;        ///< run speed at run time 0, units a second
    float newAddSpeedPer10s = 0.1f;  ///< added per full 10 s of run time
    float newMaxSpeed = 50;
    float tutorialSpeed = 20;  ///< rate of the slow-down while a tutorial waits
    float respondTime = 0.5f;  ///< look-ahead read by moving obstacles, seconds
    int equipId = 0;
    /// The run's weapon stats: the display's shared ones, re-read, in a run the front end started;
    /// else the player's own, at their defaults. Set on creation and at every weapon pick-up.
    Game_EquipmentProperty* equipProperty = nullptr;
    float clearObstacleDistance = 100;
    Ref<SceneObject> sendShotTrans;      ///< where the fishing gun's shots leave from; the player when unset
    TemplateRef deathGonEffectPrefab;    ///< the resurrection effect; may be empty
    TemplateRef DestyorObsEffectPrefab;  ///< shown when the player breaks an obstacle; may be empty
    /// Set by an obstacle cleared at the next resurrection; called once then.
    PlayerResurrectClearObstacle resurrectClearObstcleEvent;
    EnemyTrackInfo playerTrackInfo;
    bool hasTrackInfo = false;
    bool isRoadSpline = false;
    bool isPetGoOn = false;
    int rescueCount = 0;
    float lastRescueTime = 0;
    bool EnableInput = true;
    glm::vec3 prePosition{0};
    bool isinit = false;
    float outRoadTime = 0;
    bool IfDie = false;
    float DieTime = 0;
    bool isAutoResurrect = false;
    bool isGameOver = false;
    bool isDeadTrigger = false;
    glm::vec3 resurrectPosition{0};
    float runDis = 0;
    bool pauseRunTime = false;
    float tmpGravy = 0;
    bool isPushCam = false, isKickoff = false;
    glm::vec3 boatPos{0};

    void Init() override;
    /// Also tells the HUD which prop the player holds.
    void onGotBuffProp(std::shared_ptr<BuffPropInfo> prop) override;
    void UpdateLate() override;
    void changeTargetTrackId(int trackId) override;
    void MoveToTargetTrack(int targetTrackId, float turnSpeed) override;
    void ResetPosition(glm::vec3 pos);
    void OnEnterNewGround(int sceneId);
    void UpdatePlayerTrackInfo();
    void UpdateRunTime();
    void UpdateRunSpeed();
    /// The per-run data advances a frame: the combo chain and the debuffs.
    void UpdateCharacterData();
    /// Marks the first running frame.
    void initPlayer() { isinit = true; }
    /// Whether something else holds the target speed, so that the speed rule and a
    /// new road piece leave it alone: a UFO holding the player, a tutorial waiting
    /// for a gesture, the level end slowing the player to a stop.
    bool isSpeedHeld() const;
    void fixOutRoad();
    /// The run speed at `runTime` seconds.
    float runSpeedAt(float runTime) const;

    void OnJump() override;
    void OnRoll() override;
    void OnTurnLeft(bool isTurnBack) override;
    void OnTurnRight(bool isTurnBack) override;
    void OnDoubleStunt() override;
    void OnStunt(int param) override;
    void OnBounceJump() override;
    void OnGround() override;
    void OnHurt() override;
    void OnFall() override;
    void OnDestroyObstacle(bool isHurt, bool isEffect, int trackId) override;
    /// A rescue road comes next.
    void DoRescue();

    // Death and resurrection.
    void OnDead(DeathType deathType) override;
    /// Stores the normal death kind and passes `code` (66 included) to the show.
    void OnDead(int code);
    void playerDead(int code);
    void IfDeath(bool enabled);
    void GameOver();
    void Resurrection(bool isAddResurrectCount, bool isPlayer);
    void OnResurrect() override;
    void resurrectResetPosition();
    void SetResurrectDistance(const SceneObject* point);
    bool isCanGoOn();
    bool IsPetGoOn() const;
    /// The pet can stand in: it exists beside the player.
    bool IsPetGoOnPossible() const;
    /// The pet follows, not replacing the player, in a level that is not an enemy level.
    bool IsPetFollowPlayer() const;
    void PetGoOnEvent();
    /// Relays to the current role; with `flag` false only asks whether that is possible now.
    bool PlayerRelay(bool flag);
    // The death shows of the knock-away and the push against the screen, and their undoing.
    void characterMoveToCamera();
    void characterMoveOutCamera();
    void cheacterMoveOutScene();
    void cheacterMoveInScene();
    void ClearNearObstacles();
    bool isDeadInAir() const { return false; }
    /// "GameDataChangeEvent": the weapon, gun, bullets and backpack are read again.
    void OnPickUpEquipmentEvent(const EventSender& sender, GameEvent& evt);
    /// "EquipmentUpdateEvent", while enabled: the carried weapon changed, so the role dresses again.
    void OnUpgradeEquip(const EventSender& sender, GameEvent& evt);
    /// "PlayerLevelUpEvent": the current pet changed during the run; it is built afresh.
    void OnPetLevelEvent(const EventSender& sender, GameEvent& evt);
    /// Whether a rescue road may come next: on a piece of the two rescue kinds that the road
    /// lays next, on foot in the three lanes, neither surfing nor in a stunt.
    bool CheckCanRescue();
    /// Takes a rescue road when one may come and the run has waited long enough for it.
    void CheckRescue();
    /// Run time before the first rescue, and between two, in seconds.
    static constexpr float kFirstRescueAfter = 180, kRescueInterval = 300;

protected:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;
    void onOriginShift(glm::vec3 offset) override;

private:
    /// The weapon stats of a player no front end started.
    std::shared_ptr<Game_EquipmentProperty> ownEquipProperty_;
    void developerKeys();
    /// Seconds of a skill a developer's key starts.
    static constexpr float kDeveloperSkillTime = 5;
    /// Phone credit at a death: the tokens laid ahead, the hurting obstacles cleared for them.
    void dropTelephoneFare();
    /// The sleigh's dogs lean into a lane change.
    void sleighTurn(std::string_view clip);
    static constexpr int kSleigh = 4;
    void animatorEvent(int type, int param);
    void taskProgress(int type, int param);
    Routine doMoveToTargetTrack(float turnSpeed);
    Routine RelayCoroutine();
    ShipsControl* playerShips() const;
    void restoreContainer();
    /// The resurrection effect under the player for 2 s, turned by `localEuler` degrees.
    void showResurrectEffect(glm::vec3 localEuler);
    static inline Ref<PlayerControl> instance_;
};
