/*
 * Builds whole roads from segment data and checks the objects that come out: chunk meshes, path
 * nodes, joints, obstacle and decoration schemes. Most tests write a segment to the content folder
 * and load it by name through AssetManager, so the file format is exercised along with the model
 * building; the broken track goes straight to RoadModelConfig. The last test feeds a real river
 * piece to GroundManager and runs a player along it. The fixture sets up the track materials and
 * the asset manager before a road is built.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "road/format/data_serializer.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pickup_data.h"
#include "road/format/records/trigger_data.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/spline.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/materials/track_material.h"
#include "road/geometry/materials/track_material_factory.h"
#include "road/geometry/meshes/road_shoulder_mesh_generator.h"
#include "road/geometry/meshes/track_mesh_generator.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/ground/road_model_config.h"
#include "run/track/obstacle_groups/obstacle_container.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/obstacle_groups/obstacles.h"
#include "run/track/scenery/build_group.h"
#include "run/track/sequence/map_random.h"
#include "run/track/track_fixture.h"

namespace {

TrackWaypoint waypoint(glm::vec3 at, float yaw = 0) {
    TrackWaypoint w = TrackWaypoint::makeDefault();
    w.position = at;
    // The yaw turns about the y axis, so a positive angle swings the heading from +z towards +x.
    w.rotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
    w.halfWidth = 17;
    w.leftSegment = {-5, -2};
    w.rightSegment = {5, -2};
    return w;
}

/// A chunk of `length` along +z, ending turned `yaw` degrees about y.
std::shared_ptr<TrackChunk> chunk(float length, float yaw = 0,
                                  TrackMaterialType type = TrackMaterialType::Snow) {
    auto c = std::make_shared<TrackChunk>();
    // On a circular bend that turns by yaw, the straight line from start to end points at half
    // that angle. For 64 and 20 degrees the end lies at about (11.1, 0, 63.0), while the last
    // waypoint faces the full 20 degrees.
    const glm::vec3 end =
        glm::angleAxis(glm::radians(yaw * 0.5f), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, length);
    // Just the two ends are given; the nodes between them have to come from the road builder.
    c->waypoints = std::make_shared<std::vector<TrackWaypoint>>(
        std::vector<TrackWaypoint>{waypoint({0, 0, 0}), waypoint(end, yaw)});
    c->trackType = type;
    // Each chunk carries its own mesh generators, and the serialiser must be able to store and
    // restore them along with the waypoints.
    c->trackMeshGenerator = TrackMeshGeneratorFactory::GetGenerator(TrackMeshGeneratorType::Default);
    c->roadShoulderMeshGenerator =
        RoadShoulderMeshGeneratorFactory::GetGenerator(RoadShoulderMeshGeneratorType::None);
    return c;
}

class RoadModelTest : public TrackTest {
protected:
    RoadModelTest() {
        // The factory sits on the parent and each material on a child of it, which is why the
        // river test adds its own material under the same object.
        SceneObject& materials = SceneObject::create("TrackMaterials");
        materials.addComponent<TrackMaterialFactory>();
        SceneObject::create("Snow", &materials).addComponent<TrackMaterial>();
        assets = &SceneObject::create("Assets").addComponent<AssetManager>();
    }

    /// Stores `segment` as "Segments/<name>.bytes" through the real serialiser.
    void store(const std::string& name, SegmentSequence& segment) {
        // The segment factory handed over here is the same one the preloading tests use to write
        // their pieces.
        auto bytes = DataSerializer::Serialize(segment, SegmentFactory::Instance());
        ASSERT_TRUE(bytes);
        // The name becomes the file name, and GetRoadSystemObj is later asked for exactly that
        // name.
        put("Segments/" + name + ".bytes", std::string(bytes->begin(), bytes->end()));
    }

    /// Two tracks of three chunks; the second chunk of each turns 20 degrees.
    SegmentSequence twoTracks() {
        SegmentSequence s;
        // Every chunk is a new object, so no waypoint list is shared between the two tracks.
        s.chunks = makeDataList<ChunkList>(
            {ChunkList{chunk(64), chunk(64, 20), chunk(64)}, ChunkList{chunk(64), chunk(64, 20), chunk(64)}});
        return s;
    }

    AssetManager* assets = nullptr;
};

std::vector<std::string> childNames(const SceneObject& o) {
    std::vector<std::string> names;
    for (const SceneObject* c : o.children()) names.push_back(c->name());
    return names;
}

}  // namespace

TEST_F(RoadModelTest, ASegmentBecomesARoadWithMeshesNodesAndJoints) {
    SegmentSequence segment = twoTracks();
    store("Road_1_1", segment);
    LogCapture log;
    SceneObject* road = assets->GetRoadSystemObj("Road_1_1");
    ASSERT_TRUE(road);
    SceneObject* model = road->findChild("model");
    ASSERT_TRUE(model);
    // The object names count tracks, chunks and waypoint groups from 1, while the lists in Ground
    // count from 0: track1 belongs to trackNodes[0].
    EXPECT_EQ(childNames(*model), (std::vector<std::string>{"track1", "track2", "WayPoints"}));
    for (const char* track : {"track1", "track2"})
        EXPECT_EQ(childNames(*model->findChild(track)),
                  (std::vector<std::string>{"model1", "model2", "model3"}));
    EXPECT_EQ(childNames(*model->findChild("WayPoints")),
              (std::vector<std::string>{"WayPoints1", "WayPoints2"}));

    // Each chunk's meshes, and the road surface solid on the "Ground" layer.
    SceneObject* surface = model->findChild("track1/model2/Track");
    ASSERT_TRUE(surface);
    // The river test casts its rays against this layer alone, so a surface elsewhere would be
    // invisible to it.
    EXPECT_EQ(surface->layer(), layers::index("Ground"));
    ASSERT_TRUE(surface->getComponent<MeshRenderer>());
    EXPECT_TRUE(surface->getComponent<MeshRenderer>()->mesh);
    EXPECT_TRUE(surface->getComponent<MeshCollider>());

    // Chunks are joined end to end: the third starts where the turned second ends.
    SceneObject* second = model->findChild("track1/model2");
    SceneObject* third = model->findChild("track1/model3");
    // The end is taken from the segment in memory and moved into the world through the second
    // model, so the comparison does not depend on where the builder says the third one starts.
    const glm::vec3 secondEnd = second->transformPoint(segment.chunks->at(0)[1]->waypoints->back().position);
    EXPECT_NEAR(glm::distance(third->position(), secondEnd), 0, 1e-3f);
    // The first chunk is straight and the second ends at 20 degrees, so the third starts with that
    // heading.
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(third->rotation()).y), 20, 0.1f);

    // Nodes: Point_A and Point_B from track 1 only, the rest "point_<i>" in order.
    Ground* ground = road->getComponent<Ground>();
    ASSERT_TRUE(ground);
    ASSERT_EQ(ground->trackNodes.size(), 2u);
    const auto& nodes = ground->trackNodes[0].nodes;
    ASSERT_GT(nodes.size(), 10u);
    EXPECT_EQ(nodes.front()->name(), "Point_A");
    EXPECT_EQ(nodes.back()->name(), "Point_B");
    // The joints hang directly on the road object rather than under the model's WayPoints group.
    EXPECT_EQ(nodes.front()->parent(), road);
    EXPECT_EQ(nodes[1]->name(), "point_1");
    // The second track has no joints of its own, so its first node keeps a plain numbered name.
    // Joining pieces therefore goes by track 1.
    EXPECT_EQ(ground->trackNodes[1].nodes.front()->name(), "point_0");
    EXPECT_EQ(ground->trackNode.size(), 2u);
    // The same object as the last node, not a copy at the same place.
    EXPECT_EQ(ground->trackNode[1].get(), nodes.back().get());
    // The waypoints given are 64 apart, so steps under 12 prove that nodes were added between
    // them. A waypoint kept by both chunks at a seam would give a step of 0.
    for (size_t i = 1; i < nodes.size(); ++i) {  // no gaps nor doubled seam waypoints
        const float step = glm::distance(nodes[i - 1]->position(), nodes[i]->position());
        EXPECT_GT(step, 1) << i;
        EXPECT_LT(step, 12) << i;
    }
    // The last node lies at the end of the third chunk, 64 along its own z axis, so no length is
    // lost over the three chunks.
    EXPECT_NEAR(glm::distance(nodes.back()->position(), third->transformPoint({0, 0, 64})), 0, 1e-2f);
    ASSERT_TRUE(ground->start);
    EXPECT_EQ(ground->start->name(), "start");
    EXPECT_FALSE(ground->isSpline);
    EXPECT_FALSE(road->getComponent<Spline>());
    EXPECT_FALSE(log.contains("Chunk waypoints length < 2"));
}

TEST_F(RoadModelTest, SchemesAreBuiltInactiveAndASplineOnlyWhenAsked) {
    SegmentSequence segment = twoTracks();
    // Both flags belong to the segment and must reach the Ground component, where keepPathID
    // arrives as keepRoadID.
    segment.useSpline = true;
    segment.keepPathID = true;
    auto group = std::make_shared<ObstacleGroupData>();
    auto obstacle = std::make_shared<ObstacleComponentFieldInfoData>();
    obstacle->obstacleID = 3;
    obstacle->containerId = 2;
    obstacle->localPosition = {1, 0, 40};
    auto container = std::make_shared<ObstacleContainerFieldInfoData>();
    container->containerId = 2;
    container->localPosition = {0, 0, 30};
    container->size = {9, 3, 1};
    group->obstacleInfoList = makeDataList<std::shared_ptr<ObstacleComponentFieldInfoData>>({obstacle});
    group->obstacleContainerList = makeDataList<std::shared_ptr<ObstacleContainerFieldInfoData>>({container});
    // The same group is listed twice, and the road still has to get two separate schemes with
    // their own obstacles and containers.
    segment.obstacles = makeDataList<std::shared_ptr<ObstacleGroupData>>({group, group});
    store("Road_1_2", segment);

    SceneObject* road = assets->GetRoadSystemObj("Road_1_2");
    ASSERT_TRUE(road);
    for (const char* name : {"障碍方案1", "障碍方案2"}) {
        SceneObject* scheme = road->findChild(name);
        ASSERT_TRUE(scheme) << name;
        // Schemes wait switched off, so a freshly built road does not show several layouts on top
        // of each other.
        EXPECT_FALSE(scheme->activeSelf());
        auto* obstacles = scheme->getComponent<ObstacleGroup>();
        ASSERT_TRUE(obstacles);
        ASSERT_EQ(obstacles->obstacleInfoList.size(), 1u);
        EXPECT_EQ(obstacles->obstacleInfoList[0].obstacleID, 3);
        ASSERT_EQ(obstacles->obstacleContainers.size(), 1u);
        ASSERT_TRUE(obstacles->obstacleContainers[0]);
        SceneObject& holder = obstacles->obstacleContainers[0]->object();
        // The name counts the position in the list from 1, whereas the lookup below goes by
        // containerId. The first container here has id 2, so asking for 2 finds it and asking for
        // 1 finds nothing.
        EXPECT_EQ(holder.name(), "障碍组容器1");
        EXPECT_EQ(holder.layer(), layers::index("Obstacle"));
        EXPECT_EQ(holder.localPosition(), glm::vec3(0, 0, 30));
        EXPECT_EQ(obstacles->GetObstacleContainerTrans(2, true), &holder);
        EXPECT_FALSE(obstacles->GetObstacleContainerTrans(1, true));
    }
    // The segment has no builds, and no empty decoration scheme may be made for it.
    EXPECT_FALSE(road->findChild("装饰方案1"));
    Ground* ground = road->getComponent<Ground>();
    ASSERT_TRUE(ground && ground->isSpline && ground->keepRoadID);
    Spline* spline = road->getComponent<Spline>();
    ASSERT_TRUE(spline);
    // The spline runs through the nodes of the first track, one spline node for each.
    EXPECT_EQ(spline->nodes.size(), ground->trackNodes[0].nodes.size());
}

TEST_F(RoadModelTest, DecorationSchemesAndPropsComeFromTheSegment) {
    SegmentSequence segment = twoTracks();
    auto scenery = std::make_shared<BuildGroupData>();
    auto palm = std::make_shared<BuildInfoData>();
    palm->buildName = "palm_tree";
    palm->localPosition = {20, 0, 50};
    scenery->buildList = makeDataList({palm});
    auto gap = std::make_shared<DeadTriggerData>();
    gap->name = "gap";
    gap->colliderSize = {12, 2, 8};
    scenery->deadZone = makeDataList({gap});
    auto group = std::make_shared<ObstacleGroupData>();
    auto magnet = std::make_shared<PropSpawnInfoData>();
    magnet->spawnID = 1;
    magnet->localPosition = {0, 1, 60};
    group->propSpawnInfos = makeDataList({magnet});
    segment.obstacles = makeDataList({group});
    segment.builds = makeDataList({scenery, scenery});
    store("Road_1_4", segment);

    SceneObject* road = assets->GetRoadSystemObj("Road_1_4");
    ASSERT_TRUE(road);
    Obstacles* holder = road->getComponent<Obstacles>();
    ASSERT_TRUE(holder);
    ASSERT_EQ(holder->build.size(), 2u);
    SceneObject* scheme = road->findChild("装饰方案2");
    ASSERT_TRUE(scheme);
    // The holder's list and the scene must agree: build[1] is the very object named with number 2.
    EXPECT_EQ(holder->build[1].get(), scheme);
    EXPECT_FALSE(scheme->activeSelf());
    BuildGroup* builds = scheme->getComponent<BuildGroup>();
    ASSERT_TRUE(builds);
    ASSERT_EQ(builds->buildList.size(), 1u);
    // Buildings and props stay as records in the group's lists, whereas the dead zone already
    // exists as an object named after its trigger.
    EXPECT_EQ(builds->buildList[0].buildName, "palm_tree");
    ASSERT_EQ(builds->deadZone.size(), 1u);
    EXPECT_EQ(builds->deadZone[0]->name(), "gap");
    const ObstacleGroup* obstacles = road->findChild("障碍方案1")->getComponent<ObstacleGroup>();
    ASSERT_EQ(obstacles->propSpawnInfos.size(), 1u);
    EXPECT_EQ(obstacles->propSpawnInfos[0].localPosition, glm::vec3(0, 1, 60));
}

TEST_F(RoadModelTest, ABrokenTrackLogsAndGivesNoNodes) {
    SegmentSequence segment;
    auto bad = chunk(64);
    // With one waypoint left the chunk has no direction, which makes the whole track unusable for
    // nodes.
    bad->waypoints->pop_back();
    segment.chunks = makeDataList<ChunkList>({ChunkList{chunk(64), bad}});
    SceneObject& root = SceneObject::create("Road_1_3");
    SceneObject& model = SceneObject::create("model", &root);
    LogCapture log;
    RoadModelConfig::CreateChunkFromSegmentGenerators(&segment, root, model);
    EXPECT_TRUE(log.contains("Chunk waypoints length < 2"));
    EXPECT_TRUE(model.findChild("track1/model1/Track"));  // what came before keeps its meshes
    Ground* ground = root.getComponent<Ground>();
    ASSERT_TRUE(ground);
    // Even the nodes of the good first chunk are dropped: a track has a complete path or none,
    // although the meshes built before the break stay.
    EXPECT_TRUE(ground->trackNodes[0].nodes.empty());

    Segment plain;  // not a sequence: nothing at all
    SceneObject& other = SceneObject::create("Other");
    RoadModelConfig::CreateChunkFromSegmentGenerators(&plain, other, SceneObject::create("model", &other));
    // Without a chunk sequence not even the Ground component is added, unlike the broken track
    // above, which still gets one.
    EXPECT_FALSE(other.getComponent<Ground>());
}

TEST_F(RoadModelTest, ThePalmRiverIsLaidAndJoinedPieceAfterPiece) {
    // The river piece comes from the folder this environment variable names; without it the test
    // fails instead of being skipped.
    const char* content = std::getenv("RIPPLE_CONTENT");
    ASSERT_TRUE(content && *content) << "the compiled content folder";
    std::ifstream in(std::filesystem::path(content) / "Segments/palm_river_01.bytes", std::ios::binary);
    ASSERT_TRUE(in) << "palm_river_01.bytes";
    // The river is stored under the name that scene 1, map 1 stands for, so the sequence below
    // finds it like any other piece.
    put("Segments/Road_1_1.bytes", std::string(std::istreambuf_iterator<char>(in), {}));
    SceneObject& materials = *SceneObject::find("TrackMaterials");
    // The type has to be set so that the factory can tell this material from the snow one.
    SceneObject::create("River", &materials).addComponent<TrackMaterial>().type = TrackMaterialType::River;

    ProbeRunner& player = makePlayer({0, 0, 5});
    SceneObject& grounds = SceneObject::create("Grounds");
    Ground& first = straightPiece("First");
    first.object().setParent(&grounds);
    // The node list is assigned by hand instead of through SetTrackNode. The first laid piece
    // joins on to its end point.
    first.trackNode = first.trackNodes[0].nodes;
    SceneObject& managers = SceneObject::create("Managers");
    SceneObject& holder = SceneObject::create("GroundManager", &managers);
    MapRandom& sequence = holder.addComponent<MapRandom>();
    // The sequence holds a single entry, so every piece laid from it is the same river, and the
    // river has to join on to itself.
    sequence.mapContentArrList = {MapContentArr{{MapContent(MapType::指定, 1, 1, 30, 0, 1, 1)}, 1, true}};
    sequence.begin();
    GroundManager& manager = holder.addComponent<GroundManager>();
    manager.mapRandom = &sequence;
    manager.roadWidth = {3};
    for (int i = 0; i < 3; ++i) {
        SceneObject* road = assets->GetRoadSystemObj("Road_1_1");
        ASSERT_TRUE(road);
        assets->addObject(*road);
    }
    world.step();
    manager.Initialize(false);
    Ground* laid = manager.nextMapGround.get();
    ASSERT_TRUE(laid && laid->name() == "Road_1_1");
    EXPECT_EQ(laid->preGround.get(), &first);
    ASSERT_TRUE(laid->StartPoint() && first.EndPoint());
    // Both joints are compared in world space, so this checks how the new piece was placed and not
    // just its shape.
    EXPECT_NEAR(glm::distance(laid->StartPoint()->position(), first.EndPoint()->position()), 0, 1e-3f);

    // Run along the laid river, asking the road where the runner is: the
    // next pieces join end to start, and the river surface stands under the
    // runner all the way.
    int joins = 0, grounded = 0;
    // The runner aims for a point ahead and asks for a new one after every move, so a wrong answer
    // from the road would soon lead it astray.
    glm::vec3 target = laid->StartPoint()->position();
    for (int stepNo = 0; stepNo < 900; ++stepNo) {
        const glm::vec3 at = player.object().position();
        glm::vec3 ahead = target - at;
        // Only the level part of the way counts, so each move covers 1.4 on the flat whatever the
        // slope of the river.
        ahead.y = 0;
        // Directly on the target the level offset is zero, and normalising it would give no usable
        // direction.
        if (glm::length(ahead) < 1e-3f) ahead = {0, 0, 1};
        player.object().setPosition(at + glm::normalize(ahead) * 1.4f);
        const TrackInfo& info = manager.GetMoveDirection(player.object().position(), true, &player);
        // The aim lies 2 past the end of the current segment, more than one move of 1.4. The
        // runner thus crosses into the next segment before reaching the target, instead of
        // stepping back and forth around the node.
        target = info.end + glm::normalize(info.direct) * 2.f;
        world.step();
        // A changed pointer means that the manager has moved on to another piece. That is when the
        // new seam is measured, against the piece it names as its predecessor.
        if (Ground* next = manager.nextMapGround.get(); next != laid) {
            ASSERT_TRUE(next->preGround);
            EXPECT_NEAR(
                glm::distance(next->StartPoint()->position(), next->preGround->EndPoint()->position()), 0,
                1e-2f);
            laid = next;
            ++joins;
        }
        const glm::vec3 p = player.object().position();
        // The ray starts 20 above the runner and is 60 long, so it finds a surface down to 40
        // below. The mask keeps out everything that is not on the road layer.
        grounded += bool(Physics::raycast(p + glm::vec3(0, 20, 0), {0, -1, 0}, 60, layers::mask({"Ground"})));
    }
    // 900 moves of 1.4 cover 1260 along the river, and at least two new pieces must be joined on
    // within that distance. The bound below allows 10 of the 900 rays to miss.
    EXPECT_GE(joins, 2);
    EXPECT_GE(grounded, 890);  // the river surface is solid under the runner
}
