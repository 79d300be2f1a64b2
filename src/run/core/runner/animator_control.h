// The one way game code moves a runner's skeleton: each action (jump, roll,
// lane change, hurt, death, ride...) is one `play...` call, which writes the
// matching parameters of the runner's animators. A runner is dressed in
// several animated pieces (ride coat, bag, skate board, headgear, cloak,
// submarine); every write goes to the main animator first and is mirrored to
// each piece that is set and active, so the pieces move in step.
//
// A *pulse* writes its first values at once and its reset values one frame
// later, so a trigger-like bool is true for exactly one evaluation of the
// state machine. Pulses overlap freely; none is cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "foundation/events/game_event.h"

class Animator;
class AnimatorControl;
class AnimatorController;
template <class T>
class Type;

/// What an `AnimatorEvent` asks the runner's (and its pet's) model to play.
enum class AnimatorEventType : int {
    Turn_Left = 0,
    Turn_Right = 1,
    Jump = 2,
    HighJump = 3,
    Roll = 4,
    Hurt = 5,
    Dead = 6,
    Resurrection = 7,
    SpeedChange = 8,
    Rise_To_Air = 9,
    Fall_To_Ground = 10,
    Use_Skill = 11,
    Pet_Idle = 12,
    Role_Idle = 13,
    Need_Pet = 14,
    Mission_Success = 15,
    Mission_Failed = 16,
    Throw_Obj = 17,
    Prop_Hited = 18,
    Prop_Buff_Over = 19,
    OpenTresure = 20,
    Run = 21,
    Fall = 22,
    Skill = 23,
    Touch = 24,
    Shoot = 25,
    Role_Win_Idle = 26,
    Stunt = 27
};

/// An action of a runner. The sender is the runner concerned (its control
/// component), or none for animations of the screens.
struct AnimatorEvent : GameEvent {
    static constexpr std::string_view Name = "Player_Animator_Evt";
    explicit AnimatorEvent(AnimatorEventType type, int value = 0)
        : GameEvent(std::string(Name)), eventType(type), param(value) {}
    AnimatorEventType eventType;
    int param;
};

/// Whose model plays an animator event of its runner: its own body, its pet,
/// its mount. Bits of `AnimatorEventPlay::bodies`.
enum class AnimatedBody : uint8_t { Role = 1, Pet = 2, Rider = 4 };

/// What the models play for one kind of animator event of their runner.
struct AnimatorEventPlay {
    AnimatorEventType type;
    uint8_t bodies;    ///< the `AnimatedBody` bits of the models that play it
    bool duringSkill;  ///< a pet or mount plays it even while its skill animation runs
    void (*play)(AnimatorControl& driver, int param);
};

/// The entry of `body` for `type`; null when that model plays nothing for it.
const AnimatorEventPlay* findAnimatorEventPlay(AnimatorEventType type, AnimatedBody body);

class AnimatorControl : public Component {
public:
    static void describe(Type<AnimatorControl>& type);

    /// The first animator on this object when created; replaced by `Init`.
    Ref<Animator> animator;
    // Attached pieces, mirrored in this order; each may be unset.
    Ref<Animator> rideAnimator;
    Ref<Animator> bagAnimator;
    Ref<Animator> skateBoardAnimator;
    Ref<Animator> headgearAnimator;
    Ref<Animator> cloakAnimator;
    Ref<Animator> submarineAnimator;
    /// The loop flag last given to `playBalance`, `playSwiming` or `playPendra`.
    bool isInLooping = false;

    // Writers: the main animator, then every piece that is set and active.
    void SetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int id);
    void SetBool(std::string_view name, bool value);
    /// Playback speed of the main animator and the active pieces; `name` is unused.
    void SetSpeed(std::string_view name, float id);
    /// Jumps to `state` on the main animator and every set piece (active or
    /// not), posing each at once.
    void Play(std::string_view state);
    /// Takes the first animator on this object or below; gives it `controller` when set.
    void Init(std::shared_ptr<const AnimatorController> controller);
    void onSpeedChange(int speed);
    void OnAnimatorSpeedChanged(float speed) { SetSpeed({}, speed); }
    void OnSkateboardStuntAlmostOver() {}

    // Actions.
    void playOpenningShow();
    void stopSkill();
    void playThrowObj();
    void playHitedByProp(int aniId);
    void playBuffOver();
    void playRun(int type);
    void playLevelUp();
    void playGunShoot(int id);
    /// −1 keeps "RideId".
    void playRide(int riderId);
    void stopPlayRide();
    void changeRunAni(int aniId);
    void playMissionSuccess(int aniId);
    void playOpenTresure();
    void playMissionFailed(int aniId);
    void playNeedPet();
    void playSelectRoleAni(int roleId, int idleId);
    void playUpgradeAni();
    void playIdle(int idleId);
    void playWinIdle(int idleId);
    /// "IsUseSkill" and "Skill_Ani_Id" return to rest after 0.1 s, on the main animator only.
    void playSkillAni(int aniId);
    void playClimp(bool) {}
    void playBalance(bool isBalance);
    void playSlingShot(bool) {}
    void playScoff();
    /// 1 left, 2 centre, 3 right; skipped while an "Attack_Road" state plays.
    void SetShipEatDir(int ind);
    void playDriverTiger(bool isDriver);
    void playSwiming(bool startSwiming);
    void playPendra(bool startPendra);
    void playAcc();
    void playHurt();
    /// Death kinds 0 and 11 pick one of two variants (0/1, 11/12).
    void playDead(int deadAniId);
    void playResurrection(int playerLife);
    /// `isTurnBack` 1: the change is a return to the lane left.
    void playTurnLeft(int isTurnBack);
    void playTurnRight(int isTurnBack);
    void playSkiStunt(int isleft);
    void playSavePartner(int state);
    void playRiseToAir();
    /// "IsFallToGround" stays true until a jump, high jump, rise or skill clears it.
    void playFallToGround();
    void playHighJump();
    /// −1 picks one of the four jumps.
    void playJump(int id);
    void playRoll();
    void playFall(bool isFall);
    void playSkill();
    void playTouch();
    void PlaySubmarineShow(bool start);

private:
    void onCreated() override;
    template <class F>
    void mirror(F&& write, bool inactiveToo = false);
    /// Runs `first` now and `second` on the next frame (or after `delay` seconds).
    void pulse(std::function<void()> first, std::function<void()> second, float delay = 0);
    Routine pulseRoutine(std::function<void()> first, std::function<void()> second, float delay);
    void pulseBool(std::string_view name);
};
