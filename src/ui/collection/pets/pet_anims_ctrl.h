// The animations of a pet model in the screens: two integer parameters of the
// animator on its first child choose the state and its variant, and each play
// announces the animation with "evt_pet_ui_anim_change".
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "foundation/events/game_event.h"

template <class T>
class Type;
template <class E>
class Enum;
class Animator;

// Sent to the animator as plain integers, so the numbers have to fit the conditions set up in its
// controller.
enum class AnimatorState : int { Idle = 0, Tap = 1, Feed = 2, Boat = 3, Born = 4, Hungry = 5, Upgrade = 6 };

// What listeners are told, finer than `AnimatorState`. `BeTap2` must directly follow `BeTap1`, and
// `Feed2` must follow `Feed1`, because the variant is reached by adding to the first.
enum class PetAnimState : int {
    UIIdle = 0,
    UIIdle1,
    UIIdle2,
    Idle1,
    Idle2,
    BeTap1,
    BeTap2,
    Feed1,
    Feed2,
    Born,
    OnBoat,
    OutBoat,
    LevelUp,
    Hungry,
    Jump,
    Down,
    Die
};
void describe(Enum<PetAnimState>& e);

struct PetUIAnimChangeEvent : GameEvent {
    static constexpr std::string_view TAG = "evt_pet_ui_anim_change";
    explicit PetUIAnimChangeEvent(PetAnimState state = PetAnimState::UIIdle)
        : GameEvent(std::string(TAG)), animState(state) {}
    PetAnimState animState;
};

class PetAnimsCtrl : public Component {
public:
    static void describe(Type<PetAnimsCtrl>& type);

    static constexpr std::string_view m_StateName = "AnimaState";
    static constexpr std::string_view m_SerialName = "RandomAnim";

    // The last announced animation; idling and being born leave it unchanged, so it can differ
    // from what `petAnimatorState` says.
    PetAnimState animState = PetAnimState::UIIdle;
    Ref<Animator> petAnimator;
    AnimatorState petAnimatorState = AnimatorState::Idle;
    int randomAnim = 0;

    void Init();
    void PlayTap();
    void PlayFeed();
    void PlayOnBoat();
    void PlayOutBoat();
    void PlayLevelUp();
    void PlayBorn();
    void OtherAnimaOver();
    void IdleOver();
    void ChangeAnimaState();
    void DispatchEvent();

protected:
    // The model has to be the first child by now; one added later needs another `Init`.
    void onCreated() override { Init(); }

private:
    void play(PetAnimState state, AnimatorState animator, int variant, bool announce);
};
