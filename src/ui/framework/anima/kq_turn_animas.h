// The kinds of the interface animation family that turn or orbit an object,
// all per second: a one-way turn and its card-turning variant (which reports
// the half turn, so a card can change its face while edge-on), a swing
// between two angles, an endless shake with pauses, and an orbit on an
// ellipse. Angles are degrees.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "ui/framework/anima/kq_animation.h"

/// Turns `rotateAngle` degrees about `direct`; the outro turns back the other way
/// from 0 and ends snapped to +`rotateAngle`.
class KqRotateAnima : public KqAnimation {
public:
    static void describe(Type<KqRotateAnima>& type);

    float accelerate = 0;
    glm::vec3 direct{0, 0, 1};
    float mCurAngle = 0;
    float mCurSpeed = 0;
    float mDeltaTime = 0;
    float rotateAngle = 0;
    float startSpeed = 0;

    AnimaType getAnimaType() const override { return AnimaType::SCALE; }

protected:
    void onAnimaStart() override;
    void onUpdate(float dt) override;
};

/// 1 at the half turn, 2 at the full turn.
using OnHalfEvent = std::function<void(int times)>;

class CardAnima : public KqAnimation {
public:
    static void describe(Type<CardAnima>& type);

    float accelerate = 0;
    glm::vec3 direct{0, 0, 1};
    float mCurAngle = 0;
    float mCurSpeed = 0;
    float mDeltaTime = 0;
    OnHalfEvent mHalfEvent;
    float rotateAngle = 0;
    float startSpeed = 0;
    bool temp = false;  ///< The half turn is reported in this phase.
    float tempAngle = 0;

    AnimaType getAnimaType() const override { return AnimaType::SCALE; }
    /// The one listener, replacing any earlier.
    void SetHalfEvent(OnHalfEvent evt) { mHalfEvent = std::move(evt); }

protected:
    void onAnimaStart() override;
    void onUpdate(float dt) override;
};

/// Swings between `startAngle` and `endAngle`; `startOutro` does nothing, the
/// swing turns back by itself. With the defaults it rocks for ever.
class KqRotateRevertAnima : public KqAnimation {
public:
    static void describe(Type<KqRotateRevertAnima>& type);

    float accelerate = 100;
    glm::vec3 direct{0, 0, 1};
    float endAngle = 20;
    bool loop = false;
    float mCurAngle = 0;  ///< Never reset.
    float mCurSpeed = 0;
    float mDeltaTime = 0;
    float startAngle = -20;
    float startSpeed = 50;

    AnimaType getAnimaType() const override { return AnimaType::SCALE; }
    void startOutro() override {}

protected:
    void onAnimaStart() override;
    void onUpdate(float dt) override;
};

/// Shakes between `minAngle` and `maxAngle` about `direction` without end,
/// resting `timeBetween` seconds at the first bound and every
/// (`timeBeteenTimes` + 1)-th after; the outro ends it at once.
class KqShakeAnima : public KqAnimation {
public:
    static void describe(Type<KqShakeAnima>& type);

    float angleAfterOutro = 0;
    glm::vec3 direction{0, 1, 0};
    float maxAngle = 20;
    float mCurAngle = 0;
    float mCurSpeed = 0;
    float mDeltaTime = 0;
    float minAngle = -20;
    float mTimeBetween = 0;
    float mTimeBetweenTimes = 0;
    float startSpeed = 10;
    int timeBeteenTimes = 0;
    float timeBetween = 0;  ///< Seconds.

    AnimaType getAnimaType() const override { return AnimaType::POSITION; }
    void startOutro() override;

protected:
    void onAnimaStart() override;
    void onUpdate(float dt) override;
};

/// Orbits `origon` on an ellipse (`xRate`, `yRate`) whose radius widens in the
/// intro and narrows otherwise, within `minRadio` and `maxRadio`, for `angleCount` degrees.
class KqRoundAnima : public KqAnimation {
public:
    static void describe(Type<KqRoundAnima>& type);

    static constexpr float AngleToRadio = 0.01745329f;

    float accelerate = 0;
    float angleCount = 360;
    bool isClockwise = true;
    float maxRadio = 300;
    float mCurAngle = 0;
    glm::vec3 mCurPos{0};
    float mCurRadio = 0;
    float mCurSpeed = 0;
    float mDeltaTime = 0;
    float minRadio = 100;
    glm::vec2 origon{0};
    float radio = 1;
    float radioAccelerate = 100;
    float rotatedAngle = 0;
    float rotateSpeed = 100;
    float startAngle = 0;
    bool stopBaseOnRadio = false;
    Ref<SceneObject> tag1, tag2;  ///< With `useTag`, the orbit's diameter.
    float temp = 0;
    float tempX = 0, tempY = 0;
    bool useTag = false;
    float xRate = 1, yRate = 1;

    AnimaType getAnimaType() const override { return AnimaType::POSITION; }
    void reset() override;
    /// One orbit step.
    void setPosition();

protected:
    void onAwake() override;
    void onAnimaStart() override;
    void onUpdate(float dt) override;
};
