/*
 * Walks a road cursor over two joined pieces of track and checks where it lands and what
 * displacement comes back. A cursor is a piece, a segment index into that piece's nodes and an
 * offset along the segment; the walks change it in place, following the links between pieces. Once
 * a walk leaves the laid road the cursor holds no piece, and further walks return zero. The last
 * test sets an object flying along the road from the player's cursor.
 */
#include <gtest/gtest.h>

#include "../track/track_fixture.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/player_control.h"
#include "run/paths/movement_behaviour.h"
#include "run/track/ground/ground.h"

namespace {

constexpr float kEps = 1e-3f;

class MovementBehaviourTest : public TrackTest {
protected:
    /// Two pieces joined end to start: the first 0..40..100 along +z, the second turning right.
    MovementBehaviourTest()
        : first(makePiece("First", {{0, 0, 0}, {0, 0, 40}, {0, 0, 100}}, false)),
          second(makePiece("Second", {{0, 0, 100}, {30, 0, 140}, {30, 0, 190}}, false)) {
        // Both links are needed: forward walks follow nextGround and backward ones preGround. The
        // segments are 40 and 60 long on the first piece, 50 and 50 on the second.
        first.nextGround = second;
        second.preGround = first;
    }

    // RefreshGroundNode gets nothing but the cursor, so the piece, its nodes and the index must be
    // in place before it is called. The offset is written last and is therefore the one the test
    // starts from.
    EnemyTrackInfo cursorOn(Ground& piece, int index, float offset) {
        EnemyTrackInfo t;
        t.curGround = piece;
        t.curGroundNodes = piece.trackNodes[0].nodes;
        t.trackPoint.curIndex = index;
        MovementBehaviour::RefreshGroundNode(t);
        t.trackPoint.deltaDistance = offset;
        return t;
    }

    Ground& first;
    Ground& second;
};

}  // namespace

TEST_F(MovementBehaviourTest, AForwardWalkCrossesNodesAndPiecesAndReturnsTheStretchCovered) {
    EnemyTrackInfo t = cursorOn(first, 0, 10);
    const glm::vec3 moved = MovementBehaviour::MoveForward(t, 30 + 60 + 25);
    // 30 to node 1, 60 to the piece's end, then 25 along the turn (30, 0, 40) / 50.
    const glm::vec3 expected = glm::vec3(0, 0, 90) + glm::vec3(30, 0, 40) * (25.0f / 50);
    EXPECT_NEAR(glm::distance(moved, expected), 0, kEps);
    EXPECT_EQ(t.curGround.get(), &second);
    EXPECT_EQ(t.trackPoint.curIndex, 0);
    EXPECT_NEAR(t.trackPoint.deltaDistance, 25, kEps);
    // 25 of 50 is half way between (0, 0, 100) and (30, 0, 140).
    EXPECT_NEAR(glm::distance(MovementBehaviour::RoadPoint(t), glm::vec3(15, 0, 120)), 0, kEps);
}

TEST_F(MovementBehaviourTest,
       AWalkEndingOnANodeStandsAtTheNextSegmentsStartForwardAndTheSameSegmentsStartBack) {
    EnemyTrackInfo ahead = cursorOn(first, 0, 0);
    // 40 is exactly the first segment's length, so the cursor must roll over to index 1 instead of
    // resting at offset 40 of index 0.
    MovementBehaviour::MoveForward(ahead, 40);
    EXPECT_EQ(ahead.trackPoint.curIndex, 1);
    EXPECT_FLOAT_EQ(ahead.trackPoint.deltaDistance, 0);

    EnemyTrackInfo back = cursorOn(first, 1, 20);
    // Coming back to the same node gives the same index and offset as arriving forward, so one
    // point on the road has one cursor.
    MovementBehaviour::MoveBack(back, 20);
    EXPECT_EQ(back.trackPoint.curIndex, 1);
    EXPECT_FLOAT_EQ(back.trackPoint.deltaDistance, 0);
}

TEST_F(MovementBehaviourTest, RunningOffTheLaidRoadLeavesTheCursorAtTheEndAndLaterWalksGoNowhere) {
    // 10 into the last segment of 50 leaves 40 to walk.
    EnemyTrackInfo t = cursorOn(second, 1, 10);
    const glm::vec3 moved = MovementBehaviour::MoveForward(t, 500);
    EXPECT_NEAR(glm::length(moved), 40, kEps) << "what is left past the end is dropped";
    // An empty piece marks a cursor that has left the road; its offset stays at the full length of
    // the last segment.
    EXPECT_FALSE(t.curGround);
    EXPECT_FLOAT_EQ(t.trackPoint.deltaDistance, t.wayPointDis);
    EXPECT_EQ(MovementBehaviour::MoveForward(t, 5), glm::vec3(0));
    EXPECT_EQ(MovementBehaviour::MoveBack(t, 5), glm::vec3(0));
}

TEST_F(MovementBehaviourTest, AWalkBackFromAPiecesFirstSegmentEndsOnThePreviousPiecesLastAndPointsForward) {
    EnemyTrackInfo t = cursorOn(second, 0, 0);
    // Starting right on the joint, even the smallest step has to cross to the previous piece,
    // whose last segment is 60 long.
    const glm::vec3 moved = MovementBehaviour::MoveBack(t, 0.0001f);
    EXPECT_EQ(t.curGround.get(), &first);
    EXPECT_EQ(t.trackPoint.curIndex, 1);
    EXPECT_NEAR(t.trackPoint.deltaDistance, 60, kEps);
    EXPECT_GT(moved.z, 0) << "the stretch is given forward-pointing; callers negate it";

    // No piece lies before the first, so the walk runs out after 5 of its 50.
    EnemyTrackInfo start = cursorOn(first, 0, 5);
    MovementBehaviour::MoveBack(start, 50);
    EXPECT_FALSE(start.curGround);
    EXPECT_FLOAT_EQ(start.trackPoint.deltaDistance, 0);
}

TEST_F(MovementBehaviourTest, DirectionAndRotationBlendTowardsTheNextSegment) {
    // 60 is the segment's whole length, so the blend has fully reached the next direction, (30, 0,
    // 40) / 50.
    EnemyTrackInfo end = cursorOn(first, 1, 60);
    // At the end of the first piece the direction is the next piece's first segment.
    EXPECT_NEAR(glm::distance(MovementBehaviour::GetDirectionLerp(end), glm::vec3(0.6f, 0, 0.8f)), 0, kEps);
    // The rotation aims at the next piece's second node, which faces on along +z.
    EXPECT_NEAR(glm::dot(MovementBehaviour::GetQuaternionLerp(end) * glm::vec3(0, 0, 1), glm::vec3(0, 0, 1)),
                1, 1e-3f);

    EnemyTrackInfo last = cursorOn(second, 1, 25);
    EXPECT_EQ(MovementBehaviour::GetNextDirection(last), last.moveDir) << "no next piece";
    EXPECT_EQ(MovementBehaviour::GetNextQuaternoin(last), second.trackNodes[0].nodes[2]->rotation());
}

TEST_F(MovementBehaviourTest, ARoadFlierKeepsItsOffsetAndSwitchesOffWhenItsTimeRunsOut) {
    SceneObject& body = SceneObject::create("Player");
    PlayerControl& player = body.addComponent<PlayerControl>();
    // The flier takes its place on the road from this cursor, so the cursor and the body are set
    // to the same spot before Init.
    player.playerTrackInfo = cursorOn(first, 0, 10);
    body.setPosition({0, 0, 10});

    SceneObject& flier = SceneObject::create("Flier");
    RoadMoveBase& mover = flier.addComponent<RoadMoveBase>();
    mover.Init(2, 40, {2, 1, -5});
    EXPECT_NEAR(glm::distance(flier.position(), glm::vec3(2, 1, 5)), 0, kEps) << "5 behind, 2 right, 1 up";
    EXPECT_NEAR(mover.rightGap, 2 / 32.0f, kEps);

    // A step is 0.02 s, so 98 steps stay inside the 2 s and three more pass it.
    world.run(98);  // 1.96 s
    EXPECT_TRUE(flier.activeSelf());
    world.run(3);
    EXPECT_FALSE(flier.activeSelf()) << "the step where its time runs out does not move it";
    // The difference of two cursors is a distance along the road. Negated it tells how far the
    // flier is ahead of the player, and the 5 it began behind are added. At 40 a second one step
    // is 0.8, so the missing last step leaves it just short of 80.
    const float travelled = (player.playerTrackInfo - mover.trackInfo) * -1 + 5;
    EXPECT_LT(travelled, 80);
    EXPECT_GT(travelled, 78);
}
