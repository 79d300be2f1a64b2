/*
 * Checks how a ground piece tells a runner where it is, from turn and quad geometry up to segment,
 * lane and the return to the pool. SetTrackNode picks the road whose nodes the later calls work
 * on, so it comes before MoveDirection, which fills the TrackInfo that LaneAt then reads.
 * MoveDirection can also move the piece's own search start, so the order of lookups matters.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/ground/ground_util.h"
#include "run/track/ground/track_info.h"
#include "run/track/track_fixture.h"

using GroundTest = TrackTest;

TEST_F(GroundTest, SharpLevelTurnsAreBreakPoints) {
    const glm::vec3 a(0, 0, 0), b(10, 0, 0);
    struct Row {
        glm::vec3 c;
        bool breakPoint;
    };
    // From a heading of +x, turning left towards +z.
    auto left = [](float degrees, float climb = 0) {
        const float r = glm::radians(degrees);
        return glm::vec3(10 + 10 * std::cos(r), climb, 10 * std::sin(r));
    };
    // Both limits are exclusive: the turn must exceed 85 degrees and the climb must stay under 1.
    // A 90 degree turn that climbs exactly 1 is therefore no break point.
    const Row rows[] = {{left(85), false},
                        {left(85.01f), true},
                        {left(90, 0.99f), true},
                        {left(90, 1), false},
                        {left(30), false}};
    for (const Row& r : rows) EXPECT_EQ(Ground::IsBreakPoint(a, b, r.c), r.breakPoint) << r.c.z;
}

TEST_F(GroundTest, AnInvalidRoadFallsBackToTheJointsAndLogs) {
    Ground& g = straightPiece("Piece", 200, false);
    LogCapture log;
    g.SetTrackNode(2);
    EXPECT_TRUE(log.contains("路径点配置错误或路径ID无效！ RoadID:2"));
    // With no road 2 on the piece, the two joints stand in as its nodes: one distance of 200, and
    // -1 as the road in use.
    ASSERT_EQ(g.trackNode.size(), 2u);
    EXPECT_EQ(g.StartPoint()->name(), "Point_A");
    EXPECT_EQ(g.trackDistance, std::vector<float>{200});
    EXPECT_EQ(g.curRoadID, -1);

    g.SetTrackNode(1);
    EXPECT_EQ(g.trackNode.size(), 6u);
    EXPECT_EQ(g.roadBreakPoint, std::vector<bool>(6, false));
}

TEST_F(GroundTest, FindsTheSegmentAndTheLaneOfAPoint) {
    ProbeRunner& player = makePlayer();
    Ground& g = straightPiece("Piece", 200, false);
    g.SetTrackNode(1);
    TrackInfo info;
    struct Row {
        glm::vec3 at;
        int segment;
        int lane;
    };
    // The rows fit six nodes 40 apart: z 130 / 40 gives segment 3. Passing false leaves the search
    // start alone, so 130 is still found after 199.
    const Row rows[] = {{{0, 0, 5}, 0, 0},
                        {{-3, 0, 45}, 1, -1},
                        {{1.4f, 0, 90}, 2, 0},
                        {{4.9f, 0, 199}, 4, 1},
                        {{2, 3, 130}, 3, 1}};
    for (const Row& r : rows) {
        ASSERT_TRUE(g.MoveDirection(r.at, info, false)) << r.at.z;
        EXPECT_EQ(info.id, r.segment) << r.at.z;
        EXPECT_EQ(Ground::LaneAt(r.at, info, player.spacing), r.lane) << r.at.z;
    }
    // Wider than the quads, past the end, and behind the search start.
    const TrackInfo before = info;
    EXPECT_FALSE(g.MoveDirection({5.5f, 0, 100}, info, false));
    EXPECT_FALSE(g.MoveDirection({0, 0, 201}, info, false));
    EXPECT_EQ(info.id, before.id);
    ASSERT_TRUE(g.MoveDirection({0, 0, 150}, info, true));
    // Passing true moved the search start to segment 3, so z 10 back in segment 0 is out of reach.
    EXPECT_EQ(g.startNodeId, 3);
    EXPECT_FALSE(g.MoveDirection({0, 0, 10}, info, true));
}

TEST_F(GroundTest, ALeftPieceGoesBackToItsPoolOnceThePlayerIsPastIt) {
    ProbeRunner& player = makePlayer({0, 0, 205});
    SceneObject::create("Managers");
    AssetManager& assets = SceneObject::create("Assets").addComponent<AssetManager>();
    Ground& g = straightPiece("Road_1_4", 200, false);
    g.SetTrackNode(1);
    Ground& after = straightPiece("Road_1_5", 200, false);
    g.nextGround = &after;
    after.preGround = &g;

    g.SetOldFlag(true);
    g.SetOldFlag(true);  // one check running, not two
    world.run(20);
    EXPECT_TRUE(g.isOld);
    // At z 205 the player is 5 past the end of the piece, still too near to return it; 10.5 past
    // is enough.
    EXPECT_EQ(assets.pooledCount("Road_1_4"), 0);

    player.object().setPosition({0, 0, 210.5f});
    world.run(4);  // the check runs every 0.1 s
    EXPECT_EQ(assets.pooledCount("Road_1_4"), 0);
    world.run(6);
    EXPECT_EQ(assets.pooledCount("Road_1_4"), 1);
    EXPECT_FALSE(g.isOld);
    EXPECT_FALSE(g.isInScene);
    // The link is cut on both sides, so the neighbour keeps no pointer to a piece waiting in the
    // pool.
    EXPECT_FALSE(g.nextGround);
    EXPECT_FALSE(after.preGround);
    EXPECT_EQ(g.object().position(), glm::vec3(0, 1000, 0));
}

TEST_F(GroundTest, LaneSpacingComesFromTheSceneInTheName) {
    SceneObject& managers = SceneObject::create("Managers");
    SceneObject::create("GroundManager", &managers).addComponent<GroundManager>().roadWidth = {3, 3.5f};
    // The first number in the name is the scene, counted from 1, so Road_2_3 reads roadWidth[1]. A
    // name without numbers gets 0.
    EXPECT_EQ(straightPiece("Road_2_3").roadWidth, 3.5f);
    EXPECT_EQ(straightPiece("Road_1_3").roadWidth, 3);
    EXPECT_EQ(straightPiece("Bridge").roadWidth, 0);
}

TEST_F(GroundTest, QuadTestsAreFlatAndHaveAnAbsoluteTolerance) {
    EXPECT_FLOAT_EQ(GroundUtil::TriangleArea({0, 0, 0}, {4, 0, 0}, {0, 0, 3}), 6);
    // Height is ignored, so y 50 is still inside. With 5 as the half width, x 1 is in and x 5.2 is
    // out.
    EXPECT_TRUE(GroundUtil::IsPointInQuad({1, 50, 5}, {0, 0, 0}, {0, 0, 10}, {0, 0, 20}, 5));
    EXPECT_FALSE(GroundUtil::IsPointInQuad({5.2f, 0, 5}, {0, 0, 0}, {0, 0, 10}, {0, 0, 20}, 5));
}
