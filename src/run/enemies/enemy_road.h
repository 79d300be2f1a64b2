// What the road's enemies ask of the run around them: the player's step and
// cursor, the lane spacing and lane-change pace, whether a boss is on the
// road, and where a world point shows on the screen.
#pragma once

#include <glm/glm.hpp>

class EnemyTrackInfo;

namespace enemy_road {
/// The road distance the player covered this frame; 0 without a player.
float playerStep();
/// The player's road cursor, or null before the player has one.
const EnemyTrackInfo* playerCursor();
/// Lane spacing of the cursor's piece (the player's when the piece gives none).
float laneSpacing(const EnemyTrackInfo& cursor);
/// The player's lane-change speed, units a second, at `share` (gap squared over spacing squared).
float laneChangeSpeed(float share);
/// A boss is on the road.
bool bossOnRoad();
/// The screen point (pixels from the bottom left) of `world` through the run camera.
glm::vec3 screenPoint(glm::vec3 world);
/// Walks `cursor` along the road by `distance`, back when negative; the displacement covered.
glm::vec3 walk(EnemyTrackInfo& cursor, float distance);
/// The road's right at the cursor, level with the ground.
glm::vec3 roadRight(const EnemyTrackInfo& cursor);
}  // namespace enemy_road
