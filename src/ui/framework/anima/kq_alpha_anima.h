// The fade kinds of the interface animation family: the displayed alpha of
// the target's graphic follows a speed (per second, with an acceleration)
// from one phase value to the other. They read the colour's alpha and never
// change it, so successive steps do not add up: each step shows the colour's
// alpha plus `dt` × the current speed. A target without a graphic is left alone.
#pragma once

#include "engine/core/ref.h"
#include "ui/framework/anima/kq_animation.h"

class Graphic;

class KqAlphaAnima : public KqAnimation {
public:
    static void describe(Type<KqAlphaAnima>& type);

    float accelerate = 0;
    float destAlpha = 0;
    float endAlpha = 0;
    float maxAlpha = 0;
    float mCurAlpha = 0;
    float mDeltaTime = 0;
    float minAlpha = 0;
    float oriAlpha = 0;
    bool revert = false;  ///< Intro and outro alternate without end.
    float speed = 0;
    float startAlpha = 0;
    float startSpeed = 0;
    Ref<Graphic> widget;  ///< The target's graphic, found on first use.

    AnimaType getAnimaType() const override { return AnimaType::ALPHA; }
    void reset() override;
    /// Shows `alpha` at once; nothing without a graphic.
    void setAlpha(float alpha);

protected:
    void onAnimaStart() override;
    void onUpdate(float dt) override;
    Graphic* graphic();
};

/// Fades in and out `times` times, ending shown (or hidden with `startAtIntro`).
class KqFlickerAnima : public KqAlphaAnima {
public:
    static void describe(Type<KqFlickerAnima>& type);

    int curTimes = 0;
    bool startAtIntro = false;
    int times = 3;

protected:
    void onAnimationEnd() override;
};
