/*
 * Slides an object's local position between two ends, by a fixed move per update or by elapsed
 * time, with variants that scale, turn or bounce. A start fills in the ends for the phase, the
 * direction and the speed. Each update then moves a tracked position, writes it to the object and
 * calls stop() on arrival, unless it bounces. Arrival is judged by the distance from the origin,
 * not by closeness to the destination. The scaling and turning variants sit on the per-second
 * slide and read its progress() before it moves, so their updates end with the base update.
 */
#include "ui/framework/anima/kq_slide_animas.h"

#include <exception>

#include "engine/data/type.h"
#include "engine/math/math.h"
#include "foundation/logs/log.h"
#include "ui/framework/anima/kq_anima_steps.h"

namespace {
// Lengths are compared as squares, which avoids the root; both sides of a comparison have to be
// squared, so `distance` is too.
float sq(glm::vec3 v) { return glm::dot(v, v); }
using kq_steps::phaseEnds;
}  // namespace

// ---------------------------------------------------------------- per step

void KqSlideAnima::describe(Type<KqSlideAnima>& type) {
    type.base<KqAnimation>();
    type.field("accelerate", &KqSlideAnima::accelerate);
    type.field("endPos", &KqSlideAnima::endPos);
    type.field("startPos", &KqSlideAnima::startPos);
    type.field("startSpeed", &KqSlideAnima::startSpeed);
}
RIPPLE_TYPE(KqSlideAnima);

void KqSlideAnima::init(glm::vec3 start, glm::vec3 end, float speed, float acceleration) {
    startPos = start;
    endPos = end;
    startSpeed = speed;
    accelerate = acceleration;
    mCurSpeed = speed;
    mCurPos = start;
    distance = sq(end - start);
}

void KqSlideAnima::onAnimaStart() {
    KqAnimation::onAnimaStart();
    kq_steps::begin<kq_steps::Position>(mStatus, startPos, endPos, startSpeed, trans(), phase());
    // Measured after begin, which sets oriPos and destPos for the phase; any earlier it would use
    // the ends of the last run.
    distance = sq(destPos - oriPos);
}

// The elapsed time is ignored, so the pace follows the number of updates, not the clock. Arrival
// is measured from the origin: on a slide of 100, a step from 95 to 108 gives 11664 >= 10000 and
// counts, where a test for closeness to the end could miss it.
void KqSlideAnima::onUpdate(float) {
    SceneObject* t = trans();
    if (!t) return;
    auto arrived = [this](glm::vec3 position) { return sq(position - oriPos) >= distance; };
    if (kq_steps::step<kq_steps::Position>(*t, accelerate, phase(), arrived)) stop();
}

// The order has to match Phase: swapped positions would still compile.
kq_steps::Phase KqSlideAnima::phase() { return {oriPos, destPos, mCurPos, direct, mCurSpeed}; }

// ---------------------------------------------------------------- per second

void KqSlideAnima2::describe(Type<KqSlideAnima2>& type) {
    type.base<KqAnimation>();
    type.field("accelerate", &KqSlideAnima2::accelerate);
    type.field("endPos", &KqSlideAnima2::endPos);
    type.field("horizon", &KqSlideAnima2::horizon);
    type.field("startPos", &KqSlideAnima2::startPos);
    type.field("startSpeed", &KqSlideAnima2::startSpeed);
}
RIPPLE_TYPE(KqSlideAnima2);

// Speed and direction are left to onAnimaStart, which derives them from these ends for the phase
// being run.
void KqSlideAnima2::init(glm::vec3 start, glm::vec3 end, float speedAtStart, float acceleration) {
    startPos = start;
    endPos = end;
    startSpeed = speedAtStart;
    accelerate = acceleration;
    mCurPos = start;
}

void KqSlideAnima2::onAnimaStart() {
    KqAnimation::onAnimaStart();
    phaseEnds(mStatus, startPos, endPos, oriPos, destPos);
    SceneObject* t = trans();
    // Both ends take the object's height before direct and distance are computed, so neither holds
    // a vertical part.
    if (horizon && t) oriPos.y = destPos.y = t->localPosition().y;
    mCurPos = oriPos;
    direct = math::normalize(destPos - oriPos);
    speed = direct * startSpeed;
    if (t) t->setLocalPosition(oriPos);
    distance = sq(destPos - oriPos);
}

// The share is of squared distance, so it lags behind the plain share: 50 of 100 units gives 2500
// / 10000 = 0.25. Ends that coincide count as complete, which also avoids a division by zero.
float KqSlideAnima2::progress() const { return distance > 0 ? sq(mCurPos - oriPos) / distance : 1.0f; }

void KqSlideAnima2::onUpdate(float dt) {
    SceneObject* t = trans();
    if (!t) return;
    try {
        mDeltaTime = dt;
        // The speed grows before the move, so the whole step uses the new speed: 100 with an
        // acceleration of 50 and a dt of 0.1 becomes 105 and moves 10.5.
        speed += direct * (accelerate * dt);
        if (mCurve == CURVE::LINE) mCurPos += speed * dt;
        // Passing the end counts as arrival, and the object gets destPos rather than the overshot
        // mCurPos.
        if (sq(mCurPos - oriPos) >= distance) {
            t->setLocalPosition(destPos);
            stop();
        } else {
            t->setLocalPosition(mCurPos);
        }
    } catch (const std::exception& e) {
        // A standard exception from the move or from stop() is logged with the object's path and
        // goes no further.
        Log::e(t->path() + "__onUpdate Error : " + e.what());
    }
}

void KqSlideScaleAnima::describe(Type<KqSlideScaleAnima>& type) {
    type.base<KqSlideAnima2>();
    type.field("endScale", &KqSlideScaleAnima::endScale);
    type.field("revertProgress", &KqSlideScaleAnima::revertProgress);
    type.field("startScale", &KqSlideScaleAnima::startScale);
}
RIPPLE_TYPE(KqSlideScaleAnima);

void KqSlideScaleAnima::onAnimaStart() {
    KqSlideAnima2::onAnimaStart();
    phaseEnds(mStatus, startScale, endScale, oriScale, destScale);
    if (SceneObject* t = trans()) t->setLocalScale(oriScale);
}

void KqSlideScaleAnima::onUpdate(float dt) {
    rate = progress();
    const float p = revertProgress;
    // With p at 0.5, a rate of 0.25 is halfway to destScale, 0.5 is at destScale, and 1 is back at
    // oriScale.
    if (p > 0 && rate >= p)
        mCurScale = math::lerp(destScale, oriScale, 1 - (1 - rate) / p);
    else if (p > 0)
        mCurScale = math::lerp(oriScale, destScale, rate / p);
    else
        mCurScale = math::lerp(oriScale, destScale, rate);
    if (SceneObject* t = trans()) t->setLocalScale(mCurScale);
    // The slide goes last because it may call stop(); a scale written after that could replace the
    // final one.
    KqSlideAnima2::onUpdate(dt);
}

// Needed because the last update scales by the share covered before its move, which falls short of
// the end value.
void KqSlideScaleAnima::onAnimationEnd() {
    if (SceneObject* t = trans()) t->setLocalScale(revertProgress > 0 ? oriScale : destScale);
}

void KqSlideScaleRotAnima::describe(Type<KqSlideScaleRotAnima>& type) {
    type.base<KqSlideScaleAnima>();
    type.field("rotaDiect", &KqSlideScaleRotAnima::rotaDiect);
    type.field("rotaTotal", &KqSlideScaleRotAnima::rotaTotal);
}
RIPPLE_TYPE(KqSlideScaleRotAnima);

void KqSlideScaleRotAnima::onAnimaStart() {
    curRotate = 0;
    if (SceneObject* t = trans()) {
        // The neutral pose comes before the base start, which then writes the scale of the phase;
        // the other way round, the scale of 1 would win.
        t->setLocalEulerAngles(glm::vec3(0));
        t->setLocalScale(glm::vec3(1));
    }
    KqSlideScaleAnima::onAnimaStart();
}

void KqSlideScaleRotAnima::onUpdate(float dt) {
    // Uses the same squared share as the scale, so half the distance gives a quarter of the turn:
    // 90 of 360 degrees. The length of rotaDiect multiplies the angle, so rotaTotal holds only for
    // a unit axis.
    if (SceneObject* t = trans()) t->setLocalEulerAngles(rotaDiect * math::lerp(0.0f, rotaTotal, progress()));
    KqSlideScaleAnima::onUpdate(dt);
}

void KqSlideScaleRotAnima::onAnimationEnd() {
    // The object ends unturned whatever rotaTotal is, so whole turns land without a jump.
    if (SceneObject* t = trans()) t->setLocalEulerAngles(glm::vec3(0));
    KqSlideScaleAnima::onAnimationEnd();
}

// ---------------------------------------------------------------- bouncing

void KqSlideBoundAnima::describe(Type<KqSlideBoundAnima>& type) {
    type.base<KqAnimation>();
    type.field("accelerate", &KqSlideBoundAnima::accelerate);
    type.field("boundFactory", &KqSlideBoundAnima::boundFactory);
    type.field("boundIntro", &KqSlideBoundAnima::boundIntro);
    type.field("boundOutro", &KqSlideBoundAnima::boundOutro);
    type.field("endPos", &KqSlideBoundAnima::endPos);
    type.field("startPos", &KqSlideBoundAnima::startPos);
    type.field("startSpeed", &KqSlideBoundAnima::startSpeed);
}
RIPPLE_TYPE(KqSlideBoundAnima);

void KqSlideBoundAnima::onAnimaStart() {
    // Unlike the other kinds it leaves `autoEnabled` alone.
    mDeltaTime = 0;
    SceneObject* t = trans();
    if (mStatus == AnimaStatus::OUTRO) {
        oriPos = endPos;
        destPos = startPos;
        speed = glm::vec3(0);  // driven by the acceleration alone
        mCurPos = endPos;
        if (t) t->setLocalPosition(oriPos);
        direction = math::normalize(destPos - oriPos);
    } else if (mStatus == AnimaStatus::INTRO) {
        oriPos = startPos;
        destPos = endPos;
        if (t) t->setLocalPosition(oriPos);
        direction = math::normalize(destPos - oriPos);
        speed = direction * startSpeed;
        mCurPos = startPos;
    }
}

void KqSlideBoundAnima::onUpdate(float dt) {
    // onAnimaStart sets the ends for these two phases alone.
    if (mStatus != AnimaStatus::INTRO && mStatus != AnimaStatus::OUTRO) return;
    SceneObject* t = trans();
    if (!t) return;
    mDeltaTime = dt;
    if (mCurve == CURVE::LINE) speed += direction * accelerate * dt;
    mCurPos += speed * dt;
    // The engine's vector tolerance: the squared length of the difference.
    constexpr float kSameDirection = 1e-10f;
    // Distance alone is not enough: an object thrown back past the origin could also be far enough
    // away. The direction test accepts only the destination's side.
    const bool arrived = sq(mCurPos - oriPos) >= sq(destPos - oriPos) &&
                         sq(math::normalize(mCurPos - oriPos) - direction) < kSameDirection;
    if (!arrived) {
        moved = true;
        t->setLocalPosition(mCurPos);
        return;
    }
    t->setLocalPosition(destPos);
    const bool bounces = mStatus == AnimaStatus::INTRO ? boundIntro : boundOutro;
    // An arrival needs a squared speed above 2, about 1.4 units a second, to bounce. With
    // boundFactory -0.2, an arrival at 10 leaves at 2, returns at about 2 and bounces again (4 >
    // 2), then returns at about 0.4 and stops. `moved` ends the slide when the acceleration pushes
    // it through the destination in the very step after a bounce.
    if (bounces && sq(speed) > 2 && moved) {
        moved = false;
        mCurPos = destPos;
        speed *= boundFactory;
    } else {
        stop();
    }
}
