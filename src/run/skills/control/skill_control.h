// A runner's skill runner: one beside each runner's `CharacterControl`. It
// starts the timed effects that road props, the HUD's skill buttons, the
// rider, the pet and the role's passive skill ask for, counts them down every
// step while the run is Running, and ends them one by one or all at once.
//
// An effect is a flag on the runner's `Character` (`isMagnet`, `isShield`,
// ...) plus an elapsed-time and duration pair kept here, in seconds. Effects
// run side by side, each on its own clock; starting a running one restarts
// its clock. Double coin is the one shared flag (`PlayerFlags::isDoubleCoin`):
// only the player's runner counts it down and shows the HUD's skill displays.
#pragma once

#include <cfloat>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/data/templates.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

class Character;
class CharacterControl;
class GameEvent;
class Healthy;
class PlayerModelController;
class SceneObject;
class ShipsControl;
class SkillV2;
struct EventSender;
struct CharacterGetPropEvent;
template <class T>
class Type;
template <class E>
class Enum;

/// The effects `endSkill` ends by name.
enum class SkillType : int {
    NONE = 0,
    GrowUp = 1,
    MAGNET = 2,
    SPEEDUP = 3,
    FLY_BY_PET = 4,
    CLEANOBSTACLE = 5,
    SHIELD = 6,
    OBSTACLE_TO_GOLD = 7,
    FLY_BY_ITEM = 8,
    RIDE_DRIVER = 9,
    RIDE_TIGER = 10,
    ChangeMusic = 11,
    SnowBall = 12,
    SkillMusic = 13,
    DoubleCoin = 14,
    ShipEat = 16,
    ShipFire = 17,
};
void describe(Enum<SkillType>& e);

/// The effect kept for the end of an equipment cut-in.
using SkillEquip = std::function<void()>;

/// What a configured skill's type number means to the skill runner.
enum class TempSkillTypeV2 : int {
    None = 0,
    SpeedUp = 1,
    Fly = 2,
    Magnet = 3,
    GrowUp = 4,
    ClearObstacle = 5,
    Resurrect = 6,
    DeathGoOn = 7,
    ObstacleToGold = 8,
    Shield = 9,
    ChangeMusic = 10,
    DoubleCoin = 11,
    DirectorCard = 12,
    SkillMagnet = 13,
    SnowBall = 14,
    SkillMusic = 15,
    ShipEat = 16,
    ShipFire = 17,
};
void describe(Enum<TempSkillTypeV2>& e);

/// Who launched the current skill.
enum class SkillLauncher : int { NONE = 0, PLAYER = 1, PET = 2, NPC = 3, Driver = 4 };
void describe(Enum<SkillLauncher>& e);

/// A skill in use by a runner; the skill runner keeps a list of them that nothing fills.
struct UsingSkillInfo {
    int id = 0;
    std::shared_ptr<SkillV2> skillInfo;
    Ref<CharacterControl> skillUser;
    float duration = 0;  ///< seconds
};

class SkillControl : public Component {
public:
    static void describe(Type<SkillControl>& type);

    /// HUD skill displays by item id; a current value of -1 hides one.
    static constexpr int kShieldDisplay = 150, kDoubleCoinDisplay = 152, kMagnetDisplay = 153;
    static constexpr float kHidden = -1;
    /// A prop that names no duration lasts this long, seconds.
    static constexpr float kDefaultPropDuration = 10;
    /// Task types reported when the player takes a prop.
    static constexpr int kTaskDoubleCoin = 30, kTaskMagnet = 31, kTaskShield = 32;
    /// The pickup id a level counts music steps as.
    static constexpr int kMusicNoteTarget = 7;
    /// What the HUD shows for each music step.
    static constexpr const char* kMusicStepAnimation = "4_39_10";
    /// Animation parameter of a flight on a flyer item.
    static constexpr int kFlyerItemAnimation = 8;
    /// `flyType` values.
    static constexpr int kPetFlight = 1, kItemFlight = 2;
    /// Settings key (plain, an integer) of a teaching already given, followed by its direction.
    static constexpr std::string_view kTeachIndexKey = "TeachIndex_";

    Ref<CharacterControl> characterCtrl;  ///< found on the same object when created
    Curve growAnim;                       ///< easing of the grow-up and snow-ball scaling
    float scaleSize = 2;                  ///< scale factor of a GrowUp prop
    float growUpTime = 0, growUpDuration = 10;
    float growUpCameraShift = -13;  ///< camera shift angle while grown up or snowing, degrees
    float growUpCameraHeightMulti = 1, growUpCameraDistanceMulti = 1;
    TemplateRef ShieldPrefab;         ///< the shield bubble
    TemplateRef CleanObstaclePrefab;  ///< the obstacle-clearing wave
    TemplateRef MagnetEffectPrefab;   ///< the pet magnet's effect
    TemplateRef SpeedUpEffectPrefab;
    TemplateRef obToGoldEffectPrefab;  ///< obstacles to coins, and double coin
    Ref<SceneObject> shieldParticle;   ///< the live shield bubble; may be empty
    Ref<SceneObject> skillShowCamera, skillShowMaskCamera;
    std::vector<UsingSkillInfo> usingSkillList;  ///< empty
    float targetFlyHeight = 0;                   ///< height a flight rises to; `flyHeight` when created
    float flyUpSpeed = 0;                        ///< rate of the rise towards `targetFlyHeight`, per second
    bool isFlyUp = false;
    float surfCoinPerSec = 10;                                  ///< coins a second while surfing
    float surfCoinPool = 0;                                     ///< fraction of a coin earned while surfing
    bool isInit = false;                                        ///< lazy set-up done (first Running step)
    std::shared_ptr<SkillV2> driverSkill, petSkill, roleSkill;  ///< may be empty
    float driverSkillCD = 0;
    bool isDriverCD = false;
    int petSkillID = -1;
    float curPetSkillCD = 0;  ///< seconds, counted down while a pet is carried
    float curDoubleCoinTime = 0, doubleCoinDuration = 0;
    float tmpGravity = 0;             ///< gravity saved while the submarine vehicle runs
    float driverTigerDura = FLT_MAX;  ///< board ride length, seconds; a surf sets a finite one
    float rideTime = 0;               ///< elapsed board ride or rider skill, seconds
    float rideDuration = 10;          ///< rider skill or sleigh car, seconds
    glm::vec3 originalModelPos{0};    ///< model height restored when surfing ends
    Ref<SceneObject> surfEffect;
    Ref<SceneObject> magicEffectObj;
    float snowBallTime = 0, snowBallDuration = 0;
    /// The live speed-up effect or pet-magnet effect (one slot for both); ends with any effect.
    Ref<SceneObject> magnetEffectObj;
    SkillLauncher skillLauncher = SkillLauncher::NONE;
    /// The pet container's local position before a flight; (0, 100, 0): none captured.
    glm::vec3 petOriginalPos{0, 100, 0};
    Ref<SceneObject> flyerItem;  ///< the flyer model of an item flight
    int flyType = 0;             ///< 1 carried by the pet, 2 on a flyer item
    float flySpeedMultiplier = 2, flySpeed = 60, flyHeight = 10;
    float flyDuration = 10, flyTime = 10;
    float magnetTime = 0, magnetDuration = 10;
    float musicTime = 0, musicDuration = 0;  ///< one music step; a start sets 0.3 s
    int musicCount = 0;                      ///< music steps left
    float shieldTime = 0, shieldDuration = 10;
    float speedUpTime = 0, SpeedUpDuration = 10;
    int editorSkillId = 0;
    SkillEquip curSkillEvt;  ///< the effect the running cut-in applies at its end

    /// The player's skill runner, or null.
    static SkillControl* player();

    /// Listener of "CHARACTER_GET_PROP_EVT": acts on props this runner took.
    void OnCharacterGetProp(const EventSender& sender, CharacterGetPropEvent& gameEvent);
    /// Ends one effect; `skillLauncher` goes back to NONE.
    void endSkill(SkillType skillType);
    /// Ends every effect but the shield, in a fixed order, and stops the acceleration.
    void endAllSkill();
    /// The pet skill's cool-down step.
    void checkPetSkill();
    // Shield, magnet, double coin, music and obstacle clearing.
    /// Local place of the shield bubble on the runner, world units.
    static constexpr glm::vec3 kShieldOffset{0, 1.099f, -0.01f};
    /// Seconds a burst bubble stays to be seen, and a coin effect lasts.
    static constexpr float kShieldBurstSeconds = 1, kCoinEffectSeconds = 3;
    /// Seconds between music steps.
    static constexpr float kMusicStep = 0.3f;

    /// Starts (or restarts) the shield: a fresh bubble on the runner.
    void EquipShield(float duration);
    /// The shield's clock ran out: the bubble goes at once.
    void EndShield();
    /// The shield took a hit: it bursts, and the bubble goes a second later.
    void DestroyShield();
    void UseMagnet(float duration, SkillLauncher launcher);
    void EndMagnet();
    /// Every coin counts twice for `duration` seconds (the shared flag).
    void UseDoubleCoin(float duration);
    void playObsToGoldEffect();
    /// `count` music steps of `kMusicStep` seconds.
    void UseMusic(int count);
    void EndMusic();
    /// Every hurting obstacle in the scene goes, a coin in its place when `isNeedGold`.
    void ObstacleToGold(bool isNeedGold);
    /// Sends the clearing wave from the runner.
    void CleanObstacle();
    void CreateSkillMusic();

    // Speed-up, flight, grow-up and snow ball.
    /// Refused (false, nothing spent) while surfing, in a stunt, without control or already sped up.
    bool SpeedUp(float duration, bool canChangeTrack, bool needFishCake);
    void EndSpeedUp();
    /// `type` 1 carried by the pet, 2 on a flyer item (always 2 for an assembly without a pet).
    void StartFly(float duration, int type);
    /// Does nothing unless flying.
    void EndFly();
    void FlyByPetStart();
    void FlyByPetEnd();
    void FlyByItemStart();
    void FlyByItemEnd();
    /// The caller scales the model; a running grow-up only restarts its clock.
    void GrowUp(float duration);
    /// Does nothing unless grown up; the player container goes back to its rest scale.
    void EndGrowUp();
    void SnowBall(float duration);

    // Rescue and teaching swipe sequences.
    void StartSavePartner();
    void CompleteSavePartner();
    /// Starts the teaching of swipe `dir` (0 up, 1 down, 2 left, 3 right).
    void StartTeachCtrl(int dir);
    /// The player swiped the taught direction: the runner goes on as before.
    void CompleteTeach();
    /// A teaching whose hint is not on screen ends untaught: the runner goes on
    /// as before and the swipe is taught at the next chance.
    void AbandonTeach();
    Routine DoSavePartner();
    Routine DoCompleteSavePartner();
    Routine DoTeach(int dir);
    Routine DoCompleteTeach();

    // Boards, surf, the submarine vehicle and the pistol.
    Ref<SceneObject> tiger;  ///< a board model of an earlier ride; destroyed when a ride starts
    /// The skateboard (the player only, not on a mount).
    void startDriverTiger();
    void StartSki();
    /// Ends the board ride, and with it a surf and a running vehicle.
    void stopDriverTiger();
    /// Refused (false, logged) while surfing, in a stunt, sped up, without control or in the
    /// vehicle (the surf's end would end the dive with it).
    bool StartSurf(float time);
    Routine DoStartSurf(float time);
    void EndSurf(bool fromStopDriver);
    /// The submarine between scenes: a flight at height 0 without gravity that no clock ends.
    void StartVehicle();
    void EndVehicle();
    /// Once a flight skill is over in the vehicle, the runner flies on at its depth.
    void resumeDive();
    /// The pistol prop: the level turns to shooting enemies.
    void SwitchEnemyMode();
    void onGotPetProp(int petId);
    /// Depth first in child order, `tr` itself first; null when absent.
    static SceneObject* findChildByName(SceneObject* tr, std::string_view childName);
    void EndRideDriver() {}
    void UseSleighCarSkill() { skillLauncher = SkillLauncher::Driver; }

    void UseShipSkill() {}
    void UseFishCookie() {}

    // Configured skills and the equipment cut-in.
    /// The rider's skill: its presentation and its cool-down (the effect comes from `onSkillShowOver`).
    void UseDriverSkill(int _skillID);
    /// The role's own skill, applied at once.
    void UseRolePassiveSkill(int skillID);
    void UsePetSkill(int) {}
    void EditorSkillUser() { UseDriverSkill(editorSkillId); }
    /// Shows the launch of `skill` by `skillLauncher`; applies nothing.
    void useSkill(SkillV2& skill);
    /// Applies the current launcher's skill at the role's level in it.
    void onSkillShowOver(bool closeCamera);
    /// `driverSkill` = the row of `_skillID` with the player's bonuses; empty for an unknown id.
    void getDriverSkillInfo(int _skillID);
    /// The same for `petSkill`; −1 is the carried pet's skill.
    void getPetSKillInfo(int _skillID);
    std::shared_ptr<SkillV2> getCurSkill() const;
    bool canUseDriver() const;
    void startSkillShow();
    void destroyAllParticle();
    void onSkillStartAniStart() {}
    void onSkillStartAniOver();
    /// The cut-in for `time` seconds, the player invincible, then `evt`.
    void PlaySkillEquip(SkillEquip evt, float time);
    /// Ends a running cut-in without its effect.
    void StopSkillEquipAni();

    /// Whether an effect that keeps the runner invincible still runs.
    bool keepsInvincible() const;
    /// Clears `isInvicinble` unless `keepsInvincible`.
    void dropInvincible();

private:
    void onCreated() override;
    void onStart() override;
    void onDestroyed() override;
    void onUpdate() override;
    void init();
    /// Whether any timed effect of this runner runs (the double coin only for the player).
    bool anyTimedEffect() const;
    void countDown(float dt);
    Character* character() const;
    bool isPlayersRunner() const;
    ShipsControl* ships() const;
    bool doubleCoin() const;
    void reportTask(int taskType);
    /// Fills HUD display `display` to current / length; `kHidden` hides it.
    void showSkillTime(int display, float current, float length) const;
    PlayerModelController* body() const;
    Healthy* health() const;
    void capturePetPos(const ShipsControl& ship);
    /// A grow-up or snow ball ends a running flight with its flyer and mode.
    void leaveFlightForGrowth();
    void sendGrowCamera(bool grown);
    /// What a grow-up scales: the assembly's player container, else the runner's "Model".
    SceneObject* growTarget() const;
    void scaleAlongGrowAnim(SceneObject& target, glm::vec3 to);
    /// The assembly's life takes no hit for `seconds`, without flashing.
    void guardWithoutFlash(float seconds);
    /// The assembly's life, else the runner's.
    Healthy* assemblyHealth() const;
    /// What the surf lifts: the assembly's object, else the runner's "Model" and "Board".
    std::vector<SceneObject*> surfModel() const;
    std::vector<float> surfRest;  ///< rest heights of the role and board a surf lifted
    /// Hands over the pistol prop's weapon.
    void handOverPistol();

    Routine doSkillStartAniOverI();
    Routine playSkillEquipAni(float time);

    bool flightStarted = false;  ///< the flight was begun by `StartFly` (not a vehicle's)
};
