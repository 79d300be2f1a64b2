/*
 * Advances three independent pieces once per frame: a fill amount, a sliding and fading graphic,
 * and a turning dial. The first two follow one pattern: a start method records both ends of the
 * run and enables the component, the update moves between them, and arrival disables it again. The
 * dial instead updates as long as it is enabled, and holds its angle after a stop by turning at
 * speed 0. Time comes from `Time::delta()`, but the DELTA fill and the speed growth of the TIME
 * slide advance by a fixed amount or factor per frame, so their pace depends on the frame rate.
 */
#include "ui/framework/anima/kq_frame_animas.h"

#include <cmath>

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"

void describe(Enum<TYPE>& e) { e.sequence({"TIME", "DELTA"}); }
void describe(Enum<SLIDEMODE>& e) { e.sequence({"TIME", "DISTANCE", "ACCELERATE"}); }
void describe(Enum<STATUS>& e) { e.sequence({"Intro", "Outro", "Hide", "Show"}); }

// ---------------------------------------------------------------- progress bar

void KqPbBarSprite::describe(Type<KqPbBarSprite>& type) {
    type.field("_tag", &KqPbBarSprite::_tag);
    type.field("delta", &KqPbBarSprite::delta);
    type.field("mShowType", &KqPbBarSprite::mShowType);
    type.field("progress", &KqPbBarSprite::progress);
    type.field("time", &KqPbBarSprite::time);
}
RIPPLE_TYPE(KqPbBarSprite);

void KqPbBarSprite::onCreated() { setFill(0); }

// Without an image the run still advances and raises its events; only the display is missing.
void KqPbBarSprite::setFill(float amount) {
    if (UiImage* image = progress.get()) image->fillAmount = amount;
}

float KqPbBarSprite::shown() const { return progress ? progress->fillAmount : 0.0f; }

void KqPbBarSprite::showByTime(float seconds, float from, float target) {
    // Raised before any member changes, so a listener still sees the values of the previous run.
    onStart(true);
    time = seconds;
    isIntentToShow = true;
    mCurTime = 0;
    if (from >= 0) {
        curAmount = from;
        setFill(from);
    }
    // A negative `from` reads the start off the image, or takes 0 without one, while `curAmount`
    // keeps its last value until the first update.
    fromAmount = from < 0 ? shown() : from;
    targetAmount = target;
    mShowType = TYPE::TIME;
    setEnabled(true);
}

void KqPbBarSprite::showByDelta(float step, float from, float target) {
    onStart(true);
    delta = step;
    isIntentToShow = true;
    mShowType = TYPE::DELTA;
    setEnabled(true);
    if (from >= 0) {
        curAmount = from;
        setFill(from);
    }
    fromAmount = from < 0 ? shown() : from;
    targetAmount = target;
}

void KqPbBarSprite::hideByTime(float seconds, float from, float target) {
    onStart(false);
    if (from > 0) {
        curAmount = from;
        setFill(from);
    }
    fromAmount = from < 0 ? shown() : from;
    targetAmount = target;
    isIntentToShow = false;
    if (seconds > 0) time = seconds;
    mCurTime = 0;
    mShowType = TYPE::TIME;
    setEnabled(true);
}

void KqPbBarSprite::hideByDelta(float step, float from, float target) {
    onStart(false);
    if (from > 0) {
        curAmount = from;
        setFill(from);
    }
    fromAmount = from < 0 ? shown() : from;
    targetAmount = target;
    isIntentToShow = false;
    if (step > 0) delta = step;
    mShowType = TYPE::DELTA;
    setEnabled(true);
}

void KqPbBarSprite::onUpdate() {
    // Tests the amount left by the previous frame, so the last step is displayed for a frame
    // before the run ends. Filling from 0 to 1 by 0.3 shows 0.3, 0.6, 0.9 and 1.2; the fifth
    // update finds 1.2 and finishes.
    const bool reached = isIntentToShow ? curAmount >= targetAmount : curAmount <= targetAmount;
    if (reached) {
        // Listeners of `onEnd` see the image at exactly the target.
        setFill(targetAmount);
        onEnd(isIntentToShow);
        setEnabled(false);
        setFill(curAmount);  // a step may have passed the target
        return;
    }
    if (mShowType == TYPE::DELTA) {
        // Not scaled by time: a step of 0.02 needs about 50 frames from 0 to 1, whatever their
        // length.
        curAmount += isIntentToShow ? delta : -delta;
    } else {
        mCurTime += Time::delta();
        // Interpolates from the recorded start, so errors do not add up: from 0.2 to 0.8 over 2 s,
        // 0.5 s gives 0.35. A time that is not positive goes straight to the target.
        curAmount = math::lerp(fromAmount, targetAmount, time > 0 ? mCurTime / time : 1.0f);
    }
    setFill(curAmount);
}

// ---------------------------------------------------------------- text slide-in

void KqTextSlideIn::describe(Type<KqTextSlideIn>& type) {
    type.field("endAlpha", &KqTextSlideIn::endAlpha);
    type.field("endPos", &KqTextSlideIn::endPos);
    type.field("maxSpeed", &KqTextSlideIn::maxSpeed);
    type.field("mSlideMode", &KqTextSlideIn::mSlideMode);
    type.field("resetOnEnable", &KqTextSlideIn::resetOnEnable);
    type.field("startAlpha", &KqTextSlideIn::startAlpha);
    type.field("startOnEnable", &KqTextSlideIn::startOnEnable);
    type.field("startPos", &KqTextSlideIn::startPos);
    type.field("startSpeed", &KqTextSlideIn::startSpeed);
    type.field("timeCount", &KqTextSlideIn::timeCount);
    type.field("timeToStart", &KqTextSlideIn::timeToStart);
    type.method("startIntro", &KqTextSlideIn::startIntro);
    type.method("startOutro", &KqTextSlideIn::startOutro);
}
RIPPLE_TYPE(KqTextSlideIn);

void KqTextSlideIn::onCreated() {
    // The distance and acceleration are worked out once, so later changes to the positions, speeds
    // or `timeCount` do not reach them.
    distance = glm::length(endPos - startPos);
    startTime = timeToStart;
    widget = getComponent<Graphic>();
    // Solves distance = startSpeed × t + acceleration × t² / 2 for the acceleration. A distance of
    // 100, a start speed of 20 and 2 s give (100 - 40) × 2 / 4 = 30, and 40 + 60 covers the 100
    // again.
    if (mSlideMode == SLIDEMODE::DISTANCE && timeCount > 0)
        slideAcceleration = (distance - startSpeed * timeCount) * 2 / (timeCount * timeCount);
    else if (mSlideMode == SLIDEMODE::TIME && timeCount > 0)
        slideAcceleration = (maxSpeed - startSpeed) / timeCount;
}

void KqTextSlideIn::onEnabled() {
    if (resetOnEnable) reset();
    if (startOnEnable)
        startIntro();
    else
        setEnabled(false);
}

// Restores the run's members without moving the object or changing its alpha. Only this and the
// creation arm the delay; the start methods leave `startTime` alone, so a replay without a reset
// begins at once.
void KqTextSlideIn::reset() {
    speed = startSpeed;
    oriPos = startPos;
    destPos = endPos;
    startTime = timeToStart;
    deltaTime = 0;
    oriAlpha = startAlpha;
    destAlpha = endAlpha;
    mStatus = STATUS::Hide;
}

void KqTextSlideIn::showAlpha(float alpha) {
    if (Graphic* g = widget.get()) g->displayAlpha = alpha;
}

void KqTextSlideIn::startIntro() {
    setEnabled(true);
    deltaTime = 0;
    oriPos = startPos;
    destPos = endPos;
    oriAlpha = startAlpha;
    destAlpha = endAlpha;
    mStatus = STATUS::Intro;
    speed = startSpeed;
    different = endPos - startPos;
    // Placed now and not at the first step, so that the object waits out the delay at its origin.
    object().setLocalPosition(oriPos);
    showAlpha(oriAlpha);
}

void KqTextSlideIn::startOutro() {
    setEnabled(true);
    oriPos = endPos;
    destPos = startPos;
    deltaTime = 0;
    oriAlpha = endAlpha;
    destAlpha = startAlpha;
    mStatus = STATUS::Outro;
    speed = -maxSpeed;
    different = startPos - endPos;
    object().setLocalPosition(oriPos);
    showAlpha(oriAlpha);
}

void KqTextSlideIn::onUpdate() {
    if (mStatus != STATUS::Intro && mStatus != STATUS::Outro) return;
    const float dt = Time::delta();
    // Delay frames do not count towards `deltaTime`, including the one on which the delay runs
    // out.
    if (startTime > 0) {
        startTime -= dt;
        return;
    }
    deltaTime += dt;
    // Stays 1 when there is no duration or no distance to divide by, which ends the slide at its
    // destination on this frame.
    float a = 1;
    if (mSlideMode == SLIDEMODE::TIME) {
        speed *= slideAcceleration + 1;  // a frame
        if (timeCount > 0) a = speed * deltaTime / timeCount;
    } else if (distance > 0) {
        // The covered share of the distance. With the start speed 20, acceleration 30 and distance
        // 100, one second gives (20 + 15) / 100 = 0.35. An outro runs the same curve from its own
        // origin.
        a = (deltaTime * startSpeed + deltaTime * deltaTime * slideAcceleration * 0.5f) / distance;
    }
    if (std::abs(a) >= 1) {
        // Sets the exact end values, since the last share rarely comes to exactly 1.
        object().setLocalPosition(destPos);
        showAlpha(destAlpha);
        mStatus = mStatus == STATUS::Outro ? STATUS::Hide : STATUS::Show;
        setEnabled(false);
        return;
    }
    object().setLocalPosition(math::lerp(oriPos, destPos, a));
    showAlpha(math::lerp(oriAlpha, destAlpha, a));
}

// ---------------------------------------------------------------- dial

void KqRotateGUI::describe(Type<KqRotateGUI>& type) {
    type.field("Axis", &KqRotateGUI::Axis);
    type.field("Speed", &KqRotateGUI::Speed);
    type.method("RotateFree", &KqRotateGUI::RotateFree);
    type.method("RotateTo", static_cast<void (KqRotateGUI::*)(float)>(&KqRotateGUI::RotateTo));
}
RIPPLE_TYPE(KqRotateGUI);

void KqRotateGUI::onCreated() {
    maxAngle = 360;
    // Kept because a stop sets `Speed` to 0 and the other calls may replace it; `RotateFree` and
    // the next enable restore it from here.
    origSpeed = Speed;
}

void KqRotateGUI::onEnabled() {
    angle = 0;
    freeRot = true;
    Speed = origSpeed;
    toAngle = 0;
}

// Leaves `angle` alone, so the dial turns on from where it stands.
void KqRotateGUI::RotateFree() {
    freeRot = true;
    Speed = origSpeed;
    maxAngle = 360;
}

void KqRotateGUI::RotateTo(float stopAngle) {
    freeRot = false;
    toAngle = stopAngle;
    rotatedAngle = 0;
    maxAngle = 360;
    if ((Speed > 0 && stopAngle < angle) || (Speed < 0 && stopAngle > angle)) greater = true;
}

void KqRotateGUI::RotateTo(float stopAngle, float newSpeed) {
    // Comes first, because the other overload reads the sign of `Speed` to tell which way the dial
    // turns.
    Speed = newSpeed;
    RotateTo(stopAngle);
}

float KqRotateGUI::RotateToAtLeastRound(float _angle, float newSpeed) {
    freeRot = false;
    Speed = newSpeed;
    toAngle = _angle;
    rotatedAngle = 0;
    if (_angle < 180) {
        // Raising the wrap limit lets `angle` pass 360 without dropping to 0. A request for 90
        // becomes 450, while 200 stays 200 under the limit already set.
        maxAngle = 720;
        toAngle = _angle + 360;
    }
    greater = false;
    return toAngle;
}

void KqRotateGUI::onUpdate() {
    const float s = Speed * Time::delta();
    angle += s;
    // A wrap drops the excess: with a limit of 360, a step from 359 by 3 lands on 0, not 2.
    if (angle < 0) angle = 360;
    if (angle > maxAngle) angle = 0;
    if (!freeRot) {
        if (greater) {
            if ((Speed > 0 && rotatedAngle < toAngle) || (Speed < 0 && rotatedAngle > toAngle))
                greater = false;
        } else if ((Speed > 0 && rotatedAngle >= toAngle) || (Speed < 0 && rotatedAngle <= toAngle)) {
            // Speed 0 holds the dial here and also keeps both stop conditions from matching again;
            // setting `angle` removes the overshoot of the last step.
            Speed = 0;
            angle = toAngle;
        }
    }
    rotatedAngle += s;
    object().setLocalRotation(math::angleAxis(angle, Axis));
}
