// The road compiler, run as the build runs it: sources in, segment files out,
// and faults named by file and line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "road/format/data_serializer.h"
#include "road/format/records/boss_data.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/camera_data.h"
#include "road/format/records/enemy_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pickup_data.h"
#include "road/format/records/pleb_data.h"
#include "road/format/records/trigger_data.h"
#include "road/format/records/vehicle_data.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/meshes/extra_sidewall_mesh_generator.h"
#include "road/geometry/meshes/sidewall_mesh_generator_hill.h"

namespace {

namespace fs = std::filesystem;

// Holds what one run of the tool left behind. The test asserts only that the status is zero or
// not, since on POSIX std::system returns a wait status and not the plain exit code: an exit with
// 1 arrives as 256.
struct ToolRun {
    int status = 0;
    std::string errors;
};

// Each test goes round the same loop: source() writes a road file into the folder, compile() runs
// the real tool on it, and bytes() reads back the segment it wrote, which the test then
// deserializes and inspects. Tests in one process share the path but not its contents, because
// SetUp empties the folder first.
struct RoadCompilerTest : ::testing::Test {
    // One folder per process: several copies of the suite may run at once.
    fs::path dir = fs::temp_directory_path() / ("road_compiler_test-" + std::to_string(getpid()));

    // The folder is cleared before use as well as after, since process ids are reused and a run
    // that crashed never reaches TearDown. Removing a path that does not exist is no error, so the
    // first test needs no special case.
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // GoogleTest calls this after a failed ASSERT too, so the sources and outputs of a failing
    // test are gone afterwards. What is needed to understand a failure has to go into the
    // assertion message, which is why several tests print run.errors.
    void TearDown() override { fs::remove_all(dir); }

    // Runs the compiler as a separate process through the shell and waits for it. The output goes
    // under dir/out, which is not emptied between calls in one test: a second compile of the same
    // piece replaces the first result, while a failed one would leave an earlier file standing.
    ToolRun compile(const std::vector<fs::path>& sources) {
        // The tool's path is relative, so the suite has to be started from the directory that
        // contains tools/assetc/road.
        std::string command = "tools/assetc/road/assetc-road -o " + (dir / "out").string();
        for (const auto& s : sources) command += " " + s.string();
        // A single > truncates errors.txt on every run, so the text read back belongs to this run
        // alone. Only stderr is caught; anything on stdout goes to the test's own output.
        command += " 2>" + (dir / "errors.txt").string();
        ToolRun run;
        run.status = std::system(command.c_str());
        std::ifstream in(dir / "errors.txt");
        std::ostringstream text;
        text << in.rdbuf();
        run.errors = text.str();
        return run;
    }

    // Writes a source and returns its path for compile(). The name given here appears in error
    // messages only as the file name; the output is named after the piece line inside the text. So
    // a source called "rows" that begins with kHeader is read back with bytes("test").
    fs::path source(const std::string& name, const std::string& text) {
        fs::path path = dir / (name + ".road");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before compile() can start the tool. Using a name again overwrites the earlier text.
        std::ofstream(path) << text;
        return path;
    }

    // Takes the piece's name, not the source file's. A segment that was never written gives an
    // empty vector rather than an error, so a caller that wants a clear failure checks for that
    // itself.
    std::vector<uint8_t> bytes(const std::string& piece) {
        std::ifstream in(dir / "out/Segments" / (piece + ".bytes"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

const char* kHeader = R"(piece test
material Snow
profile half=17 left=-5,-2 right=5,-2
)";

}  // namespace

// Compiles a real road from the source tree instead of a text written here, so its counts, such as
// three chunks and eight obstacles, have to follow any edit to that sample.
TEST_F(RoadCompilerTest, CompilesThePalmRiverSample) {
    const char* root = std::getenv("RIPPLE_SOURCE");
    // This has to stop the test, because building a path from a null pointer is undefined.
    ASSERT_TRUE(root);
    fs::path sample = fs::path(root) / "content/roads/palm_river_01.road";
    ToolRun run = compile({sample});
    ASSERT_EQ(run.status, 0) << run.errors;
    std::vector<uint8_t> first = bytes("palm_river_01");
    ASSERT_FALSE(first.empty());

    auto seq = DataSerializer::Deserialize<SegmentSequence>(first, SegmentFactory::Instance());
    ASSERT_TRUE(seq);
    ASSERT_EQ(seq->GetTrackCount(), 1);
    const ChunkList& chunks = (*seq->chunks)[0];
    ASSERT_EQ(chunks.size(), 3u);
    // The piece has to begin at the origin without any turn. In glm's constructor the w component
    // comes first, so (1, 0, 0, 0) is the identity rotation.
    const TrackWaypoint& start = chunks[0]->waypoints->front();
    EXPECT_EQ(start.position, glm::vec3(0));
    EXPECT_EQ(start.rotation, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(chunks[0]->trackType, TrackMaterialType::River);
    for (const auto& chunk : chunks)
        EXPECT_TRUE(chunk->waypoints->back().EqualsIgnoringPositionAndRotation(chunk->waypoints->front()));

    ASSERT_EQ(seq->obstacles->size(), 1u);
    const ObstacleGroupData& group = *(*seq->obstacles)[0];
    ASSERT_TRUE(group.obstacleInfoList);
    EXPECT_EQ(group.obstacleInfoList->size(), 8u);
    for (const auto& o : *group.obstacleInfoList) {
        EXPECT_EQ(o->localScale, glm::vec3(1));  // filled: the stored default is zero
        // A rotation left at all zeros would have length 0 and turn nothing properly; a unit
        // quaternion shows that the field was really filled in.
        EXPECT_NEAR(glm::length(o->localRotation), 1, 1e-5f);
        EXPECT_NE(o->obstacleID, 0);
    }
    ASSERT_TRUE(group.cameraParameterRecord);
    EXPECT_EQ((*group.cameraParameterRecord)[0]->fileOfView, 60);
    EXPECT_GT((*group.cameraParameterRecord)[0]->farClipPlane, 0);
    ASSERT_TRUE(group.pickupGroups);
    for (const auto& p : *group.pickupGroups) {
        EXPECT_EQ(p->localScale, glm::vec3(1));
        EXPECT_FALSE(p->position->empty());
    }
    ASSERT_FALSE(seq->builds->empty());
    // Only a lower bound, so the sample's scenery can change somewhat without breaking the test.
    EXPECT_GT((*seq->builds)[0]->buildList->size(), 20u);

    // A fixed seed: the same source gives the same bytes.
    ASSERT_EQ(compile({sample}).status, 0);
    // The second run wrote over the same output file, but `first` is a copy in memory, so this
    // compares two separate runs byte for byte.
    EXPECT_EQ(bytes("palm_river_01"), first);
}

// Rows turn into positions cell by cell: the three cells stand at x = -3, 0 and 3, the first row
// at z = 16 and the next one `every` further, at 24. Dots place nothing, so two rows of three
// cells give three obstacles, listed row by row and from left to right.
TEST_F(RoadCompilerTest, PlacesRowsOnTheLanes) {
    std::string text = kHeader;
    text += R"(
chunk
  to 0 0 64
group
  legend B obstacle=7 pass=up
  rows at=16 every=8
  | B . B |
  | . B . |
)";
    auto path = source("rows", text);
    ASSERT_EQ(compile({path}).status, 0);
    auto seq = DataSerializer::Deserialize<SegmentSequence>(bytes("test"), SegmentFactory::Instance());
    ASSERT_TRUE(seq);
    const auto& list = *(*seq->obstacles)[0]->obstacleInfoList;
    ASSERT_EQ(list.size(), 3u);
    // Compares by distance with a tolerance of a thousandth, so rounding in the placement does not
    // fail the test.
    auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-3f; };
    EXPECT_TRUE(near(list[0]->localPosition, {-3, -2, 16})) << list[0]->localPosition.x;
    EXPECT_TRUE(near(list[1]->localPosition, {3, -2, 16}));
    EXPECT_TRUE(near(list[2]->localPosition, {0, -2, 24}));
    EXPECT_TRUE(list[0]->up);
    EXPECT_EQ(list[0]->aiType, 1);
}

// Two lines differing in group= alone show that the name stays with its own line and does not
// carry over to the next one.
TEST_F(RoadCompilerTest, ACoinLineNamesItsGroupTemplate) {
    std::string text = kHeader;
    text += R"(chunk
  to 0 0 64
group
  coins line from=10 to=20 id=1 group=pull
  coins line from=30 to=40 id=1
)";
    ASSERT_EQ(compile({source("pulled", text)}).status, 0);
    auto seq = DataSerializer::Deserialize<SegmentSequence>(bytes("test"), SegmentFactory::Instance());
    ASSERT_TRUE(seq);
    const auto& groups = *(*seq->obstacles)[0]->pickupGroups;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->name.value_or(""), "pull");
    // The name is optional, and value_or lets this pass both when it is unset and when it holds
    // some other name.
    EXPECT_NE(groups[1]->name.value_or(""), "pull");
}

// Covers the three cases of a prop line: no vehicle=, which leaves the record null, and start and
// end, which differ in the record's start flag.
TEST_F(RoadCompilerTest, AVehiclePropCarriesItsElevatorRide) {
    std::string text = kHeader;
    text += R"(chunk
  to 0 0 64
group
  prop id=1 at=10
  prop id=14 at=30 vehicle=start
  prop id=15 at=50 vehicle=end
)";
    ASSERT_EQ(compile({source("vehicles", text)}).status, 0);
    auto seq = DataSerializer::Deserialize<SegmentSequence>(bytes("test"), SegmentFactory::Instance());
    ASSERT_TRUE(seq);
    const auto& props = *(*seq->obstacles)[0]->propSpawnInfos;
    ASSERT_EQ(props.size(), 3u);
    EXPECT_FALSE(props[0]->vehicleData) << "a plain prop rides nothing";
    // Both records are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(props[1]->vehicleData && props[2]->vehicleData);
    EXPECT_EQ(props[1]->vehicleData->type, VehicleType::电梯);
    EXPECT_TRUE(props[1]->vehicleData->start);
    EXPECT_FALSE(props[2]->vehicleData->start);
    // The prop line says nothing about levels, so the 3 has to be there without being written in
    // the source.
    EXPECT_EQ(props[2]->vehicleData->maxLevel, 3) << "the submarine's depths";
}

// The list follows the rows, not the legend: Z at 8 is entry 0, then B and Y at 30 are entries 1
// and 2. That is why the flat gate is checked at index 2 and the obstacle without a bend at index
// 1.
TEST_F(RoadCompilerTest, CurveGatesCarryTheirBend) {
    std::string text = kHeader;
    text += R"(
chunk
  to 0 0 64
group
  legend Z obstacle=24 bend=-12,-3 bendtime=2.5 pass=up,down
  legend Y obstacle=24 bend=flat
  legend B obstacle=7 pass=up
  rows at=8
  | . Z . |
  rows at=30
  | B . Y |
)";
    ASSERT_EQ(compile({source("bend", text)}).status, 0);
    auto seq = DataSerializer::Deserialize<SegmentSequence>(bytes("test"), SegmentFactory::Instance());
    ASSERT_TRUE(seq);
    const auto& list = *(*seq->obstacles)[0]->obstacleInfoList;
    ASSERT_EQ(list.size(), 3u);
    const ObstacleComponentCurvedVO& bend = *list[0]->obstacleCurved;
    EXPECT_TRUE(bend.isOpen);
    EXPECT_EQ(bend.target, glm::vec2(-12, -3));
    EXPECT_FLOAT_EQ(bend.duration, 2.5f);
    // The legend gives no benddistance=, so 100 is the value used when it is left out.
    EXPECT_FLOAT_EQ(bend.distance, 100);
    EXPECT_FALSE(list[2]->obstacleCurved->isOpen);  // flat: back to the straight world at once
    // An obstacle without bend= keeps the record's defaults.
    EXPECT_TRUE(list[1]->obstacleCurved->isOpen);
    EXPECT_EQ(list[1]->obstacleCurved->target, glm::vec2(0));
}

// pass= lists the open levels, and the up and down flags must lead from a blocked level to an open
// one. L blocks only level 0, so the way is up; H blocks only level 2, so it is down. M blocks the
// middle and can be left both ways. G blocks 0 and 2, so one rival climbs to level 1 and another
// sinks to it.
TEST_F(RoadCompilerTest, ADepthPieceTellsRivalsTheWayToAnOpenLevelAndLaysCoinsAtDepthHeights) {
    std::string text = kHeader;
    text += R"(depth
chunk
  to 0 0 64
group
  legend L obstacle=75 pass=depth1,depth2
  legend M obstacle=76 pass=depth0,depth2
  legend H obstacle=77 pass=depth0,depth1
  legend G obstacle=78 pass=depth1
  legend c coin=1 depth=1
  rows at=10
  | L M H |
  | G c . |
  coins line from=30 to=38 every=4 depth=0..2 id=1
)";
    ASSERT_EQ(compile({source("depth", text)}).status, 0);
    auto seq = DataSerializer::Deserialize<SegmentSequence>(bytes("test"), SegmentFactory::Instance());
    ASSERT_TRUE(seq);
    const ObstacleGroupData& scheme = *(*seq->obstacles)[0];
    const auto& list = *scheme.obstacleInfoList;
    // Four and not five, as the c in the second row is a coin and goes to the pickup groups. The
    // check also keeps the index into `ways` below within its four entries.
    ASSERT_EQ(list.size(), 4u);
    struct Way {
        bool up, down;
    } ways[] = {{true, false}, {true, true}, {false, true}, {true, true}};
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->up, ways[i].up) << "obstacle " << i;
        EXPECT_EQ(list[i]->down, ways[i].down) << "obstacle " << i;
        // In a depth piece the way round an obstacle is up or down, so the sideways flags must
        // stay off.
        EXPECT_FALSE(list[i]->left || list[i]->right) << "obstacle " << i;
    }
    // Coins stand at the runner's middle on each level: the road at -2, a level 2.5 up.
    std::vector<float> heights;
    // Heights from all groups are pooled and sorted, so the test does not depend on how the coins
    // are split into groups or in which order those come.
    for (const auto& group : *scheme.pickupGroups)
        for (glm::vec3 coin : *group->position) heights.push_back(coin.y);
    std::sort(heights.begin(), heights.end());
    // The runner's middle is 1 above the road, so levels 0, 1 and 2 give -1, 1.5 and 4. The line
    // from 30 to 38 every 4 has three coins, one on each level, and the single c adds the second
    // 1.5. These values are exact in floating point, so they can be compared directly.
    EXPECT_EQ(heights, (std::vector<float>{-1, 1.5f, 1.5f, 4}));
}

// Generator settings hold for the chunks that follow until a later line changes them. The first
// line serves chunks 0 and 1; extra=None then removes only the hall, so chunk 2 still has the same
// hill.
TEST_F(RoadCompilerTest, ShapesTheHillsAndTheCaveHallOfEveryChunk) {
    std::string text = kHeader;
    text += R"(
generators wall=Hill extra=BigCave hill=62,30 cave=30,16,6,20
chunk
  to 0 0 64
chunk
  to 0 0 64
generators extra=None
chunk
  to 0 0 64
)";
    ASSERT_EQ(compile({source("walls", text)}).status, 0);
    auto seq = DataSerializer::Deserialize<SegmentSequence>(bytes("test"), SegmentFactory::Instance());
    ASSERT_TRUE(seq);
    const ChunkList& chunks = (*seq->chunks)[0];
    ASSERT_EQ(chunks.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        auto* hill = dynamic_cast<SidewallMeshGeneratorHill*>(chunks[i]->sidewallMeshGenerator.get());
        ASSERT_TRUE(hill) << i;
        EXPECT_EQ(hill->sidewallAngle, 62) << i;  // hill= holds on until changed
        EXPECT_EQ(hill->sidewallLength, 30) << i;
    }
    // Read from the second chunk, which has no generators line directly before it, to show that
    // the hall carries over. The four numbers of cave= are width, height above the floor in the
    // middle, height above the floor, and depth below it.
    auto* hall =
        dynamic_cast<ExtraSidewallMeshGeneratorBigCave*>(chunks[1]->extraSidewallMeshGenerator.get());
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->width, 30);
    EXPECT_EQ(hall->heightAboveFloorMiddle, 16);
    EXPECT_EQ(hall->heightAboveFloor, 6);
    EXPECT_EQ(hall->heightBelowFloor, 20);
    EXPECT_FALSE(chunks[2]->extraSidewallMeshGenerator);

    // Left out, the generators keep their own shapes; naming the kind again starts from them.
    std::string plain =
        std::string(kHeader) + "generators wall=Hill hill=30,40\ngenerators wall=Hill\nchunk\n  to 0 0 64\n";
    ASSERT_EQ(compile({source("walls", plain)}).status, 0);
    seq = DataSerializer::Deserialize<SegmentSequence>(bytes("test"), SegmentFactory::Instance());
    auto* hill = dynamic_cast<SidewallMeshGeneratorHill*>((*seq->chunks)[0][0]->sidewallMeshGenerator.get());
    ASSERT_TRUE(hill);
    // The second generators line names wall=Hill without hill=, which drops the 30,40 set just
    // before and goes back to 15 and 200. Compare extra=None above, which names no wall and so
    // leaves the slope alone.
    EXPECT_EQ(hill->sidewallAngle, 15);
    EXPECT_EQ(hill->sidewallLength, 200);
}

// A chunk has one waypoint more than it has "to" lines, because its origin counts: the first has
// three and the second two. The origin has no tint of its own and takes the end tint of the chunk
// before, or the profile's at the start of the piece, so the colour never jumps at a seam.
TEST_F(RoadCompilerTest, AWaterTintGivenOnPointsBlendsAcrossTheSeams) {
    std::string text = std::string(kHeader) + R"(
chunk
  to 0 0 32 road=200,220,250,255
  to 0 0 64 road=100,150,200,255
chunk
  to 0 0 64
)";
    ASSERT_EQ(compile({source("tint", text)}).status, 0);
    auto seq = DataSerializer::Deserialize<SegmentSequence>(bytes("test"), SegmentFactory::Instance());
    ASSERT_TRUE(seq);
    const ChunkList& chunks = (*seq->chunks)[0];
    ASSERT_EQ(chunks.size(), 2u);
    const Color32 white{255, 255, 255, 255}, deep{100, 150, 200, 255};
    const std::vector<TrackWaypoint>& first = *chunks[0]->waypoints;
    const std::vector<TrackWaypoint>& second = *chunks[1]->waypoints;
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(first[0].trackColor, white) << "the piece starts with the profile's tint";
    EXPECT_EQ(first[1].trackColor, (Color32{200, 220, 250, 255}));
    EXPECT_EQ(first[2].trackColor, deep);
    EXPECT_EQ(second[0].trackColor, deep) << "a chunk starts as the one before it ends";
    EXPECT_EQ(second[1].trackColor, white) << "a point without a tint takes the profile's";

    const ToolRun bad = compile({source("tint", std::string(kHeader) + "chunk\n  to 0 0 64 road=1,2,3\n")});
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.errors.find("tint.road:5: \"1,2,3\" needs four channels"), std::string::npos) << bad.errors;
}

// The first runner uses nearly every setting and the second very few, so the pair also shows what
// stays off when it is not written.
TEST_F(RoadCompilerTest, RoadRunnerPoints) {
    std::string text = kHeader;
    text += R"(
chunk
  to 0 0 64
group
  runner at=10 id=2 in=1 reach=30 speed=0.8 points=0,0,0;0,0,12 time=3 carry=score,50,coins,5 snatch=1 drop=1,3 count=4 gap=0.2
  runner at=50 lane=1 id=2 by=runner out=1
)";
    ASSERT_EQ(compile({source("runners", text)}).status, 0);
    auto seq = DataSerializer::Deserialize<SegmentSequence>(bytes("test"), SegmentFactory::Instance());
    ASSERT_TRUE(seq);
    const auto& plebs = *(*seq->obstacles)[0]->plebs;
    ASSERT_EQ(plebs.size(), 2u);
    const PlebData& in = *plebs[0];
    EXPECT_EQ(in.plebId, 2);
    // Without by=, the player is the one who sets the runner off; by=runner on the second line
    // swaps the two flags.
    EXPECT_TRUE(in.isIn && in.isHitPlayer && !in.isHitNpc && !in.isOut);
    EXPECT_FLOAT_EQ(in.hitDistance, 30);
    EXPECT_TRUE(in.isChangeSpeed);
    EXPECT_FLOAT_EQ(in.speedScale, 0.8f);
    EXPECT_TRUE(in.isSpline);
    ASSERT_EQ(in.points->size(), 2u);
    EXPECT_FLOAT_EQ(in.splineTime, 3);
    // carry= is a flat list of kind and amount in turn, so its four entries make two records:
    // score 50, then coins 5.
    ASSERT_EQ(in.selfSpawnDataList->size(), 2u);
    EXPECT_EQ((*in.selfSpawnDataList)[1]->type, PlebDataPickupType::金币);
    EXPECT_EQ((*in.selfSpawnDataList)[1]->num, 5);
    EXPECT_EQ(*in.hitSpawnIdList, std::vector<int32_t>{1});
    EXPECT_EQ(*in.dropPropId, (std::vector<int32_t>{1, 3}));
    EXPECT_FLOAT_EQ(in.dropPropCountTotal, 4);
    EXPECT_EQ(in.localScale, glm::vec3(1));
    const PlebData& out = *plebs[1];
    EXPECT_TRUE(out.isOut && out.isHitNpc && !out.isHitPlayer && !out.isSpline);
    // On a runner line, lane= is a distance across the road in units: lane=1 stands at x = 1. An
    // enemy line counts lanes instead, where lane=-1 stands at x = -3.
    EXPECT_NEAR(out.localPosition.x, 1, 1e-3f);
}

TEST_F(RoadCompilerTest, SplinePiecesMoversAndRoadGuides) {
    std::string text = kHeader;
    text += R"(spline
chunk
  to 0 0 64
group
  mover obstacle=7 at=20 lane=-3 points=0,0,0;6,0,0;3,0,3 speed=2 loop close trigger=12
scenery
  guide at=30 size=9,3,2 speed=8 track=1 points=0,0,0;0,4,10;0,0,20
)";
    ASSERT_EQ(compile({source("spline", text)}).status, 0);
    auto seq = DataSerializer::Deserialize<SegmentSequence>(bytes("test"), SegmentFactory::Instance());
    ASSERT_TRUE(seq);
    EXPECT_TRUE(seq->useSpline);
    // The only thing in the group is the mover, so it is entry 0 of the ordinary obstacle list;
    // movers have no list of their own.
    const auto& mover = *(*(*seq->obstacles)[0]->obstacleInfoList)[0];
    EXPECT_EQ(mover.obstacleID, 7);
    EXPECT_EQ(mover.moveSpeed, 2);
    EXPECT_TRUE(mover.isLoop && mover.AutoClose);
    EXPECT_EQ(mover.activeType, 1);  // started by its box...
    ASSERT_TRUE(mover.triggerTargetInfo);
    // The box is placed relative to the mover. The mover stands at x = -3, so +3 brings the box
    // back to the middle of the road, and trigger=12 sets it 12 units before the mover.
    EXPECT_EQ(mover.triggerTargetInfo->localPosition, glm::vec3(3, 0, -12));  // ...across the whole road
    ASSERT_EQ(mover.splineNodePos->size(), 3u);
    // Path points are stored just as written, relative to the mover, with neither at=20 nor
    // lane=-3 added to them. The same goes for the guide's points below.
    EXPECT_EQ((*mover.splineNodePos)[1], glm::vec3(6, 0, 0));
    const auto& guides = *(*seq->builds)[0]->roadSpline;
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(guides[0]->trackId, 1);
    EXPECT_EQ(guides[0]->speed, 8);
    EXPECT_EQ(guides[0]->colliderSize, glm::vec3(9, 3, 2));
    ASSERT_EQ(guides[0]->splineNodesPos->size(), 3u);
    EXPECT_EQ((*guides[0]->splineNodesPos)[1], glm::vec3(0, 4, 10));
}

// Each of the four lines shows one case: no motion at all, move= (type 0), spin= (type 1) and
// still (type 2).
TEST_F(RoadCompilerTest, APlacedBuildCarriesItsMotion) {
    std::string text = kHeader;
    text += R"(
chunk
  to 0 0 64
scenery
  place rock at=10 lane=-12
  place bird at=20 lane=12 move=0,8,40 speed=6 acc=2 active=60 clip=fly clipspeed=1.5
  place mill at=30 lane=12 spin=z speed=1.2
  place flag at=40 lane=12 still clip=rise
)";
    ASSERT_EQ(compile({source("builds", text)}).status, 0);
    auto seq = DataSerializer::Deserialize<SegmentSequence>(bytes("test"), SegmentFactory::Instance());
    ASSERT_TRUE(seq);
    const auto& builds = *(*seq->builds)[0]->buildList;
    ASSERT_EQ(builds.size(), 4u);
    EXPECT_FALSE(builds[0]->buildCompInfo);  // a still model carries no motion
    const auto& bird = *builds[1]->buildCompInfo;
    EXPECT_EQ(bird.moveType, 0);
    EXPECT_EQ(bird.target, glm::vec3(0, 8, 40));
    EXPECT_EQ(bird.speed, 6);
    EXPECT_EQ(bird.acceration, 2);
    EXPECT_EQ(bird.activeDis, 60);
    ASSERT_TRUE(bird.animClip);
    EXPECT_EQ(bird.animClip->name, "fly");
    EXPECT_EQ(bird.animClip->speed, 1.5f);
    const auto& mill = *builds[2]->buildCompInfo;
    EXPECT_EQ(mill.moveType, 1);
    // The axis is stored as a number, with z as 2.
    EXPECT_EQ(mill.rotateType, 2);
    EXPECT_FLOAT_EQ(mill.speed, 1.2f);
    EXPECT_FALSE(mill.animClip);
    const auto& flag = *builds[3]->buildCompInfo;
    // A model that stands still needs a motion record after all when it plays a clip, because the
    // clip is part of that record. The rock, with neither, has none.
    EXPECT_EQ(flag.moveType, 2);
    ASSERT_TRUE(flag.animClip);
    EXPECT_EQ(flag.animClip->name, "rise");
}

// Stage and drop lines belong to what came before them: a stage to the last boss, a drop to the
// last stage. So the first stage gets two drops and the second gets one.
TEST_F(RoadCompilerTest, EnemiesAndBossPlans) {
    std::string text = kHeader;
    text += R"(
chunk
  to 0 0 64
group
  enemy id=4 at=20 lane=-1 hp=3 attack=1:30,2:100 exit=52
  boss id=2 at=40 life=300
  stage life=150
  drop obstacle=1001 time=0.5 road=1
  drop collectible=2 hide=20
  stage
  drop obstacle=1002
)";
    auto path = source("enemies", text);
    ToolRun run = compile({path});
    ASSERT_EQ(run.status, 0) << run.errors;
    auto seq = DataSerializer::Deserialize<SegmentSequence>(bytes("test"), SegmentFactory::Instance());
    ASSERT_TRUE(seq);
    const ObstacleGroupData& g = *(*seq->obstacles)[0];
    ASSERT_TRUE(g.enemys && g.bossList);
    const EnemyControlData& e = *(*g.enemys)[0];
    EXPECT_EQ(e.trackType, -1);
    EXPECT_NEAR(e.localPosition.x, -3, 1e-3f);
    EXPECT_EQ(e.curIndex, 2);  // nodes every 8 units: 20 is 4 past node 2
    EXPECT_NEAR(e.deltaDistance, 4, 1e-3f);
    // The exit is stored as a distance from the enemy's own position: 52 - 20 = 32.
    EXPECT_NEAR(e.distaceOffset, 32, 1e-3f);
    ASSERT_EQ(e.bossAttackRandom->size(), 2u);
    // The numbers after the colons are running totals and not shares: they must rise and end at
    // 100. With 1:30,2:100 the second attack takes the 70 left after the first, and the 100 is
    // stored as written.
    EXPECT_EQ((*e.bossAttackRandom)[1]->probability, 100);
    const BossData& b = *(*g.bossList)[0];
    EXPECT_EQ(b.bossLifeTotal, 300);
    ASSERT_EQ(b.itemList->size(), 2u);
    // The stage gives no round=, so it starts at drop 0. The index counts from zero, which is why
    // round=1 is rejected for a stage with a single drop.
    EXPECT_EQ((*b.itemList)[0]->roundInd, 0);
    ASSERT_EQ((*b.itemList)[0]->itemList->size(), 2u);
    EXPECT_EQ(int((*(*b.itemList)[0]->itemList)[1]->obsType), 1);
    EXPECT_EQ((*(*b.itemList)[0]->itemList)[1]->hideRandom, 20);
}

TEST_F(RoadCompilerTest, RejectsWhatTheGameCannotRunOnWithFileAndLine) {
    struct Row {
        const char* body;
        int line;  ///< within the whole source, header included
        // A part of the expected message, not all of it, so the wording around it may change
        // freely.
        const char* message;
    };
    const Row rows[] = {
        {"chunk\n", 4, "a chunk needs at least one \"to\" after its origin"},
        {"profile left=-4,-2 right=4,-2\nchunk\n  to 0 0 64\n", 5,
         "the lanes at -3, 0 and 3 need at least -4.5..4.5"},
        {"profile left=4,-2 right=-4,-2\nchunk\n  to 0 0 64\n", 5, "must lie left of its right end"},
        {"chunk\n  to 0 0 64\nprofile half=18\nchunk\n  to 0 0 64\n", 7, "the profile changes at this seam"},
        {"chunk\n  to 0 0 0.3\n  to 0 0 64\n", 5, "shorter than 0.5"},
        {"chunk\n  to 0 0 50\n", 4, "multiples of 64"},
        {"chunk\n  to 30 0 5\n  to 0 0 64\n", 5, "degrees off the chunk's chord"},
        {"chunk\n  to 2 3 32\n  to 4 6 64\n", 4, "keep slopes in unturned chunks"},
        {"curve arc\nchunk\n  to 5 0 20\n  to 9 0 40\n  to 10 0 64\n", 5, "exactly three waypoints"},
        {"curve arc\nchunk\n  to 0 0 32\n  to 0 0 64\n", 5, "lie in one line"},
        {"material Lava\nchunk\n  to 0 0 64\n", 5, "unknown material"},
        {"material River\ngenerators floor=Empty\nchunk\n  to 0 0 64\n", 6,
         "River chunks need floor=Default"},
        {"generators floor=None\nchunk\n  to 0 0 64\n", 5, "leaves the track unmeshed"},
        {"generators wall=Wall hill=30,60\nchunk\n  to 0 0 64\n", 5, "shapes the slope of wall=Hill alone"},
        {"generators wall=Hill hill=95,60\nchunk\n  to 0 0 64\n", 5, "an angle between 0 and 90"},
        {"generators wall=Hill hill=30\nchunk\n  to 0 0 64\n", 4, "needs 2 numbers"},
        {"generators extra=BigCave cave=10,16,6,20\nchunk\n  to 0 0 64\n", 5, "walls beyond the road's half"},
        {"generators wall=Hill hill=30,40\nchunk\n  to 0 0 64\ngenerators hill=40,40\nchunk\n  to 0 0 64\n",
         8, "change their slope or hall at this seam"},
        {"chunk\n  to 0 0 64\ngroup\n  rows at=8\n  | . X . |\n", 8, "'X' has no legend line"},
        {"chunk\n  to 0 0 64\ngroup\n  legend B obstacle=1\n  rows at=80\n  | B . . |\n", 9,
         "lies outside the road"},
        {"chunk\n  to 0 0 64\ngroup\n  story id=1 at=10\n", 7, "a trigger without a size never fires"},
        {"chunk\n  to 0 0 64\ngroup\n  camera at=1 distance=6 height=3\n", 7, "camera needs radius="},
        {"chunk\n  to 0 0 64\nscenery\n  lanechange at=10 size=10,4,2\n", 7, "target= names the lane"},
        {"chunk\n  to 0 0 64\ngroup\n  rows at=8\n  | . . |\n", 8, "a row is three lanes between bars"},
        {"chunk\n  to 0 0 64\ngroup\n  legend Z obstacle=24 bend=3\n  rows at=8\n  | . Z . |\n", 7,
         "bend= is X,Y"},
        {"chunk\n  to 0 0 64\ngroup\n  legend Z obstacle=24 bendtime=2\n  rows at=8\n  | . Z . |\n", 7,
         "bendtime= belongs with bend="},
        {"chunk\n  to 0 0 64\ngroup\n  legend Z obstacle=24 bend=1,2 benddistance=0\n  rows at=8\n  | . Z . "
         "|\n",
         7, "benddistance= must be above 0"},
        {"chunk\n  to 0 0 64\ngroup\n  enemy id=1 at=10 lane=2\n", 7, "enemy lanes are -1, 0 and 1"},
        {"chunk\n  to 0 0 64\ngroup\n  enemy id=1 at=10 attack=1:30,2:70\n", 7, "end at 100"},
        {"chunk\n  to 0 0 64\ngroup\n  enemy id=1 at=10 attack=1:70,2:30,3:100\n", 7, "must rise"},
        {"chunk\n  to 0 0 64\ngroup\n  boss id=1 at=10\n", 7, "a boss needs at least one stage"},
        {"chunk\n  to 0 0 64\ngroup\n  boss id=1 at=10\n  stage life=0\n", 8,
         "a stage needs at least one drop"},
        {"chunk\n  to 0 0 64\ngroup\n  boss id=1 at=10\n  stage round=1\n  drop obstacle=5\n", 8,
         "round=1 lies outside the stage's 1 drops"},
        {"chunk\n  to 0 0 64\ngroup\n  stage life=0\n", 7, "a stage belongs to the boss line before it"},
        {"chunk\n  to 0 0 64\ngroup\n  mover obstacle=7 at=10\n", 7, "mover needs points="},
        {"chunk\n  to 0 0 64\ngroup\n  coins line from=1 to=9 id=1 group=Magnet/pull\n", 7,
         "group= names a template of PickupGroups/"},
        {"chunk\n  to 0 0 64\ngroup\n  mover obstacle=7 at=10 points=0,0,0\n", 7, "at least two points"},
        {"chunk\n  to 0 0 64\ngroup\n  mover obstacle=7 at=10 points=0,0,0;1,0 speed=1\n", 7,
         "X,Y,Z triples"},
        {"chunk\n  to 0 0 64\nscenery\n  guide at=10 size=9,3,2 track=2 points=0,0,0;0,0,9\n", 7,
         "the lane at the end"},
        {"chunk\n  to 0 0 64\nscenery\n  guide at=10 size=9,3,2 speed=0 points=0,0,0;0,0,9\n", 7,
         "speed= must be above 0"},
        {"chunk\n  to 0 0 64\nscenery\n  place bird at=10 lane=12 move=0,0,9\n", 7, "needs speed= or acc="},
        {"chunk\n  to 0 0 64\nscenery\n  place mill at=10 lane=12 spin=w speed=1\n", 7, "spin= is x, y or z"},
        {"chunk\n  to 0 0 64\nscenery\n  place bird at=10 lane=12 move=0,0,9 spin=y speed=1\n", 7,
         "moves, spins or stands still"},
        {"chunk\n  to 0 0 64\nscenery\n  place bird at=10 lane=12 active=40\n", 7, "active= needs move="},
        {"chunk\n  to 0 0 64\ngroup\n  prop id=14 at=40 vehicle=down\n", 7, "vehicle= is start or end"},
        {"chunk\n  to 0 0 64\ngroup\n  legend B obstacle=1 pass=depth1\n  rows at=8\n  | B . . |\n", 7,
         "belongs in a depth piece"},
        {"chunk\n  to 0 0 64\ngroup\n  coins line from=8 to=20 depth=1 id=1\n", 7,
         "belongs in a depth piece"},
        {"depth\nchunk\n  to 0 0 64\ngroup\n  legend B obstacle=1 pass=up\n  rows at=8\n  | B . . |\n", 8,
         "no way in a depth piece"},
        {"depth\nchunk\n  to 0 0 64\ngroup\n  legend B obstacle=1 pass=depth3\n  rows at=8\n  | B . . |\n", 8,
         "levels are 0 to 2"},
        {"depth\nchunk\n  to 0 0 64\ngroup\n  coins line from=8 to=20 depth=0..3 id=1\n", 8,
         "names no level from 0 to 2"},
        {"depth\nchunk\n  to 0 0 64\ngroup\n  coins arc at=8 length=8 height=2 depth=0..1 id=1\n", 8,
         "only a coin line climbs"},
        {"depth\nchunk\n  to 0 0 64\ngroup\n  coins line from=8 to=20 depth=1 y=2 id=1\n", 8,
         "at y= or at depth=, not both"},
    };
    // The checks are EXPECT, so one failing row does not hide the others, and each prints its body
    // to show which source it was.
    for (const Row& row : rows) {
        std::string text = kHeader;
        text += row.body;
        auto path = source("bad", text);
        ToolRun run = compile({path});
        EXPECT_NE(run.status, 0) << row.body;
        std::string where = path.string() + ":" + std::to_string(row.line) + ": ";
        EXPECT_NE(run.errors.find(where), std::string::npos) << row.body << "\n" << run.errors;
        EXPECT_NE(run.errors.find(row.message), std::string::npos) << row.body << "\n" << run.errors;
        // A rejected source must leave no segment behind. The folder starts empty and every row
        // compiles the same piece, so if one row is wrongly accepted, its file stays and this
        // check fails for the rows after it as well; look at the first failure.
        EXPECT_FALSE(fs::exists(dir / "out/Segments/test.bytes")) << row.body;
    }
}
