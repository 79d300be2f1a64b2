/*
 * Turns a collider's entry into one call on the run's tutorial manager. The base class handles the
 * flag and the manager lookup, then act lets each kind of volume choose its call.
 */
#include "run/core/tutorial/tutorial_triggers.h"

#include "engine/data/type.h"

void TutorialTrigger::describe(Type<TutorialTrigger>& type) {
    type.field("isTriggered", &TutorialTrigger::isTriggered);
}
RIPPLE_TYPE(TutorialTrigger);

void TutorialTrigger::onTriggerEnter(Collider&) {
    if (isTriggered) return;
    // Set before the manager is looked up, so an entry without a manager also uses the volume up
    // until it is enabled again.
    isTriggered = true;
    if (TutorialManager* tutorial = TutorialManager::instance.get()) act(*tutorial);
}

void TutorialShow::describe(Type<TutorialShow>& type) {
    type.base<TutorialTrigger>();
    type.field("gesture", &TutorialShow::gesture);
}
RIPPLE_TYPE(TutorialShow);

void TutorialShow::act(TutorialManager& tutorial) {
    // End is not a swipe, so it must not reach ShowTutorial, which would wait for it.
    if (gesture == Gesture::End)
        tutorial.EndTutorial();
    else
        tutorial.ShowTutorial(gesture, nullptr);
}

void TutorialShowTip::describe(Type<TutorialShowTip>& type) {
    type.base<TutorialTrigger>();
    type.field("textString", &TutorialShowTip::textString);
}
RIPPLE_TYPE(TutorialShowTip);

void TutorialShowTip::act(TutorialManager& tutorial) {
    tutorial.ShowTutorialTip(textString, TutorialManager::kHintTime);
}

void TutorialEnd::describe(Type<TutorialEnd>& type) { type.base<TutorialTrigger>(); }
RIPPLE_TYPE(TutorialEnd);

void TutorialEndNotSave::describe(Type<TutorialEndNotSave>& type) { type.base<TutorialTrigger>(); }
RIPPLE_TYPE(TutorialEndNotSave);
