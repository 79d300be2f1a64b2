// Self-running interface animations: a component of this family makes its
// object arrive (the intro) and leave (the outro) by itself. The base runs
// the phase machine once per fixed step, so the animations follow scaled game
// time and halt at time scale 0; each kind only says where a phase starts
// (`onAnimaStart`), how one step moves (`onUpdate`) and calls `stop` when the
// motion has arrived. Around the phases: a show delay before anything moves,
// an end timer after which the outro starts by itself, starting the intro on
// enable and the outro on disable, and hiding the object or disabling the
// component once a phase is over.
//
// With the default flags an animation disables itself after its intro and
// does not replay when shown again; a template that replays on every open
// clears `disableAfterOutro` and sets `startOnEnable`.
#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;
template <class E>
class Enum;

enum class AnimaStatus : uint8_t {
    SHOW = 0,   ///< The intro has finished.
    INTRO = 1,  ///< The intro plays.
    HIDE = 2,   ///< The outro has finished, or nothing has played yet.
    OUTRO = 3,  ///< The outro plays.
};
void describe(Enum<AnimaStatus>& e);

enum class AnimaType : uint8_t { ALPHA = 0, SCALE = 1, POSITION = 2, SLIDEBOUNCE = 3, SCALEBOUND = 4 };
void describe(Enum<AnimaType>& e);

/// Only LINE moves: the kinds that read the curve integrate nothing with the others.
enum class CURVE : uint8_t { LINE = 0, LN = 1, CONIC = 2, COS = 3 };
void describe(Enum<CURVE>& e);

class KqAnimation;
/// A phase began or ended: (target, intro, finish).
using onAnimaEvent = Event<KqAnimation*, bool, bool>;
/// A timer ran out: (target, show).
using onTimeReachEvent = Event<KqAnimation*, bool>;
/// A group's status: (target, intentToShow, intros, outros, shown, hidden).
using OnAnimaGroupEvent = Event<KqAnimation*, bool, int, int, int, int>;

class KqAnimation : public Component {
public:
    static void describe(Type<KqAnimation>& type);

    /// An enable or disable may start a phase; clear while a phase plays and its follow-up waits.
    bool autoEnabled = true;
    float deltaTime = 0;  ///< Seconds summed over the steps after the show delay.
    bool disableAfterIntro = false;
    bool disableAfterOutro = true;  ///< Disable once the follow-up of any phase is done.
    bool hideAfterFinish = false;   ///< Deactivate the object once the outro has finished.
    bool hideAfterIntro = false;
    CURVE mCurve = CURVE::LINE;
    float mEndTime = 0;    ///< Seconds left on the end timer.
    float mStartTime = 0;  ///< Seconds left of the show delay.
    AnimaStatus mStatus = AnimaStatus::HIDE;
    Ref<SceneObject> mTrans;  ///< The transform of `target`: here the object itself.
    AnimaType mType = AnimaType::POSITION;
    bool removeAnimaAfterFinished = false;  ///< Destroy this component when a phase ends.
    bool startOnDisable = false;
    bool startOnEnable = false;
    bool stopAtEnd = false;  ///< Start the outro when the end timer runs out; (`timerToEnd` > 0).
    Ref<SceneObject> Tag;
    Ref<SceneObject> target;  ///< What the kind animates; its own object when empty.
    float timerToEnd = 0;     ///< Seconds the finished intro is held before the outro; 0: never.
    float timeToShow = 0;     ///< Show delay in seconds, after creation and each `reset`.

    /// A phase began (finish false) or ended (finish true).
    onAnimaEvent callback;
    /// The show delay ran out (show true) or the end timer did (show false).
    onTimeReachEvent onTimeReach;

    virtual AnimaType getAnimaType() const = 0;
    virtual void reset();
    virtual void startIntro(bool force);
    virtual void startOutro();
    /// Ends the playing phase; the kinds call it when their motion has arrived.
    virtual void stop();
    void bindTarget(const Ref<SceneObject>& newTarget);

protected:
    /// Places the object at the phase's start; the base clears `autoEnabled`.
    virtual void onAnimaStart() { autoEnabled = false; }
    virtual void onAnimationEnd() {}
    virtual void onAwake() {}
    /// One fixed step of the playing phase; `dt` is the step's game seconds.
    virtual void onUpdate(float dt) = 0;
    /// The animated object, or null.
    SceneObject* trans() const { return mTrans.get(); }
    void takeOwnTarget();
    /// The group's creation replaces the base's.
    virtual void onCreatedHook();

private:
    void onCreated() override { onCreatedHook(); }
    void onEnabled() override;
    void onDisabled() override;
    void onFixedUpdate() override;
};

/// Starts, stops and resets a list of animations together (each with its own delay and speed).
class KqAnimaGroup : public KqAnimation {
public:
    static void describe(Type<KqAnimaGroup>& type);

    std::vector<Ref<KqAnimation>> animations;
    bool intentToShow = false;
    Ref<KqAnimation> item;          ///< The member visited last.
    bool startBaseOnGroup = false;  ///< The members play only through the group.
    /// The group's status after a member's report, with the members counted by status.
    OnAnimaGroupEvent onGroupEvent;

    AnimaType getAnimaType() const override { return AnimaType::POSITION; }
    void reset() override;
    void startIntro(bool force) override;
    void startOutro() override;
    void stop() override;
    void onAnima(KqAnimation* member, bool intro, bool finish);
    /// Detaches the group from its members.
    void Destroy();

protected:
    void onUpdate(float) override {}
    void onCreatedHook() override;

private:
    void onDestroyed() override { Destroy(); }
};

/// One animation of a list with its timers and whether it follows its group.
struct AnimaItem {
    Ref<KqAnimation> anima;
    float timerToEnd = 0;   ///< seconds
    float timerToShow = 0;  ///< seconds
    bool useGroupStatus = false;
};
