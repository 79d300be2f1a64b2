/*
 * Runs the phase machine that every kind of animation shares, and a group that drives several
 * animations at once. Starting an intro or outro sets the status, lets the kind place its object
 * and reports through `callback`; the fixed step then moves the kind until it calls `stop`, which
 * turns INTRO into SHOW and OUTRO into HIDE. Once at rest, the same fixed step works through the
 * end timer, the automatic outro, the hiding and the disabling. A group passes its calls on to its
 * members and, while `onGroupEvent` has listeners, derives its own status from their reports.
 */
#include "ui/framework/anima/kq_animation.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/type.h"

void describe(Enum<AnimaStatus>& e) { e.sequence({"SHOW", "INTRO", "HIDE", "OUTRO"}); }
void describe(Enum<AnimaType>& e) { e.sequence({"ALPHA", "SCALE", "POSITION", "SLIDEBOUNCE", "SCALEBOUND"}); }
void describe(Enum<CURVE>& e) { e.sequence({"LINE", "LN", "CONIC", "COS"}); }

void KqAnimation::describe(Type<KqAnimation>& type) {
    type.field("autoEnabled", &KqAnimation::autoEnabled);
    type.field("disableAfterIntro", &KqAnimation::disableAfterIntro);
    type.field("disableAfterOutro", &KqAnimation::disableAfterOutro);
    type.field("hideAfterFinish", &KqAnimation::hideAfterFinish);
    type.field("hideAfterIntro", &KqAnimation::hideAfterIntro);
    type.field("mCurve", &KqAnimation::mCurve);
    type.field("removeAnimaAfterFinished", &KqAnimation::removeAnimaAfterFinished);
    type.field("startOnDisable", &KqAnimation::startOnDisable);
    type.field("startOnEnable", &KqAnimation::startOnEnable);
    type.field("Tag", &KqAnimation::Tag);
    type.field("target", &KqAnimation::target);
    type.field("timerToEnd", &KqAnimation::timerToEnd);
    type.field("timeToShow", &KqAnimation::timeToShow);
    type.method("startOutro", &KqAnimation::startOutro);
    type.method("reset", &KqAnimation::reset);
    type.method("stop", &KqAnimation::stop);
}
RIPPLE_TYPE(KqAnimation);

void KqAnimation::onCreatedHook() {
    mType = getAnimaType();
    target = object();
    mTrans = target;
    mStartTime = timeToShow;
    onAwake();
}

// A target bound earlier stays; only an empty one falls back to the component's own object.
// `mTrans` is set with it because the kinds reach the object through `trans()`.
void KqAnimation::takeOwnTarget() {
    if (target) return;
    target = object();
    mTrans = target;
}

void KqAnimation::bindTarget(const Ref<SceneObject>& newTarget) {
    target = newTarget;
    mTrans = newTarget;
}

void KqAnimation::onEnabled() {
    if (startOnEnable && autoEnabled) {
        // The reset arms the show delay again, which `startIntro` alone does not do.
        reset();
        startIntro(false);
    }
}

void KqAnimation::onDisabled() {
    if (startOnDisable && autoEnabled) startOutro();
}

void KqAnimation::reset() {
    mEndTime = timerToEnd;
    stopAtEnd = timerToEnd > 0;
    mStartTime = timeToShow;
}

void KqAnimation::startIntro(bool) {
    mEndTime = timerToEnd;
    stopAtEnd = timerToEnd > 0;
    takeOwnTarget();
    if (!target->activeSelf()) target->setActive(true);
    mStatus = AnimaStatus::INTRO;
    // Must come before `setEnabled`: the base version clears `autoEnabled`, without which an
    // enable under `startOnEnable` would reset and start the intro a second time.
    onAnimaStart();
    if (!enabled()) setEnabled(true);
    callback(this, true, false);
}

void KqAnimation::startOutro() {
    takeOwnTarget();
    mStatus = AnimaStatus::OUTRO;
    onAnimaStart();
    if (!enabled()) setEnabled(true);
    callback(this, false, false);
}

void KqAnimation::stop() {
    // A stop at rest changes no status but still runs the end hook and reports a finish, with SHOW
    // counted as an intro and HIDE as an outro.
    const bool intro = mStatus == AnimaStatus::INTRO || mStatus == AnimaStatus::SHOW;
    if (mStatus == AnimaStatus::INTRO) mStatus = AnimaStatus::SHOW;
    if (mStatus == AnimaStatus::OUTRO) mStatus = AnimaStatus::HIDE;
    // The status has already moved on, so an override sees SHOW or HIDE here and not the phase
    // that ended.
    onAnimationEnd();
    if (removeAnimaAfterFinished) destroy(*this);
    callback(this, intro, true);
}

void KqAnimation::onFixedUpdate() {
    const float dt = Time::delta();
    // The delay holds back movement only: the object already stands at the start of its phase.
    // With 0.05 s left and steps of 0.02 s, the third step reaches 0 and raises `onTimeReach`;
    // movement begins on the fourth.
    if (mStartTime > 0) {
        mStartTime = std::max(0.0f, mStartTime - dt);
        // The clamp above yields an exact 0, so this equality holds once for each delay.
        if (mStartTime == 0) onTimeReach(this, true);
        return;
    }
    deltaTime += dt;
    if (mStatus == AnimaStatus::INTRO || mStatus == AnimaStatus::OUTRO) {
        onUpdate(dt);
        return;
    }
    // Counts only at rest, so the length of the intro does not shorten the hold. `startIntro` arms
    // it again.
    if (mEndTime > 0) {
        mEndTime = std::max(0.0f, mEndTime - dt);
        if (mEndTime == 0) onTimeReach(this, false);
        return;
    }
    if (mStatus == AnimaStatus::SHOW) {
        if (stopAtEnd) {
            startOutro();
            // Returning here keeps the disabling below from switching off the outro that has just
            // begun.
            return;
        }
        if (hideAfterIntro) object().setActive(false);
        if (disableAfterIntro) setEnabled(false);
    } else if (hideAfterFinish) {
        object().setActive(false);
    }
    if (enabled() && disableAfterOutro) setEnabled(false);
    // Set last, so that the hiding and disabling after a phase cannot start an outro through
    // `onDisabled`.
    autoEnabled = true;
}

// ---------------------------------------------------------------- groups

void KqAnimaGroup::describe(Type<KqAnimaGroup>& type) {
    type.base<KqAnimation>();
    type.field("animations", &KqAnimaGroup::animations);
    type.field("startBaseOnGroup", &KqAnimaGroup::startBaseOnGroup);
}
RIPPLE_TYPE(KqAnimaGroup);

// The base creation does not run here: an empty target is filled by the first start, and the show
// delay is armed by `reset`.
void KqAnimaGroup::onCreatedHook() {
    for (const Ref<KqAnimation>& member : animations) {
        KqAnimation* m = member.get();
        if (!m) continue;
        m->callback.add(this, &KqAnimaGroup::onAnima);
        if (startBaseOnGroup) {
            m->startOnEnable = false;
            m->startOnDisable = false;
            m->disableAfterOutro = true;
        }
    }
}

// Pairs with the `add` at creation; a member that outlives the group would otherwise report to a
// destroyed object.
void KqAnimaGroup::Destroy() {
    for (const Ref<KqAnimation>& member : animations)
        if (KqAnimation* m = member.get()) m->callback.remove(this, &KqAnimaGroup::onAnima);
}

void KqAnimaGroup::reset() {
    KqAnimation::reset();
    // The condition assigns and then tests: it records the member in `item` and skips empty
    // references.
    for (const Ref<KqAnimation>& member : animations)
        if ((item = member)) member->reset();
}

void KqAnimaGroup::startIntro(bool force) {
    KqAnimation::startIntro(false);
    // Set before the members start, because their reports reach `onAnima` during the loop and pass
    // this value on.
    intentToShow = true;
    for (const Ref<KqAnimation>& member : animations)
        if ((item = member)) member->startIntro(force);
}

void KqAnimaGroup::startOutro() {
    KqAnimation::startOutro();
    intentToShow = false;
    for (const Ref<KqAnimation>& member : animations)
        if ((item = member)) member->startOutro();
}

void KqAnimaGroup::stop() {
    KqAnimation::stop();
    for (const Ref<KqAnimation>& member : animations)
        if ((item = member)) member->stop();
}

void KqAnimaGroup::onAnima(KqAnimation*, bool, bool) {
    // Without a listener the counting is skipped, and `mStatus` keeps what the group's own start
    // or stop gave it.
    if (onGroupEvent.empty()) return;
    int show = 0, intros = 0, hide = 0, outros = 0;
    for (const Ref<KqAnimation>& member : animations) {
        const KqAnimation* m = member.get();
        if (!m) continue;
        switch (m->mStatus) {
            case AnimaStatus::SHOW:
                ++show;
                break;
            case AnimaStatus::INTRO:
                ++intros;
                break;
            case AnimaStatus::HIDE:
                ++hide;
                break;
            case AnimaStatus::OUTRO:
                ++outros;
                break;
        }
    }
    // A playing member outranks resting ones, and an intro outranks an outro. One member in OUTRO
    // and two in SHOW give OUTRO; one in SHOW and two in HIDE give SHOW. HIDE remains when nobody
    // plays or is shown, or the list has no members.
    mStatus = intros > 0   ? AnimaStatus::INTRO
              : outros > 0 ? AnimaStatus::OUTRO
              : show > 0   ? AnimaStatus::SHOW
                           : AnimaStatus::HIDE;
    onGroupEvent(this, intentToShow, intros, outros, show, hide);
}
