// Turns interpolated waypoints into track points, the only input of the mesh
// generators.
#pragma once

#include <memory>
#include <vector>

#include "road/geometry/chunks/track_waypoint.h"

enum class TrackPointGeneratorType { None = 0, Default = 1 };

class TrackPointGenerator {
public:
    explicit TrackPointGenerator(TrackPointGeneratorType type = TrackPointGeneratorType::None) : type(type) {}
    virtual ~TrackPointGenerator() = default;

    TrackPointGeneratorType type;

    /// One track point per waypoint; the base kind makes none.
    virtual std::vector<TrackPoint> GeneratePoints(const std::vector<TrackWaypoint>& waypoints) { return {}; }

protected:
    /// Scratch space shared by every generator (main thread only).
    static std::vector<TrackPoint> trackPoints;
};

class TrackPointGeneratorDefault : public TrackPointGenerator {
public:
    TrackPointGeneratorDefault() : TrackPointGenerator(TrackPointGeneratorType::Default) {}
    std::vector<TrackPoint> GeneratePoints(const std::vector<TrackWaypoint>& waypoints) override {
        return GeneratePointsDefault(waypoints);
    }
    /// A new array, one point per waypoint in the same order.
    static std::vector<TrackPoint> GeneratePointsDefault(const std::vector<TrackWaypoint>& waypoints);
};

class TrackPointGeneratorFactory {
public:
    static std::unique_ptr<TrackPointGenerator> GetGenerator(TrackPointGeneratorType type);
};
