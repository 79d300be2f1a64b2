// What the player did, as the engine's step loop sees it. Plain data.
#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

enum class InputEventKind : uint8_t {
    PointerDown,  ///< A finger (the mouse's left button) touched the screen.
    PointerMove,  ///< The finger moved while down.
    PointerUp,    ///< The finger left the screen.
    Swipe,        ///< A quick stroke, from a drag or from an arrow key or WASD.
    Tilt,         ///< The device's sideways tilt changed (held left/right keys).
    Back,         ///< The back button (Escape).
    Key,          ///< Any other key; sent only to developer builds (`--developer`).
    Text,         ///< Typed text, committed (a key, or an input method's choice), in `text`.
    TextEdit,     ///< An input method's composition so far, in `text` (empty: none).
    TextErase,    ///< Backspace while text is being typed.
};

enum class SwipeDirection : uint8_t { Left, Right, Up, Down };

/// One queued event. Fields that a kind does not use keep their defaults.
struct InputEvent {
    InputEventKind kind = InputEventKind::PointerDown;
    /// Pointer position in window pixels, origin top-left, y down (pointer kinds and drag swipes).
    glm::vec2 position{0};
    SwipeDirection swipe = SwipeDirection::Left;
    /// Sideways tilt, -1 (full left) to 1 (full right), for `Tilt`.
    float tilt = 0;
    /// SDL key code for `Key`; 0 otherwise.
    int32_t key = 0;
    bool pressed = false;  ///< `Key`: down (true) or up (false).
    std::string text;      ///< UTF-8 for `Text` and `TextEdit`.
};
