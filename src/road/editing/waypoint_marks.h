// The editor view's marks of a chunk's path, shared by the chunk in a built
// road and the chunk being edited.
#pragma once

#include <vector>

struct TrackWaypoint;

namespace editing {

/// Draws, with the current mark matrix, each interpolated waypoint's centre
/// line to the next (white), its normal three units long (red) and its
/// cross-section (blue).
void markWaypoints(const std::vector<TrackWaypoint>& waypoints);

}  // namespace editing
