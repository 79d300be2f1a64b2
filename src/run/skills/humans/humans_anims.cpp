/*
 * Drives a model's named clips as a small state machine, advanced once per update. onStart finds
 * the Animation and pushes the configured speeds and wrap modes into it; from then on onUpdate
 * picks one mode method by HumansState. Each mode that plays something keeps its own step (CGID,
 * PlayID or RideAnimID), requests that step's clip again on every update, and moves on when
 * clipProgress shows that enough loops have gone by. This relies on a repeated crossFade not
 * restarting a clip that is already playing.
 */
#include "run/skills/humans/humans_anims.h"

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"

// The names follow the enumerators' values from 0 to 3, so a new state has to take the same place
// in both lists.
void describe(Enum<humansState>& e) { e.sequence({"CG", "Game", "Over", "RideShark"}); }

void allanims::describe(Type<allanims>& type) {
    type.field("Idle_01", &allanims::Idle_01);
    type.field("Idle_01Value", &allanims::Idle_01Value);
    type.field("Idle_02", &allanims::Idle_02);
    type.field("Idle_02Value", &allanims::Idle_02Value);
    type.field("Idle_03", &allanims::Idle_03);
    type.field("Idle_03Value", &allanims::Idle_03Value);
    type.field("Idle_04", &allanims::Idle_04);
    type.field("Idle_04Value", &allanims::Idle_04Value);
    type.field("Jump", &allanims::Jump);
    type.field("JumpValue", &allanims::JumpValue);
    type.field("Down", &allanims::Down);
    type.field("DownValue", &allanims::DownValue);
    type.field("GetMoney", &allanims::GetMoney);
    type.field("GetMoneyValue", &allanims::GetMoneyValue);
    type.field("Beaten_01", &allanims::Beaten_01);
    type.field("Beaten_01Value", &allanims::Beaten_01Value);
    type.field("Beaten_02", &allanims::Beaten_02);
    type.field("Beaten_02Value", &allanims::Beaten_02Value);
    type.field("Die", &allanims::Die);
    type.field("DieValue", &allanims::DieValue);
}
RIPPLE_TYPE(allanims);

void CGAnims::describe(Type<CGAnims>& type) {
    type.field("CG", &CGAnims::CG);
    type.field("CGValue", &CGAnims::CGValue);
    type.field("CGIdle", &CGAnims::CGIdle);
    type.field("CGIdleValue", &CGAnims::CGIdleValue);
}
RIPPLE_TYPE(CGAnims);

void RideAnims::describe(Type<RideAnims>& type) {
    type.field("RideIdle", &RideAnims::RideIdle);
    type.field("RideIdleValue", &RideAnims::RideIdleValue);
    type.field("Ride02", &RideAnims::Ride02);
    type.field("Ride02Value", &RideAnims::Ride02Value);
    type.field("Ride03", &RideAnims::Ride03);
    type.field("Ride03Value", &RideAnims::Ride03Value);
}
RIPPLE_TYPE(RideAnims);

// The settings are stored on the clip's state, which is why AnimSet runs just once, at start, and
// the later cross-fades pass no speed. A value changed after that is not picked up.
void applyAnimValue(Animation& anim, const std::string& name, const animValue& value) {
    if (name.empty()) return;
    if (AnimationState* state = anim.state(name)) {
        state->speed = value.speed;
        state->wrapMode = static_cast<WrapMode>(value.wrapMode);
    }
}

// The result counts loops: 0.5 is halfway through the first pass and 2.3 is in the third, so
// callers test for > 1 to detect one full pass. Returning 0 for an absent clip keeps such tests
// false.
float clipProgress(const Animation& anim, const std::string& name) {
    if (name.empty()) return 0;
    const AnimationState* state = anim.state(name);
    return state ? state->normalizedTime() : 0;
}

void HumansAnims::describe(Type<HumansAnims>& type) {
    type.field("Self", &HumansAnims::Self);
    type.field("HumansState", &HumansAnims::HumansState);
    type.field("PlayID", &HumansAnims::PlayID);
    type.field("Anim", &HumansAnims::Anim);
    type.field("CGAnim", &HumansAnims::CGAnim);
    type.field("RideAnim", &HumansAnims::RideAnim);
    type.field("Idle_01Time", &HumansAnims::Idle_01Time);
}
RIPPLE_TYPE(HumansAnims);

void HumansAnims::onStart() {
    // A reference that is already set wins; the component on the same object is the fallback.
    if (!Self) Self = getComponent<Animation>();
    AnimSet();
}

void HumansAnims::AnimSet() {
    Animation* anim = Self.get();
    if (!anim) return;
    const allanims& a = Anim;
    // Pointers to the members avoid copying the strings and values. Unset clips can stay in the
    // list because applyAnimValue returns on an empty name.
    for (const auto& [name, value] : {std::pair{&a.Idle_01, &a.Idle_01Value},
                                      {&a.Idle_02, &a.Idle_02Value},
                                      {&a.Idle_03, &a.Idle_03Value},
                                      {&a.Idle_04, &a.Idle_04Value},
                                      {&a.Jump, &a.JumpValue},
                                      {&a.Down, &a.DownValue},
                                      {&a.GetMoney, &a.GetMoneyValue},
                                      {&a.Beaten_01, &a.Beaten_01Value},
                                      {&a.Beaten_02, &a.Beaten_02Value},
                                      {&a.Die, &a.DieValue},
                                      {&CGAnim.CG, &CGAnim.CGValue},
                                      {&CGAnim.CGIdle, &CGAnim.CGIdleValue},
                                      {&RideAnim.RideIdle, &RideAnim.RideIdleValue},
                                      {&RideAnim.Ride02, &RideAnim.Ride02Value},
                                      {&RideAnim.Ride03, &RideAnim.Ride03Value}})
        applyAnimValue(*anim, *name, *value);
}

void HumansAnims::onUpdate() {
    // The mode methods dereference Self without a test of their own and depend on this one.
    if (!Self) return;
    switch (HumansState) {
        case humansState::CG:
            CGMode();
            break;
        case humansState::Game:
            GameMode();
            break;
        case humansState::RideShark:
            RideSharkMode();
            break;
        case humansState::Over:
            OverMode();
            break;
    }
}

void HumansAnims::CGMode() {
    Animation& anim = *Self;
    if (!CGAnim.CG.empty() && CGID == 0) anim.crossFade(CGAnim.CG, 0.01f);
    // Without an idle the step stays at 0 and the cut-scene clip keeps being requested.
    if (CGAnim.CGIdle.empty()) return;
    // At a progress of 1.02, for example, the step becomes 1 and the fade into the idle starts in
    // this same update, because the test for 1 comes after this line.
    if (clipProgress(anim, CGAnim.CG) > 1) CGID = 1;
    if (CGID == 1) anim.crossFade(CGAnim.CGIdle, 0.01f);
}

void HumansAnims::RideSharkMode() {
    Animation& anim = *Self;
    const RideAnims& r = RideAnim;
    if (r.RideIdle.empty()) return;
    if (RideAnimID == 0) anim.crossFade(r.RideIdle, 0.01f);
    // The upper bound is exclusive: once the idle has gone round twice this draws 1 for Ride02 or
    // 2 for Ride03.
    if (clipProgress(anim, r.RideIdle) > 2) RideAnimID = Random::range(1, 3);
    // If the drawn variation has no clip, nothing is faded in and the ride idle simply goes on.
    if (RideAnimID == 2 && !r.Ride03.empty()) anim.crossFade(r.Ride03, 0.01f);
    if (RideAnimID == 1 && !r.Ride02.empty()) anim.crossFade(r.Ride02, 0.01f);
    // An unset variation reports 0 and cannot end the step. A finished one sends the ride back to
    // its idle on the next update.
    if (clipProgress(anim, r.Ride02) > 1 || clipProgress(anim, r.Ride03) > 1) RideAnimID = 0;
}

std::string HumansAnims::clipOf(int code, float& fade) const {
    // Each play code's clip and the cross-fade into it, seconds.
    struct Play {
        int code;
        std::string allanims::*clip;
        float fade;
    };
    // Entries point to members of allanims rather than to strings, so one constant table serves
    // all instances and the name is read from this object's Anim. Code 11, for example, yields
    // Anim.Jump and a fade of 0.1.
    static constexpr Play kPlays[] = {
        {kIdle1, &allanims::Idle_01, 0.4f},      {kIdle2, &allanims::Idle_02, 0.2f},
        {kIdle3, &allanims::Idle_03, 0.2f},      {kIdle4, &allanims::Idle_04, 0.2f},
        {kJump, &allanims::Jump, 0.1f},          {kDown, &allanims::Down, 0.1f},
        {kMoney, &allanims::GetMoney, 0.2f},     {kBeaten1, &allanims::Beaten_01, 0.01f},
        {kBeaten2, &allanims::Beaten_02, 0.01f}, {kDie, &allanims::Die, 0.01f},
    };
    for (const Play& play : kPlays) {
        if (play.code != code) continue;
        fade = play.fade;
        return Anim.*play.clip;
    }
    // The fade is left untouched here, so the caller gives it a value beforehand.
    return {};
}

void HumansAnims::GameMode() {
    Animation& anim = *Self;
    if (!HasDie) {
        float fade = 0;
        const std::string clip = clipOf(PlayID, fade);
        if (!clip.empty()) anim.crossFade(clip, fade);
        const bool through = !clip.empty() && clipProgress(anim, clip) > 1;
        if (through) {
            switch (PlayID) {
                case kIdle2:
                case kIdle3:
                case kIdle4:
                    // All four idles are candidates, so the one that just ended may come up again.
                    PlayID = Random::range(kIdle1, kIdle4 + 1);
                    break;
                case kJump:
                case kMoney:
                case kBeaten1:
                case kBeaten2:
                    PlayID = kIdle1;
                    break;
                case kDown: {
                    PlayerControl* player = PlayerControl::Instance();
                    // The crouch is held past its first pass for as long as the character rolls. A
                    // missing player or character counts as not rolling, so the crouch still ends.
                    const bool rolling = player && player->character && player->character->isRoll;
                    if (!rolling) PlayID = Random::range(kIdle1, kIdle4 + 1);
                    break;
                }
                // The first idle has its own loop limit below, and the death code stays in place
                // until the death is closed.
                default:
                    break;
            }
        }
        // With the default limit of 2, a progress of 2.3 draws code 2, 3 or 4; the first idle is
        // left out so that a change is certain.
        if (PlayID == kIdle1 && clipProgress(anim, Anim.Idle_01) > Idle_01Time)
            PlayID = Random::range(kIdle2, kIdle4 + 1);
    }
    if (!Anim.Die.empty() && clipProgress(anim, Anim.Die) > 1) die();
}

// Closes a death whose clip has played through. Rewinding the clip keeps GameMode's progress test
// from still being true when the model is shown again, and HasDie stops it from fading or choosing
// further clips.
void HumansAnims::die() {
    object().setActive(false);
    if (Animation* anim = Self.get()) {
        if (AnimationState* state = anim->state(Anim.Die)) state->time = 0;
    }
    PlayID = kIdle1;
    HasDie = true;
}

// Does the same clean-up without waiting for the clip to finish, and only while the death code is
// current. It does not set HasDie, so a death ended here does not by itself stop GameMode from
// playing clips later.
void HumansAnims::CheckState() {
    if (!Anim.Die.empty() && PlayID == kDie) {
        object().setActive(false);
        if (Animation* anim = Self.get())
            if (AnimationState* state = anim->state(Anim.Die)) state->time = 0;
        PlayID = kIdle1;
    }
}
