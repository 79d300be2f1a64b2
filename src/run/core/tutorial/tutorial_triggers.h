// The road's tutorial volumes: each acts once per enabling, on the first
// collider that enters, whatever it is, so a pooled road piece teaches again
// when it is laid again.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "run/core/tutorial/tutorial_manager.h"

class Collider;
template <class T>
class Type;

/// The common part: the once-per-enabling flag.
class TutorialTrigger : public Component {
public:
    static void describe(Type<TutorialTrigger>& type);
    bool isTriggered = false;

protected:
    void onEnabled() override { isTriggered = false; }
    void onTriggerEnter(Collider& other) override;
    /// What the volume does, with the run's tutorial manager.
    virtual void act(TutorialManager& tutorial) = 0;
};

/// Puts up the hint of `gesture`; `End` ends the tutorial instead.
class TutorialShow : public TutorialTrigger {
public:
    static void describe(Type<TutorialShow>& type);
    Gesture gesture = Gesture::Left;

protected:
    void act(TutorialManager& tutorial) override;
};

/// Shows `textString` as a tip for 2 s.
class TutorialShowTip : public TutorialTrigger {
public:
    static void describe(Type<TutorialShowTip>& type);
    std::string textString;

protected:
    void act(TutorialManager& tutorial) override;
};

/// Ends the tutorial and stores that it is done.
class TutorialEnd : public TutorialTrigger {
public:
    static void describe(Type<TutorialEnd>& type);

protected:
    void act(TutorialManager& tutorial) override { tutorial.EndTutorial(); }
};

/// Hides the hint and changes nothing else.
class TutorialEndNotSave : public TutorialTrigger {
public:
    static void describe(Type<TutorialEndNotSave>& type);

protected:
    void act(TutorialManager& tutorial) override { tutorial.EndTutorialNotSave(); }
};
