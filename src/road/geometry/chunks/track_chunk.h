// One piece of road inside a segment: authored waypoints in local space, the
// interpolator that smooths them, the records that build its meshes, and the
// road queries (is a world point over the chunk, where is the surface).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "road/format/data_serializable.h"
#include "road/geometry/chunks/track_waypoint.h"
#include "road/geometry/chunks/waypoint_interpolator.h"
#include "road/geometry/materials/track_material_type.h"
#include "road/geometry/math/math_utils.h"

class TrackChunk;
class Segment;
class TrackMeshGenerator;
class RoadShoulderMeshGenerator;
class SidewallMeshGenerator;
class ExtraSidewallMeshGenerator;
class WaypointModifier;

/// Axis-aligned box by its corners.
struct AxisBox {
    glm::vec3 min{0};
    glm::vec3 max{0};
};

/// Authored start marker of a chunk, in its local space.
struct TrackChunkStartPosition : IDataSerializable {
    glm::vec3 position{0};

    void Serialize(DataSerializer& dataSerializer) override;
    static std::span<const DataField<TrackChunkStartPosition>> DataFields();
};

struct TrackChunkDebugInfo {
    std::string segmentId = "unknown";
    int chunkNumber = 0;
    int itemSetNumber = 0;
    bool flipped = false;
};

/// The answer of a road query; world space once the query returns.
struct TrackChunkHitInfo {
    bool hitPlatform = false;  ///< nothing sets it
    glm::vec3 hitPoint{0};
    glm::vec3 hitNormal{0};
    glm::vec3 hitForward{0};
    /// Signed height of the query point above `hitPoint`, along the waypoint normal.
    float hitDistance = 0;
    const TrackChunk* chunk = nullptr;  ///< the chunk that answered; not owned
    TrackWaypoint waypoint;             ///< the interpolated waypoint at the point
    /// Lateral offset from the road's centre line, along the tangent.
    float pathTangetDistance = 0;
    float pathPlaneDistance = 0;     ///< same as `hitDistance`
    float pathDistanceAbsolute = 0;  ///< from the start of the chain

    /// Keeps `waypoint` and `pathDistanceAbsolute`.
    void Clear();
    void Transform(glm::vec3 tPosition, glm::quat tRotation);
};

class TrackChunk : public IDataSerializable {
public:
    static constexpr float TRACK_TANGENT_DISTANCE_TOLERANCE = 1.0f;

    explicit TrackChunk(int id = -1);

    TrackChunkStartPosition startPosition;
    /// Authored waypoints, local space; shared with copies made by
    /// `CloneConfiguration`. Null when the record had none.
    std::shared_ptr<std::vector<TrackWaypoint>> waypoints;
    WaypointInterpolatorType waypointInterpolatorType = WaypointInterpolatorType::三次插值样条曲线;
    // Mesh records; each may be null and is shared with copies.
    std::shared_ptr<TrackMeshGenerator> trackMeshGenerator;
    std::shared_ptr<RoadShoulderMeshGenerator> roadShoulderMeshGenerator;
    std::shared_ptr<SidewallMeshGenerator> sidewallMeshGenerator;
    std::shared_ptr<ExtraSidewallMeshGenerator> extraSidewallMeshGenerator;
    std::shared_ptr<WaypointModifier> waypointModifier;
    TrackMaterialType trackType = TrackMaterialType::Snow;
    glm::vec3 position{0};           ///< world position of the local origin
    glm::quat rotation{0, 0, 0, 0};  ///< world rotation of the local frame
    int id = -1;
    std::vector<TrackWaypoint> interpolatedWaypoints;  ///< local space, from `Init`
    glm::quat inverseRotation{0, 0, 0, 0};
    AxisBox bounds;              ///< of the interpolated positions, local space
    Segment* segment = nullptr;  ///< the segment it came from; not owned
    TrackChunkDebugInfo debugInfo;
    float absoluteDistance = 0;  ///< along the road from the chain's start

    bool CanBeInitialized() const { return waypoints && waypoints->size() > 1; }
    bool IsValid() const { return CanBeInitialized(); }

    /// Places the chunk right after lastChunk (level, with its heading and
    /// pitch), or at the defaults when there is none.
    void InitPosition(const TrackChunk* lastChunk, glm::vec3 defaultPosition, glm::quat defaultRotation);
    void InitPosition(const TrackChunk* lastChunk) {
        InitPosition(lastChunk, glm::vec3(0), glm::quat(1, 0, 0, 0));
    }
    void InitPosition(glm::vec3 defaultPosition, glm::quat defaultRotation) {
        InitPosition(nullptr, defaultPosition, defaultRotation);
    }
    /// Makes the first waypoint continue the previous chunk's profile.
    void MatchLastChunkLastWaypoint(const TrackChunk* lastChunk);
    /// Interpolates at `interpolationResolution` road units and computes `bounds`.
    void Init(int interpolationResolution);

    /// Copies of the authored ends (not the interpolated ones).
    TrackWaypoint FirstWaypoint() const;
    TrackWaypoint LastWaypoint() const;
    /// The interpolated length, once `Init` has run.
    float Length() const;

    glm::vec3 TransformLocalPositionToGlobal(glm::vec3 pos) const { return rotation * pos + position; }
    glm::quat TransformLocalRotationToGlobal(glm::quat rot) const { return rotation * rot; }
    glm::vec3 TransformGlobalPositionToLocal(glm::vec3 pos) const {
        return inverseRotation * (pos - position);
    }
    glm::quat TransformGlobalRotationToLocal(glm::quat rot) const { return inverseRotation * rot; }

    /// Whether the point lies within the chunk's extent along the road (the
    /// lateral distance is ignored), measured in the horizontal plane.
    bool IsPointInside(glm::vec3 worldPos) const;
    bool IsPointInside(glm::vec3 worldPos, TrackChunkHitInfo& hitInfo, bool fillHitInfo = true) const;
    /// The box's centre is moved into local space, its extents stay unrotated; touching counts.
    bool IntersectsBounds(CenteredBox worldBounds) const;
    TrackChunkHitInfo CalculateHitInfo(float distanceAbsolute) const;
    TrackChunkHitInfo CalculateHitInfo(glm::vec3 worldPos) const;
    TrackChunkHitInfo FillHitInfo(const TrackWaypoint& waypoint, glm::vec3 localPos) const;
    /// Horizontal distance to the nearer of the two authored ends.
    float GetMinDistanceToPosition(glm::vec3 pos) const;
    /// The largest horizontal distance to the last waypoint's left, middle and right.
    float GetLastWaypointDistanceToPosition(glm::vec3 pos) const;

    /// The copy a segment hands out: shares waypoints and records.
    std::shared_ptr<TrackChunk> CloneConfiguration() const;
    /// Mirrors the chunk across its local plane x = 0, on its own waypoint copy.
    void Flip();
    static glm::quat MirrorRotation(glm::quat rotation);
    /// A straight filler chunk of length `len`, shaped like chunkCopyLookFrom's end when given.
    static std::shared_ptr<TrackChunk> GetStraightChunk(float len, const TrackChunk* chunkCopyLookFrom);

    void Serialize(DataSerializer& dataSerializer) override;
};

class TrackChunkFactory : public DefaultDataSerializableFactory<TrackChunk> {};
class TrackChunkStartPositionFactory : public DefaultDataSerializableFactory<TrackChunkStartPosition> {};
