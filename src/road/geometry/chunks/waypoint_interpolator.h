// Turns the few authored waypoints of a chunk into a dense list spaced about
// one interpolation resolution apart, and locates points in such a list. The
// curve kinds run one curve along each road edge and take the midpoint of the
// two edge points as the road's centre.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "road/format/data_enum.h"
#include "road/geometry/chunks/track_waypoint.h"

/// Stored by member name in chunk records.
enum class WaypointInterpolatorType : int32_t {
    三次插值样条曲线 = 0,  ///< cubic Hermite edges
    直线 = 1,              ///< straight lines
    贝塞尔曲线 = 2,        ///< cubic Bezier edges, arms half the chord
    圆弧曲线 = 3,          ///< circular arc through exactly three waypoints
};

template <>
struct DataEnumNames<WaypointInterpolatorType> {
    static constexpr DataEnumName<WaypointInterpolatorType> names[] = {
        DATA_ENUM_NAME(WaypointInterpolatorType, 三次插值样条曲线),
        DATA_ENUM_NAME(WaypointInterpolatorType, 直线),
        DATA_ENUM_NAME(WaypointInterpolatorType, 贝塞尔曲线),
        DATA_ENUM_NAME(WaypointInterpolatorType, 圆弧曲线),
    };
};

class WaypointInterpolator {
public:
    explicit WaypointInterpolator(WaypointInterpolatorType type) : type(type) {}
    virtual ~WaypointInterpolator() = default;

    WaypointInterpolatorType type;

    /// A new list, never the input; empty for unusable input (fewer than two
    /// waypoints, a non-finite position, a resolution below 1, or a road that
    /// would need more than a million points). Writes `interpolatedStartAt`
    /// and the distances into the authored list.
    virtual std::vector<TrackWaypoint> Generate(std::vector<TrackWaypoint>& waypoints, int resolution) const {
        return {};
    }

    /// Fills the normalised distances of both lists from the total length D;
    /// nothing happens when D is not positive or either list is shorter than two.
    static void NormalizeTrackDistance(float distanceAbsolute, std::vector<TrackWaypoint>& waypoints,
                                       std::vector<TrackWaypoint>& interpolatedWaypoints);
    static TrackWaypoint Interpolate(const std::vector<TrackWaypoint>& waypoints, glm::vec3 pos);
    /// Blends the pair that holds pos in the horizontal plane, scanning from
    /// startAtIndex; lastT is that pair's unclamped parameter. All-zero and
    /// lastT 0 when no pair is left.
    static TrackWaypoint Interpolate(const std::vector<TrackWaypoint>& waypoints, glm::vec3 pos, float& lastT,
                                     int startAtIndex);
    /// The waypoint at a fraction of the chunk length (clamped to 0..1).
    static TrackWaypoint InterpolateFromTrackDistance(const std::vector<TrackWaypoint>& waypoints,
                                                      float trackDistance);

protected:
    static bool usable(const std::vector<TrackWaypoint>& waypoints, int resolution);
};

class WaypointInterpolatorLineal : public WaypointInterpolator {
public:
    WaypointInterpolatorLineal() : WaypointInterpolator(WaypointInterpolatorType::直线) {}
    std::vector<TrackWaypoint> Generate(std::vector<TrackWaypoint>& waypoints, int resolution) const override;
};

class WaypointInterpolatorCubicHermitSpline : public WaypointInterpolator {
public:
    WaypointInterpolatorCubicHermitSpline()
        : WaypointInterpolator(WaypointInterpolatorType::三次插值样条曲线) {}
    std::vector<TrackWaypoint> Generate(std::vector<TrackWaypoint>& waypoints, int resolution) const override;
};

class WaypointInterpolatorDeCasteljau : public WaypointInterpolator {
public:
    WaypointInterpolatorDeCasteljau() : WaypointInterpolator(WaypointInterpolatorType::贝塞尔曲线) {}
    std::vector<TrackWaypoint> Generate(std::vector<TrackWaypoint>& waypoints, int resolution) const override;
};

class WaypointInterpolatorCircle : public WaypointInterpolator {
public:
    WaypointInterpolatorCircle() : WaypointInterpolator(WaypointInterpolatorType::圆弧曲线) {}
    std::vector<TrackWaypoint> Generate(std::vector<TrackWaypoint>& waypoints, int resolution) const override;
    /// True when the three points form a proper triangle (despite the name).
    static bool CheckPointsInSameLine(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3);
};

/// Shared, stateless interpolators by kind.
class WaypointInterpolatorFactory {
public:
    static const WaypointInterpolatorCubicHermitSpline cspline;
    static const WaypointInterpolatorLineal lineal;
    static const WaypointInterpolatorDeCasteljau decasteljau;
    static const WaypointInterpolatorCircle circle;
    /// Unknown kinds give the straight interpolator.
    static const WaypointInterpolator& GetInterpolator(WaypointInterpolatorType type);
};
