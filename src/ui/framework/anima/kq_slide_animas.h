// The kinds of the interface animation family that slide an object's local
// position: a per-step slide with a growing speed, a per-second slide with an
// acceleration (and its variants that scale, and scale and turn, as it goes),
// and a slide that bounces back from its destination. An intro goes from the
// start value to the end value, an outro back.
#pragma once

#include <glm/glm.hpp>

#include "ui/framework/anima/kq_animation.h"

namespace kq_steps {
struct Phase;
}

/// Moves `mCurSpeed` units a fixed step, the speed growing by `accelerate` each step.
class KqSlideAnima : public KqAnimation {
public:
    static void describe(Type<KqSlideAnima>& type);

    float accelerate = 0;  ///< Growth of the speed each step (0.1: 10 %).
    glm::vec3 destPos{0};
    glm::vec3 direct{0};
    float distance = 0;  ///< Squared, origin to destination.
    glm::vec3 endPos{0};
    glm::vec3 mCurPos{0};
    float mCurSpeed = 0;  ///< Units a step.
    glm::vec3 oriPos{0};
    glm::vec3 startPos{0};
    float startSpeed = 0;  ///< Units a step.

    AnimaType getAnimaType() const override { return AnimaType::POSITION; }
    void init(glm::vec3 start, glm::vec3 end, float speed, float acceleration);

protected:
    void onAnimaStart() override;
    void onUpdate(float dt) override;

private:
    kq_steps::Phase phase();
};

/// Moves at `speed` units a second, accelerating along the way.
class KqSlideAnima2 : public KqAnimation {
public:
    static void describe(Type<KqSlideAnima2>& type);

    float accelerate = 0;  ///< Units a second².
    glm::vec3 destPos{0};
    glm::vec3 direct{0};
    float distance = 0;  ///< Squared.
    glm::vec3 endPos{0};
    bool horizon = false;  ///< Slides only across, at the object's current height.
    glm::vec3 mCurPos{0};
    float mDeltaTime = 0;
    glm::vec3 oriPos{0};
    glm::vec3 speed{0};  ///< Units a second.
    glm::vec3 startPos{0};
    float startSpeed = 0;  ///< Units a second.

    AnimaType getAnimaType() const override { return AnimaType::POSITION; }
    void init(glm::vec3 start, glm::vec3 end, float speedAtStart, float acceleration);

protected:
    void onAnimaStart() override;
    void onUpdate(float dt) override;
    /// The share of the slide covered, in squared distance, 0..1.
    float progress() const;
};

/// Scales from `startScale` to `endScale` as it slides; with `revertProgress`
/// p the scale turns back at that share and ends where it began.
class KqSlideScaleAnima : public KqSlideAnima2 {
public:
    static void describe(Type<KqSlideScaleAnima>& type);

    glm::vec3 destScale{0};
    glm::vec3 endScale{1};
    glm::vec3 mCurScale{0};
    glm::vec3 oriScale{0};
    float rate = 0;
    float revertProgress = 0;
    glm::vec3 startScale{1};

protected:
    void onAnimaStart() override;
    void onUpdate(float dt) override;
    void onAnimationEnd() override;
};

/// Also turns `rotaTotal` degrees about `rotaDiect` along the slide.
class KqSlideScaleRotAnima : public KqSlideScaleAnima {
public:
    static void describe(Type<KqSlideScaleRotAnima>& type);

    float curRotate = 0;
    glm::vec3 rotaDiect{0, 1, 0};
    float rotaTotal = 0;  ///< Degrees.

protected:
    void onAnimaStart() override;
    void onUpdate(float dt) override;
    void onAnimationEnd() override;
};

/// Slides and bounces back from the destination, `boundFactory` times its speed,
/// until it arrives too slow to bounce.
class KqSlideBoundAnima : public KqAnimation {
public:
    static void describe(Type<KqSlideBoundAnima>& type);

    float accelerate = 0.1f;  ///< Units a second².
    float boundFactory = -0.2f;
    bool boundIntro = false;
    bool boundOutro = false;
    glm::vec3 destPos{0};
    glm::vec3 direction{0};
    glm::vec3 endPos{0};
    glm::vec3 mCurPos{0};
    float mDeltaTime = 0;
    bool moved = true;  ///< It has moved since the last bounce.
    glm::vec3 oriPos{0};
    glm::vec3 speed{0};
    glm::vec3 startPos{0};
    float startSpeed = 0.2f;

    AnimaType getAnimaType() const override { return AnimaType::SLIDEBOUNCE; }

protected:
    void onAnimaStart() override;
    void onUpdate(float dt) override;
};
