// Window events as a player's mouse and keyboard make them, for the scripted
// input and the autopilot: they go through the same translator as real ones.
#pragma once

#include <glm/glm.hpp>

namespace drive_input {

/// Mouse button down, move (with the button held) or up at window pixels.
enum class Mouse { Down, Move, Up };
void pushMouse(Mouse what, glm::vec2 pixels);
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
