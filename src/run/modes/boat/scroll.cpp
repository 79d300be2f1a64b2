/*
 * Reads one finger frame by frame and sorts its movement into four directions. The first touched
 * frame only stores the start in `mouse`; later frames are compared with it. A result clears
 * `touchActive`, which silences the reader until the finger lifts.
 */
#include "run/modes/boat/scroll.h"

#include <cmath>

#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/platform/input.h"

void Scroll::describe(Type<Scroll>& type) {
    type.field("angleValue", &Scroll::angleValue);
    type.field("length", &Scroll::length);
}
RIPPLE_TYPE(Scroll);

int Scroll::GetScrollResult() {
    return read(Input::pointerHeld() || Input::pointerPressed(), Input::pointerPosition());
}

int Scroll::read(bool touching, glm::vec2 touch) {
    touchCount = touching ? 1 : 0;
    if (!touching) {
        mouse = glm::vec2(0);
        touchActive = true;
        return 0;
    }
    if (!touchActive) return 0;
    if (mouse == glm::vec2(0)) {
        mouse = touch;
        return 0;
    }
    v = touch;
    const glm::vec2 d = v - mouse;
    // Window pixels run down the screen; the screen's up is −y.
    point = glm::dot(glm::vec2(0, -1), math::normalize(d));
    int result = 0;
    // `point` is the cosine of the angle to straight up. A move of (−20, 5) gives about −0.24,
    // inside ±0.7, so it counts as sideways, and 20 ≥ 15 returns 1.
    if (-angleValue < point && point < angleValue) {
        if (mouse.x - v.x >= length)
            result = 1;
        else if (v.x - mouse.x >= length)
            result = -1;
    } else if (point <= -angleValue) {
        if (v.y - mouse.y >= length) result = -2;
    } else if (point > angleValue) {
        if (mouse.y - v.y >= length) result = 2;
    }
    if (result != 0) touchActive = false;
    return result;
}

// Ignores the finger for 0.2 s, then restarts the swipe from wherever the pointer is.
Routine Scroll::doSlide() {
    touchActive = false;
    co_await seconds(0.2);
    mouse = Input::pointerPosition();
    touchActive = true;
}
