/*
 * Turns a requested state into a trigger, plus a variant number for some states, and sends both to
 * the figure's own animator and to an attached part's, so that the two stay in step. A request
 * first clears leftover triggers and, unless it is Build, also puts away the hammer and its
 * strikes. The frame update watches the figure's own animator alone and asks for the plain idle
 * once one of the listed states has played through.
 */
#include "ui/collection/role_stage/ui_role_animator.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "ui/collection/role_stage/role_anima_event.h"
#include "ui/home/build_effect.h"

void describe(Enum<AniState>& e) {
    e.value("Idle", AniState::Idle)
        .value("IdleSpecial", AniState::IdleSpecial)
        .value("Walk", AniState::Walk)
        .value("RunLeft", AniState::RunLeft)
        .value("RunRight", AniState::RunRight)
        .value("ChangeSpecialIdle", AniState::ChangeSpecialIdle)
        .value("SelectRole", AniState::SelectRole)
        .value("Appear", AniState::Appear)
        .value("Relive", AniState::Relive)
        .value("Success", AniState::Success)
        .value("Build", AniState::Build)
        .value("KaiChang", AniState::KaiChang);
}

void UIRoleAnimator::describe(Type<UIRoleAnimator>& type) {
    type.field("myAnimator", &UIRoleAnimator::myAnimator).required();
    type.field("animaEvent", &UIRoleAnimator::animaEvent);
    type.field("upLVAni", &UIRoleAnimator::upLVAni);
    type.field("buildEffect", &UIRoleAnimator::buildEffect);
    type.field("objChuiZi", &UIRoleAnimator::objChuiZi);
    type.field("IdleSpecial1", &UIRoleAnimator::IdleSpecial1);
    type.field("IdleSpecial2", &UIRoleAnimator::IdleSpecial2);
    type.field("IdleSpecial3", &UIRoleAnimator::IdleSpecial3);
    type.field("ChangeSpecialIdleList", &UIRoleAnimator::ChangeSpecialIdleList);
    type.field("SelectList", &UIRoleAnimator::SelectList);
    type.field("pfAani", &UIRoleAnimator::pfAani);
}
RIPPLE_TYPE(UIRoleAnimator);

namespace {
/// States that fall back to the plain idle once played through.
constexpr const char* kOnceStates[] = {"ChangeSpecialIdle1", "ChangeSpecialIdle2", "SelecrRole1",
                                       "SelecrRole2"};
// A trigger left set by an earlier request could still fire after the newer one, so `RefreshAnima`
// clears these first.
constexpr const char* kResetTriggers[] = {UIRoleAnimator::AniIdle,       UIRoleAnimator::AniIdleSpecial,
                                          UIRoleAnimator::AniWalk,       UIRoleAnimator::AniChangeSpecialIdle,
                                          UIRoleAnimator::AniSelectRole, UIRoleAnimator::AniAppear};
}  // namespace

void UIRoleAnimator::onCreated() {
    if (animaEvent) animaEvent = object().getComponentInChildren<RoleAnimaEvent>(Inactive::Include);
}

// A figure switched off in mid-build or during a level-up comes back with the hammer and the
// effect hidden.
void UIRoleAnimator::onEnabled() {
    idleType = 0;
    SetShowChuiZi(false);
    SetShowUpLVAni(false);
}

// Either animator may be missing; the other still gets the trigger.
void UIRoleAnimator::trigger(const char* name) {
    for (const Ref<Animator>& a : {myAnimator, pfAani})
        if (Animator* animator = a.get()) animator->setTrigger(name);
}

void UIRoleAnimator::integer(const char* name, int value) {
    for (const Ref<Animator>& a : {myAnimator, pfAani})
        if (Animator* animator = a.get()) animator->setInteger(name, value);
}

// An empty list gives variant 0. The draw's upper bound is exclusive, as the result indexes the
// list: two entries give position 0 or 1.
int UIRoleAnimator::pick(const std::vector<int>& list) {
    return list.empty() ? 0 : list[Random::range(0, static_cast<int>(list.size()))];
}

// A draw that repeats the last position moves on to the next, wrapping at the end: with count 3
// and last position 2, a draw of 2 becomes 0. With two entries the positions therefore alternate.
// A single entry has nothing to switch to and repeats; a count of 0 or less returns 0 and leaves
// the shared position as it was.
int UIRoleAnimator::nextChangeIndex(int count) {
    if (count <= 0) return 0;
    int index = Random::range(0, count);
    if (count > 1 && index == changeRoleSpecialAniIndex) index = (index + 1) % count;
    changeRoleSpecialAniIndex = index;
    return index;
}

void UIRoleAnimator::RefreshAnima(AniState aniState, int type) {
    for (const char* name : kResetTriggers)
        for (const Ref<Animator>& a : {myAnimator, pfAani})
            if (Animator* animator = a.get()) animator->resetTrigger(name);
    // Build returns before the hammer and the strikes are put away, so a hammer already shown
    // stays in hand through repeated build requests.
    if (aniState == AniState::Build) {
        trigger(AniBuild);
        return;
    }
    SetShowChuiZi(false);
    if (BuildEffect* strikes = buildEffect.get()) strikes->SetHideCZAni();
    switch (aniState) {
        case AniState::Idle:
            trigger(AniIdle);
            integer("IdleType", idleType);
            break;
        case AniState::IdleSpecial:
            trigger(AniIdleSpecial);
            // Type 1 draws from IdleSpecial2 and type 2 from IdleSpecial3; other values, 0
            // included, use IdleSpecial1. With the default lists, type 2 sends 2.
            integer("IdleSpecialType", pick(type == 1   ? IdleSpecial2
                                            : type == 2 ? IdleSpecial3
                                                        : IdleSpecial1));
            break;
        case AniState::ChangeSpecialIdle:
            trigger(AniChangeSpecialIdle);
            // With an empty list the trigger still goes out, but no new variant number is sent.
            if (!ChangeSpecialIdleList.empty())
                integer(
                    "ChangeSpecialIdleType",
                    ChangeSpecialIdleList[nextChangeIndex(static_cast<int>(ChangeSpecialIdleList.size()))]);
            idleType = 0;
            break;
        case AniState::SelectRole:
            trigger(AniSelectRole);
            integer("SelectRoleType", pick(SelectList));
            idleType = 0;
            break;
        case AniState::Appear:
            trigger(AniAppear);
            integer("AppearType", type);
            break;
        case AniState::Walk:
            trigger(AniWalk);
            break;
        case AniState::RunLeft:
            trigger(AniRunLeft);
            break;
        case AniState::RunRight:
            trigger(AniRunRight);
            break;
        case AniState::Relive:
            trigger(AniRelive);
            break;
        case AniState::Success:
            trigger(AniSuccess);
            break;
        case AniState::KaiChang:
            trigger(KaiChang);
            break;
        default:
            break;
    }
}

// A normalized time above 1 means the clip has run once in full, so 0.98 waits and 1.02 falls
// back. The idle is requested again each frame until the animator reports another state.
void UIRoleAnimator::onUpdate() {
    Animator* animator = myAnimator.get();
    if (!animator) return;
    AnimatorStateInfo state = animator->currentState();
    for (const char* name : kOnceStates)
        if (state.isName(name) && state.normalizedTime > 1) {
            idleType = 0;
            RefreshAnima(AniState::Idle, 0);
            return;
        }
}

void UIRoleAnimator::SetShowChuiZi(bool show) {
    if (SceneObject* hammer = objChuiZi.get()) hammer->setActive(show);
}

void UIRoleAnimator::SetShowUpLVAni(bool show) {
    if (SceneObject* effect = upLVAni.get()) effect->setActive(show);
}

// Without an event receiver the callback is dropped, but the strikes are still put away.
void UIRoleAnimator::SetBuildAnimaCallBack(CallBack_Void_I callBack) {
    if (RoleAnimaEvent* events = animaEvent.get()) events->SetBuildAniEvent(std::move(callBack));
    if (BuildEffect* strikes = buildEffect.get()) strikes->SetHideCZAni();
}
