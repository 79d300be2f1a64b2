/*
 * Checks signed road distances between track cursors and the independence of a cloned cursor. The
 * fixture links three ground pieces of 30 units each in both directions, and a helper builds a
 * cursor from a piece, a segment index and an offset into that segment. Subtracting two cursors
 * gives the road between them, or NaN with a logged error when their pieces are not direct
 * neighbours.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/track_info.h"
#include "run/track/track_fixture.h"

namespace {

class TrackInfoTest : public TrackTest {
protected:
    TrackInfoTest() {
        // Three pieces in a row, nodes 10 apart: z 0..30, 30..60, 60..90.
        for (int i = 0; i < 3; ++i) {
            Ground& g =
                makePiece("P" + std::to_string(i), {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}}, false);
            g.object().setPosition({0, 0, 30.f * i});
            g.SetTrackNode(1);
            pieces.push_back(&g);
        }
        for (int i = 0; i + 1 < 3; ++i) {
            pieces[i]->nextGround = pieces[i + 1];
            pieces[i + 1]->preGround = pieces[i];
        }
    }
    // Segments are 10 long, matching wayPointDis, so a cursor stands at z = 30 * piece + 10 *
    // index + offset.
    EnemyTrackInfo at(int piece, int index, float offset) {
        EnemyTrackInfo t;
        t.curGround = pieces[piece];
        t.curGroundNodes = pieces[piece]->trackNode;
        t.trackPoint = {index, offset};
        t.wayPointDis = 10;
        return t;
    }
    std::vector<Ground*> pieces;
};

}  // namespace

TEST_F(TrackInfoTest, RoadDistanceBetweenCursors) {
    struct Row {
        EnemyTrackInfo a, b;
        float distance;
    };
    // Each expected value is the first cursor's z minus the second's: at(1, 1, 4) is 44 and at(0,
    // 1, 6) is 16, giving 28.
    const Row rows[] = {
        {at(0, 1, 2), at(0, 1, 7), -5},   // same segment
        {at(0, 1, 8), at(0, 2, 3), -5},   // neighbouring segments: no full segment between
        {at(0, 0, 8), at(0, 2, 3), -15},  // two apart: segment 1 counted whole
        {at(1, 0, 0), at(0, 2, 10), 0},   // start of a piece, end of the one before
        {at(1, 1, 4), at(0, 1, 6), 28},   // across the joint
    };
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(r.a - r.b, r.distance);
        EXPECT_FLOAT_EQ(r.b - r.a, -r.distance);
    }
}

TEST_F(TrackInfoTest, CursorsTwoPiecesApartHaveNoDistance) {
    LogCapture log;
    // NaN and not 0 marks the missing distance, because 0 is a real result where two pieces meet.
    EXPECT_TRUE(std::isnan(at(2, 0, 1) - at(0, 0, 1)));
    EXPECT_TRUE(log.contains("错误: t1(P2)和t2(P0)道路不相连"));
    // Hiding cuts the links.
    pieces[0]->nextGround = nullptr;
    pieces[1]->preGround = nullptr;
    EXPECT_TRUE(std::isnan(at(1, 0, 1) - at(0, 0, 1)));
}

TEST_F(TrackInfoTest, ACloneMovesOnItsOwn) {
    EnemyTrackInfo source = at(0, 1, 2);
    EnemyTrackInfo copy;
    copy.Clone(source);
    copy.trackPoint.curIndex = 2;
    copy.trackPoint.deltaDistance = 9;
    EXPECT_EQ(source.trackPoint.curIndex, 1);
    EXPECT_EQ(source.trackPoint.deltaDistance, 2);
    // The clone shares the road references; only its index and offset are its own.
    EXPECT_EQ(copy.curGroundNodes, source.curGroundNodes);
    EXPECT_EQ(copy.curGround, source.curGround);
}
