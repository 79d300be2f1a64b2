// The body of a runner: the component on a role model's holder that finds the
// model's bones and parts, shows the chosen skin, and drives the model's
// animator per movement mode (on foot, skateboard, ski, submarine, river boat,
// mount). It turns the run's animator events into `AnimatorControl` calls
// and varies the run animation at random.
//
// Holder layout: the first child is the model; below it, found by name
// anywhere, "xx_gun", "xx_bag", "xx_coat", "FlyBone", "SwimBone",
// "Skateboard" (with "Wheels"), "Cloak", "Submarine", "Skill2Equip",
// "Partner"; the skins "level1", "level2", ... are direct children of the model.
#pragma once

#include <functional>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"

class Animator;
class AnimatorControl;
class AnimatorController;
class CharacterControl;
class SceneObject;
class PetModelController;
class ShipsControl;
struct EventSender;
class EquipModeInfo;
class GameEvent;
struct AnimatorEvent;
struct BalanceChangeEvent;
struct CharacterAccEvent;
struct CharacterScoffEvent;
struct ClimbChangeEvent;
struct PendraChangeEvent;
struct SwimingChangeEvent;
struct SnowBallChangeEvent;
template <class T>
class Type;

enum class SkateboardState : int { NONE = 0, Skateboard = 1, Ski = 2, Submarine = 3 };

class PlayerModelController : public Component {
public:
    static void describe(Type<PlayerModelController>& type);
    /// The player's model controller: the last one bound to the player's run component.
    static inline Ref<PlayerModelController> player;

    Ref<CharacterControl> charactorCtrl;
    Ref<SceneObject> modelTrans;  ///< the holder's first child
    Ref<AnimatorControl> aniControl;
    Ref<EquipModeInfo> equipModeInfo;  ///< the model's skill equipment; may be empty
    int maxGunLevel = 1;
    std::vector<Ref<SceneObject>> gunLevels;  ///< the worn gun's parts by level, index level - 1
    float changeRunAniTime = 5;               ///< seconds between run variations
    int changeRunAniProb = 60;                ///< percent, inclusive of a draw of exactly this value
    Ref<SceneObject> skateBoardTrans;         ///< the board shown and hidden around a mount ride (scene)
    Ref<SceneObject> flyerBoneTrans;          ///< "FlyBone", else the holder
    Ref<SceneObject> swimBoneTrans;
    Ref<SceneObject> skateBoard, cloak, submarine, skill2Equip;
    std::vector<Ref<SceneObject>> bossWeapons;  ///< the boss fight's weapon parts (template)

    // Controllers per mode; null when missing.
    std::shared_ptr<const AnimatorController> normalControl, rideControl, skateBoardControl, skiControl,
        submarineControl;
    /// The cloak's controllers on foot, on the skateboard and on skis, set on the model's template.
    AssetPath normalCloakControl, skateBoardCloakControl, skiCloakControl;

    int skinId = 0;
    std::vector<Ref<SceneObject>> skins;
    float upHeight = 0;  ///< model lift in river mode, units
    SkateboardState skateboardState = SkateboardState::NONE;
    bool hasCloak = false;
    bool isDriver = false;  ///< sits on a mount
    float tempChangeRunTime = 5;
    int tempChangeRunProp = 60;
    Ref<SceneObject> swimRing;   ///< worn while swimming
    Ref<SceneObject> snowModel;  ///< the snow ball rolled in
    Ref<SceneObject> headgear;   ///< worn from the start of a rescue on
    float tempT = 0;             ///< seconds since the last variation draw

    // ---- set-up
    /// Loads the controllers, binds the runner (the player when null) and fits the parts.
    void init(CharacterControl* runner, bool isNpc);
    /// Called by the model loader; binds the player when no runner is bound and
    /// the player has no model yet (a preview over a run leaves the runner's body be).
    void Init(int roleId);
    /// Depth first in child order, `tr` itself first; null when absent.
    static SceneObject* FindChildByName(SceneObject* tr, std::string_view childName);
    /// Puts the stand-in gun, the first weapon at its first level (one homing
    /// bullet a shot), on `bone` and arms the player for it. False without a
    /// bone or without the gun's template.
    static bool HoldStandInGun(SceneObject* bone);
    /// −1 keeps the skin; shows only skin `skinId`.
    void UpdateSkin(int skinId);
    /// The direct children "level1", "level2", ... up to the first missing number.
    static std::vector<Ref<SceneObject>> GetSkin(SceneObject* parent);

    // ---- modes
    void SetAniController();
    void SetNormalController(bool playRun);
    void SetSkateBoardController();
    /// Boat on a river: the coat and the ride controller, model lifted by `upHeight`.
    void SetRiverController();
    void Ride(bool isRiver);
    void Resurrection();
    void EndSkateBoard();
    void startDriver(int riderId);
    void endDriver();
    void hideSkateBoard();
    void showSkateBoard();
    bool IsSkateBoardController() const;
    /// 1 in an enemy level, else 0.
    int GetRunType() const;
    /// The body plays the second ski stunt.
    bool IsPlayDoubleStunt() const;
    /// Set by every `SetRiverController`; the returns to running keep the boat while it holds.
    bool inRiverMode() const { return riverMode_; }
    /// The pistol prop leaves the river set-up for good.
    void leaveRiverMode() { riverMode_ = false; }

    // ---- appearance
    /// The skill equipment of the player's run component (`isGame`), else of game value `Weapon_Id`.
    void PutOnEquipInGame(bool isGame);
    /// Shows the run's (`isGame`) or the screens' look of every piece whose bit is set in
    /// `equipId`; 0 hides both looks of every piece.
    void PutOnEquipInGame(int equipId, bool isGame);
    /// The run's look of every piece; the player wears the first piece.
    void PutOnEquipInTutorial();
    /// The chosen weapon is worn as skill equipment.
    bool CheckSelectAnim() const;
    /// The choice animation: 3 for a second skin shown, else 1 without equipment, else 2.
    int GetSelectIndex(int equipId) const;
    /// "xx_gun" holds the gun; false when there is none, it is worn already or `weaponId` < 0.
    bool PutOnGun(int weaponId, int layer);
    /// Shows the gun's part for `gunLevel` (1-based) and hides the others.
    void initWeaponByLevel(int gunLevel);
    void HideGun();
    void PutOnBag(int bagId, int layer);
    void HideCloak();
    /// Shows or hides every boss-fight weapon part.
    void activeBossWeaponsModel(bool active);
    /// Every renderer below `tr`, inactive objects included.
    static void activeChildRender(SceneObject* tr, bool isShow);
    void PlaySpeedUp();
    void EndSpeedUp();
    void PlayJumpWithPartner(bool start);
    /// The rescue poses: 0 while the swipes are awaited, 1 when the partner is saved.
    /// Pose 0 puts on the role's rescue headgear ("Headgear/Headgear_" and the role
    /// number) in one of its three looks, "model_1" to "model_3", drawn at random.
    void OnPlaySavePartner(int state);
    /// Sound hooks for the model's animation events: the jump, the opening sequence's end.
    void OnCGJump();
    void OnCGEnd();
    void PlaySelectAnima();
    void PlayUpgradeAnima();
    // ---- screen previews, sent by name by the role screens' model view
    /// "role_weapon_bag_idle": wears the gun and bag on the interface layer (-1
    /// for none) and plays the selection animation with that idle number (1 for
    /// a role, 2 for a weapon, 3 for a backpack; 1 when the weapon or bag is missing).
    void playSelectRoleAni(const std::string& info);
    /// "weapon_bag": wears them on the interface layer and plays the touch animation.
    void playTouch(const std::string& info);
    /// The stage's water needs no hiding here.
    void hideWaterParticle() {}
    void playIdleAni(int aniId);
    void PlayRoleFailAnim();

    void startFlyByPet();
    /// The driver-tiger loop on and off.
    void startDriverTiger();
    void stopDriverTiger();
    void PlaySubmarineShow(bool start);
    /// The sling shot's pose, through the animator driver.
    void playSlingShot(bool isShow);
    /// The runner rolls on as a snow ball for `duration` seconds, grown by `scale`.
    void StartSnowBall(float animSpeed, float scale, float duration);
    void EndSnowBall();
    void playGunShoot(int id);
    void PlayRun();

    /// The body's animator; null before the driver is prepared.
    Animator* bodyAnimator() const;

private:
    void onStart() override;
    void onUpdate() override;
    void onDestroyed() override;
    /// Hears (on) or stops hearing the runner's animation, speed, ride, taunt, balance, swim and snowball
    /// events.
    void listen(bool on);
    void getAnimatorCtrl();
    void AutoFit();
    void onAnimatorEvent(const EventSender& sender, AnimatorEvent& event);
    void onAccEvent(const EventSender& sender, CharacterAccEvent& event);
    void OnPendraChangeHandle(const EventSender& sender, PendraChangeEvent& event);
    void OnBalanceChangeHandle(const EventSender& sender, BalanceChangeEvent& e);
    void OnSwimingChangeHandle(const EventSender& sender, SwimingChangeEvent& e);
    /// A snowball volume starts or ends the runner's roll as a snowball.
    void OnSnowBallChangeHandle(const EventSender& sender, SnowBallChangeEvent& e);
    void OnCharacterScoffEventHandle(const EventSender& sender, CharacterScoffEvent& event);

public:
    /// Climbing on and off; no event is routed to it.
    void OnClimpChangeHandle(const EventSender& sender, ClimbChangeEvent& event);

private:
    bool petTookPlace() const;
    /// Whether the runner this model belongs to rides the vehicle.
    bool inVehicle() const;
    /// The pet model that follows this body, or null.
    PetModelController* followingPet() const;
    bool has(const std::shared_ptr<const AnimatorController>& controller) const;
    void give(const std::shared_ptr<const AnimatorController>& controller);
    void giveCloak(const AssetPath& controller);
    /// The runner assembly this model belongs to; null for a model on its own.
    ShipsControl* assembly() const;
    void renewPlayerRenderers();
    /// Hangs a gun or a bag on its bone and moves it to `layer`.
    void wear(SceneObject& worn, SceneObject& bone, int layer);
    static void forEachBelow(SceneObject& root, const std::function<void(SceneObject&)>& visit);
    /// Applies the river set-up again in full, even over the ride controller.
    void reapplyRiver();
    void show(const Ref<SceneObject>& part, bool on);

    bool riverMode_ = false;
};
