// The component every runner on the road carries (the player, rivals, road
// runners). It owns the runner's movement states and points at the one in
// force, turns the player's swipes into moves, dispatches trigger contacts by
// tag, holds the forward speeds and the stop/resume switch, and counts
// buff-prop hits. Its record `Character` sits on the same object.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "run/core/runner/player_date.h"
#include "run/core/runner/run_types.h"
#include "run/track/ground/track_runner.h"

class Character;
class CharacterController;
class CharacterState;
class Collider;
class PlayerFlags;
class PlayerModelController;
class TutorialManager;
class Running;
class ShipsControl;
class SkillControl;
struct BuffPropInfo;
template <class T>
class Type;

class CharacterControl : public TrackRunner {
public:
    static void describe(Type<CharacterControl>& type);

    /// Seconds during which a second contact with the same obstacle is ignored.
    static constexpr float kSameColliderCD = 2;
    /// Seconds a switched-off collider stays off before the watchdog ends it.
    static constexpr float kColliderWatchdog = 5;
    /// The player's target speed never stays below this while running...
    static constexpr float kLowestPlayerSpeed = 10;
    /// ...it is lifted to this.
    static constexpr float kRecoverySpeed = 30;

    /// One touch gesture: window pixels (y down), seconds since launch.
    struct Swipe {
        glm::vec3 start{0};
        float startTime = 0;
        glm::vec3 end{0};
        float endTime = 0;
    };

    /// Swipe thresholds.
    struct SwipeInfo {
        float distanceMin = 0.1f;  ///< least length, world units at depth 2 before the camera
        float doubleTapDuration = 0.3f;
    };

    Ref<CharacterState> characterState;  ///< the state in force; lane running after `Init`
    Ref<Character> character;
    Ref<Running> running;
    Ref<PlayerModelController> characterModelCtrl;  ///< the runner's model, set by the model
    Ref<SkillControl> skillControl;                 ///< the runner's skill runner; found at `Init` when unset
    Ref<CharacterState> splineRun, pathRun;         ///< may be empty
    float speed = 0;                                ///< actual forward speed, units a second
    float verticalSpeed = 12;                       ///< jump take-off speed, units a second
    float gravity = 30;                             ///< units a second squared
    float roadWidth = 3;                            ///< lane spacing
    bool changeCurGround = false;                   ///< track queries move the road on (the player's)
    SwipeInfo swipe;
    std::optional<Swipe> currentSwipe;  ///< the touch being tracked; none between gestures
    Ref<PlayerFlags> flags;
    PlayerDate characterData;  ///< owned from creation
    int curRank = 0;
    Ref<SceneObject> rankLabel;   ///< the text above the runner in a race; may be empty
    bool isBalanceShift = false;  ///< tilt steering
    bool isPendra = false;        ///< paddling
    DeathType deathType = DeathType::Normal;
    int petId = -1, driverId = -1;
    bool isHavePet = false, isDrivering = false;
    int rewardId = 0;
    float fallDis = 5;  ///< length of the fall probes
    Ref<SceneObject> speedUpParticle, fishAccParticle;
    bool isBuffProp = false;
    bool isInit = false;
    bool isStopRun = false;
    float tempSpeed = 0;     ///< target speed to restore at `RestRun`
    float tempCurSpeed = 0;  ///< target speed saved by a prop hit
    float hitedDuration = 0, curHitedDuration = 0;
    float curBuffTime = 0, buffDuration = 1;
    Ref<CharacterController> charCtrl;
    float fixErrorStep = 0;
    Ref<TutorialManager> tutorialManager;  ///< the run's gesture tutorial, set at `Init`
    Ref<SceneObject> lastObstacle;
    float sameColliderCD = 0;
    bool changeCharacterState = false;
    glm::vec3 characterStateMoveDirect{0};
    bool isDirKey = true;             ///< swipes reach the state
    TemplateRef seaSurfEffectPrefab;  ///< the wave a surf rides on
    /// A rival's UFO holds this runner at half its target speed until `onUFOBuffOver`.
    bool isHeldByUFO = false;
    int ufoHolds = 0;              ///< UFOs holding this runner now
    Ref<SceneObject> seekerMark;   ///< the mark of a seeker missile on its way here
    bool isDrawDebuffGUI = false;  ///< this runner's line on the development overlay

    // TrackRunner.
    float laneSpacing() const override { return roadWidth; }
    void setLaneSpacing(float spacing) override { roadWidth = spacing; }
    int lane() const override;
    /// The runner's assembly (its body, pet and mount), on a child of its object; null without one.
    ShipsControl* shipsContrl() const;
    void setLane(int lane) override;
    float globalRunSpeed() const override;
    void setMoveSpeed(float speed) override { SetMoveSpeed(speed); }

    bool IsPlayer() const { return isPlayer_; }
    bool IsRuning() const;
    bool IsSplineRun() const;
    bool IsPathRun() const;
    void SetCharacterState(CharacterState* state);
    void SetCharacterState(CharacterStateType type);
    void ResetRunning();
    /// Direction for the cameras; the first frame after a state switch keeps the old one.
    glm::vec3 GetMoveDirect();
    /// `speed` × the shared speed multiplier.
    float GetCurrentSpeed() const;

    float currentSpeed() const { return currentSpeed_; }
    /// A write while stopped is logged and still applied.
    void setCurrentSpeed(float speed);
    /// Sets the target speed; while stopped only keeps it for `RestRun`.
    void SetMoveSpeed(float speed);
    void StopRun();
    void RestRun();

    /// Reads this step's input: a touch becomes at most one swipe, the moment it
    /// is long enough; arrow keys swipe too. Swipes go to `HandleSwipe`.
    void HandleControls();
    /// The world's step count when the player's input last gave a swipe (0: none yet).
    static inline uint64_t swipeStep = 0;
    /// Developer keys (only reach the game with --developer).
    void HandleDebugControls();
    /// The tutorial filter, then the state's `HandleSwipe`.
    void HandleSwipe(SwipeDir dir);
    /// Classifies a stroke: Middle while shorter than `swipe.distanceMin` at depth 2
    /// before the main camera, else by its largest screen component.
    SwipeDir AnalyzeSwipe(const Swipe& stroke) const;
    /// The direction of a screen delta (window pixels, y down): vertical wins ties,
    /// Up before Down, Left before Right; a zero delta is None.
    static SwipeDir directionOf(glm::vec2 delta);
    /// Whether this runner's line is on the development overlay: its own switch or the developer's key.
    bool drawsDebuffGUI() const;
    /// "Player" or "NPC", " -- ", then " Y" and the debuff's time and value against their limits
    /// while one runs, else " N".
    std::string DebuffGUIText() const;
    /// Whether a touch at `screenPos` (screen pixels, y up) belongs to the interface: some element
    /// under it has a button on itself or a parent. Plain pictures and labels let it through.
    static bool CheckUIEventSystem(glm::vec3 screenPos, int fingerId);
    /// A finger went down at `at` (window pixels, y down): in an enemy level it aims the shot.
    void aimShot(glm::vec2 at);
    /// The mount's skill `skillID` (1 and up) for the player: refused while skills are barred,
    /// in the tutorial, outside a running run, and while the player rides the tiger or a mount,
    /// steers by tilting, rolls as a snowball or paddles.
    void UseDriverSkill(int skillID);
    void aimFish(glm::vec2 at);
    bool hasCoat() const;

    // Buff props of the rival race. Holds and hits may overlap: the speed from
    // before the first of them is kept, and comes back once the last has ended.
    void onHited(float keepDuration, int propType);
    void hitedOver();
    /// A rival's UFO: the target speed is saved and halved, unless the runner is
    /// protected (false: the UFO did not hold it); a runner already held stays at its half.
    bool onHitedByUFO(std::shared_ptr<BuffPropInfo> info);
    /// One UFO lets go; the last one gives the saved speed back.
    void onUFOBuffOver();
    /// Caught by a big bubble, a banana peel or a seeker missile: slowed as by
    /// any buff hit for the buff's time, unless protected.
    void onTriggeredByBigPop(std::shared_ptr<BuffPropInfo> info);
    void onTriggeredByBanana(std::shared_ptr<BuffPropInfo> info);
    void onHitedBySeekerBomb(std::shared_ptr<BuffPropInfo> info);
    /// The mark above a runner a seeker missile is on its way to, for 1.5 s.
    void onMarkedBySeekerBomb(std::shared_ptr<BuffPropInfo> info);
    static constexpr float kSeekerMarkTime = 1.5f;
    static constexpr glm::vec3 kSeekerMarkPlace{0, 1.361167f, -1.232178f};
    void SetBuffProp();
    /// Uses the held buff prop, by its kind, and lets it go.
    void useBuffProp();
    /// A seeker missile given to this runner and fired at once; it stays held.
    void useBombBuffProp();

    // Hooks the states call; the player and the rivals override them.
    virtual void Init();
    virtual void onGotBuffProp(std::shared_ptr<BuffPropInfo> prop);
    virtual void UpdateLate() {}
    virtual void changeTargetTrackId(int trackId) {}
    virtual void MoveToTargetTrack(int targetTrackId, float turnSpeed) {}
    virtual void OnFlyOver() {}
    virtual void OnJump() {}
    virtual void OnRoll() {}
    virtual void OnTurnLeft(bool isTurnBack) {}
    virtual void OnTurnRight(bool isTurnBack) {}
    virtual void OnStartAcc() {}
    virtual void OnStunt(int param) {}
    virtual void OnDoubleStunt() {}
    virtual void OnBounceJump() {}
    virtual void OnGround() {}
    virtual void OnHurt() {}
    virtual void OnFall() {}
    virtual void OnDead(DeathType deathType) {}
    virtual void OnResurrect() { lastObstacle.reset(); }
    virtual void OnDestroyObstacle(bool isHurt, bool isEffect, int trackId) {}
    /// The speed-up effect for `dur` seconds; a new one restarts the clock.
    void showSpeedupParticle(float dur);
    /// Stops that clock; the effect keeps its current look.
    void StopSpeedParticle();
    /// The fishing ship's speed-up wake, shown and hidden.
    void ShowFishAccParticle();
    void HideFishAccParticle();
    virtual void HandleControl(SwipeDir swipeDir);
    virtual bool IsPleb() const { return false; }

protected:
    void onCreated() override;
    void onStart() override;
    void onLateUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void obstacleContact(Collider& other);
    void colliderWatchdog();
    void liftLowSpeed();
    float currentSpeed_ = 0;
    bool isPlayer_ = false;
};
