// A control point of a track chunk and the cross-section of the road there,
// plus the mesh-ready track point made from it. All positions are in the
// local space of the chunk that holds them.
#pragma once

#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/models/mesh_data.h"
#include "road/format/data_serializable.h"

/// The cross-section, in the waypoint's plane (x along `tangent`, y along
/// `normal`, origin at `position`), is the polyline
/// (-halfWidth, 0) -> leftSegment -> rightSegment -> (halfWidth, 0).
/// A fresh waypoint (`makeDefault`) has halfWidth 5, height 17, white colours
/// and an all-zero rotation, which is no rotation until one is read or set.
struct TrackWaypoint : IDataSerializable {
    glm::vec3 position{0};
    /// x axis: across the road to the right; y: up from the road; z: along it.
    glm::quat rotation{0, 0, 0, 0};
    float halfWidth = 0;
    /// Ceiling height above `position` along the normal.
    float height = 0;
    glm::vec2 leftSegment{0};
    glm::vec2 rightSegment{0};
    Color32 trackColor{0, 0, 0, 0};
    Color32 sidewallColor{0, 0, 0, 0};

    // Run-time values, never stored.
    bool dontTrackCamera = false;
    /// Distance from the chunk start along the interpolated path / chunk length.
    float trackDistanceNormalized = 0;
    float trackDistanceAbsolute = 0;
    /// On an authored waypoint: index of the first interpolated waypoint of its pair.
    int interpolatedStartAt = 0;
    /// World placement written by the road builder and by callers that move along the road.
    glm::vec3 ModelPosition{0};
    glm::quat ModelRotation{0, 0, 0, 0};

    /// The value a reader starts from: the stored defaults applied.
    static TrackWaypoint makeDefault();

    glm::vec3 tangent() const { return rotation * glm::vec3(1, 0, 0); }
    glm::vec3 normal() const { return rotation * glm::vec3(0, 1, 0); }
    glm::vec3 forward() const { return rotation * glm::vec3(0, 0, 1); }
    glm::vec3 positionLeft() const { return position - tangent() * halfWidth; }
    glm::vec3 positionRight() const { return position + tangent() * halfWidth; }
    glm::vec3 positionSegmentLeft() const;
    glm::vec3 positionSegmentRight() const;
    glm::vec3 positionMiddle() const { return GetTrackPosition(0); }

    /// Road surface point at a lateral offset along the tangent; beyond the
    /// edges the outer pieces are extended along their lines.
    glm::vec3 GetTrackPosition(float tangentDistance) const;
    /// Surface normal there, in the chunk's space.
    glm::vec3 GetTrackNormal(float tangentDistance) const;
    void GetTrackPositionAndNormal(float tangentDistance, glm::vec3& outPosition, glm::vec3& outNormal) const;
    /// Direction of the profile piece there, in the waypoint's own frame.
    glm::vec3 GetTrackTangent(float tangentDistance) const;
    glm::quat GetTrackRotation(float tangentDistance) const;
    glm::vec3 GetCeilPosition(float tangentDistance) const;
    float GetFloorCeilDistance(float tangentDistance) const;

    /// Moves the waypoint in place: position = q * position + p, rotation = q * rotation.
    void Transform(glm::vec3 tPosition, glm::quat tRotation);
    TrackWaypoint Transformed(glm::vec3 tPosition, glm::quat tRotation) const;
    /// The eight stored fields; every run-time field zero.
    TrackWaypoint Clone() const;
    /// Compares the profile and colours only.
    bool EqualsIgnoringPositionAndRotation(const TrackWaypoint& waypoint) const;

    void Serialize(DataSerializer& dataSerializer) override;
    /// The stored defaults a fresh waypoint from its factory gets.
    static std::span<const DataField<TrackWaypoint>> DataFields();

private:
    struct Piece {
        glm::vec2 v;     // direction as the zone tests use it
        glm::vec2 w;     // the same piece taken from left to right
        glm::vec3 base;  // point where the piece starts
        float baseOffset;
    };
    Piece pieceAt(float tangentDistance) const;
};

/// One row of a road mesh: the cross-section of an interpolated waypoint as
/// positions in the chunk's local space.
struct TrackPoint {
    glm::vec3 left{0};
    glm::vec3 right{0};
    glm::vec3 normal{0};
    glm::vec3 tangent{0};
    glm::vec3 leftSegment{0};   ///< A position, not an offset.
    glm::vec3 rightSegment{0};  ///< A position, not an offset.
    float height = 0;
    Color32 trackColor{0, 0, 0, 0};
    Color32 sidewallColor{0, 0, 0, 0};

    glm::vec3 position() const { return left + (right - left) * 0.5f; }
    float width() const { return glm::length(right - left); }
    /// normal x tangent: opposite to the waypoint's forward.
    glm::vec3 forward() const { return glm::cross(normal, tangent); }
};
