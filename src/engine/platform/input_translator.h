// Turns the desktop's mouse and keys into the events of a phone: the mouse
// is a finger, arrow keys and WASD swipe (and tilt while held), Escape is
// back. Other keys pass only in developer mode. What a stroke of the finger
// means is for the game to say: it sees the pointer's events.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

union SDL_Event;
class InputQueue;

class InputTranslator {
public:
    explicit InputTranslator(bool developer = false) : developer_(developer) {}

    /// Pixels per window point (above 1 on high-DPI screens).
    void setWindow(float pixelsPerPoint);

    /// Queues what `event` means; returns false for events it does not handle.
    bool translate(const SDL_Event& event, InputQueue& queue);

    float tilt() const { return tilt_; }

private:
    void pointer(int kind, glm::vec2 points, InputQueue& queue);
    bool key(int32_t code, bool down, bool repeat, InputQueue& queue);
    void updateTilt(InputQueue& queue);

    bool developer_;
    float pixelsPerPoint_ = 1;
    bool pointerDown_ = false;
    glm::vec2 pressAt_{0};
    bool leftHeld_ = false, rightHeld_ = false;
    float tilt_ = 0;
};
