// The boat's one-finger swipe reader: one result a touch, once the finger
// has moved `length` pixels from where it went down.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class Scroll : public Component {
public:
    static void describe(Type<Scroll>& type);
    glm::vec2 mouse{0};  ///< where the swipe started, pixels; zero: none
    bool touchActive = true;
    float angleValue = 0.7f;
    int touchCount = 0;
    float point = 0;  ///< the last direction test value
    glm::vec2 v{0};
    float length = 15;  ///< pixels

    /// 1 left, −1 right, 2 up, −2 down, 0 none.
    int GetScrollResult();
    /// The reading for one finger at `touch` (none when `touching` is false).
    int read(bool touching, glm::vec2 touch);
    Routine doSlide();
};
