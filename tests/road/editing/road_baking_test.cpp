/*
 * Builds small scenes by hand to exercise the harvesting of lightmap indices from road objects,
 * the laying of track chunks and the reuse of pooled chunk behaviours. The harvest tests place
 * roads under a "Baking" object, let the receiver collect them and then query it by road name and
 * build. The generator tests draw numbered chunks and hand them back to a pool that is reached
 * through a static instance. Each test declares its World before it creates scene objects, and
 * that static instance is why the order of creating, clearing and looking up a pool matters.
 */
#include <gtest/gtest.h>

#include "engine/math/rotation.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/editing/road_baking.h"
#include "road/format/road_log_capture.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/chunks/track_chunk_behavior.h"
#include "road/geometry/chunks/track_generator.h"

namespace {

/// A road object to harvest: a "model" with renderers and a build group of two builds.
SceneObject& road(SceneObject& parent, const std::string& name, int buildId, int index) {
    SceneObject& r = SceneObject::create(name, &parent);
    r.addComponent<RoadBakingTools>().buildId = buildId;
    SceneObject& model = SceneObject::create("model", &r);
    // Renderer "a" gets the given index and "b" the next one, so index 3 yields 3 and 4. The
    // starting indices 3, 5 and 7 therefore never overlap, and a lightmap index tells which road
    // it came from.
    SceneObject::create("a", &model).addComponent<MeshRenderer>().lightmapIndex = index;
    SceneObject::create("b", &model).addComponent<MeshRenderer>().lightmapIndex = index + 1;
    return r;
}

}  // namespace

TEST(RoadBakingTest, HarvestKeepsOneRecordPerRoadAndBuild) {
    World world;
    EXPECT_EQ(RoadBakingReceiver::Instance(), nullptr);  // no "Baking" object
    SceneObject& baking = SceneObject::create("Baking");
    RoadBakingReceiver& receiver = baking.addComponent<RoadBakingReceiver>();
    EXPECT_EQ(RoadBakingReceiver::Instance(), &receiver);
    road(baking, "Road_1_1", 0, 3);
    road(baking, "Road_1_1", 1, 5);
    road(baking, "Road_1_1", 1, 7);  // the same road and build again
    // Capture starts after the roads are built, so the single error counted below belongs to
    // SaveData meeting the repeated road and build.
    RoadLogCapture log;
    receiver.SaveData();
    // Harvesting also empties the "Baking" object: the rejected duplicate goes together with the
    // two roads that were recorded.
    EXPECT_EQ(baking.childCount(), 0);
    EXPECT_EQ(log.errors.size(), 1u);
    auto first = receiver.GetRoadBakingData("Road_1_1", 1);
    ASSERT_TRUE(first && first->roadBakingData);
    ASSERT_EQ(first->roadBakingData->size(), 2u);
    EXPECT_EQ((*first->roadBakingData)[0]->lightmapIndex, 5);  // the first one harvested wins
    // Build 0 was made with index 3, so its second renderer carries 4. This shows that both builds
    // of one road name are kept apart.
    EXPECT_EQ((*receiver.GetRoadBakingData("Road_1_1", 0)->roadBakingData)[1]->lightmapIndex, 4);
    EXPECT_FALSE(receiver.GetRoadBakingData("Road_9_9", 0));
}

TEST(RoadBakingTest, BuildsWithoutRenderersAddNoEntry) {
    World world;
    SceneObject& group = SceneObject::create("group");
    SceneObject::create("bare", &group);
    // The only child with a renderer comes second. Its data must still land at position 0, because
    // a child without renderers leaves no empty slot behind.
    SceneObject::create("palm", &group).addComponent<MeshRenderer>().lightmapIndex = 2;
    auto data = RoadBakingReceiver::GetBuildBakingData(&group);
    ASSERT_EQ(data->size(), 1u);
    EXPECT_EQ((*(*data)[0]->lightmapBakingData)[0]->lightmapIndex, 2);
}

TEST(RoadBakingTest, TheRoadModelLaysEveryTrackEndToEnd) {
    World world;
    auto segment = SegmentSequence::GenerateStraightSegment(30, nullptr);
    // A second track of one 20-long chunk is added first, then a 40-long chunk goes onto the first
    // track. That track now holds lengths 30 and 40, the second only 20.
    segment->chunks->push_back(ChunkList{TrackChunk::GetStraightChunk(20, nullptr)});
    (*segment->chunks)[0].push_back(TrackChunk::GetStraightChunk(40, nullptr));
    SceneObject& model = SceneObject::create("model");
    RoadBakingTools::CreateSegments(*segment, model);
    ASSERT_TRUE(model.findChild("track1/chunk2"));
    ASSERT_TRUE(model.findChild("track2/chunk1"));
    // Names count from 1, and a chunk starts where the one before it ends: chunk2 follows a chunk
    // of length 30, so its local z is 30.
    EXPECT_NEAR(model.findChild("track1/chunk2")->localPosition().z, 30, 1e-3f);
}

TEST(TrackGeneratorTest, ChunksAreNumberedNamedAndCountedFromTheSeed) {
    World world;
    SceneObject::create("Pool").addComponent<TrackChunkBehaviorPool>();
    TrackGenerator& generator = SceneObject::create("Generator").addComponent<TrackGenerator>();
    generator.SetRandomSeed(42);
    generator.Reset(0);
    // This request yields nothing and must not use up a number, since the first real chunk below
    // still gets id 0.
    EXPECT_EQ(generator.GetNextChunk(nullptr, 0), nullptr);  // the base generator chooses no segment
    TrackChunkBehavior* first = generator.GetStraightChunk(30, nullptr, glm::vec3(0), glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->chunk()->id, 0);
    EXPECT_EQ(first->object().name(), "0");
    // The counter holds the length laid since the last Reset, 30 after one chunk of 30.
    EXPECT_EQ(generator.DistanceCounter(), 30);
    TrackChunkBehavior* second =
        generator.GetStraightChunk(10, first->chunk().get(), glm::vec3(0), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(second->chunk()->id, 1);
    // Reset clears the distance but leaves the two behaviours usable, and they are handed to the
    // pool next.
    generator.Reset(0);
    EXPECT_EQ(generator.DistanceCounter(), 0);

    // Returned behaviours come back oldest first, active and cleared.
    TrackChunkBehaviorPool* pool = TrackChunkBehaviorPool::Instance();
    // The order of these two calls is what the test depends on: first goes in before second, so it
    // must also come out before it.
    pool->ReturnInstance(*first);
    pool->ReturnInstance(*second);
    EXPECT_FALSE(first->object().activeSelf());
    EXPECT_EQ(pool->GetInstance(), first);
    EXPECT_TRUE(first->object().activeSelf());
    EXPECT_EQ(pool->GetInstance(), second);
}

TEST(TrackGeneratorTest, APoolRegistersWhenCreatedAtTheOriginAndIsFoundWithItsQueue) {
    World world;
    SceneObject& holder = SceneObject::create("Pool");
    // The transform is spoiled before the component is added, so the origin, identity rotation and
    // unit scale seen afterwards can only come from adding the pool.
    holder.setPosition({5, 2, 1});
    holder.setRotation(math::euler(0, 90, 0));
    holder.setLocalScale(glm::vec3(3));
    auto& pool = holder.addComponent<TrackChunkBehaviorPool>();
    EXPECT_EQ(TrackChunkBehaviorPool::instance.get(), &pool);
    EXPECT_EQ(holder.position(), glm::vec3(0));
    EXPECT_TRUE(math::approx(holder.rotation(), glm::quat(1, 0, 0, 0)));
    EXPECT_EQ(holder.localScale(), glm::vec3(1));
    SceneObject& other = SceneObject::create("Other");
    other.setPosition({7, 0, 0});
    other.addComponent<TrackChunkBehaviorPool>();
    EXPECT_EQ(TrackChunkBehaviorPool::instance.get(), &pool) << "a second pool leaves the first";
    // A pool that does not become the registered one leaves its object's transform alone, so x
    // stays 7.
    EXPECT_EQ(other.position(), glm::vec3(7, 0, 0));

    // One behaviour is taken and returned so that the queue holds exactly one entry before the
    // static pointer is cleared.
    TrackChunkBehavior* kept = pool.GetInstance();
    pool.ReturnInstance(*kept);
    TrackChunkBehaviorPool::instance = nullptr;  // as after the registered pool went
    TrackChunkBehaviorPool* found = TrackChunkBehaviorPool::Instance();
    // Two pools are in the scene now, and the lookup must settle on the one that was registered
    // before. Asserted, because the next lines read its queue.
    ASSERT_EQ(found, &pool);
    ASSERT_EQ(found->pool.size(), 1u) << "a pool found in the scene keeps what it queued";
    EXPECT_EQ(found->GetInstance(), kept);
}
