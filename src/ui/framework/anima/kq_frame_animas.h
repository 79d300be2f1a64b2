// Three self-running interface pieces that advance each frame in scaled game
// time (beside the fixed-step family): a progress image that fills or
// empties to an amount, a text (or any graphic) that slides in while fading
// in and out again, and a dial that turns for ever or stops at an angle.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;
template <class E>
class Enum;
class Graphic;
class UiImage;

/// TIME fills over `time` seconds; DELTA by `delta` a frame.
enum class TYPE : uint8_t { TIME = 0, DELTA = 1 };
void describe(Enum<TYPE>& e);

/// A fill began (show true) or an emptying did.
using OnShowEvent = Event<bool>;
/// A fill ended (show true) or an emptying did.
using OnEndEvent = Event<bool>;

class KqPbBarSprite : public Component {
public:
    static void describe(Type<KqPbBarSprite>& type);

    std::string _tag;
    float curAmount = 0;
    float delta = 0.02f;  ///< Fill change a frame in DELTA mode.
    float fromAmount = 0;
    bool isIntentToShow = false;  ///< Filling up (true) or emptying.
    float mCurTime = 0;
    TYPE mShowType = TYPE::TIME;
    Ref<UiImage> progress;  ///< Its fill amount runs 0..1.
    float targetAmount = 0;
    float time = 1;       ///< Seconds of a TIME fill.
    OnEndEvent onEnd;     ///< true after filling, false after emptying.
    OnShowEvent onStart;  ///< true when filling starts.

    const std::string& TAG() const { return _tag; }
    void setTAG(std::string tag) { _tag = std::move(tag); }
    /// A negative `from` starts at the amount shown.
    void showByTime(float seconds, float from, float target);
    void showByDelta(float step, float from, float target);
    /// These ignore a `from` of 0 and a time or step that is not positive.
    void hideByTime(float seconds, float from, float target);
    void hideByDelta(float step, float from, float target);
    void setSprite(const Ref<UiImage>& sprite) { progress = sprite; }

private:
    void onCreated() override;
    void onUpdate() override;
    void setFill(float amount);
    float shown() const;
};

enum class SLIDEMODE : uint8_t { TIME = 0, DISTANCE = 1, ACCELERATE = 2 };
void describe(Enum<SLIDEMODE>& e);
enum class STATUS : uint8_t { Intro = 0, Outro = 1, Hide = 2, Show = 3 };
void describe(Enum<STATUS>& e);

class KqTextSlideIn : public Component {
public:
    static void describe(Type<KqTextSlideIn>& type);

    float deltaTime = 0;
    float destAlpha = 0;
    glm::vec3 destPos{0};
    glm::vec3 different{0};
    float distance = 0;
    float endAlpha = 1;
    glm::vec3 endPos{0};
    float maxSpeed = 0;  ///< TIME mode: reached after `timeCount`; the outro starts at -maxSpeed.
    SLIDEMODE mSlideMode = SLIDEMODE::TIME;
    STATUS mStatus = STATUS::Hide;
    float oriAlpha = 0;
    glm::vec3 oriPos{0};
    bool resetOnEnable = true;
    float slideAcceleration = 0;
    float speed = 0;
    float startAlpha = 0;
    bool startOnEnable = false;
    glm::vec3 startPos{0};
    float startSpeed = 0;
    float startTime = 0;
    float timeCount = 0;  ///< Nominal seconds of a slide.
    float timeToStart = 0;
    Ref<Graphic> widget;  ///< Its own graphic, found when created.

    void startIntro();
    void startOutro();
    void reset();

private:
    void onCreated() override;
    void onEnabled() override;
    void onUpdate() override;
    void showAlpha(float alpha);
};

class KqRotateGUI : public Component {
public:
    static void describe(Type<KqRotateGUI>& type);

    float angle = 0;
    glm::vec3 Axis{0, 0, 1};
    bool freeRot = true;
    bool greater = false;  ///< The stop angle lay behind when it was asked.
    float maxAngle = 360;
    float origSpeed = 0;
    float rotatedAngle = 0;
    float Speed = 100;  ///< Degrees a second.
    float toAngle = 0;

    void RotateFree();
    void RotateTo(float stopAngle);
    void RotateTo(float stopAngle, float newSpeed);
    /// Stops at `_angle` after at least half a turn more; returns the stop angle used.
    float RotateToAtLeastRound(float _angle, float newSpeed);

private:
    void onCreated() override;
    void onEnabled() override;
    void onUpdate() override;
};
