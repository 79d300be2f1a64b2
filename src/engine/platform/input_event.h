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

/// The keys a developer build passes on, by the engine's own names; the
/// platform turns its key codes into these. Letters, digits and keypad digits
/// run in order, so `Key(int(Key::Digit0) + n)` is the digit n.
enum class Key : int32_t {
    None,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    Up, Down, Left, Right,
    // clang-format on
    Other,  ///< A key without a name here.
};

/// The digit `n` (0 to 9) of the main row or of the keypad.
constexpr Key digitKey(int n) { return Key(int32_t(Key::Digit0) + n); }
constexpr Key keypadKey(int n) { return Key(int32_t(Key::Keypad0) + n); }

/// One queued event. Fields that a kind does not use keep their defaults.
struct InputEvent {
    InputEventKind kind = InputEventKind::PointerDown;
    /// Pointer position in window pixels, origin top-left, y down (pointer kinds and drag swipes).
    glm::vec2 position{0};
    SwipeDirection swipe = SwipeDirection::Left;
    /// Sideways tilt, -1 (full left) to 1 (full right), for `Tilt`.
    float tilt = 0;
    /// The key of `Key`; `None` otherwise.
    Key key = Key::None;
    bool pressed = false;  ///< `Key`: down (true) or up (false).
    std::string text;      ///< UTF-8 for `Text` and `TextEdit`.
};
