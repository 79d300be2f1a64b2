/*
 * Places, smooths and queries one piece of road. InitPosition fixes the world pose and its cached
 * inverse, then Init turns the authored waypoints into the interpolated ones and their bounds. The
 * point queries move a world point into local space with that inverse, look it up among the
 * interpolated waypoints and bring the answer back to world space, so both calls must come first.
 * The authored waypoint list is shared between clones, so the methods here that edit waypoints
 * replace it with their own copy first.
 */
#include "road/geometry/chunks/track_chunk.h"

#include <algorithm>

#include "road/format/data_serializer.h"
#include "road/geometry/chunks/waypoint_modifier.h"
#include "road/geometry/math/math_utils.h"
#include "road/geometry/math/road_math.h"
#include "road/geometry/meshes/extra_sidewall_mesh_generator.h"
#include "road/geometry/meshes/road_shoulder_mesh_generator.h"
#include "road/geometry/meshes/sidewall_mesh_generator.h"
#include "road/geometry/meshes/track_mesh_generator.h"

// The array is static because the returned span only points at it.
std::span<const DataField<TrackChunkStartPosition>> TrackChunkStartPosition::DataFields() {
    static const DataField<TrackChunkStartPosition> fields[] = {
        {"position", &TrackChunkStartPosition::position, {}}};
    return fields;
}

void TrackChunkStartPosition::Serialize(DataSerializer& s) { s.Serialize("position", position); }

// The pose is stored, but inverseRotation, absoluteDistance, the interpolated waypoints and the
// bounds are not. After loading they have to come from InitPosition and Init.
void TrackChunk::Serialize(DataSerializer& s) {
    s.Serialize("startPosition", startPosition);
    s.Serialize("waypoints", waypoints);
    s.Serialize("waypointInterpolatorType", waypointInterpolatorType);
    s.Serialize("trackMeshGenerator", trackMeshGenerator, TrackMeshGeneratorFactory::Instance());
    s.Serialize("roadShoulderMeshGenerator", roadShoulderMeshGenerator,
                RoadShoulderMeshGeneratorFactory::Instance());
    s.Serialize("sidewallMeshGenerator", sidewallMeshGenerator, SidewallMeshGeneratorFactory::Instance());
    s.Serialize("extraSidewallMeshGenerator", extraSidewallMeshGenerator,
                ExtraSidewallMeshGeneratorFactory::Instance());
    s.Serialize("waypointModifier", waypointModifier, WaypointModifierFactory::Instance());
    s.Serialize("trackType", trackType);
    s.Serialize("position", position);
    s.Serialize("rotation", rotation);
}

void TrackChunkHitInfo::Clear() {
    chunk = nullptr;
    hitPlatform = false;
    hitPoint = hitNormal = hitForward = glm::vec3(0);
    hitDistance = pathTangetDistance = pathPlaneDistance = 0;
}

// Only the point takes the translation; the normal and forward are directions and are just
// rotated. The scalar distances need no change, since a rigid move keeps lengths. A second call
// would move the hit again.
void TrackChunkHitInfo::Transform(glm::vec3 tPosition, glm::quat tRotation) {
    waypoint.Transform(tPosition, tRotation);
    hitPoint = tRotation * hitPoint + tPosition;
    hitNormal = tRotation * hitNormal;
    hitForward = tRotation * hitForward;
}

TrackChunk::TrackChunk(int id) : id(id) {}

// Reads the previous chunk's pose, absoluteDistance and Length, so that chunk must already be
// placed and interpolated. If it starts at 100 and is 40 long, this one starts at 140. Without a
// previous chunk absoluteDistance keeps its present value.
void TrackChunk::InitPosition(const TrackChunk* lastChunk, glm::vec3 defaultPosition,
                              glm::quat defaultRotation) {
    if (lastChunk) {
        TrackWaypoint last = lastChunk->LastWaypoint();
        // LastWaypoint returns a copy, so moving it to world space leaves the previous chunk's own
        // data local.
        last.Transform(lastChunk->position, lastChunk->rotation);
        absoluteDistance = lastChunk->absoluteDistance + lastChunk->Length();
        position = last.position;
        // The roll is not carried over: a chunk always starts level.
        rotation = roadmath::lookRotation(last.forward(), glm::vec3(0, 1, 0));
    } else {
        position = defaultPosition;
        rotation = defaultRotation;
    }
    // Cached for the world-to-local helpers. Code that sets position needs nothing more, but code
    // that sets rotation directly must refresh this too, or queries use the old frame.
    inverseRotation = glm::inverse(roadmath::normalizeSafe(rotation));
}

// Replaces everything in the first waypoint except its position and rotation, which still belong
// to this chunk's own shape. The interpolated waypoints are not touched, so the change shows only
// after a later Init.
void TrackChunk::MatchLastChunkLastWaypoint(const TrackChunk* lastChunk) {
    if (!lastChunk || !waypoints || waypoints->empty() || !lastChunk->waypoints ||
        lastChunk->waypoints->empty())
        return;
    const TrackWaypoint& last = lastChunk->waypoints->back();
    if (waypoints->front().EqualsIgnoringPositionAndRotation(last)) return;
    // Clones share the list; writing into it directly would change the first waypoint of every
    // chunk made from the same configuration.
    waypoints = std::make_shared<std::vector<TrackWaypoint>>(*waypoints);
    TrackWaypoint& first = waypoints->front();
    glm::vec3 keepPosition = first.position;
    glm::quat keepRotation = first.rotation;
    first = last;
    first.position = keepPosition;
    first.rotation = keepRotation;
}

void TrackChunk::Init(int resolution) {
    interpolatedWaypoints.clear();
    if (waypoints)
        interpolatedWaypoints = WaypointInterpolatorFactory::GetInterpolator(waypointInterpolatorType)
                                    .Generate(*waypoints, resolution);
    // With nothing to interpolate, the bounds fall back to a zero box at the local origin, and
    // front() below is never called on an empty list.
    if (interpolatedWaypoints.empty()) {
        bounds = AxisBox{};
        return;
    }
    // Starts from a real point rather than from zero, which would stretch the box to the local
    // origin. Only centre-line positions count; the road's width is not included.
    bounds.min = bounds.max = interpolatedWaypoints.front().position;
    for (const TrackWaypoint& w : interpolatedWaypoints) {
        bounds.min = glm::min(bounds.min, w.position);
        bounds.max = glm::max(bounds.max, w.position);
    }
}

TrackWaypoint TrackChunk::FirstWaypoint() const {
    return waypoints && !waypoints->empty() ? waypoints->front() : TrackWaypoint{};
}

TrackWaypoint TrackChunk::LastWaypoint() const {
    return waypoints && !waypoints->empty() ? waypoints->back() : TrackWaypoint{};
}

float TrackChunk::Length() const { return LastWaypoint().trackDistanceAbsolute; }

bool TrackChunk::IsPointInside(glm::vec3 worldPos) const {
    TrackChunkHitInfo unused;
    return IsPointInside(worldPos, unused, false);
}

// Works in two passes: a coarse one finds the authored piece, then the interpolated waypoints
// decide how far past an end the point may lie. hitInfo is overwritten on each path, with a
// default value when the point is outside or fill is false.
bool TrackChunk::IsPointInside(glm::vec3 worldPos, TrackChunkHitInfo& hitInfo, bool fill) const {
    auto outside = [&] {
        hitInfo = TrackChunkHitInfo{};
        return false;
    };
    if (!waypoints) return outside();
    glm::vec3 local = TransformGlobalPositionToLocal(worldPos);
    const auto& w = *waypoints;
    auto t = [&](glm::vec3 a, glm::vec3 b) {
        return MathUtils::ProjectPointToLineSegmentIgnoringYAndReturnT(a, b, local);
    };
    size_t chosen = w.size();
    // Writing i + 1 < size keeps the unsigned arithmetic from wrapping on an empty list. With
    // fewer than two waypoints nothing is chosen and the point is outside.
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        const TrackWaypoint& A = w[i];
        const TrackWaypoint& B = w[i + 1];
        // The first piece whose end is not yet passed wins. All three lines are tried because in a
        // bend the edges differ in length: with t of 1.2 on the left, 1.1 in the middle and 0.9 on
        // the right, the right edge still keeps the point in this piece.
        if (t(A.position, B.position) <= 1 || t(A.positionLeft(), B.positionLeft()) <= 1 ||
            t(A.positionRight(), B.positionRight()) <= 1) {
            chosen = i;
            break;
        }
    }
    if (chosen == w.size()) return outside();
    float lastT = 0;
    TrackWaypoint at =
        WaypointInterpolator::Interpolate(interpolatedWaypoints, local, lastT, w[chosen].interpolatedStartAt);
    // A point before the start also passes the scan above, since a negative t is below 1, and
    // lands in piece 0. The lower limit is therefore tested for that piece alone, while the upper
    // limit holds for whichever piece was chosen.
    if (lastT > TRACK_TANGENT_DISTANCE_TOLERANCE ||
        (chosen == 0 && lastT < -TRACK_TANGENT_DISTANCE_TOLERANCE))
        return outside();
    if (fill) {
        hitInfo = FillHitInfo(at, local);
    } else {
        hitInfo = TrackChunkHitInfo{};
    }
    return true;
}

// Expects the waypoint and the point in local space and converts the whole answer at the end. The
// offset along the tangent selects the spot on the cross-section, and the height is then measured
// from that spot along the waypoint's normal.
TrackChunkHitInfo TrackChunk::FillHitInfo(const TrackWaypoint& waypoint, glm::vec3 localPos) const {
    TrackChunkHitInfo hit;
    hit.chunk = this;
    hit.waypoint = waypoint;
    hit.pathTangetDistance = glm::dot(localPos - waypoint.position, waypoint.tangent());
    waypoint.GetTrackPositionAndNormal(hit.pathTangetDistance, hit.hitPoint, hit.hitNormal);
    hit.hitForward = waypoint.forward();
    hit.hitDistance = hit.pathPlaneDistance = glm::dot(localPos - hit.hitPoint, waypoint.normal());
    // Adds the chunk's own start, so a waypoint 10 into a chunk that starts at 140 reports 150.
    hit.pathDistanceAbsolute = absoluteDistance + waypoint.trackDistanceAbsolute;
    hit.Transform(position, rotation);
    return hit;
}

// The distance counts from this chunk's start, not the chain's: 10 on a chunk 40 long looks up the
// fraction 0.25. Passing the waypoint's own position as the query point makes the lateral offset
// zero.
TrackChunkHitInfo TrackChunk::CalculateHitInfo(float distanceAbsolute) const {
    TrackWaypoint w = WaypointInterpolator::InterpolateFromTrackDistance(interpolatedWaypoints,
                                                                         distanceAbsolute / Length());
    return FillHitInfo(w, w.position);
}

TrackChunkHitInfo TrackChunk::CalculateHitInfo(glm::vec3 worldPos) const {
    glm::vec3 local = TransformGlobalPositionToLocal(worldPos);
    return FillHitInfo(WaypointInterpolator::Interpolate(interpolatedWaypoints, local), local);
}

bool TrackChunk::IntersectsBounds(CenteredBox box) const {
    glm::vec3 c = TransformGlobalPositionToLocal(box.center);
    // Size is the full extent, so half goes to each side: centre 2 and size 10 give -3 to 7.
    glm::vec3 lo = c - box.size * 0.5f, hi = c + box.size * 0.5f;
    return lo.x <= bounds.max.x && hi.x >= bounds.min.x && lo.y <= bounds.max.y && hi.y >= bounds.min.y &&
           lo.z <= bounds.max.z && hi.z >= bounds.min.z;
}

namespace {
// Ignores y, so (0, 5, 0) and (3, 0, 4) are 5 apart. Callers pass local points, which makes this
// the chunk's own x-z plane.
float flatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
}  // namespace

float TrackChunk::GetMinDistanceToPosition(glm::vec3 pos) const {
    glm::vec3 local = TransformGlobalPositionToLocal(pos);
    return std::min(flatDistance(local, FirstWaypoint().position),
                    flatDistance(local, LastWaypoint().position));
}

float TrackChunk::GetLastWaypointDistanceToPosition(glm::vec3 pos) const {
    glm::vec3 local = TransformGlobalPositionToLocal(pos);
    TrackWaypoint last = LastWaypoint();
    return std::max({flatDistance(local, last.positionLeft()), flatDistance(local, last.position),
                     flatDistance(local, last.positionRight())});
}

// Pose, distance, segment, debug info and interpolated waypoints are left at their defaults and
// the id is -1, so the clone needs its own InitPosition and Init before it can answer queries.
std::shared_ptr<TrackChunk> TrackChunk::CloneConfiguration() const {
    auto c = std::make_shared<TrackChunk>(-1);
    c->startPosition = startPosition;
    c->waypoints = waypoints;
    c->waypointInterpolatorType = waypointInterpolatorType;
    c->trackMeshGenerator = trackMeshGenerator;
    c->roadShoulderMeshGenerator = roadShoulderMeshGenerator;
    c->sidewallMeshGenerator = sidewallMeshGenerator;
    c->extraSidewallMeshGenerator = extraSidewallMeshGenerator;
    c->waypointModifier = waypointModifier;
    c->trackType = trackType;
    c->bounds = bounds;
    return c;
}

// Changes authored data only; the interpolated waypoints and bounds stay unmirrored until Init
// runs again.
void TrackChunk::Flip() {
    startPosition.position.x = -startPosition.position.x;
    if (!waypoints) return;
    waypoints = std::make_shared<std::vector<TrackWaypoint>>(*waypoints);
    for (TrackWaypoint& w : *waypoints) {
        w.position.x = -w.position.x;
        w.rotation = MirrorRotation(w.rotation);
        // Mirroring turns the left edge into the right one, so the sides are swapped as well as
        // negated. Left x -5 and right x 7 become left -7 and right 5; negating alone would leave
        // left to the right of right.
        std::swap(w.leftSegment, w.rightSegment);
        w.leftSegment.x = -w.leftSegment.x;
        w.rightSegment.x = -w.rightSegment.x;
    }
}

glm::quat TrackChunk::MirrorRotation(glm::quat q) {
    // Same angle about the axis mirrored in x = 0.
    q = roadmath::normalizeSafe(q);
    // Turns about y and z reverse while pitch about x stays: a yaw of 30 degrees becomes -30. The
    // constructor takes w first.
    return glm::quat(q.w, q.x, -q.y, -q.z);
}

// The two waypoints share one profile and an identity rotation, with the end len along local z.
// The result is unplaced and not interpolated, so InitPosition and Init must follow. The extra
// sidewall and the waypoint modifier stay null even when from has them.
std::shared_ptr<TrackChunk> TrackChunk::GetStraightChunk(float len, const TrackChunk* from) {
    auto c = std::make_shared<TrackChunk>(-1);
    TrackWaypoint w;
    w.rotation = glm::quat(1, 0, 0, 0);
    w.halfWidth = 17;
    w.height = 17;
    w.leftSegment = {-5, -2};
    w.rightSegment = {5, -2};
    if (from) {
        TrackWaypoint last = from->LastWaypoint();
        w.halfWidth = last.halfWidth;
        w.height = last.height;
        w.leftSegment = last.leftSegment;
        w.rightSegment = last.rightSegment;
    }
    w.trackColor = w.sidewallColor = Color32{255, 255, 255, 255};
    TrackWaypoint end = w;
    end.position = {0, 0, len};
    c->waypoints = std::make_shared<std::vector<TrackWaypoint>>(std::vector<TrackWaypoint>{w, end});
    if (from) {
        c->waypointInterpolatorType = from->waypointInterpolatorType;
        c->trackMeshGenerator = from->trackMeshGenerator;
        c->roadShoulderMeshGenerator = from->roadShoulderMeshGenerator;
        c->sidewallMeshGenerator = from->sidewallMeshGenerator;
    } else {
        c->waypointInterpolatorType = WaypointInterpolatorType::三次插值样条曲线;
        c->trackMeshGenerator = TrackMeshGeneratorFactory::GetGenerator(TrackMeshGeneratorType::Default);
        c->roadShoulderMeshGenerator =
            RoadShoulderMeshGeneratorFactory::GetGenerator(RoadShoulderMeshGeneratorType::Default);
        c->sidewallMeshGenerator =
            SidewallMeshGeneratorFactory::GetGenerator(SidewallMeshGeneratorType::Wall);
    }
    return c;
}
