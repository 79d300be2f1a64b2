// Window events as a player's mouse and keyboard make them, for the scripted
// input and the autopilot: they go through the same translator as real ones.
#pragma once

#include <glm/glm.hpp>

class Driver;

namespace drive_input {

/// Mouse button down, move (with the button held) or up at window pixels.
enum class Mouse { Down, Move, Up };
void pushMouse(Mouse what, glm::vec2 pixels);
/// True while the mouse button is held, by whoever pressed it.
bool mouseHeld();
/// A script's own touch: while it lasts the autopilot starts no tap or stroke
/// of its own, since the game has one pointer and two fingers on it would
/// spoil both. Waits (up to a stroke's length) for the autopilot to lift a
/// finger it holds.
class ScriptTouch {
public:
    explicit ScriptTouch(::Driver& driver);
    ~ScriptTouch();
    ScriptTouch(const ScriptTouch&) = delete;
    ScriptTouch& operator=(const ScriptTouch&) = delete;
};
bool scriptTouching();
/// `key` is an SDL key code.
void pushKey(int key, bool down);

/// Steps a stroke takes from press to release (0.12 s of moving); a quick
/// flick, as a practised player makes it, takes 0.06 s.
constexpr int kStrokeMoves = 6;
constexpr int kQuickStrokeMoves = 3;
/// Where a swipe starts and how far it goes, design units.
constexpr glm::vec2 kSwipeStart{0, -200};
glm::vec2 swipeOffset(const char* way);

}  // namespace drive_input
