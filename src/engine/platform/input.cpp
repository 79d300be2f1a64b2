/*
 * Keeps one input state for the whole program. beginStep() replaces the events with what the queue
 * holds and folds them into the pointer, held and tilt values. Event queries therefore answer for
 * the current step, while those values last until a later event changes them. The state has no
 * lock.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <utility>

#include "engine/platform/input_queue.h"

namespace {

struct InputState {
    std::vector<InputEvent> events;
    glm::vec2 pointer{0};
    bool held = false;
    float tilt = 0;
    bool blocked = false;
    int vibrations = 0;
    float vibration = 0;  ///< s, waiting for the window
    bool textWanted = false;
};

InputState& state() {
    static InputState instance;
    return instance;
}

bool any(InputEventKind kind) {
    const auto& events = state().events;
    return std::any_of(events.begin(), events.end(), [kind](const InputEvent& e) { return e.kind == kind; });
}

}  // namespace

std::span<const InputEvent> Input::events() { return state().events; }

std::vector<SwipeDirection> Input::swipes() {
    std::vector<SwipeDirection> out;
    for (const InputEvent& event : state().events) {
        if (event.kind == InputEventKind::Swipe) out.push_back(event.swipe);
    }
    return out;
}

bool Input::backPressed() { return any(InputEventKind::Back); }
bool Input::pointerPressed() { return any(InputEventKind::PointerDown); }
bool Input::pointerReleased() { return any(InputEventKind::PointerUp); }
bool Input::pointerHeld() { return state().held; }
glm::vec2 Input::pointerPosition() { return state().pointer; }
float Input::tilt() { return state().tilt; }

bool Input::keyPressed(Key key) {
    const auto& events = state().events;
    return std::any_of(events.begin(), events.end(), [key](const InputEvent& e) {
        return e.kind == InputEventKind::Key && e.pressed && e.key == key;
    });
}

void Input::setBlocked(bool blocked) {
    state().blocked = blocked;
    // While blocked, beginStep() drops the pointer's release, so the hold has to end here or it
    // would outlast the block.
    if (blocked) state().held = false;
}

bool Input::blocked() { return state().blocked; }

void Input::vibrate(float seconds) {
    InputState& s = state();
    ++s.vibrations;
    // Requests waiting together merge into the longest: 0.2 s and then 0.1 s leave 0.2 s.
    s.vibration = std::max(s.vibration, seconds);
}

int Input::vibrations() { return state().vibrations; }

// Reading clears the value, so each wait is handed out once.
float Input::takeVibration() { return std::exchange(state().vibration, 0.0f); }
void Input::setTextWanted(bool wanted) { state().textWanted = wanted; }
bool Input::textWanted() { return state().textWanted; }

void Input::beginStep(InputQueue& queue) {
    InputState& s = state();
    // Drained even while blocked; otherwise old presses would reach the game when the block ends.
    s.events = queue.drain();
    if (s.blocked) {
        s.events.clear();
        return;
    }
    // Applied in order, so a press and release within one step leave `held` false, though
    // pointerPressed() and pointerReleased() both report true.
    for (const InputEvent& event : s.events) {
        switch (event.kind) {
            case InputEventKind::PointerDown:
                s.held = true;
                s.pointer = event.position;
                break;
            case InputEventKind::PointerMove:
                s.pointer = event.position;
                break;
            case InputEventKind::PointerUp:
                s.held = false;
                s.pointer = event.position;
                break;
            case InputEventKind::Tilt:
                s.tilt = event.tilt;
                break;
            default:
                break;
        }
    }
}

// Also lifts a block and sets the vibration count back to zero.
void Input::reset() { state() = InputState(); }
