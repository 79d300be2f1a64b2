/*
 * Tests a single chunk of road: interpolation, chaining to the chunk before it, hit tests,
 * mirroring and matching of end profiles. The usual order is InitPosition to place the chunk, then
 * Init to interpolate its waypoints; hit tests rely on both. The waypoint list is shared between a
 * chunk and its copies, so operations that change it have to give the chunk a list of its own
 * first.
 */
#include <gtest/gtest.h>

#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/road_pieces.h"

namespace {

std::shared_ptr<TrackChunk> chunkOf(std::vector<TrackWaypoint> w,
                                    WaypointInterpolatorType type = WaypointInterpolatorType::直线) {
    auto c = std::make_shared<TrackChunk>();
    c->waypoints = std::make_shared<std::vector<TrackWaypoint>>(std::move(w));
    c->waypointInterpolatorType = type;
    return c;
}

}  // namespace

TEST(TrackChunk, NothingToInterpolateGivesZeroBounds) {
    // An arc can't be built from two waypoints, so this chunk has data yet yields no interpolated
    // points.
    auto arc =
        chunkOf({sampleWaypoint({0, 0, 0}), sampleWaypoint({0, 0, 10})}, WaypointInterpolatorType::圆弧曲线);
    arc->Init(8);
    EXPECT_TRUE(arc->interpolatedWaypoints.empty());
    EXPECT_EQ(arc->bounds.min, glm::vec3(0));
    EXPECT_EQ(arc->bounds.max, glm::vec3(0));
    // With no waypoint list at all, Init has to return quietly and leave the chunk empty.
    TrackChunk none;
    none.Init(8);
    EXPECT_FALSE(none.CanBeInitialized());
    EXPECT_TRUE(none.interpolatedWaypoints.empty());
}

TEST(TrackChunk, ChainedChunkStartsLevelAtThePreviousEnd) {
    TrackWaypoint end = sampleWaypoint({10, 5, 40}, 30, -10);
    // Multiplying on the right turns the waypoint about its own forward axis, so its direction is
    // unchanged and only roll is added.
    end.rotation = end.rotation * glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 0, 1));  // rolled
    auto a = chunkOf({sampleWaypoint({0, 0, 0}), end});
    a->InitPosition(glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    a->absoluteDistance = 5;
    a->Init(8);
    auto b = chunkOf({sampleWaypoint({0, 0, 0}), sampleWaypoint({0, 0, 20})});
    b->InitPosition(a.get());
    // The previous chunk starts at (1, 2, 3) unrotated, and its last waypoint adds (10, 5, 40).
    EXPECT_LT(glm::length(b->position - glm::vec3(11, 7, 43)), 1e-4f);
    EXPECT_LT(glm::length(b->rotation * glm::vec3(0, 0, 1) - end.forward()), 1e-4f);
    // A right-hand axis with no height means the new chunk is level sideways, though it keeps the
    // slope of the previous end.
    EXPECT_NEAR((b->rotation * glm::vec3(1, 0, 0)).y, 0, 1e-5f);  // no roll
    EXPECT_FLOAT_EQ(b->absoluteDistance, 5 + a->Length());
}

TEST(TrackChunk, InsideMeansWithinTheChunkAlongTheRoad) {
    auto c = chunkOf({sampleWaypoint({0, 0, 0}), sampleWaypoint({0, 0, 40})});
    c->InitPosition(glm::vec3(0), glm::quat(1, 0, 0, 0));
    c->Init(8);
    TrackChunkHitInfo hit;
    // Only the position along the road decides, so 100 units sideways, far past the edge, still
    // counts as inside.
    EXPECT_TRUE(c->IsPointInside({100, 3, 20}, hit));  // far to the side
    EXPECT_NEAR(hit.pathTangetDistance, 100, 1e-3f);
    EXPECT_NEAR(hit.pathDistanceAbsolute, 20, 1e-3f);
    EXPECT_TRUE(c->IsPointInside({0, 3, 10}, hit));
    // The bed lies at height -2, so a point at height 3 is 3 + 2 = 5 above it.
    EXPECT_NEAR(hit.hitDistance, 5, 1e-4f);  // above the bed, two below the waypoint
    EXPECT_EQ(hit.chunk, c.get());
    EXPECT_FALSE(c->IsPointInside({0, 0, 41}, hit));
    // A miss also clears the chunk in the reused hit record, so no earlier answer is left behind.
    EXPECT_EQ(hit.chunk, nullptr);
    // Before the start: inside while within one interpolated pair.
    EXPECT_TRUE(c->IsPointInside({0, 0, -7}));
    // Init(8) puts the points 8 units apart, so 7 before the start is accepted and 9 is not.
    EXPECT_FALSE(c->IsPointInside({0, 0, -9}));
}

TEST(TrackChunk, HitByDistanceAndByPoint) {
    auto c = chunkOf({sampleWaypoint({0, 0, 0}), sampleWaypoint({0, 0, 40})});
    // The quarter turn maps the chunk's z axis to world x, so the road runs from (0, 0, 100) to
    // (40, 0, 100).
    c->InitPosition(glm::vec3(0, 0, 100), glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    c->Init(8);
    TrackChunkHitInfo h = c->CalculateHitInfo(20.0f);
    EXPECT_LT(glm::length(h.hitPoint - glm::vec3(20, -2, 100)), 1e-3f);
    EXPECT_LT(glm::length(h.hitForward - glm::vec3(1, 0, 0)), 1e-4f);
    TrackChunkHitInfo p = c->CalculateHitInfo(glm::vec3(30, 4, 103));
    // The point is 3 off the centre line towards +z, against the tangent, which makes the distance
    // negative.
    EXPECT_NEAR(p.pathTangetDistance, -3, 1e-3f);  // tangent points to -z after the turn
    EXPECT_NEAR(p.hitDistance, 6, 1e-3f);
    EXPECT_TRUE(c->IntersectsBounds({{20, 0, 100}, {1, 1, 1}}));
    // The road reaches 17 to either side of z = 100, so a small box at 120 is clear of it.
    EXPECT_FALSE(c->IntersectsBounds({{20, 0, 120}, {1, 1, 1}}));
}

TEST(TrackChunk, FlipMirrorsACopyAndTwiceRestores) {
    auto c = chunkOf({sampleWaypoint({0, 0, 0}), sampleWaypoint({10, 0, 30}, 20)});
    (*c->waypoints)[1].leftSegment = {-6, -1};
    auto shared = c->waypoints;
    auto copy = c->CloneConfiguration();
    // The copy starts with the shared list, and flipping has to replace it before changing
    // anything.
    copy->Flip();
    EXPECT_EQ((*shared)[1].position.x, 10);  // the template is untouched
    EXPECT_EQ((*copy->waypoints)[1].position.x, -10);
    // Mirroring turns a yaw of 20 degrees into -20, so only the x part of the direction changes
    // sign.
    EXPECT_LT(glm::length(copy->LastWaypoint().forward() -
                          glm::vec3(-std::sin(glm::radians(20.0f)), 0, std::cos(glm::radians(20.0f)))),
              1e-4f);
    // The sides swap as well as change sign: the left segment (-6, -1) becomes the right one at
    // (6, -1).
    EXPECT_EQ((*copy->waypoints)[1].rightSegment, glm::vec2(6, -1));
    copy->Flip();
    EXPECT_EQ((*copy->waypoints)[1].position, (*shared)[1].position);
    EXPECT_EQ((*copy->waypoints)[1].leftSegment, (*shared)[1].leftSegment);
}

TEST(TrackChunk, MatchingAnEqualProfileKeepsTheSharedList) {
    auto a = chunkOf({sampleWaypoint({0, 0, 0}), sampleWaypoint({0, 0, 30})});
    auto b = chunkOf({sampleWaypoint({0, 0, 0}), sampleWaypoint({0, 0, 30})});
    auto list = b->waypoints;
    // The profiles already agree, so nothing is copied and the list stays shared.
    b->MatchLastChunkLastWaypoint(a.get());
    EXPECT_EQ(b->waypoints, list);
    (*a->waypoints)[1].halfWidth = 9;
    // Now 9 meets 17: the chunk takes a new list with the matched first waypoint, and other users
    // of the old list still see 17.
    b->MatchLastChunkLastWaypoint(a.get());
    EXPECT_NE(b->waypoints, list);
    EXPECT_EQ(b->FirstWaypoint().halfWidth, 9);
    EXPECT_EQ((*list)[0].halfWidth, 17);
}

TEST(TrackChunk, StraightFillerChunk) {
    auto c = TrackChunk::GetStraightChunk(30, nullptr);
    ASSERT_EQ(c->waypoints->size(), 2u);
    EXPECT_EQ(c->LastWaypoint().position, glm::vec3(0, 0, 30));
    EXPECT_EQ(c->FirstWaypoint().halfWidth, 17);
    EXPECT_EQ(c->FirstWaypoint().leftSegment, glm::vec2(-5, -2));
    EXPECT_EQ(c->FirstWaypoint().trackColor, (Color32{255, 255, 255, 255}));
    EXPECT_TRUE(c->trackMeshGenerator && c->roadShoulderMeshGenerator && c->sidewallMeshGenerator);
    // The filler has no extra sidewall generator, so code using that pointer has to allow for
    // null.
    EXPECT_EQ(c->extraSidewallMeshGenerator, nullptr);
}
