/*
 * Follows the pointer frame by frame and reports a sideways swipe to the registered listeners.
 * `onUpdate` resets its state while the pointer is up, records a start point after a press, and
 * measures from there until the travel is long and level enough to `raise`.
 */
#include "ui/framework/input/touch_listener.h"

#include "engine/data/type.h"
#include "engine/platform/input.h"
#include "ui/framework/panels/ui_manager.h"

namespace {
constexpr Key kKeyA = Key::A;
constexpr Key kKeyD = Key::D;
}  // namespace

void TouchListener::describe(Type<TouchListener>& type) {
    type.field("angleValue", &TouchListener::angleValue);
    type.field("length", &TouchListener::length);
    type.field("ownerContainer", &TouchListener::ownerContainer);
}
RIPPLE_TYPE(TouchListener);

void TouchListener::onCreated() {
    if (!ownerContainer) ownerContainer = object();
}

void TouchListener::raise(bool toRight) {
    // A listener may unsubscribe or hide the panel; walk a copy.
    std::vector<OnSliderEvent> listeners = mOnSliderListener;
    for (const OnSliderEvent& listener : listeners)
        if (listener) listener(toRight);
}

void TouchListener::onUpdate() {
    UIManager* manager = UIManager::instance.get();
    if (!manager || manager->GetTopPanel() != ownerContainer.get()) {
        // The first frame back on top then takes the reset branch even with the pointer held, so a
        // touch begun elsewhere cannot fire here.
        lockPos = true;
        return;
    }
    if (Input::keyPressed(kKeyA))
        raise(false);
    else if (Input::keyPressed(kKeyD))
        raise(true);

    if (!Input::pointerHeld() || lockPos) {
        mouse = glm::vec2(0);
        startTouch = false;
        activeT = true;
        lockPos = false;
        return;
    }
    if (!activeT) return;
    if (!startTouch) {
        if (!Input::pointerPressed()) return;  // the swipe must begin while this panel is on top
        startTouch = true;
    }
    glm::vec2 at = Input::pointerPosition();
    if (mouse == glm::vec2(0)) {
        mouse = at;
        return;
    }
    glm::vec2 d = at - mouse;
    float len = glm::length(d);
    // With the default `mouseUp` this is the cosine to the vertical: a swipe of (-30, 10) gives
    // 0.32 and passes, (-20, 30) gives 0.83 and waits for a later frame.
    float cosine = len > 0 ? glm::dot(mouseUp, d / len) : 0;
    if (len <= 0 || cosine <= -angleValue || cosine >= angleValue) return;
    if (mouse.x - at.x >= length) {
        // Cleared before the listeners run; it is set again only when the reset branch is reached.
        activeT = false;
        raise(true);
    } else if (at.x - mouse.x >= length) {
        activeT = false;
        raise(false);
    }
}
