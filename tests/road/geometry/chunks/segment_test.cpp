/*
 * Tests how a segment hands out the chunks of its tracks, places them, finds them by position and
 * survives serialization. A segment holds one list of authored chunks per track, while a single
 * cursor, reset by Init, walks them. Chunks it returns are copies that share the authored waypoint
 * list, so lookups by pointer work only with the authored objects. Mirroring depends both on the
 * segment's own flag and on the shared playing state.
 */
#include <gtest/gtest.h>

#include "road/editing/editing.h"
#include "road/format/data_serializer.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/chunks/waypoint_modifier.h"
#include "road/geometry/meshes/extra_sidewall_mesh_generator.h"
#include "road/geometry/meshes/road_shoulder_mesh_generator.h"
#include "road/geometry/meshes/sidewall_mesh_generator_hill.h"
#include "road/geometry/meshes/track_mesh_generator.h"
#include "road/geometry/road_pieces.h"

namespace {

// Straight interpolation keeps positions easy to work out: the chunk runs from the origin to len
// along z.
std::shared_ptr<TrackChunk> straight(float len) {
    auto c = TrackChunk::GetStraightChunk(len, nullptr);
    c->waypointInterpolatorType = WaypointInterpolatorType::直线;
    return c;
}

// The tracks differ in chunk count, three against one, so that an index valid on the first can be
// past the end of the second.
std::shared_ptr<SegmentSequence> twoTracks() {
    auto s = std::make_shared<SegmentSequence>();
    s->chunks = makeDataList<ChunkList>(
        {ChunkList{straight(32), straight(32), straight(32)}, ChunkList{straight(64)}});
    return s;
}

}  // namespace

TEST(SegmentSequence, OneCursorServesEveryTrack) {
    SegmentSequence empty;
    EXPECT_EQ(empty.GetTrackCount(), 0);
    EXPECT_FALSE(empty.HasNextChunk(0));

    auto s = twoTracks();
    // Puts the cursor at the first chunk, so the numbers below start from 0.
    s->Init(0);
    int n = 0;
    while (s->HasNextChunk(0)) {
        auto c = s->GetNextChunk(0);
        // Copies share the authored list.
        EXPECT_TRUE(c->waypoints == (*s->chunks)[0][n]->waypoints);
        EXPECT_EQ(c->debugInfo.chunkNumber, n++);
    }
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(s->HasNextChunk(1));  // track 1 would start at index 3
    // Going back to index 0 makes the only chunk of track 1 reachable again.
    s->Init(0);
    EXPECT_TRUE(s->HasNextChunk(1));
}

TEST(SegmentSequence, ChunksByNumberArePlacedAfterEachOther) {
    SampleMaterials materials;
    auto s = twoTracks();
    auto first = s->GetTrackChunkByNumber(0, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->position, glm::vec3(0));
    EXPECT_FALSE(first->interpolatedWaypoints.empty());
    auto third = s->GetTrackChunkByNumber(2, 0);
    ASSERT_TRUE(third);
    // Two chunks of 32 lie before this one, so both its start and its running distance are 64.
    EXPECT_NEAR(third->position.z, 64, 1e-4f);
    EXPECT_NEAR(third->absoluteDistance, 64, 1e-4f);
    EXPECT_FALSE(s->GetTrackChunkByNumber(3, 0));

    int number = 0;
    // Chunk 1 covers z from 32 to 64, so the point at 40 belongs to it.
    auto found = s->FindClosestTrackChunk(glm::vec3(0, 0, 40), number, 0);
    ASSERT_TRUE(found);
    EXPECT_EQ(number, 1);
    // The track ends at 3 * 32 = 96; a point beyond it gives null and sets the number to -1,
    // overwriting the earlier answer.
    EXPECT_FALSE(s->FindClosestTrackChunk(glm::vec3(0, 0, 500), number, 0));
    EXPECT_EQ(number, -1);
    // The box around z = 70 lies in the third chunk, which covers 64 to 96.
    s->FindClosestTrackChunk(CenteredBox{{0, 0, 70}, {2, 2, 2}}, number, 0);
    EXPECT_EQ(number, 2);

    // The search compares addresses within the first track, so an authored chunk of track 1 and a
    // placed copy of chunk 2 both give -1.
    EXPECT_EQ(s->GetFirstTrackChunkNumber((*s->chunks)[0][2].get()), 2);
    EXPECT_EQ(s->GetFirstTrackChunkNumber((*s->chunks)[1][0].get()), -1);
    EXPECT_EQ(s->GetFirstTrackChunkNumber(third.get()), -1);
}

TEST(SegmentFactory, UnknownKindsGiveAnEmptyBaseSegment) {
    auto base = SegmentFactory::GetGenerator(static_cast<SegmentType>(5));
    EXPECT_EQ(base->type, SegmentType::None);
    // The base segment claims a next chunk yet returns null, so callers have to check the pointer
    // as well as HasNextChunk.
    EXPECT_TRUE(base->HasNextChunk(0));
    EXPECT_EQ(base->GetNextChunk(0), nullptr);
}

TEST(SegmentSequence, SurvivesAWriteAndARead) {
    auto s = twoTracks();
    s->useSpline = true;
    s->buildLoadType = BuildLoadType::仅允许静态加载;
    s->keepPathID = true;
    // Refers to the authored chunk itself, not a copy, so the changes below are part of what gets
    // written.
    TrackChunk& c = *(*s->chunks)[0][1];
    c.trackType = TrackMaterialType::River;
    c.waypointInterpolatorType = WaypointInterpolatorType::贝塞尔曲线;
    auto hill = std::make_shared<SidewallMeshGeneratorHill>();
    hill->sidewallLength = 77;
    c.sidewallMeshGenerator = hill;
    auto cave = std::make_shared<ExtraSidewallMeshGeneratorBigCave>();
    cave->heightBelowFloor = 12;
    c.extraSidewallMeshGenerator = cave;
    auto lamps = std::make_shared<WaypointModifierCaveLighting>();
    lamps->noLightColor = {1, 2, 3, 4};
    c.waypointModifier = lamps;
    c.trackMeshGenerator = TrackMeshGeneratorFactory::GetGenerator(TrackMeshGeneratorType::Water);
    (*c.waypoints)[1].sidewallColor = {9, 8, 7, 6};

    // The same factory is passed to writing and reading; the segment holds generators and
    // modifiers through base pointers, and their concrete types have to come back.
    auto bytes = DataSerializer::Serialize(*s, SegmentFactory::Instance());
    ASSERT_TRUE(bytes && !bytes->empty());
    auto read = DataSerializer::Deserialize<SegmentSequence>(*bytes, SegmentFactory::Instance());
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->useSpline);
    EXPECT_TRUE(read->keepPathID);
    EXPECT_EQ(read->buildLoadType, BuildLoadType::仅允许静态加载);
    ASSERT_EQ(read->GetTrackCount(), 2);
    ASSERT_EQ((*read->chunks)[0].size(), 3u);
    const TrackChunk& r = *(*read->chunks)[0][1];
    EXPECT_EQ(r.trackType, TrackMaterialType::River);
    EXPECT_EQ(r.waypointInterpolatorType, WaypointInterpolatorType::贝塞尔曲线);
    // The cast succeeds only if the derived type was restored, not merely its base part.
    auto* readHill = dynamic_cast<SidewallMeshGeneratorHill*>(r.sidewallMeshGenerator.get());
    ASSERT_TRUE(readHill);
    EXPECT_EQ(readHill->sidewallLength, 77);
    // Not set above, so this shows that a field left alone keeps its value through the round trip.
    EXPECT_EQ(readHill->sidewallAngle, 15);
    auto* readCave = dynamic_cast<ExtraSidewallMeshGeneratorBigCave*>(r.extraSidewallMeshGenerator.get());
    ASSERT_TRUE(readCave);
    EXPECT_EQ(readCave->heightBelowFloor, 12);
    auto* readLamps = dynamic_cast<WaypointModifierCaveLighting*>(r.waypointModifier.get());
    ASSERT_TRUE(readLamps);
    EXPECT_EQ(readLamps->noLightColor, (Color32{1, 2, 3, 4}));
    EXPECT_EQ(r.trackMeshGenerator->type, TrackMeshGeneratorType::Water);
    EXPECT_EQ(r.roadShoulderMeshGenerator->type, RoadShoulderMeshGeneratorType::Default);
    ASSERT_EQ(r.waypoints->size(), 2u);
    EXPECT_EQ((*r.waypoints)[1].position, glm::vec3(0, 0, 32));
    EXPECT_EQ((*r.waypoints)[1].sidewallColor, (Color32{9, 8, 7, 6}));
    EXPECT_EQ((*r.waypoints)[1].halfWidth, 17);
}

TEST(SegmentSequence, MirrorsOnlyWhenAllowedAndNeverWhileARoadIsEdited) {
    auto s = twoTracks();
    s->Init(7);
    int flips = 0;
    for (int i = 0; i < 40; ++i) flips += s->SelectFlip();
    EXPECT_EQ(flips, 0) << "not flippable";
    s->flippable = true;
    for (int i = 0; i < 40; ++i) flips += s->SelectFlip();
    // The outcome varies, so the bounds are loose: 6 to 34 mirrored out of 40 passes, while a
    // choice that always falls the same way fails.
    EXPECT_GT(flips, 5);
    EXPECT_LT(flips, 35);
    editing::setPlaying(false);
    flips = 0;
    for (int i = 0; i < 40; ++i) flips += s->SelectFlip();
    // The playing state is shared between tests, so it is switched back as soon as the draws are
    // done.
    editing::setPlaying(true);
    EXPECT_EQ(flips, 0);
}
