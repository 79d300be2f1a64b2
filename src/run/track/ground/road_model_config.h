// Turns one road segment into a complete road object: a mesh object per chunk
// and track, the track nodes runners follow with the piece's joints, an
// optional spline, and the inactive obstacle and decoration schemes.
//
// Below the road's root R and its mesh holder M (R's child "model", made by
// the caller):
//   M/"track"<t>/"model"<c>   the meshes of chunk c of track t (both 1-based)
//   M/"WayPoints"/"WayPoints"<t>/"point_"<i>   the nodes of track t
//   R/"Point_A", R/"Point_B"  first and last node of track 1
//   R/"start"                 the segment's start position
//   R/"障碍方案"<k>, R/"装饰方案"<k>   obstacle and decoration schemes, inactive
// R receives the `Ground`, a `Spline` when the segment is run along one, and
// the scheme holder when there is a scheme.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class Ground;
class Segment;
class SegmentSequence;
class SceneObject;
class FishGroup;
struct FishGroupData;
struct TrackWaypoint;
class TrackChunk;

struct RoadModelConfig {
    /// Builds the whole road model of `segment` below `root` and its mesh
    /// holder `parent`. Nothing for a missing segment or one that is not a sequence.
    static void CreateChunkFromSegmentGenerators(Segment* segment, SceneObject& root, SceneObject& parent);
    /// The meshes of track `trackId` below `parent`, and its joined
    /// interpolated waypoints; empty (an error logged) when a chunk is missing
    /// or has fewer than 2 waypoints.
    static std::vector<TrackWaypoint> CreateChunkFromSegmentGenerator(Segment& segment, SceneObject& root,
                                                                      SceneObject& parent, int trackId);
    /// Called for each chunk of a track as it is joined: the chunk, its number from 1 and its pose.
    using ChunkVisitor = std::function<void(const std::shared_ptr<TrackChunk>&, int, glm::vec3, glm::quat)>;
    /// The interpolated waypoints of track `trackId`, chunk after chunk, each chunk starting where
    /// the one before ended and a seam counted once, with each waypoint's model pose set: the
    /// nodes the road's runners follow. Empty (an error logged) as for the meshes above.
    static std::vector<TrackWaypoint> JoinWaypoints(Segment& segment, int trackId,
                                                    const ChunkVisitor& each = {});
    /// A new "model"<id> below `parent` at that local pose, unit scale.
    static SceneObject& CreateModelObject(SceneObject& parent, int id, glm::vec3 position,
                                          glm::quat rotation);
    /// The marker "start", the nodes and the schemes.
    static void CreateGround(SegmentSequence& segment,
                             const std::vector<std::vector<TrackWaypoint>>& wayPoints, SceneObject& root,
                             SceneObject& parent, SceneObject& wayPointsTrans);
    /// The node objects of every track and the road piece component on `root`.
    static Ground& CreateTrackNodes(const std::vector<std::vector<TrackWaypoint>>& wayPoints,
                                    SceneObject& root, SceneObject& parent, SceneObject& wayPointsTrans,
                                    SegmentSequence& segment);
    /// One inactive scheme object per obstacle and per decoration group record.
    static void CreateObstacles(Segment& segment, SceneObject& root);

    /// A child "Fishes" of `root` carrying a fish group set from `data`.
    static FishGroup& CreateFishMode(SceneObject& root, const FishGroupData& data);

    /// The waypoint's model rotation applied to its position, plus its model position.
    static glm::vec3 GetWaypointPosition(const TrackWaypoint& waypoint);
    /// The waypoint's rotation times its model rotation, in this order.
    static glm::quat GetWaypointRotation(const TrackWaypoint& waypoint);
};
