/*
 * Answers where the road surface and ceiling lie at a sideways offset from a waypoint, and handles
 * the waypoint's stored fields. Surface queries first ask `pieceAt` which of the three profile
 * pieces covers the offset, then work along that piece in the waypoint's plane. Positions and
 * normals are then turned into the chunk's space by the waypoint's rotation, so that rotation must
 * be set before they are asked for.
 */
#include "road/geometry/chunks/track_waypoint.h"

#include "road/format/data_serializer.h"
#include "road/geometry/math/road_math.h"

std::span<const DataField<TrackWaypoint>> TrackWaypoint::DataFields() {
    // `rotation` names no member here, so the table supplies no default and it keeps its all-zero
    // start.
    static const DataField<TrackWaypoint> fields[] = {
        {"position", &TrackWaypoint::position, {}},
        {"rotation", std::monostate{}, {}},
        {"halfWidth", &TrackWaypoint::halfWidth, {.editorName = "道路半宽", .defaultValueFloat = 5}},
        {"height",
         &TrackWaypoint::height,
         {.editorName = "洞穴高度(边墙类型为洞穴时)", .defaultValueFloat = 17}},
        {"leftSegment", &TrackWaypoint::leftSegment, {.editorName = "左路段偏移"}},
        {"rightSegment", &TrackWaypoint::rightSegment, {.editorName = "右路段偏移"}},
        {"trackColor", &TrackWaypoint::trackColor, {.editorName = "道路颜色"}},
        {"sidewallColor", &TrackWaypoint::sidewallColor, {.editorName = "边墙颜色"}},
    };
    return fields;
}

void TrackWaypoint::Serialize(DataSerializer& s) {
    s.Serialize("position", position);
    s.Serialize("rotation", rotation);
    s.Serialize("halfWidth", halfWidth);
    s.Serialize("height", height);
    s.Serialize("leftSegment", leftSegment);
    s.Serialize("rightSegment", rightSegment);
    s.Serialize("trackColor", trackColor);
    s.Serialize("sidewallColor", sidewallColor);
}

TrackWaypoint TrackWaypoint::makeDefault() {
    auto fresh = DefaultDataSerializableFactory<TrackWaypoint>::Instance().GetInstance(0);
    return *std::static_pointer_cast<TrackWaypoint>(fresh);
}

glm::vec3 TrackWaypoint::positionSegmentLeft() const {
    return position + normal() * leftSegment.y + tangent() * leftSegment.x;
}

glm::vec3 TrackWaypoint::positionSegmentRight() const {
    return position + normal() * rightSegment.y + tangent() * rightSegment.x;
}

// An offset exactly on a segment point belongs to the middle piece. With half width 5, left (-3,
// 0) and right (3, 1), an offset of 4 picks the right piece: v = (2, -1), starting at offset 3.
TrackWaypoint::Piece TrackWaypoint::pieceAt(float d) const {
    // Both sides of each test are divided by the half width, as stored roads expect.
    if (d / halfWidth > rightSegment.x / halfWidth) {
        glm::vec2 v = glm::vec2(halfWidth, 0) - rightSegment;
        return {v, v, positionSegmentRight(), rightSegment.x};
    }
    if (d / halfWidth < leftSegment.x / halfWidth) {
        // This piece is measured outwards from `leftSegment`, so `v` points left. `w` is its
        // reverse, which keeps the normal on the upper side.
        glm::vec2 v = glm::vec2(-halfWidth, 0) - leftSegment;
        return {v, -v, positionSegmentLeft(), leftSegment.x};
    }
    glm::vec2 v = rightSegment - leftSegment;
    return {v, v, positionSegmentLeft(), leftSegment.x};
}

glm::vec3 TrackWaypoint::GetTrackPosition(float d) const {
    Piece p = pieceAt(d);
    // The share of the piece covered. In the example of `pieceAt`, offset 4 gives (4 - 3) / 2 =
    // 0.5, a surface point 4 across and 0.5 up.
    float s = (d - p.baseOffset) / p.v.x;
    return p.base + tangent() * (p.v.x * s) + normal() * (p.v.y * s);
}

glm::vec3 TrackWaypoint::GetTrackNormal(float d) const {
    Piece p = pieceAt(d);
    // A quarter turn of the left-to-right direction (x, y) gives (-y, x): a flat piece (2, 0)
    // yields straight up.
    return rotation * roadmath::normalizeSafe(glm::vec3(-p.w.y, p.w.x, 0));
}

void TrackWaypoint::GetTrackPositionAndNormal(float d, glm::vec3& outPosition, glm::vec3& outNormal) const {
    outPosition = GetTrackPosition(d);
    outNormal = GetTrackNormal(d);
}

glm::vec3 TrackWaypoint::GetTrackTangent(float d) const {
    Piece p = pieceAt(d);
    return roadmath::normalizeSafe(glm::vec3(p.w.x, p.w.y, 0));
}

glm::quat TrackWaypoint::GetTrackRotation(float d) const {
    // The piece's direction is in the waypoint's own frame, so its tilt is applied first and the
    // waypoint's rotation after it.
    return rotation * roadmath::fromToRotation(glm::vec3(1, 0, 0), GetTrackTangent(d));
}

glm::vec3 TrackWaypoint::GetCeilPosition(float d) const {
    return position + tangent() * d + normal() * height;
}

float TrackWaypoint::GetFloorCeilDistance(float d) const {
    // The ceiling is flat while the floor follows the profile: at height 17 over a surface point
    // 0.5 up, the result is 16.5.
    return glm::dot(GetCeilPosition(d) - GetTrackPosition(d), normal());
}

void TrackWaypoint::Transform(glm::vec3 tPosition, glm::quat tRotation) {
    position = tRotation * position + tPosition;
    rotation = tRotation * rotation;
}

TrackWaypoint TrackWaypoint::Transformed(glm::vec3 tPosition, glm::quat tRotation) const {
    // Copies the whole waypoint, run-time values included, unlike `Clone`.
    TrackWaypoint w = *this;
    w.Transform(tPosition, tRotation);
    return w;
}

TrackWaypoint TrackWaypoint::Clone() const {
    TrackWaypoint w;
    w.position = position;
    w.rotation = rotation;
    w.halfWidth = halfWidth;
    w.height = height;
    w.leftSegment = leftSegment;
    w.rightSegment = rightSegment;
    w.trackColor = trackColor;
    w.sidewallColor = sidewallColor;
    return w;
}

bool TrackWaypoint::EqualsIgnoringPositionAndRotation(const TrackWaypoint& o) const {
    // Widths, heights and colours must match exactly; the segment offsets only approximately.
    return halfWidth == o.halfWidth && height == o.height &&
           roadmath::approxEqual(leftSegment, o.leftSegment) &&
           roadmath::approxEqual(rightSegment, o.rightSegment) && trackColor == o.trackColor &&
           sidewallColor == o.sidewallColor;
}
