/*
 * Builds the scene objects of a road piece track by track: chunks are pulled from the segment,
 * laid end to end and meshed, and the waypoints gathered on the way become node objects.
 * JoinWaypoints does the walk and hands each chunk to a visitor, so meshes and nodes share the
 * same poses. The tracks have to be walked before CreateGround, which takes the start rotation,
 * nodes and joints from their waypoint lists. Objects below the mesh holder keep poses in its
 * space, while the start marker and joints sit below the root and have the holder's local pose
 * added.
 */
#include "run/track/ground/road_model_config.h"

#include <string>

#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/spline.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/chunks/track_chunk_behavior.h"
#include "road/geometry/chunks/track_point_generator.h"
#include "road/geometry/chunks/track_waypoint.h"
#include "road/geometry/materials/track_material_factory.h"
#include "run/core/camera/camera_follow.h"
#include "run/modes/fish/placing/fish_group.h"
#include "run/track/ground/ground.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/obstacle_groups/obstacles.h"
#include "run/track/scenery/build_group.h"

namespace {

/// A new child of `parent` at local pose zero, identity rotation, unit scale.
SceneObject& child(const std::string& name, SceneObject& parent) {
    SceneObject& o = SceneObject::create(name, &parent);
    o.setLocalPosition(glm::vec3(0));
    o.setLocalRotation(glm::quat(1, 0, 0, 0));
    o.setLocalScale(glm::vec3(1));
    return o;
}

/// Rotations added through their Euler angles, as the joints are placed.
glm::quat eulerSum(const glm::quat& a, const glm::quat& b) {
    // The sum is taken axis by axis: a yaw of 30 degrees and one of 60 give 90. Once more than one
    // axis is turned, the result differs from a quaternion product, so the two are not
    // interchangeable.
    return math::euler(math::eulerAngles(a) + math::eulerAngles(b));
}

}  // namespace

void RoadModelConfig::CreateChunkFromSegmentGenerators(Segment* segment, SceneObject& root,
                                                       SceneObject& parent) {
    // The cast yields null for a null segment as well as for one of another kind, so one test
    // covers both.
    auto* sequence = dynamic_cast<SegmentSequence*>(segment);
    if (!sequence) return;
    std::vector<std::vector<TrackWaypoint>> wayPoints;
    for (int t = 0; t < sequence->GetTrackCount(); ++t) {
        SceneObject& track = child("track" + std::to_string(t + 1), parent);
        // A track that fails adds an empty list instead of being skipped, so index t keeps meaning
        // track t and wayPoints[0] is the first track's in the steps below.
        wayPoints.push_back(CreateChunkFromSegmentGenerator(*sequence, track, track, t));
    }
    SceneObject& wayPointsTrans = child("WayPoints", parent);
    CreateGround(*sequence, wayPoints, root, parent, wayPointsTrans);
}

std::vector<TrackWaypoint> RoadModelConfig::CreateChunkFromSegmentGenerator(Segment& segment, SceneObject&,
                                                                            SceneObject& parent,
                                                                            int trackId) {
    auto points = TrackPointGeneratorFactory::GetGenerator(TrackPointGeneratorType::Default);
    // The visitor captures locals by reference, which holds because JoinWaypoints calls it only
    // before returning. Meshes made before a later chunk fails stay below `parent`, although the
    // returned list is then empty.
    return JoinWaypoints(segment, trackId,
                         [&](const std::shared_ptr<TrackChunk>& chunk, int chunkNumber,
                             glm::vec3 modelPosition, glm::quat modelRotation) {
                             SceneObject& model =
                                 CreateModelObject(parent, chunkNumber, modelPosition, modelRotation);
                             // Seams are not matched: every chunk is built on its own.
                             TrackChunkBehavior& behavior = model.addComponent<TrackChunkBehavior>();
                             behavior.Init(chunk, *points, nullptr, &model);
                             // Without a camera rig, or with a rig that has no camera, a river
                             // chunk keeps its mesh and gets no wave.
                             if (chunk->trackType == TrackMaterialType::River)
                                 if (CameraFollow* rig = CameraFollow::Instance.get(); rig && rig->cam)
                                     behavior.AddGroundWave(*rig->cam);
                         });
}

std::vector<TrackWaypoint> RoadModelConfig::JoinWaypoints(Segment& segment, int trackId,
                                                          const ChunkVisitor& each) {
    // Runs once per call, thus once for every track, before the first chunk is asked for.
    segment.Init(0);
    glm::vec3 modelPosition(0);
    glm::quat modelRotation(1, 0, 0, 0);
    int chunkNumber = 0;
    std::vector<TrackWaypoint> list;
    std::shared_ptr<TrackChunk> previous;
    while (segment.HasNextChunk(trackId)) {
        std::shared_ptr<TrackChunk> chunk = segment.GetNextChunk(trackId);
        if (!chunk) {
            SorvikLog::Error("Segment generator returned a null chunk!!");
            return {};
        }
        // Tested ahead of chunk->Init, which therefore only ever receives a chunk with two
        // waypoints or more.
        if (!chunk->waypoints || chunk->waypoints->size() < 2) {
            SorvikLog::Error("Chunk waypoints length < 2");
            return {};
        }
        chunk->Init(TrackMaterialFactory::interpolationResolution(chunk->trackType));
        chunk->segment = &segment;
        if (previous) {
            // Joined end to end: the next chunk starts where the last one
            // ended, level, facing along its end.
            TrackWaypoint last = previous->LastWaypoint();
            // modelPosition and modelRotation still hold the previous chunk's pose here, so the
            // end point must be transformed before they are overwritten. For example, if chunk 1
            // lies at the origin and ends at (0, 0, 50) facing +z, chunk 2 is placed at (0, 0,
            // 50); with the same shape it puts chunk 3 at (0, 0, 100).
            last.Transform(modelPosition, modelRotation);
            modelPosition = last.position;
            modelRotation = math::lookRotation(last.forward(), math::kUp);
        }
        ++chunkNumber;
        // The visitor is optional: an empty std::function tests false, and the walk then only
        // gathers waypoints.
        if (each) each(chunk, chunkNumber, modelPosition, modelRotation);
        const auto& interpolated = chunk->interpolatedWaypoints;
        // The first point of every later chunk lies on the last point of the chunk before, so it
        // is left out. Three chunks of 5 interpolated points each give 5 + 4 + 4 = 13 entries.
        for (size_t i = previous ? 1 : 0; i < interpolated.size(); ++i) {
            TrackWaypoint w = interpolated[i];
            // The waypoint's own position stays in chunk space and the chunk's pose travels beside
            // it; GetWaypointPosition and GetWaypointRotation combine the two later.
            w.ModelPosition = modelPosition;
            w.ModelRotation = modelRotation;
            list.push_back(w);
        }
        previous = chunk;
    }
    return list;
}

SceneObject& RoadModelConfig::CreateModelObject(SceneObject& parent, int id, glm::vec3 position,
                                                glm::quat rotation) {
    // The child starts at pose zero and unit scale; the pose is then replaced and the scale stays.
    SceneObject& model = child("model" + std::to_string(id), parent);
    model.setLocalPosition(position);
    model.setLocalRotation(rotation);
    return model;
}

void RoadModelConfig::CreateGround(SegmentSequence& segment,
                                   const std::vector<std::vector<TrackWaypoint>>& wayPoints,
                                   SceneObject& root, SceneObject& parent, SceneObject& wayPointsTrans) {
    SceneObject& start = child("start", root);
    // Each level is tested before it is indexed: no chunk table, an empty table, an empty first
    // list or a null first chunk all leave the marker at the holder's position.
    if (segment.chunks && !segment.chunks->empty() && !(*segment.chunks)[0].empty() &&
        (*segment.chunks)[0][0])
        start.setLocalPosition((*segment.chunks)[0][0]->startPosition.position + parent.localPosition());
    else
        start.setLocalPosition(parent.localPosition());
    // With no waypoints on the first track this is the identity, and the marker takes the holder's
    // rotation alone.
    const glm::quat first = !wayPoints.empty() && !wayPoints[0].empty() ? GetWaypointRotation(wayPoints[0][0])
                                                                        : glm::quat(1, 0, 0, 0);
    start.setLocalRotation(eulerSum(first, parent.localRotation()));
    Ground& ground = CreateTrackNodes(wayPoints, root, parent, wayPointsTrans, segment);
    ground.start = start;
    CreateObstacles(segment, root);
}

Ground& RoadModelConfig::CreateTrackNodes(const std::vector<std::vector<TrackWaypoint>>& wayPoints,
                                          SceneObject& root, SceneObject& parent, SceneObject& wayPointsTrans,
                                          SegmentSequence& segment) {
    std::vector<GroundTrackNode> tracks;
    // Slot 0 is for the first node and slot 1 for the last; both stay empty when the first track
    // has no waypoints.
    std::vector<Ref<SceneObject>> joints(2);
    for (size_t t = 0; t < wayPoints.size(); ++t) {
        SceneObject& holder = child("WayPoints" + std::to_string(t + 1), wayPointsTrans);
        GroundTrackNode track;
        const auto& list = wayPoints[t];
        for (size_t i = 0; i < list.size(); ++i) {
            // Only the first track supplies joints. With 13 waypoints, index 0 becomes Point_A,
            // index 12 becomes Point_B and 1 to 11 become point_1 to point_11; another track of
            // that length gets point_0 to point_12.
            const bool joint = t == 0 && (i == 0 || i + 1 == list.size());
            SceneObject* node = nullptr;
            if (joint) {
                node = &child(i == 0 ? "Point_A" : "Point_B", root);
                // The joints hang below the root, beside the mesh holder, so the holder's pose is
                // added by hand. The other nodes are below the holder and inherit it.
                node->setLocalPosition(GetWaypointPosition(list[i]) + parent.localPosition());
                node->setLocalRotation(eulerSum(GetWaypointRotation(list[i]), parent.localRotation()));
                joints[i == 0 ? 0 : 1] = node;
            } else {
                node = &child("point_" + std::to_string(i), holder);
                node->setLocalPosition(GetWaypointPosition(list[i]));
                node->setLocalRotation(math::euler(math::eulerAngles(GetWaypointRotation(list[i]))));
            }
            // Joints enter the list as well, so the first track's node chain is complete from end
            // to end even though its objects have two different parents.
            track.nodes.push_back(*node);
        }
        tracks.push_back(std::move(track));
    }
    Ground& ground = root.addComponent<Ground>();
    ground.trackNodes = std::move(tracks);
    ground.trackNode = std::move(joints);
    // The nodes are read from `ground` because `tracks` has been moved from by now. The spline
    // follows the first track only.
    if (segment.useSpline && !ground.trackNodes.empty()) {
        Spline& spline = root.addComponent<Spline>();
        spline.nodes = ground.trackNodes[0].nodes;
        spline.splineCurveType = Spline::SplineCurveType::直线;
    }
    // Asks the root instead of useSpline, so a Spline that was already on the root counts too.
    ground.isSpline = root.getComponent<Spline>() != nullptr;
    ground.buildLoadType = static_cast<int>(segment.buildLoadType);
    ground.isDefaultChanged = segment.defaultPathIDChanged;
    ground.keepRoadID = segment.keepPathID;
    return ground;
}

void RoadModelConfig::CreateObstacles(Segment& segment, SceneObject& root) {
    std::vector<Ref<SceneObject>> schemes;
    if (const auto* groups = segment.GetObstacles()) {
        // Names are numbered from the list's size, so they start at 1 and have no gaps. Each
        // scheme is filled first and switched off afterwards.
        for (const auto& record : *groups) {
            SceneObject& scheme = child("障碍方案" + std::to_string(schemes.size() + 1), root);
            scheme.addComponent<ObstacleGroup>().CreateObstacleGroup(record.get(), true);
            scheme.setActive(false);
            schemes.push_back(scheme);
        }
    }
    std::vector<Ref<SceneObject>> decorations;
    if (const auto* builds = segment.GetBuilds()) {
        for (size_t k = 0; k < builds->size(); ++k) {
            SceneObject& scheme = child("装饰方案" + std::to_string(decorations.size() + 1), root);
            scheme.addComponent<BuildGroup>().CreateBuildGroup((*builds)[k].get());
            scheme.setActive(false);
            decorations.push_back(scheme);
        }
    }
    // The holder shows one scheme of each kind per visit.
    if (schemes.empty() && decorations.empty()) return;
    Obstacles& holder = root.addComponent<Obstacles>();
    holder.obstacle = std::move(schemes);
    holder.build = std::move(decorations);
}

glm::vec3 RoadModelConfig::GetWaypointPosition(const TrackWaypoint& waypoint) {
    // Rotation comes before translation. A point (0, 0, 10) in a chunk turned so that +z points to
    // +x, with the chunk at (5, 0, 0), lands at (10, 0, 0) + (5, 0, 0) = (15, 0, 0).
    return math::rotate(waypoint.ModelRotation, waypoint.position) + waypoint.ModelPosition;
}

glm::quat RoadModelConfig::GetWaypointRotation(const TrackWaypoint& waypoint) {
    // The order of the arguments matters, since quaternion products do not commute.
    return math::combine(math::sanitize(waypoint.rotation), math::sanitize(waypoint.ModelRotation));
}

FishGroup& RoadModelConfig::CreateFishMode(SceneObject& root, const FishGroupData& data) {
    FishGroup& fishes = SceneObject::create("Fishes", &root).addComponent<FishGroup>();
    fishes.SetFishGroupData(data, false);
    return fishes;
}
