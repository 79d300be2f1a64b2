/*
 * Draws a chunk's path and cross-sections as coloured lines in one pass over its waypoints; the
 * caller sets Gizmos::matrix beforehand, and Gizmos::color stays changed afterwards.
 */
#include "road/editing/waypoint_marks.h"

#include "road/editing/editing.h"
#include "road/geometry/chunks/track_waypoint.h"

namespace editing {

void markWaypoints(const std::vector<TrackWaypoint>& w) {
    constexpr float kNormalLength = 3.0f;
    for (size_t i = 0; i < w.size(); ++i) {
        Gizmos::color = colors::white;
        // The last waypoint has no next one, so four waypoints give three centre lines.
        if (i + 1 < w.size()) Gizmos::DrawLine(w[i].positionMiddle(), w[i + 1].positionMiddle());
        Gizmos::color = colors::red;
        Gizmos::DrawLine(w[i].positionMiddle(), w[i].positionMiddle() + w[i].normal() * kNormalLength);
        Gizmos::color = colors::blue;
        Gizmos::DrawLine(w[i].positionLeft(), w[i].positionSegmentLeft());
        Gizmos::DrawLine(w[i].positionSegmentLeft(), w[i].positionSegmentRight());
        Gizmos::DrawLine(w[i].positionSegmentRight(), w[i].positionRight());
    }
}

}  // namespace editing
