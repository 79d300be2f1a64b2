/*
 * Fades a Graphic between two alpha values with a speed that can grow, and builds a flicker on top
 * of it. onAnimaStart sets the range and speed of a phase, and onUpdate moves the alpha until it
 * leaves the range, then stops or starts the opposite phase. KqFlickerAnima instead decides in
 * onAnimationEnd whether another phase follows.
 */
#include "ui/framework/anima/kq_alpha_anima.h"

#include <algorithm>

#include "engine/canvas/graphics/graphic.h"
#include "engine/data/type.h"

void KqAlphaAnima::describe(Type<KqAlphaAnima>& type) {
    type.base<KqAnimation>();
    type.field("accelerate", &KqAlphaAnima::accelerate);
    type.field("endAlpha", &KqAlphaAnima::endAlpha);
    type.field("revert", &KqAlphaAnima::revert);
    type.field("startAlpha", &KqAlphaAnima::startAlpha);
    type.field("startSpeed", &KqAlphaAnima::startSpeed);
}
RIPPLE_TYPE(KqAlphaAnima);

// Looked up on first need and then cached. While there is no target or it has no Graphic, the
// result is null and the search is repeated at the next call.
Graphic* KqAlphaAnima::graphic() {
    if (!widget && target) widget = target->getComponent<Graphic>();
    return widget.get();
}

void KqAlphaAnima::setAlpha(float alpha) {
    if (Graphic* g = graphic()) g->displayAlpha = alpha;
}

void KqAlphaAnima::reset() {
    KqAnimation::reset();
    setAlpha(startAlpha);
}

void KqAlphaAnima::onAnimaStart() {
    KqAnimation::onAnimaStart();
    if (mStatus == AnimaStatus::INTRO) {
        oriAlpha = startAlpha;
        destAlpha = endAlpha;
        speed = startSpeed;
    } else if (mStatus == AnimaStatus::OUTRO) {
        oriAlpha = endAlpha;
        destAlpha = startAlpha;
        speed = -speed;  // the speed the last phase ended with, turned back
    }
    // Sorted so that onUpdate can test one range for both directions, also when startAlpha is
    // above endAlpha.
    maxAlpha = std::max(oriAlpha, destAlpha);
    minAlpha = std::min(oriAlpha, destAlpha);
    setAlpha(oriAlpha);
}

void KqAlphaAnima::onUpdate(float dt) {
    Graphic* g = graphic();
    if (!g) return;  // nothing to fade: the phase never ends
    mDeltaTime = dt;
    speed += accelerate * dt;
    mCurAlpha = g->color.w + dt * speed;
    g->displayAlpha = mCurAlpha;
    // The bounds themselves count as reached. An overshoot is cut back: 1.04 in a range of 0 to 1
    // ends at 1.
    if (mCurAlpha < maxAlpha && mCurAlpha > minAlpha) return;
    mCurAlpha = std::clamp(mCurAlpha, minAlpha, maxAlpha);
    setAlpha(mCurAlpha);
    // With revert set, each phase starts the other, so the fade swings back and forth without an
    // end of its own.
    if (!revert) {
        stop();
    } else if (mStatus == AnimaStatus::INTRO || mStatus == AnimaStatus::SHOW) {
        startOutro();
    } else {
        startIntro(false);
    }
}

void KqFlickerAnima::describe(Type<KqFlickerAnima>& type) {
    type.base<KqAlphaAnima>();
    type.field("startAtIntro", &KqFlickerAnima::startAtIntro);
    type.field("times", &KqFlickerAnima::times);
}
RIPPLE_TYPE(KqFlickerAnima);

// Counts the phases that end in the final state. With times at 3 and startAtIntro set, the graphic
// appears and vanishes three times; without it, the third return to shown is the last. A value of
// 0 or 1 ends at the first count, and curTimes goes back to 0 for the next play.
void KqFlickerAnima::onAnimationEnd() {
    const bool shown = mStatus == AnimaStatus::SHOW;
    if (startAtIntro) {
        if (shown) {
            startOutro();
        } else if (++curTimes >= times) {
            curTimes = 0;  // ends hidden
        } else {
            startIntro(false);
        }
    } else if (!shown) {
        startIntro(false);
    } else if (++curTimes < times) {
        startOutro();
    } else {
        curTimes = 0;  // ends shown
    }
}
