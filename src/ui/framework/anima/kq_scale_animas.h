// The kinds of the interface animation family that scale an object: a
// per-step scaling with a growing speed, one that overshoots and bounces
// around its end scale, a per-second star pop, and the pop-up that scales and
// rises together. A step that reaches or passes its destination arrives, so
// no scale runs away when a step is larger than the arrival window.
#pragma once

#include <glm/glm.hpp>

#include "ui/framework/anima/kq_animation.h"

namespace kq_steps {
struct Phase;
}

class KqScaleAnima : public KqAnimation {
public:
    static void describe(Type<KqScaleAnima>& type);

    float accelerate = 0;  ///< Growth of the speed each step.
    glm::vec3 destScale{0};
    glm::vec3 direct{0};
    float distance = 0;  ///< Squared, start to end.
    glm::vec3 endScale{0};
    float limit = 0;  ///< Arrival window, squared.
    int limitRate = 1000;
    glm::vec3 mCurScale{0};
    float mCurSpeed = 0;  ///< A step.
    glm::vec3 oriScale{0};
    glm::vec3 startScale{0};
    float startSpeed = 0;  ///< A step.

    AnimaType getAnimaType() const override { return AnimaType::POSITION; }
    void init(glm::vec3 start, glm::vec3 end, float speed, float acceleration);

protected:
    void onAnimaStart() override;
    void onUpdate(float dt) override;
    void onAnimationEnd() override;

private:
    kq_steps::Phase phase();
};

class KqScaleBoundAnima : public KqAnimation {
public:
    static void describe(Type<KqScaleBoundAnima>& type);

    float accelerate = 0.1f;
    float BounceFactor = 0.2f;
    bool bounding = false;
    bool boundInIntro = true;
    bool boundInOutro = true;
    int boundLimitRate = 50;
    int changeRate = 2;
    glm::vec3 destScale{0};
    glm::vec3 direct{0};
    glm::vec3 endScale{0};
    float limit = 0;
    float limit2 = 0;  ///< The bounces end within it of the end scale.
    int limitRate = 1000;
    glm::vec3 mCurScale{0};
    float mCurSpeed = 0;
    glm::vec3 oriScale{0};
    int power = 0;  ///< Damps the bounces.
    glm::vec3 startScale{0};
    float startSpeed = 0.2f;
    bool upper = true;  ///< The next bounce lies beyond the end scale; kept across phases.

    AnimaType getAnimaType() const override { return AnimaType::SCALEBOUND; }
    void init(glm::vec3 start, glm::vec3 end, float speed, float acceleration);

protected:
    void onAnimaStart() override;
    void onUpdate(float dt) override;
    void onAnimationEnd() override;

private:
    void changeDestination();
};

class KqStarAnima : public KqAnimation {
public:
    static void describe(Type<KqStarAnima>& type);

    float accelerate = 0;  ///< A second².
    glm::vec3 destScale{0};
    glm::vec3 direct{0};
    float distance = 0;
    glm::vec3 endScale{1};
    glm::vec3 mCurScale{0};
    float mCurSpeed = 0;
    glm::vec3 oriScale{0};
    glm::vec3 startScale{1};
    float startSpeed = 0;  ///< A second.
    glm::vec3 tmpScale{0};

    AnimaType getAnimaType() const override { return AnimaType::SCALE; }

protected:
    void onAnimaStart() override;
    void onUpdate(float dt) override;
};

/// Grows from `startScale` to `endScale` and moves from `startPos` (or a target
/// point) to `endPos` at the same share of the way.
class KqPopUpAnimation : public KqAnimation {
public:
    static void describe(Type<KqPopUpAnimation>& type);

    float accelerata = 10;  ///< A second².
    glm::vec3 destPos{0};
    glm::vec3 destScale{0};
    float distance = 0;
    glm::vec3 endPos{0};
    glm::vec3 endScale{1};
    glm::vec3 mCurPos{0};
    glm::vec3 mCurScale{0};
    float mCurSpeed = 0;
    Ref<SceneObject> mTarget;  ///< An optional target point.
    glm::vec3 oriPos{0};
    glm::vec3 oriScale{0};
    bool outroSpeedAtEnd = true;  ///< The outro keeps the speed the intro ended with.
    glm::vec3 posDirect{0};
    float posDistance = 0;
    glm::vec3 scaleDirect{0};
    float speed = 2;  ///< A second.
    glm::vec3 startPos{0, -350, 0};
    glm::vec3 startScale{0};
    float temp1 = 0;
    glm::vec3 tmpScale{0};
    bool useTarget = false;

    AnimaType getAnimaType() const override { return AnimaType::SCALE; }

protected:
    void onAnimaStart() override;
    void onUpdate(float dt) override;

private:
    glm::vec3 targetPoint() const;
};
