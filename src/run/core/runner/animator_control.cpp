/*
 * Turns game actions into animator parameters and sends them to the body's animator and to the
 * animators of the pieces it wears or rides. An event is looked up with findAnimatorEventPlay,
 * whose entry calls one of the play methods; these go through SetTrigger, SetInteger and SetBool,
 * which all write through mirror. Values that should hold only briefly go through pulse, which
 * sets them and takes them back a frame or a short delay later. Lasting values, such as
 * IsFallToGround, stay until another action changes them.
 */
#include "run/core/runner/animator_control.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/type.h"

void AnimatorControl::describe(Type<AnimatorControl>& type) {
    type.field("animator", &AnimatorControl::animator);
    type.field("rideAnimator", &AnimatorControl::rideAnimator);
    type.field("bagAnimator", &AnimatorControl::bagAnimator);
    type.field("skateBoardAnimator", &AnimatorControl::skateBoardAnimator);
    type.field("headgearAnimator", &AnimatorControl::headgearAnimator);
    type.field("cloakAnimator", &AnimatorControl::cloakAnimator);
    type.field("submarineAnimator", &AnimatorControl::submarineAnimator);
    type.field("isInLooping", &AnimatorControl::isInLooping);
}
RIPPLE_TYPE(AnimatorControl);

namespace {

// Bodies are bits, so one entry can serve several of them with a single mask.
constexpr uint8_t kRole = uint8_t(AnimatedBody::Role);
constexpr uint8_t kCompanions = uint8_t(AnimatedBody::Pet) | uint8_t(AnimatedBody::Rider);
constexpr uint8_t kAll = kRole | kCompanions;

using T = AnimatorEventType;
using A = AnimatorControl;

/// Looked up in order: the first entry of the kind that names the body holds.
constexpr AnimatorEventPlay kEventPlays[] = {
    {T::Turn_Left, kRole, false, [](A& a, int p) { a.playTurnLeft(p); }},
    {T::Turn_Right, kRole, false, [](A& a, int p) { a.playTurnRight(p); }},
    // A pet or a mount never turns back: it takes the plain change of lane.
    {T::Turn_Left, kCompanions, false, [](A& a, int) { a.playTurnLeft(0); }},
    {T::Turn_Right, kCompanions, false, [](A& a, int) { a.playTurnRight(0); }},
    {T::Jump, kAll, false, [](A& a, int) { a.playJump(-1); }},
    {T::HighJump, kAll, false, [](A& a, int) { a.playHighJump(); }},
    {T::Roll, kAll, false, [](A& a, int) { a.playRoll(); }},
    {T::Rise_To_Air, kAll, false, [](A& a, int) { a.playRiseToAir(); }},
    {T::Fall_To_Ground, kAll, false, [](A& a, int) { a.playFallToGround(); }},
    {T::Hurt, kRole, false, [](A& a, int) { a.playHurt(); }},
    {T::Dead, kRole, false, [](A& a, int p) { a.playDead(p); }},
    {T::Resurrection, kRole | uint8_t(AnimatedBody::Rider), true, [](A& a, int p) { a.playResurrection(p); }},
    // Skills 4 and 9 bring animations of their own.
    {T::Use_Skill, kRole, false,
     [](A& a, int p) {
         if (p != 4 && p != 9) a.playSkillAni(p);
     }},
    {T::Pet_Idle, kCompanions, true, [](A& a, int p) { a.playIdle(p); }},
    {T::Mission_Success, kRole, false, [](A& a, int p) { a.playMissionSuccess(p); }},
    {T::Mission_Failed, kRole, false, [](A& a, int p) { a.playMissionFailed(p); }},
    {T::Throw_Obj, kRole, false, [](A& a, int) { a.playThrowObj(); }},
    {T::Prop_Hited, kRole, false, [](A& a, int p) { a.playHitedByProp(p); }},
    {T::Prop_Buff_Over, kRole, false, [](A& a, int) { a.playBuffOver(); }},
    {T::OpenTresure, kRole, false, [](A& a, int) { a.playOpenTresure(); }},
    {T::Run, kRole, false, [](A& a, int p) { a.playRun(p); }},
    {T::Fall, kRole, false, [](A& a, int p) { a.playFall(p == 1); }},
    {T::Skill, kRole, false, [](A& a, int) { a.playSkill(); }},
    {T::Touch, uint8_t(AnimatedBody::Pet), false, [](A& a, int) { a.playTouch(); }},
    {T::Shoot, kRole, false, [](A& a, int p) { a.playGunShoot(p); }},
    {T::Role_Win_Idle, kRole, false, [](A& a, int p) { a.playWinIdle(p); }},
    {T::Stunt, kRole, false, [](A& a, int p) { a.playSkiStunt(p); }},
};

}  // namespace

// Returns the first entry whose type matches and whose mask holds the body's bit, or null when
// that body has no answer to the event. For example, Hurt names only the role, so a pet gets null.
// The entry lives in a constant table, so the pointer stays valid.
const AnimatorEventPlay* findAnimatorEventPlay(AnimatorEventType type, AnimatedBody body) {
    for (const AnimatorEventPlay& entry : kEventPlays)
        if (entry.type == type && (entry.bodies & uint8_t(body))) return &entry;
    return nullptr;
}

void AnimatorControl::onCreated() {
    // An animator that is already set is kept; the object's own is only the fallback.
    if (!animator) animator = getComponent<Animator>();
}

// Applies one write to the main animator and then to each piece that is set. The main one is
// written whether active or not; a piece that is inactive in the hierarchy is passed over unless
// `inactiveToo` is true.
template <class F>
void AnimatorControl::mirror(F&& write, bool inactiveToo) {
    if (Animator* main = animator.get()) write(*main);
    for (const Ref<Animator>* piece : {&rideAnimator, &bagAnimator, &skateBoardAnimator, &headgearAnimator,
                                       &cloakAnimator, &submarineAnimator}) {
        Animator* a = piece->get();
        if (a && (inactiveToo || a->object().activeInHierarchy())) write(*a);
    }
}

void AnimatorControl::SetTrigger(std::string_view name) {
    mirror([&](Animator& a) { a.setTrigger(name); });
}
void AnimatorControl::SetInteger(std::string_view name, int id) {
    mirror([&](Animator& a) { a.setInteger(name, id); });
}
void AnimatorControl::SetBool(std::string_view name, bool value) {
    mirror([&](Animator& a) { a.setBool(name, value); });
}
void AnimatorControl::SetSpeed(std::string_view, float id) {
    // The name is ignored: the speed belongs to the whole animator, not to one parameter.
    mirror([&](Animator& a) { a.speed = id; });
}
void AnimatorControl::Play(std::string_view state) {
    mirror(
        [&](Animator& a) {
            // Inactive pieces are included here, so a piece that is switched on later has been put
            // into the same state.
            a.play(state);
            // A zero step lets the animator take up the state within this call without any time
            // passing.
            a.update(0);
        },
        true);
}

void AnimatorControl::Init(std::shared_ptr<const AnimatorController> controller) {
    // Replaces whatever `animator` held, even with null when no animator is found. The search
    // covers inactive children, so a model that is still hidden can be set up.
    animator = getComponentInChildren<Animator>(Inactive::Include);
    // A null controller leaves the animator with the one it has.
    if (Animator* a = animator.get(); a && controller) a->setController(std::move(controller));
}

void AnimatorControl::onSpeedChange(int speed) { SetInteger("Player_Speed", speed); }

// ------------------------------------------------------------ pulses

void AnimatorControl::pulse(std::function<void()> first, std::function<void()> second, float delay) {
    start(pulseRoutine(std::move(first), std::move(second), delay));
}

// The callbacks are taken by value so that they live in the coroutine itself; references would
// dangle, because pulse returns before the second one runs.
Routine AnimatorControl::pulseRoutine(std::function<void()> first, std::function<void()> second,
                                      float delay) {
    first();
    // With no delay the second step waits for the next frame, so the first values are not
    // overwritten in the same frame they were set.
    if (delay > 0)
        co_await seconds(delay);
    else
        co_await nextFrame();
    second();
}

void AnimatorControl::pulseBool(std::string_view name) {
    // The name is copied because the second callback runs a frame later, when the text behind the
    // view may be gone.
    std::string n(name);
    pulse([this, n] { SetBool(n, true); }, [this, n] { SetBool(n, false); });
}

// ------------------------------------------------------------ actions

void AnimatorControl::playOpenningShow() { pulseBool("IsOpenningShow"); }
void AnimatorControl::stopSkill() { pulseBool("IsSkillOver"); }
void AnimatorControl::playThrowObj() { SetTrigger("isThrowObj"); }

void AnimatorControl::playHitedByProp(int aniId) {
    // The id is written before the trigger is raised, so the value is already there when the
    // trigger takes effect.
    SetInteger("Skill_Ani_Id", aniId);
    SetTrigger("isPropHited");
}

void AnimatorControl::playBuffOver() { SetTrigger("isPropBuffOver"); }

void AnimatorControl::playRun(int type) {
    SetTrigger("IsRunning");
    SetInteger("runType", type);
}

void AnimatorControl::playLevelUp() { SetTrigger("IsLevelUp"); }

void AnimatorControl::playGunShoot(int id) {
    SetTrigger("gunAttackTrigger");
    SetInteger("gunId", id);
}

void AnimatorControl::playRide(int riderId) {
    Console::debug("playRide: True {}", riderId);
    // -1 means no new mount: RideId keeps its last value and only the trigger is raised.
    if (riderId != -1) SetInteger("RideId", riderId);
    SetTrigger("IsRide");
}

// Raises the same trigger as playRide and leaves RideId alone.
void AnimatorControl::stopPlayRide() {
    Console::debug("playRide:False");
    SetTrigger("IsRide");
}

// The id holds until the next frame and then returns to 0, while playMissionSuccess, playScoff and
// the other direct writers of Run_Ani_Id leave their value standing.
void AnimatorControl::changeRunAni(int aniId) {
    pulse([this, aniId] { SetInteger("Run_Ani_Id", aniId); }, [this] { SetInteger("Run_Ani_Id", 0); });
}

void AnimatorControl::playMissionSuccess(int aniId) {
    SetInteger("Run_Ani_Id", aniId);
    SetTrigger("IsMissionSuccess");
}

void AnimatorControl::playOpenTresure() { SetTrigger("IsOpenTresure"); }
void AnimatorControl::playMissionFailed(int) { SetTrigger("IsMissionFailed"); }
void AnimatorControl::playNeedPet() { SetTrigger("IsNeedPetAni"); }

void AnimatorControl::playSelectRoleAni(int roleId, int idleId) {
    SetInteger("Idle_Ani_Id", idleId);
    SetTrigger("IsPlaySelectRole");
    SetInteger("playerId", roleId);
}

void AnimatorControl::playUpgradeAni() { SetTrigger("IsUpgrade"); }

void AnimatorControl::playIdle(int idleId) {
    SetInteger("Idle_Ani_Id", idleId);
    SetTrigger("IsPlayIdle");
}

// The argument is not used; playerId becomes -1, replacing the role id that playSelectRoleAni
// sets.
void AnimatorControl::playWinIdle(int) { SetInteger("playerId", -1); }

// Holds the skill flag and id for 0.1 seconds instead of one frame.
void AnimatorControl::playSkillAni(int aniId) {
    constexpr float kSkillHold = 0.1f;  // seconds
    pulse(
        [this, aniId] {
            // Clears the lasting landing flag, which would otherwise still be set from the last
            // playFallToGround.
            SetBool("IsFallToGround", false);
            SetBool("IsUseSkill", true);
            SetInteger("Skill_Ani_Id", aniId);
            SetTrigger("UsePetSkillTrigger");
        },
        [this] {
            // The pieces keep their skill pose until their own clips leave it.
            if (Animator* main = animator.get()) {
                // Writes to the main animator directly instead of through SetBool, which would
                // reset the pieces as well.
                main->setBool("IsUseSkill", false);
                main->setInteger("Skill_Ani_Id", 0);
            }
        },
        kSkillHold);
}

// Keeps the member and the animator parameter in step. The trigger is the same for starting and
// stopping, so the parameter, set before it, tells which is meant.
void AnimatorControl::playBalance(bool isBalance) {
    isInLooping = isBalance;
    SetBool("isInLooping", isBalance);
    SetTrigger("isBalance");
}

void AnimatorControl::playScoff() {
    Console::debug("playScoff:");
    SetInteger("Run_Ani_Id", Random::range(0, 2));
    SetTrigger("isPlayScoff");
}

// Plays a state by name on the main animator only, with 1 for left, 2 for centre and 3 for right;
// other values do nothing. A state tagged Attack_Road is never interrupted.
void AnimatorControl::SetShipEatDir(int ind) {
    Animator* main = animator.get();
    if (!main || main->currentState().isTag("Attack_Road")) return;
    switch (ind) {
        case 1:
            main->play("Attack_Left");
            break;
        case 2:
            main->play("Attack_Center");
            break;
        case 3:
            main->play("Attack_Right");
            break;
        default:
            break;
    }
}

// Sets only the animator parameter; the member isInLooping keeps its value, unlike in playBalance,
// playSwiming and playPendra.
void AnimatorControl::playDriverTiger(bool isDriver) {
    Console::debug("playDriverTiger:{}", isDriver);
    SetBool("isInLooping", isDriver);
    SetTrigger("isDriverTiger");
}

void AnimatorControl::playSwiming(bool startSwiming) {
    Console::debug("playSwiming:{}", startSwiming);
    isInLooping = startSwiming;
    SetBool("isInLooping", startSwiming);
    SetTrigger("isSwiming");
}

void AnimatorControl::playPendra(bool startPendra) {
    Console::debug("playPendra:{}", startPendra);
    isInLooping = startPendra;
    SetBool("isInLooping", startPendra);
    SetTrigger("isPendra");
}

void AnimatorControl::playAcc() { pulseBool("IsAcc"); }

// Shares the IsHurt flag with playDead; Player_Life tells the two apart, 1 here and 0 there.
void AnimatorControl::playHurt() {
    pulse(
        [this] {
            SetInteger("Player_Life", 1);
            SetBool("IsHurt", true);
        },
        [this] { SetBool("IsHurt", false); });
}

// Pulses IsHurt for a frame, while Player_Life and Dead_Ani_Id keep their values afterwards.
void AnimatorControl::playDead(int deadAniId) {
    pulse(
        [this, deadAniId] {
            int id = deadAniId;
            // Ids 0 and 11 stand for a group and draw a variant, from range(0, 2) and range(11,
            // 13); other ids are used as given. The draw happens once, so the main animator and
            // the pieces get the same one.
            if (id == 0 || id == 11) id = Random::range(id, id + 2);
            SetInteger("Player_Life", 0);
            SetInteger("Dead_Ani_Id", id);
            SetBool("IsHurt", true);
        },
        [this] { SetBool("IsHurt", false); });
}

void AnimatorControl::playResurrection(int) { SetTrigger("isReurrect"); }

// Turn_Track_Id is -1 for a left turn and 1 for a right one, and returns to 0 on the next frame so
// that a second turn to the same side is a new change.
void AnimatorControl::playTurnLeft(int isTurnBack) {
    pulse(
        [this, isTurnBack] {
            // Only the value 1 means turning back. The flag is not reset with the pulse, so each
            // turn has to write it, true or false.
            SetBool("IsTurnBack", isTurnBack == 1);
            SetInteger("Turn_Track_Id", -1);
        },
        [this] { SetInteger("Turn_Track_Id", 0); });
}

void AnimatorControl::playTurnRight(int isTurnBack) {
    pulse(
        [this, isTurnBack] {
            SetBool("IsTurnBack", isTurnBack == 1);
            SetInteger("Turn_Track_Id", 1);
        },
        [this] { SetInteger("Turn_Track_Id", 0); });
}

void AnimatorControl::playSkiStunt(int isleft) {
    SetInteger("Run_Ani_Id", isleft);
    SetTrigger("IsStunt");
}

void AnimatorControl::playSavePartner(int state) {
    SetInteger("Run_Ani_Id", state);
    SetTrigger("SavePartner");
}

// IsRiseToAir lasts until the next frame, but the landing flag stays false until playFallToGround
// sets it.
void AnimatorControl::playRiseToAir() {
    pulse(
        [this] {
            SetBool("IsRiseToAir", true);
            SetBool("IsFallToGround", false);
        },
        [this] { SetBool("IsRiseToAir", false); });
}

// Not a pulse: IsFallToGround stays true until a jump, a high jump, a rise or a skill clears it.
// IsRiseToAir is cleared here as well, in case its pulse is still open.
void AnimatorControl::playFallToGround() {
    SetBool("IsRiseToAir", false);
    SetBool("IsFallToGround", true);
}

void AnimatorControl::playHighJump() {
    pulse(
        [this] {
            // Written to the same Jump_Ani_Id as playJump, so IsHighJump and IsJump decide which
            // kind of jump the number belongs to.
            SetInteger("Jump_Ani_Id", Random::range(0, 2));
            SetBool("IsFallToGround", false);
            SetBool("IsHighJump", true);
        },
        [this] { SetBool("IsHighJump", false); });
}

void AnimatorControl::playJump(int id) {
    pulse(
        [this, id] {
            Console::debug("doJump:{}", id);
            // -1 asks for a random variant, which is what the event table passes; any other id is
            // used as it is.
            const int variant = id == -1 ? Random::range(0, 4) : id;
            SetInteger("Jump_Ani_Id", variant);
            SetBool("IsJump", true);
            SetBool("IsFallToGround", false);
        },
        [this] { SetBool("IsJump", false); });
}

void AnimatorControl::playRoll() {
    pulse(
        [this] {
            // Chosen anew for each roll and left in place afterwards; only IsRoll is taken back.
            SetInteger("Roll_Ani_Id", Random::range(0, 3));
            SetBool("IsRoll", true);
        },
        [this] { SetBool("IsRoll", false); });
}

// isFall stays as set and the trigger is raised for both values, so the same call starts and ends
// a fall. The event table passes true only for a parameter of 1.
void AnimatorControl::playFall(bool isFall) {
    SetBool("isFall", isFall);
    SetTrigger("isFallTrigger");
}

void AnimatorControl::playSkill() { SetTrigger("isSkill"); }
void AnimatorControl::playTouch() { SetTrigger("IsTouch"); }

void AnimatorControl::PlaySubmarineShow(bool start) {
    // Run_Ani_Id carries the direction, 0 for the start and 1 for the end, since both use the same
    // trigger.
    SetInteger("Run_Ani_Id", start ? 0 : 1);
    SetTrigger("Submarine");
}
