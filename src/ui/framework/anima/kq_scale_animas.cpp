/*
 * Animates an object's scale in several ways: straight to its end, with bounces around the end, at
 * a speed integrated over time, and together with a position. A kind sets origin, destination and
 * unit direction when a phase starts, moves the scale along that direction each fixed step, and
 * calls `stop` on arrival. The plain and bouncing kinds step by a speed that is multiplied each
 * step and accept a window around the destination; the other two scale speed and movement by `dt`
 * and compare the length travelled. The direction belongs to one destination, so both must change
 * together.
 */
#include "ui/framework/anima/kq_scale_animas.h"

#include "engine/data/type.h"
#include "engine/math/math.h"
#include "ui/framework/anima/kq_anima_steps.h"

namespace {
// Squared length; the windows compared with it are squared as well, which saves the root.
float sq(glm::vec3 v) { return glm::dot(v, v); }

/// Inside the window of the destination, or at or past it along the way.
bool arrives(glm::vec3 candidate, glm::vec3 destination, glm::vec3 direct, float window) {
    // The second test catches a step that jumps over the window. Going from 0 to 1 on one axis
    // with a window of 0.01, values from about 0.9 arrive by the first test; a jump from 0.8 to
    // 1.3 misses it by 0.09, but lies 0.3 past the end.
    return sq(candidate - destination) <= window || glm::dot(candidate - destination, direct) >= 0;
}
}  // namespace

// ---------------------------------------------------------------- plain scale

void KqScaleAnima::describe(Type<KqScaleAnima>& type) {
    type.base<KqAnimation>();
    type.field("accelerate", &KqScaleAnima::accelerate);
    type.field("endScale", &KqScaleAnima::endScale);
    type.field("limitRate", &KqScaleAnima::limitRate);
    type.field("startScale", &KqScaleAnima::startScale);
    type.field("startSpeed", &KqScaleAnima::startSpeed);
}
RIPPLE_TYPE(KqScaleAnima);

// Only stores values; the object changes with the next phase start. `distance` is a squared length
// here, unlike the plain length in `KqStarAnima`.
void KqScaleAnima::init(glm::vec3 start, glm::vec3 end, float speed, float acceleration) {
    startScale = start;
    endScale = end;
    startSpeed = speed;
    accelerate = acceleration;
    mCurSpeed = speed;
    mCurScale = start;
    distance = sq(end - start);
}

void KqScaleAnima::onAnimaStart() {
    KqAnimation::onAnimaStart();
    kq_steps::begin<kq_steps::Scale>(mStatus, startScale, endScale, startSpeed, trans(), phase());
    // Needs the ends that `begin` has just written. Since the window is squared, a `limitRate` of
    // 100 accepts the last tenth of the way.
    limit = sq(destScale - oriScale) / static_cast<float>(limitRate);
}

// The step's seconds are unused: movement is counted per fixed step. The speed grows before it is
// applied, so a start speed of 0.1 with `accelerate` 0.5 moves 0.15, then 0.225.
void KqScaleAnima::onUpdate(float) {
    SceneObject* t = trans();
    if (!t) return;
    auto arrived = [this](glm::vec3 scale) { return arrives(scale, destScale, direct, limit); };
    if (kq_steps::step<kq_steps::Scale>(*t, accelerate, phase(), arrived)) stop();
}

// Hands out references to the members, so `begin` and `step` write the running phase directly into
// this object.
kq_steps::Phase KqScaleAnima::phase() { return {oriScale, destScale, mCurScale, direct, mCurSpeed}; }

// Also runs when `stop` is called from outside in the middle of a phase; the object then jumps to
// its destination.
void KqScaleAnima::onAnimationEnd() {
    if (SceneObject* t = trans()) t->setLocalScale(destScale);
}

// ---------------------------------------------------------------- bouncing

void KqScaleBoundAnima::describe(Type<KqScaleBoundAnima>& type) {
    type.base<KqAnimation>();
    type.field("accelerate", &KqScaleBoundAnima::accelerate);
    type.field("BounceFactor", &KqScaleBoundAnima::BounceFactor);
    type.field("boundInIntro", &KqScaleBoundAnima::boundInIntro);
    type.field("boundInOutro", &KqScaleBoundAnima::boundInOutro);
    type.field("boundLimitRate", &KqScaleBoundAnima::boundLimitRate);
    type.field("changeRate", &KqScaleBoundAnima::changeRate);
    type.field("endScale", &KqScaleBoundAnima::endScale);
    type.field("limitRate", &KqScaleBoundAnima::limitRate);
    type.field("startScale", &KqScaleBoundAnima::startScale);
    type.field("startSpeed", &KqScaleBoundAnima::startSpeed);
}
RIPPLE_TYPE(KqScaleBoundAnima);

void KqScaleBoundAnima::init(glm::vec3 start, glm::vec3 end, float speed, float acceleration) {
    startScale = start;
    endScale = end;
    startSpeed = speed;
    accelerate = acceleration;
    mCurSpeed = speed;
    mCurScale = start;
}

void KqScaleBoundAnima::onAnimaStart() {
    KqAnimation::onAnimaStart();
    power = 1;
    if (mStatus == AnimaStatus::INTRO) {
        oriScale = startScale;
        // The intro first travels to the end scale itself; bounces can begin only after that
        // arrival.
        bounding = false;
        destScale = endScale;
    } else if (mStatus == AnimaStatus::OUTRO) {
        oriScale = endScale;
        bounding = boundInOutro;
        // The outro first swells beyond the end scale.
        destScale = boundInOutro ? endScale * (1 + BounceFactor) : startScale;
    }
    mCurScale = oriScale;
    mCurSpeed = startSpeed;
    direct = math::normalize(destScale - oriScale);
    if (SceneObject* t = trans()) t->setLocalScale(oriScale);
    limit = sq(destScale - oriScale) / static_cast<float>(limitRate);
    // Decides which bounce is the last. For an intro to 1 on each axis, with `BounceFactor` 0.2
    // and `boundLimitRate` 100, it is the first whose destination lies within 0.08 of the end
    // scale.
    limit2 = sq(destScale * (1 - BounceFactor)) / static_cast<float>(boundLimitRate);
}

// Starts the next bounce from the destination just reached, alternating between above and below
// the end scale at the start speed.
void KqScaleBoundAnima::changeDestination() {
    mCurScale = oriScale = destScale;
    mCurSpeed = startSpeed;
    if (SceneObject* t = trans()) t->setLocalScale(destScale);
    // Raised only for a bounce below, so a bounce above reuses the size of the one before it. From
    // `power` 1, with `BounceFactor` 0.4 and `changeRate` 1, an end scale of 1 gives 0.8, 1.2,
    // then about 0.87.
    if (!upper) ++power;
    const float a = BounceFactor / static_cast<float>(power * changeRate);
    destScale = upper ? endScale * (1 + a) : endScale * (1 - a);
    direct = math::normalize(destScale - oriScale);
    // The window shrinks with the shorter way; the old one could accept the new destination too
    // early.
    limit = sq(destScale - oriScale) / static_cast<float>(limitRate);
    upper = !upper;
}

void KqScaleBoundAnima::onUpdate(float) {
    SceneObject* t = trans();
    if (!t) return;
    mCurSpeed *= 1 + accelerate;
    glm::vec3 candidate = t->localScale() + direct * mCurSpeed;
    mCurScale = candidate;
    if (!arrives(candidate, destScale, direct, limit)) {
        t->setLocalScale(candidate);
        return;
    }
    t->setLocalScale(destScale);
    if (mStatus == AnimaStatus::INTRO) {
        if (!bounding && !boundInIntro) {
            stop();
        } else if (!bounding || sq(destScale - endScale) > limit2) {
            bounding = true;
            changeDestination();
        } else {
            stop();  // ends at its last bounce destination
        }
    } else if (bounding) {
        if (sq(destScale - endScale) > limit2) {
            changeDestination();
        } else {
            // The swell is over: down to the start scale, speed and window carried on.
            bounding = false;
            oriScale = endScale;
            destScale = startScale;
            // Takes back the snap to the destination made above, so the way down continues from
            // the scale this step really reached.
            t->setLocalScale(mCurScale);
            direct = math::normalize(destScale - oriScale);
        }
    } else {
        stop();
    }
}

void KqScaleBoundAnima::onAnimationEnd() {
    power = 0;
    if (SceneObject* t = trans()) t->setLocalScale(destScale);
}

// ---------------------------------------------------------------- star

void KqStarAnima::describe(Type<KqStarAnima>& type) {
    type.base<KqAnimation>();
    type.field("accelerate", &KqStarAnima::accelerate);
    type.field("endScale", &KqStarAnima::endScale);
    type.field("startScale", &KqStarAnima::startScale);
    type.field("startSpeed", &KqStarAnima::startSpeed);
}
RIPPLE_TYPE(KqStarAnima);

void KqStarAnima::onAnimaStart() {
    KqAnimation::onAnimaStart();
    // After a finished intro with a positive speed, the outro's first step is already beyond
    // `distance`, so it stops at once at the end scale.
    if (mStatus != AnimaStatus::INTRO) return;  // the outro keeps the intro's set-up
    mCurSpeed = startSpeed;
    oriScale = startScale;
    destScale = endScale;
    direct = math::normalize(destScale - oriScale);
    distance = glm::length(destScale - oriScale);
    if (SceneObject* t = trans()) t->setLocalScale(oriScale);
}

void KqStarAnima::onUpdate(float dt) {
    SceneObject* t = trans();
    if (!t) return;
    // The speed is updated before the move: speed 2, `accelerate` 10 and a step of 0.02 s give 2.2
    // and a move of 0.044.
    mCurSpeed += accelerate * dt;
    tmpScale = t->localScale() + direct * mCurSpeed * dt;
    // Measures the way from the origin, so a step of any size past the end counts as arrived and
    // is replaced by the exact destination.
    if (glm::length(tmpScale - oriScale) >= distance) {
        t->setLocalScale(destScale);
        stop();
    } else {
        t->setLocalScale(tmpScale);
    }
}

// ---------------------------------------------------------------- pop-up

void KqPopUpAnimation::describe(Type<KqPopUpAnimation>& type) {
    type.base<KqAnimation>();
    type.field("accelerata", &KqPopUpAnimation::accelerata);
    type.field("endPos", &KqPopUpAnimation::endPos);
    type.field("endScale", &KqPopUpAnimation::endScale);
    type.field("mTarget", &KqPopUpAnimation::mTarget);
    type.field("outroSpeedAtEnd", &KqPopUpAnimation::outroSpeedAtEnd);
    type.field("speed", &KqPopUpAnimation::speed);
    type.field("startPos", &KqPopUpAnimation::startPos);
    type.field("startScale", &KqPopUpAnimation::startScale);
    type.field("useTarget", &KqPopUpAnimation::useTarget);
}
RIPPLE_TYPE(KqPopUpAnimation);

// Uses `mTarget` without a test; callers must check that it is set, as `toTarget` does.
glm::vec3 KqPopUpAnimation::targetPoint() const {
    const SceneObject* point = mTarget.get();
    return glm::vec3(point->worldToLocal() * glm::vec4(point->position(), 0));
}

void KqPopUpAnimation::onAnimaStart() {
    KqAnimation::onAnimaStart();
    const bool toTarget = useTarget && mTarget;
    if (mStatus == AnimaStatus::INTRO) {
        mCurSpeed = speed;
        oriScale = startScale;
        destScale = endScale;
        oriPos = toTarget ? targetPoint() : startPos;
        destPos = endPos;
    } else {
        // With `outroSpeedAtEnd` the outro carries on with the speed the last phase ended with.
        if (!outroSpeedAtEnd) mCurSpeed = speed;
        oriScale = endScale;
        destScale = startScale;
        oriPos = endPos;
        destPos = toTarget ? targetPoint() : startPos;
    }
    distance = glm::length(destScale - oriScale);
    scaleDirect = math::normalize(destScale - oriScale);
    posDirect = math::normalize(destPos - oriPos);
    posDistance = glm::length(oriPos - destPos);
    if (SceneObject* t = trans()) {
        t->setLocalPosition(oriPos);
        t->setLocalScale(oriScale);
    }
}

void KqPopUpAnimation::onUpdate(float dt) {
    SceneObject* t = trans();
    if (!t) return;
    mCurSpeed += accelerata * dt;
    tmpScale = t->localScale() + scaleDirect * mCurSpeed * dt;
    temp1 = glm::length(tmpScale - oriScale);
    // When both scales are equal, `distance` is 0 and the first step ends here, so the division
    // below never sees a zero.
    if (temp1 >= distance) {
        t->setLocalScale(destScale);
        // Both end values are set before `stop`, so listeners of its callback find the object in
        // place.
        t->setLocalPosition(destPos);
        stop();
        return;
    }
    mCurScale = tmpScale;
    // The scale leads and the position follows by the same share: a quarter of the way in scale
    // puts the object 50 along a path of 200, and both arrive together.
    mCurPos = oriPos + posDirect * (temp1 / distance) * posDistance;
    t->setLocalScale(mCurScale);
    t->setLocalPosition(mCurPos);
}
