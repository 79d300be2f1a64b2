/*
 * Turns each waypoint's rotation, width and profile offsets into the positions of one mesh row,
 * and picks the generator kind that does so.
 */
#include "road/geometry/chunks/track_point_generator.h"

#include <memory>

std::vector<TrackPoint> TrackPointGenerator::trackPoints;

std::vector<TrackPoint> TrackPointGeneratorDefault::GeneratePointsDefault(
    const std::vector<TrackWaypoint>& waypoints) {
    trackPoints.clear();
    for (const TrackWaypoint& w : waypoints) {
        glm::vec3 t = w.rotation * glm::vec3(1, 0, 0);
        glm::vec3 n = w.rotation * glm::vec3(0, 1, 0);
        TrackPoint p;
        p.left = w.position - t * w.halfWidth;
        p.right = w.position + t * w.halfWidth;
        p.normal = n;
        p.tangent = t;
        // For an unturned waypoint at the origin, a `leftSegment` of (-2, 1) becomes the position
        // (-2, 1, 0).
        p.leftSegment = w.position + t * w.leftSegment.x + n * w.leftSegment.y;
        p.rightSegment = w.position + t * w.rightSegment.x + n * w.rightSegment.y;
        p.height = w.height;
        p.trackColor = w.trackColor;
        p.sidewallColor = w.sidewallColor;
        trackPoints.push_back(p);
    }
    // Returns a copy, so the caller's points survive the next call's `clear`.
    return trackPoints;
}

std::unique_ptr<TrackPointGenerator> TrackPointGeneratorFactory::GetGenerator(TrackPointGeneratorType type) {
    if (type == TrackPointGeneratorType::Default) return std::make_unique<TrackPointGeneratorDefault>();
    // Other kinds get the base generator, which yields no points, rather than null.
    return std::make_unique<TrackPointGenerator>(TrackPointGeneratorType::None);
}
