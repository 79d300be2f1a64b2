// What game code reads of the player's input: the events that reach this
// step, and the state they leave behind. Events queued between two steps act
// in the next one, all of them, in order.
#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/input_event.h"

class InputQueue;

class Input {
public:
    /// Every event of this step, oldest first.
    static std::span<const InputEvent> events();
    /// Swipes of this step, oldest first.
    static std::vector<SwipeDirection> swipes();
    static bool backPressed();
    /// A finger went down this step; its position is `pointerPosition`.
    static bool pointerPressed();
    static bool pointerReleased();
    static bool pointerHeld();
    /// Window pixels, origin top-left, y down.
    static glm::vec2 pointerPosition();
    /// Sideways tilt, -1 to 1.
    static float tilt();
    /// Developer builds only: `key` went down this step.
    static bool keyPressed(Key key);
    /// Turns input off for everyone (while the host covers the game); events
    /// that arrive meanwhile are dropped, not delayed.
    static void setBlocked(bool blocked);
    static bool blocked();
    /// Asks the device to vibrate for `seconds`; a device without a motor does nothing.
    static void vibrate(float seconds);
    /// Vibrations asked for since the last `reset`.
    static int vibrations();
    /// The window's side: the longest vibration asked for since the last call, 0 for none.
    static float takeVibration();
    /// A text box has focus: the platform turns its text input (and a system
    /// input method) on while this is set.
    static void setTextWanted(bool wanted);
    static bool textWanted();

    /// The input phase of the step: takes everything queued in `queue`.
    static void beginStep(InputQueue& queue);
    /// Forgets all state (a new world, a test).
    static void reset();
};
