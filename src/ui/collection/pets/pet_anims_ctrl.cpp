/*
 * Drives the pet animator and tells listeners which animation started. The methods that start or
 * end an animation differ mainly in what they hand to `play`, which stores the state, writes both
 * animator parameters and then, if asked, dispatches the event. `Init` must have found an animator
 * on the first child; without one the fields and the event still change, but no animator is
 * driven.
 */
#include "ui/collection/pets/pet_anims_ctrl.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/logs/log.h"

void describe(Enum<PetAnimState>& e) {
    // Names go by position, so this order has to follow the enum's.
    e.sequence({"UIIdle", "UIIdle1", "UIIdle2", "Idle1", "Idle2", "BeTap1", "BeTap2", "Feed1", "Feed2",
                "Born", "OnBoat", "OutBoat", "LevelUp", "Hungry", "Jump", "Down", "Die"});
}

void PetAnimsCtrl::describe(Type<PetAnimsCtrl>& type) {
    type.method("PlayTap", &PetAnimsCtrl::PlayTap);
    type.method("PlayFeed", &PetAnimsCtrl::PlayFeed);
    type.method("PlayOnBoat", &PetAnimsCtrl::PlayOnBoat);
    type.method("PlayOutBoat", &PetAnimsCtrl::PlayOutBoat);
    type.method("PlayLevelUp", &PetAnimsCtrl::PlayLevelUp);
    type.method("PlayBorn", &PetAnimsCtrl::PlayBorn);
    type.method("OtherAnimaOver", &PetAnimsCtrl::OtherAnimaOver);
    type.method("IdleOver", &PetAnimsCtrl::IdleOver);
}
RIPPLE_TYPE(PetAnimsCtrl);

void PetAnimsCtrl::Init() {
    SceneObject* first = object().childCount() > 0 ? object().child(0) : nullptr;
    petAnimator = first ? first->getComponent<Animator>() : nullptr;
    if (!petAnimator) Log::d("petanimator is null ");
}

void PetAnimsCtrl::ChangeAnimaState() {
    Animator* animator = petAnimator.get();
    if (!animator) {
        Log::d("petAnimator is null");
        return;
    }
    animator->setInteger(m_StateName, static_cast<int>(petAnimatorState));
    animator->setInteger(m_SerialName, randomAnim);
}

void PetAnimsCtrl::DispatchEvent() {
    PetUIAnimChangeEvent event(animState);
    GameEventDispatcher::dispatcherEvent(&object(), event);
}

void PetAnimsCtrl::play(PetAnimState state, AnimatorState animator, int variant, bool announce) {
    animState = state;
    petAnimatorState = animator;
    randomAnim = variant;
    ChangeAnimaState();
    // Last, so a listener that looks at this component finds the new state already set.
    if (announce) DispatchEvent();
}

void PetAnimsCtrl::PlayTap() {
    const int variant = Random::range(0, 2);
    // `BeTap1` is 5 and `BeTap2` 6, so the random step must stay below 2; 7 would announce
    // `Feed1`.
    play(static_cast<PetAnimState>(static_cast<int>(PetAnimState::BeTap1) + Random::range(0, 2)),
         AnimatorState::Tap, variant, true);
}

void PetAnimsCtrl::PlayFeed() {
    // Feeding cannot restart itself; another play, such as `OtherAnimaOver`, must change the
    // animator state first.
    if (petAnimatorState == AnimatorState::Feed) return;
    const int variant = Random::range(0, 2);
    play(static_cast<PetAnimState>(static_cast<int>(PetAnimState::Feed1) + Random::range(0, 2)),
         AnimatorState::Feed, variant, true);
}

void PetAnimsCtrl::PlayOnBoat() { play(PetAnimState::OnBoat, AnimatorState::Boat, 0, true); }
void PetAnimsCtrl::PlayOutBoat() { play(PetAnimState::OutBoat, AnimatorState::Boat, 1, true); }
void PetAnimsCtrl::PlayLevelUp() { play(PetAnimState::LevelUp, AnimatorState::Upgrade, 0, true); }
// Being born keeps the last `animState` and announces nothing, as do the two returns to idle
// below.
void PetAnimsCtrl::PlayBorn() { play(animState, AnimatorState::Born, 0, false); }
void PetAnimsCtrl::OtherAnimaOver() { play(animState, AnimatorState::Idle, 0, false); }
void PetAnimsCtrl::IdleOver() { play(animState, AnimatorState::Idle, Random::range(1, 4), false); }
