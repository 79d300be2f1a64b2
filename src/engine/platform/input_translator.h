// Turns the desktop's mouse and keys into the events of a phone: the mouse
// is a finger, arrow keys and WASD swipe (and tilt while held), Escape is
// back. Other keys pass only in developer mode.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

union SDL_Event;
class InputQueue;

class InputTranslator {
public:
    /// A drag counts as a swipe once it has moved this share of the window's height.
    static constexpr float kSwipeShareOfHeight = 0.05f;

    explicit InputTranslator(bool developer = false) : developer_(developer) {}

    /// Window height in pixels (for the swipe distance) and pixels per window
    /// point (above 1 on high-DPI screens).
    void setWindow(int pixelHeight, float pixelsPerPoint);

    /// Queues what `event` means; returns false for events it does not handle.
    bool translate(const SDL_Event& event, InputQueue& queue);

    float tilt() const { return tilt_; }

private:
    void pointer(int kind, glm::vec2 points, InputQueue& queue);
    bool key(int32_t code, bool down, bool repeat, InputQueue& queue);
    void updateTilt(InputQueue& queue);

    bool developer_;
    float swipeDistance_ = 48;  // pixels
    float pixelsPerPoint_ = 1;
    bool pointerDown_ = false;
    bool swiped_ = false;  // one swipe per touch
    glm::vec2 pressAt_{0};
    bool leftHeld_ = false, rightHeld_ = false;
    float tilt_ = 0;
};
