/*
 * Turns an object, or carries it round a centre, by adding up a speed over the elapsed time. A
 * start sets the speed and prepares the phase; each update advances the angle, holds it at its
 * limits and writes the pose to the object. What happens at a limit sets the kinds apart: one-way
 * turns stop, the swing and the shake reverse, and the orbit stops by the angle covered or, if
 * asked, by its radius. Speeds and angles live in fields between updates, so what a start leaves
 * unset carries over from the run before.
 */
#include "ui/framework/anima/kq_turn_animas.h"

#include <cmath>

#include "engine/data/type.h"
#include "engine/math/rotation.h"

// ---------------------------------------------------------------- one-way turns

void KqRotateAnima::describe(Type<KqRotateAnima>& type) {
    type.base<KqAnimation>();
    type.field("accelerate", &KqRotateAnima::accelerate);
    type.field("direct", &KqRotateAnima::direct);
    type.field("rotateAngle", &KqRotateAnima::rotateAngle);
    type.field("startSpeed", &KqRotateAnima::startSpeed);
}
RIPPLE_TYPE(KqRotateAnima);

void KqRotateAnima::onAnimaStart() {
    KqAnimation::onAnimaStart();
    // An outro reverses the speed the last run ended with, not startSpeed, so speed built up by
    // the acceleration carries over.
    mCurSpeed = mStatus == AnimaStatus::OUTRO ? -mCurSpeed : startSpeed;
    mCurAngle = 0;
}

void KqRotateAnima::onUpdate(float dt) {
    mDeltaTime = dt;
    // The acceleration keeps its sign in both phases: a positive one speeds up a forward turn and
    // slows a reversed one.
    mCurSpeed += accelerate * dt;
    mCurAngle += mCurSpeed * dt;
    // Holds an overshoot at the limit: with a rotateAngle of 180, 176 plus a step of 9 shows 180,
    // not 185, and the turn stops. The test ignores the sign, so a turn through negative angles
    // also ends at the positive limit, which is the same pose for 180 degrees.
    if (std::abs(mCurAngle) > rotateAngle) mCurAngle = rotateAngle;
    if (SceneObject* t = trans()) t->setLocalEulerAngles(mCurAngle * direct);
    if (mCurAngle >= rotateAngle) stop();
}

void CardAnima::describe(Type<CardAnima>& type) {
    type.base<KqAnimation>();
    type.field("accelerate", &CardAnima::accelerate);
    type.field("direct", &CardAnima::direct);
    type.field("rotateAngle", &CardAnima::rotateAngle);
    type.field("startSpeed", &CardAnima::startSpeed);
}
RIPPLE_TYPE(CardAnima);

void CardAnima::onAnimaStart() {
    KqAnimation::onAnimaStart();
    mCurSpeed = mStatus == AnimaStatus::OUTRO ? -mCurSpeed : startSpeed;
    mCurAngle = 0;
    // Arms the halfway report again, as it is given once a run.
    temp = false;
}

void CardAnima::onUpdate(float dt) {
    mDeltaTime = dt;
    mCurSpeed += accelerate * dt;
    mCurAngle += mCurSpeed * dt;
    // Taken before the angle is changed below, so both tests see how far the step really went.
    tempAngle = std::abs(mCurAngle);
    if (tempAngle > rotateAngle) {
        mCurAngle = rotateAngle;
        if (mHalfEvent) mHalfEvent(2);
    }
    // In an intro with a rotateAngle of 180, a step from 85 to 97 is shown at 90 and reports 1.
    // The next step goes on from 90, so the 7 degrees are dropped, and `temp` keeps the report
    // from repeating.
    if (!temp && tempAngle >= rotateAngle * 0.5f) {
        // Edge-on exactly in the step that reports it, so the face can change unseen.
        mCurAngle = rotateAngle * 0.5f;
        if (mHalfEvent) mHalfEvent(1);
        temp = true;
    }
    if (SceneObject* t = trans()) t->setLocalEulerAngles(mCurAngle * direct);
    // Tests the angle shown, not tempAngle, so a step pulled back to halfway does not end the
    // turn.
    if (mCurAngle >= rotateAngle) stop();
}

// ---------------------------------------------------------------- swing

void KqRotateRevertAnima::describe(Type<KqRotateRevertAnima>& type) {
    type.base<KqAnimation>();
    type.field("accelerate", &KqRotateRevertAnima::accelerate);
    type.field("direct", &KqRotateRevertAnima::direct);
    type.field("endAngle", &KqRotateRevertAnima::endAngle);
    type.field("loop", &KqRotateRevertAnima::loop);
    type.field("startAngle", &KqRotateRevertAnima::startAngle);
    type.field("startSpeed", &KqRotateRevertAnima::startSpeed);
}
RIPPLE_TYPE(KqRotateRevertAnima);

// mCurAngle is not set here, so the swing goes on from the angle it holds. Without `loop`, an
// angle still below startAngle after the first step stops the swing at once.
void KqRotateRevertAnima::onAnimaStart() {
    KqAnimation::onAnimaStart();
    mCurSpeed = startSpeed;
    mDeltaTime = 0;
}

void KqRotateRevertAnima::onUpdate(float dt) {
    mDeltaTime = dt;
    // Added with the same sign both ways: a positive value speeds up the way out and slows the way
    // back.
    mCurSpeed += accelerate * dt;
    mCurAngle += mCurSpeed * dt;
    if (mCurAngle > endAngle) {
        mCurAngle = endAngle;
        // The phase flips in place, without a new start. The speed returns to the size of
        // startSpeed, so acceleration does not pile up from swing to swing. With an endAngle of
        // 30, a step to 33 is held at 30 and the next one heads back.
        mStatus = AnimaStatus::OUTRO;
        mCurSpeed = -startSpeed;
    } else if (mCurAngle < startAngle) {
        // Without `loop`, passing startAngle completes a single swing out and back; with it, this
        // is just the other turning point.
        if (!loop) {
            stop();
        } else {
            mCurAngle = startAngle;
            mStatus = AnimaStatus::INTRO;
            mCurSpeed = startSpeed;
        }
    }
    if (SceneObject* t = trans()) t->setLocalEulerAngles(mCurAngle * direct);
}

// ---------------------------------------------------------------- shake

void KqShakeAnima::describe(Type<KqShakeAnima>& type) {
    type.base<KqAnimation>();
    type.field("angleAfterOutro", &KqShakeAnima::angleAfterOutro);
    type.field("direction", &KqShakeAnima::direction);
    type.field("maxAngle", &KqShakeAnima::maxAngle);
    type.field("minAngle", &KqShakeAnima::minAngle);
    type.field("startSpeed", &KqShakeAnima::startSpeed);
    type.field("timeBeteenTimes", &KqShakeAnima::timeBeteenTimes);
    type.field("timeBetween", &KqShakeAnima::timeBetween);
}
RIPPLE_TYPE(KqShakeAnima);

void KqShakeAnima::onAnimaStart() {
    KqAnimation::onAnimaStart();
    mCurSpeed = startSpeed;
    // The dot product picks out the angle about a unit axis: angles (0, 0, 15) with direction (0,
    // 0, 1) give 15. The shake thus starts from the object's present pose.
    if (SceneObject* t = trans()) mCurAngle = glm::dot(t->localEulerAngles(), direction);
}

void KqShakeAnima::onUpdate(float dt) {
    mDeltaTime = dt;
    SceneObject* t = trans();
    // A rest shows the object at angle 0 but leaves mCurAngle at the limit it hit, with the speed
    // already reversed, so the shake resumes from that limit.
    if (mTimeBetween > 0) {
        mTimeBetween -= dt;
        if (t) t->setLocalRotation(math::angleAxis(0, direction));
        return;
    }
    mCurAngle += dt * mCurSpeed;
    bool bound = false;
    // Holding the angle at the limit matters for the reversal: left outside, it could still be out
    // after the next step and flip the speed again.
    if (mCurAngle > maxAngle) {
        mCurAngle = maxAngle;
        bound = true;
    } else if (mCurAngle < minAngle) {
        mCurAngle = minAngle;
        bound = true;
    }
    if (bound) {
        mCurSpeed = -mCurSpeed;
        // Counts the reversals between rests. With timeBeteenTimes at 3, the three reversals after
        // a rest bring the count to 0 and the fourth starts the next rest.
        if (mTimeBetweenTimes > 0) {
            mTimeBetweenTimes -= 1;
        } else {
            mTimeBetween = timeBetween;
            mTimeBetweenTimes = static_cast<float>(timeBeteenTimes);
        }
    }
    if (t) t->setLocalRotation(math::angleAxis(mCurAngle, direction));
}

// Plays no way back, and is the one place here that ends the shake, as onUpdate never stops it.
// The final rotation comes after stop(), so it is the pose that stays.
void KqShakeAnima::startOutro() {
    stop();  // an intro thus ends shown
    if (SceneObject* t = trans()) t->setLocalRotation(math::angleAxis(angleAfterOutro, direction));
}

// ---------------------------------------------------------------- orbit

void KqRoundAnima::describe(Type<KqRoundAnima>& type) {
    type.base<KqAnimation>();
    type.field("accelerate", &KqRoundAnima::accelerate);
    type.field("angleCount", &KqRoundAnima::angleCount);
    type.field("isClockwise", &KqRoundAnima::isClockwise);
    type.field("maxRadio", &KqRoundAnima::maxRadio);
    type.field("minRadio", &KqRoundAnima::minRadio);
    type.field("origon", &KqRoundAnima::origon);
    type.field("radio", &KqRoundAnima::radio);
    type.field("radioAccelerate", &KqRoundAnima::radioAccelerate);
    type.field("rotateSpeed", &KqRoundAnima::rotateSpeed);
    type.field("startAngle", &KqRoundAnima::startAngle);
    type.field("stopBaseOnRadio", &KqRoundAnima::stopBaseOnRadio);
    type.field("tag1", &KqRoundAnima::tag1);
    type.field("tag2", &KqRoundAnima::tag2);
    type.field("useTag", &KqRoundAnima::useTag);
    type.field("xRate", &KqRoundAnima::xRate);
    type.field("yRate", &KqRoundAnima::yRate);
}
RIPPLE_TYPE(KqRoundAnima);

void KqRoundAnima::onAwake() {
    // Without useTag, or with neither marker set, the configured centre and radius stand.
    if (!useTag || (!tag1 && !tag2)) return;
    // A missing marker stands where the other does: a radius of 0, raised to the minimum.
    const glm::vec3 a = tag1 ? tag1->localPosition() : tag2->localPosition();
    const glm::vec3 b = tag2 ? tag2->localPosition() : a;
    // The markers are the two ends of a diameter: (0, 0) and (100, 0) give the centre (50, 0) and
    // a radius of 50. These are local positions, so the markers have to share the orbiting
    // object's parent space.
    origon = (glm::vec2(a) + glm::vec2(b)) * 0.5f;
    radio = glm::length(glm::vec2(a) - glm::vec2(b)) * 0.5f;
}

void KqRoundAnima::reset() {
    KqAnimation::reset();
    rotatedAngle = 0;
    mCurAngle = startAngle;
    mCurSpeed = rotateSpeed;
    mDeltaTime = 0;
    mCurRadio = radio;
}

void KqRoundAnima::onAnimaStart() {
    KqAnimation::onAnimaStart();
    mCurAngle = mStatus == AnimaStatus::OUTRO ? 0 : startAngle;
    rotatedAngle = 0;
    mCurRadio = radio;
    mCurSpeed = rotateSpeed;
    // With no time elapsed, setPosition places the object at its starting point; the step time of
    // an earlier run would already carry it on. An angleCount of 0 or less stops there and places
    // nothing.
    mDeltaTime = 0;
    setPosition();
}

void KqRoundAnima::onUpdate(float dt) {
    mDeltaTime = dt;
    setPosition();
}

void KqRoundAnima::setPosition() {
    // Checked before moving, so the step that completes the angle is still shown and the stop
    // follows in the next call.
    if (rotatedAngle >= angleCount) {
        stop();
        return;
    }
    const bool intro = mStatus == AnimaStatus::INTRO;
    // Despite its name, radioAccelerate is a rate of change: 20 with a dt of 0.1 widens the radius
    // by 2 in an intro and narrows it by 2 otherwise.
    mCurRadio += (intro ? radioAccelerate : -radioAccelerate) * mDeltaTime;
    mCurSpeed += accelerate * mDeltaTime;
    if (mCurRadio > maxRadio || mCurRadio < minRadio) {
        mCurRadio = mCurRadio > maxRadio ? maxRadio : minRadio;
        if (stopBaseOnRadio) stop();  // placed on the clamped radius all the same
    }
    const float b = mDeltaTime * mCurSpeed;
    temp = b;
    // Steps are added with their sign, so the orbit nears angleCount only while mCurSpeed is
    // positive; an acceleration that drives it below zero undoes the progress.
    rotatedAngle += b;
    const bool stillIntro = mStatus == AnimaStatus::INTRO;  // a radius stop above ends it
    if (stillIntro && isClockwise) {
        mCurAngle -= b;
        // Replaces an overshoot with the exact end: from a startAngle of 0 with an angleCount of
        // 90, 85 covered plus a step of 10 ends at -90, not -95.
        if (rotatedAngle > angleCount) mCurAngle = startAngle - angleCount;
    } else if (stillIntro) {
        mCurAngle += b;
        if (rotatedAngle > angleCount) mCurAngle = startAngle + angleCount;
    } else {
        // The way back turns in the opposite sense and ends at startAngle, where the intro began.
        mCurAngle += isClockwise ? b : -b;
        if (rotatedAngle > angleCount) mCurAngle = startAngle;
    }
    // Unequal rates stretch the circle into an ellipse: at angle 0, a radius of 100 with an xRate
    // of 0.5 lies 50 to the right of the centre.
    tempX = mCurRadio * std::cos(mCurAngle * AngleToRadio) * xRate + origon.x;
    tempY = mCurRadio * std::sin(mCurAngle * AngleToRadio) * yRate + origon.y;
    if (SceneObject* t = trans()) {
        // Depth is taken from the object, so the orbit stays in its own plane.
        mCurPos = {tempX, tempY, t->localPosition().z};
        t->setLocalPosition(mCurPos);
    }
}
